// Which record a row is: the rule that every write, every reading of the rows again and every
// program's own check applies to the row found under the row id a record was read from, and the
// connection's record of its own writes, which the rule takes into account.
#pragma once

#include <map>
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
  // deletion holds his name or his number at most, never all the rest too. Where no name was read,
  // every value read must hold; a table without a key or naming columns has only its values, and
  // any row is the record. A position Empty on either side (not read) is not compared.
  bool Same(const TRowValues& Read, const TRowValues& Now) const;
  // Nothing read differs from what the row holds now: the record, whatever its names are.
  static bool Unchanged(const TRowValues& Read, const TRowValues& Now);
  // Any row is the record: nothing tells the table's records apart but their values.
  bool AnyRow() const { return FNames.empty(); }

 private:
  std::vector<std::vector<int>> FNames;  // the key's positions, and each naming column's
  std::vector<int> FFields;              // every position that holds a column of the table
};

// The updates this connection wrote, with the values of the table's columns before and after
// each (in the table's column order, Empty where the writer did not read the column): a record
// read before one of them, which the row no longer matches, is brought up to it, so that the
// program's own correction of a record, its number and its name together, does not make it
// another record in its other windows. Only a record the row no longer matches: one read after a
// write whose row was later set back as it was would be brought to what it no longer holds.
// Writes of the open transaction are kept by their level, forgotten when it is rolled back.
class TOwnWrites {
 public:
  void Add(const String& Table, int64_t RowId, int64_t NewRowId, TRowValues Before, TRowValues After);
  // Some write of this connection found the row RowId of Table: a cheap test before Recognises.
  bool Touched(const String& Table, int64_t RowId) const;
  // Whether the row RowId of Table, which holds Now, is the record read from it as Read once Read
  // is brought up through this connection's writes of the row (the values of Table's columns,
  // Identity over them): a write whose values before are still the record read makes Read its
  // values after, and RowId its row.
  bool Recognises(const String& Table, const TRecordIdentity& Identity, int64_t RowId, TRowValues Read,
                  const TRowValues& Now) const;

  // The transaction levels, as the connection opens and ends them.
  void SetLevel(int Level) { FLevel = Level; }
  void Commit(int Level);
  void Rollback(int Level);
  void Clear();

 private:
  struct TWrite {
    int64_t NewRowId;
    TRowValues Before;
    TRowValues After;
    int Level;  // of the open transaction; 0 once committed
  };
  using TRows = std::unordered_map<int64_t, std::vector<TWrite>>;
  struct TOpenWrite {
    TRows* Rows;
    int64_t RowId;
    size_t Index;
  };
  const std::vector<TWrite>* WritesOf(const String& Table, int64_t RowId) const;
  void BringForward(const String& Table, const TRecordIdentity& Identity, int64_t& RowId, TRowValues& Read) const;
  static TWrite& OpenWrite(const TOpenWrite& Open);

  std::map<String, TRows, TCaseless> FTables;
  std::vector<TOpenWrite> FOpen;  // the writes of the open transaction, in the order written
  int FLevel = 0;
};
