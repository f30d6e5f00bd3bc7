// The rule of which record a row is, and the connection's record of its own writes.
#include "data/RecordIdentity_p.h"

#include <algorithm>

namespace {

// The position of the table's column Column among the positions; -1 when none holds it.
int PositionOf(const TTableInfo& table, const std::vector<int>& columns, const String& column) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] >= 0 && AnsiSameText(table.Columns[size_t(columns[i])].Name, column)) return int(i);
  return -1;
}

bool Differ(const Variant& read, const Variant& now) { return !read.IsEmpty() && !now.IsEmpty() && ValuesDiffer(read, now); }

bool HoldAsRead(const TRowValues& read, const TRowValues& now, const std::vector<int>& positions) {
  return std::none_of(positions.begin(), positions.end(), [&](int i) { return Differ(read[size_t(i)], now[size_t(i)]); });
}

}  // namespace

TRecordIdentity::TRecordIdentity(const TTableInfo& Table, const std::vector<String>& NamingColumns,
                                 const std::vector<int>& Columns) {
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i] >= 0) FFields.push_back(int(i));
  std::vector<int> key;
  for (const String& column : Table.KeyColumns) {
    const int position = PositionOf(Table, Columns, column);
    if (position < 0) {
      key.clear();
      break;
    }
    key.push_back(position);
  }
  if (!key.empty()) FNames.push_back(std::move(key));
  for (const String& column : NamingColumns)
    if (const int position = PositionOf(Table, Columns, column); position >= 0) FNames.push_back({position});
  if (FNames.empty() && (!Table.KeyColumns.empty() || !NamingColumns.empty())) FNames.push_back(FFields);
}

bool TRecordIdentity::Same(const TRowValues& Read, const TRowValues& Now) const {
  const std::vector<int>* corrected = nullptr;
  for (const std::vector<int>& name : FNames) {
    if (HoldAsRead(Read, Now, name)) continue;
    if (corrected) return false;
    corrected = &name;
  }
  if (!corrected) return true;
  if (FNames.size() < 2) return false;  // the one thing that told it apart is another's
  return std::none_of(FFields.begin(), FFields.end(), [&](int i) {
    return std::find(corrected->begin(), corrected->end(), i) == corrected->end() && Differ(Read[size_t(i)], Now[size_t(i)]);
  });
}

bool TRecordIdentity::Unchanged(const TRowValues& Read, const TRowValues& Now) {
  return Read.size() == Now.size() && std::equal(Read.begin(), Read.end(), Now.begin(), [](const Variant& read, const Variant& now) {
           return !Differ(read, now);
         });
}

void TOwnWrites::Add(const String& Table, int64_t RowId, int64_t NewRowId, TRowValues Before, TRowValues After) {
  TRows& rows = FTables[Table];
  std::vector<TWrite>& writes = rows[RowId];
  writes.push_back({NewRowId, std::move(Before), std::move(After), FLevel});
  if (FLevel > 0) FOpen.push_back({&rows, RowId, writes.size() - 1});
}

const std::vector<TOwnWrites::TWrite>* TOwnWrites::WritesOf(const String& Table, int64_t RowId) const {
  const auto table = FTables.find(Table);
  if (table == FTables.end()) return nullptr;
  const auto row = table->second.find(RowId);
  return row == table->second.end() ? nullptr : &row->second;
}

bool TOwnWrites::Touched(const String& Table, int64_t RowId) const { return WritesOf(Table, RowId) != nullptr; }

// A write that gave the row another row id (a changed INTEGER PRIMARY KEY) hands the record on to
// the writes of that row; a record handed on to another row is not the one at RowId.
bool TOwnWrites::Recognises(const String& Table, const TRecordIdentity& Identity, int64_t RowId, TRowValues Read,
                            const TRowValues& Now) const {
  int64_t rowId = RowId;
  BringForward(Table, Identity, rowId, Read);
  return rowId == RowId && Identity.Same(Read, Now);
}

void TOwnWrites::BringForward(const String& Table, const TRecordIdentity& Identity, int64_t& RowId, TRowValues& Read) const {
  for (const std::vector<TWrite>* writes = WritesOf(Table, RowId); writes;) {
    const std::vector<TWrite>* next = nullptr;
    for (const TWrite& write : *writes) {
      if (!Identity.Same(write.Before, Read)) continue;
      for (size_t i = 0; i < Read.size(); ++i)
        if (!write.After[i].IsEmpty()) Read[i] = write.After[i];
      if (write.NewRowId != RowId) {
        RowId = write.NewRowId;
        next = WritesOf(Table, RowId);
        break;
      }
    }
    writes = next;
  }
}

// The writes of the open transaction grow in level along the order written (a level that ends
// leaves none of its own behind), so those of the levels from Level on are the last ones.
TOwnWrites::TWrite& TOwnWrites::OpenWrite(const TOpenWrite& Open) { return (*Open.Rows)[Open.RowId][Open.Index]; }

void TOwnWrites::Commit(int Level) {
  for (auto it = FOpen.rbegin(); it != FOpen.rend() && OpenWrite(*it).Level >= Level; ++it) OpenWrite(*it).Level = Level - 1;
  if (Level <= 1) FOpen.clear();
}

void TOwnWrites::Rollback(int Level) {
  while (!FOpen.empty() && OpenWrite(FOpen.back()).Level >= Level) {
    const TOpenWrite& open = FOpen.back();
    std::vector<TWrite>& writes = (*open.Rows)[open.RowId];
    writes.pop_back();
    if (writes.empty()) open.Rows->erase(open.RowId);
    FOpen.pop_back();
  }
}

void TOwnWrites::Clear() {
  FTables.clear();
  FOpen.clear();
}
