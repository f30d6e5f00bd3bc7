// Which record a row is: the rule that every write, every reading of the rows again and every
// program's own check applies to the row found under the row id a record was read from, and the
// connection's record of its own writes, which the rule takes into account.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/DataSet.h"
#include "data/Sqlite_p.h"

// How the records of a table are told apart, over a list of values read from it (a cursor's
// fields, or some of the table's columns), by position in that list.
class TRecordIdentity {
 public:
  // Columns[i] is the index in Table.Columns of the column at position i, -1 where the position
  // holds none of the table's. NamingColumns are the table's naming columns
  // (TADOConnection::SetNamingColumns).
  TRecordIdentity(const TTableInfo& Table, const std::vector<String>& NamingColumns, const std::vector<int>& Columns);
  TRecordIdentity() = default;

  // Whether a row that holds Now is still the record read as Read. The record's names are its key
  // and each of its naming columns, as far as they were read. It is the record while every name
  // holds as read, or while one of them was corrected and everything else read of it still holds:
  // a colleague corrects one thing at a time, and the row SQLite gives another person after a
  // deletion holds his name or his number at most, and some other value read of him too (unless
  // every value read but that one is the same, which no rule over the values can tell from a
  // correction). Where no name was read, every value read must hold; a table without a key or
  // naming columns has only its values, and any row is the record. A position Empty on either side
  // (not read) is not compared.
  bool Same(const TRowValues& Read, const TRowValues& Now) const;
  // Nothing read differs from what the row holds now: the record, whatever its names are.
  static bool Unchanged(const TRowValues& Read, const TRowValues& Now);
  // Any row is the record: nothing tells the table's records apart but their values.
  bool AnyRow() const { return FNames.empty(); }

 private:
  std::vector<std::vector<int>> FNames;  // the key's positions, and each naming column's
  std::vector<int> FFields;              // every position that holds a column of the table
};

// A program's claim on the connection's writes of one row (TADOConnection::HoldWrites): while it
// lives, those made after ReadAt are kept. It forgets itself when the last copy goes.
class TWritesHold;

// The updates this connection wrote, each at its moment (Clock, counted up by every write) with
// the values of the table's columns before it (as the writer read the record) and after it (as the
// row holds them then), in the table's column order, Empty where the writer did not read the
// column. A record read at one moment is brought forward through the writes of its row made after
// it, each in turn where its values before are, by the rule, the record as brought forward so
// far: so the program's own correction of a record, its number and its name together, does not
// make it another record in its other windows, and a write made before a record was read, which
// the record already holds or which the row lost since, brings it nowhere.
// A write is kept only while some record read before it may still meet it: a data set's record
// (the data sets' oldest reading of the table, OldestRead) or a record a program holds
// (Hold). Writes of the open transaction are forgotten too when it is rolled back.
class TOwnWrites : public std::enable_shared_from_this<TOwnWrites> {
 public:
  // The moment of the last write: a record read now has seen every write up to it.
  uint64_t Clock() const { return FClock; }
  void Add(const String& Table, int64_t RowId, int64_t NewRowId, TRowValues Before, TRowValues After);
  // Some write of this connection found the row RowId of Table: a cheap test before Recognises.
  bool Touched(const String& Table, int64_t RowId) const;
  // Whether the row NowRow of Table, which held Now at the moment NowAt, is the record read from
  // ReadRow as Read at the moment ReadAt, once Read is brought forward through the writes of its
  // row (and of the rows they moved it to) made after ReadAt and up to NowAt. The values are those
  // of Table's columns, Identity over them. On a row other than the one the record is brought to,
  // every value read must hold.
  bool Recognises(const String& Table, const TRecordIdentity& Identity, int64_t ReadRow, TRowValues Read,
                  uint64_t ReadAt, int64_t NowRow, const TRowValues& Now, uint64_t NowAt) const;

  // A hold on the writes of the row RowId of Table made after ReadAt.
  std::shared_ptr<const TWritesHold> Hold(const String& Table, int64_t RowId, uint64_t ReadAt);
  // Told when a hold on a row with writes goes; the connection then forgets what nobody needs.
  void SetOnRelease(std::function<void()> OnRelease) { FOnRelease = std::move(OnRelease); }
  // Forgets every write that no record read before it can meet any more: one made no later than
  // OldestRead(Table), the data sets' earliest reading of its table (UINT64_MAX for none), and not
  // after a hold of its row, or of a row a write kept moved the record from.
  void Forget(const std::function<uint64_t(const String& Table)>& OldestRead);
  // How many writes are kept.
  size_t Count() const { return FCount; }

  // The transaction levels, as the connection opens and ends them.
  void SetLevel(int Level) { FLevel = Level; }
  void Commit(int Level);
  void Rollback(int Level);
  void Clear();

 private:
  friend class TWritesHold;
  struct TWrite {
    uint64_t At;
    int64_t NewRowId;
    TRowValues Before;
    TRowValues After;
  };
  // A row's writes, in the order written.
  using TRows = std::unordered_map<int64_t, std::vector<TWrite>>;
  // The holds of a table's rows: each row's holds' moments.
  using THeldRows = std::unordered_map<int64_t, std::vector<uint64_t>>;
  // A write of the open transaction, at the level it belongs to now; the write itself may have been
  // forgotten meanwhile.
  struct TOpenWrite {
    TRows* Rows;
    int64_t RowId;
    uint64_t At;
    int Level;
  };
  const std::vector<TWrite>* WritesOf(const String& Table, int64_t RowId) const;
  void Release(const String& Table, int64_t RowId, uint64_t ReadAt);
  // The moment after which each row's writes are needed by the holds of Table, the rows the kept
  // writes moved held records to included.
  std::unordered_map<int64_t, uint64_t> HeldFrom(const String& Table, const TRows& Rows, uint64_t Oldest) const;

  std::map<String, TRows, TCaseless> FTables;
  std::map<String, THeldRows, TCaseless> FHolds;
  std::vector<TOpenWrite> FOpen;  // the writes of the open transaction, in the order written
  std::function<void()> FOnRelease;
  uint64_t FClock = 0;
  size_t FCount = 0;
  int FLevel = 0;
};
