// The rule of which record a row is, and the connection's record of its own writes.
#include "data/RecordIdentity_p.h"

#include <algorithm>
#include <limits>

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

class TWritesHold {
 public:
  TWritesHold(std::weak_ptr<TOwnWrites> Writes, String Table, int64_t RowId, uint64_t ReadAt)
      : FWrites(std::move(Writes)), FTable(std::move(Table)), FRowId(RowId), FReadAt(ReadAt) {}
  TWritesHold(const TWritesHold&) = delete;
  TWritesHold& operator=(const TWritesHold&) = delete;
  ~TWritesHold() {
    if (const std::shared_ptr<TOwnWrites> writes = FWrites.lock()) writes->Release(FTable, FRowId, FReadAt);
  }

 private:
  std::weak_ptr<TOwnWrites> FWrites;
  String FTable;
  int64_t FRowId;
  uint64_t FReadAt;
};

void TOwnWrites::Add(const String& Table, int64_t RowId, int64_t NewRowId, TRowValues Before, TRowValues After) {
  TRows& rows = FTables[Table];
  rows[RowId].push_back({++FClock, NewRowId, std::move(Before), std::move(After)});
  ++FCount;
  if (FLevel > 0) FOpen.push_back({&rows, RowId, FClock, FLevel});
}

const std::vector<TOwnWrites::TWrite>* TOwnWrites::WritesOf(const String& Table, int64_t RowId) const {
  const auto table = FTables.find(Table);
  if (table == FTables.end()) return nullptr;
  const auto row = table->second.find(RowId);
  return row == table->second.end() ? nullptr : &row->second;
}

bool TOwnWrites::Touched(const String& Table, int64_t RowId) const { return WritesOf(Table, RowId) != nullptr; }

// Each step takes a write later than the last one taken, so that a record moved from row to row
// and back (a changed INTEGER PRIMARY KEY) comes to an end of its writes.
bool TOwnWrites::Recognises(const String& Table, const TRecordIdentity& Identity, int64_t ReadRow, TRowValues Read,
                            uint64_t ReadAt, int64_t NowRow, const TRowValues& Now, uint64_t NowAt) const {
  int64_t row = ReadRow;
  uint64_t at = ReadAt;
  for (const std::vector<TWrite>* writes = WritesOf(Table, row); writes;) {
    const std::vector<TWrite>* next = nullptr;
    auto write = std::upper_bound(writes->begin(), writes->end(), at, [](uint64_t At, const TWrite& Write) { return At < Write.At; });
    for (; write != writes->end() && write->At <= NowAt; ++write) {
      if (!Identity.Same(write->Before, Read)) continue;
      for (size_t i = 0; i < Read.size(); ++i)
        if (!write->After[i].IsEmpty()) Read[i] = write->After[i];
      at = write->At;
      if (write->NewRowId != row) {
        row = write->NewRowId;
        next = WritesOf(Table, row);
        break;
      }
    }
    writes = next;
  }
  return row == NowRow ? Identity.Same(Read, Now) : TRecordIdentity::Unchanged(Read, Now);
}

std::shared_ptr<const TWritesHold> TOwnWrites::Hold(const String& Table, int64_t RowId, uint64_t ReadAt) {
  FHolds[Table][RowId].push_back(ReadAt);
  return std::make_shared<const TWritesHold>(weak_from_this(), Table, RowId, ReadAt);
}

void TOwnWrites::Release(const String& Table, int64_t RowId, uint64_t ReadAt) {
  const auto table = FHolds.find(Table);
  if (table == FHolds.end()) return;  // forgotten with the connection's file
  const auto row = table->second.find(RowId);
  if (row == table->second.end()) return;
  std::vector<uint64_t>& moments = row->second;
  if (const auto held = std::find(moments.begin(), moments.end(), ReadAt); held != moments.end()) moments.erase(held);
  if (moments.empty()) table->second.erase(row);
  if (FOnRelease && Touched(Table, RowId)) FOnRelease();
}

// A write kept for a hold that moved the record to another row hands the need on to that row's
// later writes; a write after Oldest is kept anyway, and so are the later writes of its row.
std::unordered_map<int64_t, uint64_t> TOwnWrites::HeldFrom(const String& Table, const TRows& Rows, uint64_t Oldest) const {
  std::unordered_map<int64_t, uint64_t> from;
  if (const auto holds = FHolds.find(Table); holds != FHolds.end())
    for (const auto& [row, moments] : holds->second) from[row] = *std::min_element(moments.begin(), moments.end());
  for (bool changed = !from.empty(); changed;) {
    changed = false;
    for (const auto& [row, writes] : Rows) {
      const auto held = from.find(row);
      if (held == from.end()) continue;
      const uint64_t after = held->second;
      for (const TWrite& write : writes) {
        if (write.NewRowId == row || write.At <= after || write.At > Oldest) continue;
        const auto [to, added] = from.try_emplace(write.NewRowId, write.At);
        if (!added && to->second <= write.At) continue;
        to->second = write.At;
        changed = true;
      }
    }
  }
  return from;
}

// Tables stay, empty, for the open transaction's writes that name them.
void TOwnWrites::Forget(const std::function<uint64_t(const String& Table)>& OldestRead) {
  for (auto& [table, rows] : FTables) {
    if (rows.empty()) continue;
    const uint64_t oldest = OldestRead(table);
    const std::unordered_map<int64_t, uint64_t> held = HeldFrom(table, rows, oldest);
    for (auto row = rows.begin(); row != rows.end();) {
      const auto hold = held.find(row->first);
      const uint64_t after = hold == held.end() ? std::numeric_limits<uint64_t>::max() : hold->second;
      FCount -= std::erase_if(row->second, [&](const TWrite& Write) { return Write.At <= oldest && Write.At <= after; });
      row = row->second.empty() ? rows.erase(row) : std::next(row);
    }
  }
}

// The writes of the open transaction grow in level along the order written (a level that ends
// leaves none of its own behind), so those of the levels from Level on are the last ones.
void TOwnWrites::Commit(int Level) {
  for (auto it = FOpen.rbegin(); it != FOpen.rend() && it->Level >= Level; ++it) it->Level = Level - 1;
  if (Level <= 1) FOpen.clear();
}

void TOwnWrites::Rollback(int Level) {
  while (!FOpen.empty() && FOpen.back().Level >= Level) {
    const TOpenWrite& open = FOpen.back();
    if (const auto row = open.Rows->find(open.RowId); row != open.Rows->end()) {
      std::vector<TWrite>& writes = row->second;
      const auto write = std::find_if(writes.rbegin(), writes.rend(), [&](const TWrite& Write) { return Write.At == open.At; });
      if (write != writes.rend()) {
        writes.erase(std::next(write).base());
        --FCount;
      }
      if (writes.empty()) open.Rows->erase(row);
    }
    FOpen.pop_back();
  }
}

void TOwnWrites::Clear() {
  FTables.clear();
  FHolds.clear();
  FOpen.clear();
  FCount = 0;
}
