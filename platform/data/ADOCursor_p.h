// The open statement of an SQLite data set: the statements before the query run once, the query
// describes its columns (with the tables they come from) and is stepped again whenever the rows
// are read; and the writing of posted records into the table that posts go to.
#pragma once

#include <functional>

#include "data/ADODB.h"
#include "data/RecordIdentity_p.h"
#include "data/Sqlite_p.h"

struct TCursorColumn {
  String Table;   // base table the column comes from; empty for an expression
  String Origin;  // its name there
  TFieldType Type = ftUnknown;
};

using TParameterSource = std::function<Variant(const String& Name)>;
// The columns of a table that tell its records apart beside its key (TADOConnection::SetNamingColumns).
using TNamingColumns = std::function<std::vector<String>(const String& Table)>;

// Where a write finds its row: by its row id, or in a table without row ids by its key.
struct TRowPlace {
  sqlite3_int64 RowId = 0;
  TRowValues Key;  // the key columns' values, in the order of the cursor's key fields
};

class TADOCursor {
 public:
  // OwnWrites is the connection's record of its writes, which this cursor's updates go into.
  TADOCursor(TSqliteDatabase& Db, TOwnWrites& OwnWrites, const String& Sql, TParameterSource Parameters);

  // Fills Defs with the query's columns. UpdateTable names the table that posts go to; when it
  // is empty and every column that comes from a table comes from the same one, that table.
  void Describe(TFieldDefs& Defs, const String& UpdateTable, const TNamingColumns& NamingColumns);
  // Binds the parameters and runs the query from its start.
  void Restart();
  // The next row and the row id of the update table it is (0 when rows are not named by row id,
  // or when the row has none: the table's side of an outer join without a match); false at the end.
  bool Next(TRowValues& Row, sqlite3_int64& RowId);
  void Finish() { sqlite3_reset(FQuery.get()); }

  bool Writable() const { return FTable != nullptr; }
  // The rows are written into Table.
  bool Writes(const String& Table) const { return FTable && AnsiSameText(FTable->Name, Table); }
  // Why the rows cannot be written, as the sentence that refuses a change; empty when they can.
  const String& ReadOnlyCause() const { return FReadOnlyCause; }
  // Each row read is named by its row id in the update table, which no change of its values
  // moves: the writes find it by that, never by values a teacher may have corrected meanwhile.
  bool NamesRows() const { return FRowIdField >= 0 || FRowIdColumn >= 0; }
  // Field positions whose values identify a row of the update table (its key); empty when the
  // key is not among the columns. Rows not named by row id are found again by these.
  const std::vector<int>& KeyFields() const { return FKeyFields; }
  // Whether the row RowId, which held Now at the moment NowAt, is still the record read from it as
  // Read at ReadAt (TRecordIdentity), or is so once this connection's own writes of the row in
  // between are taken into account (TOwnWrites).
  bool SameRecord(int64_t RowId, const TRowValues& Read, uint64_t ReadAt, const TRowValues& Now, uint64_t NowAt) const;
  // Nothing but their values tells the update table's records apart.
  bool AnyRowIsTheRecord() const { return FIdentity.AnyRow(); }
  // The fields of the update table whose value in Values differs from the one read, OldValues.
  std::vector<int> ChangedFields(const TRowValues& OldValues, const TRowValues& Values) const;
  // Writes a record. Insert answers the new row's id (0 when rows are not named) and Update the
  // row's id after the write (a changed INTEGER PRIMARY KEY moves it); both leave in Values every
  // field of the table as the row now holds it, a colleague's change of another field included.
  // A record is found by RowId, the row it was read from (at the moment ReadAt), while that row is
  // still the record (SameRecord); without a row id, by its key (or all its values) as read.
  // Update writes the Changed fields, and only while each of them, and without a row id the key,
  // still holds the value read; Delete only while every field of the table holds its value read.
  // Otherwise another program changed or deleted the row meanwhile: nothing is written, and
  // EDatabaseError of the kind dekStale raises. A record read without a row where rows are named (an outer join's
  // unmatched side) has none to write, and raises. Update and Delete must run inside a
  // transaction, so that no other program writes between their reading the row and writing it.
  sqlite3_int64 Insert(TRowValues& Values, const std::vector<bool>& Assigned);
  sqlite3_int64 Update(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt, TRowValues& Values,
                       const std::vector<int>& Changed);
  void Delete(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt);

 private:
  void RunLeadingStatements();
  void ChooseUpdateTable(const String& UpdateTable);
  void ChooseIdentities(const std::vector<String>& NamingColumns);
  // Values of the fields as the update table's columns, in its order; Empty for a column not read.
  TRowValues AsColumns(const TRowValues& Values) const;
  void BindParameters(sqlite3_stmt* Statement);
  void RequireTable() const;
  void RequireRow(sqlite3_int64 RowId) const;
  void ChooseRowIds(int ColumnCount);
  int TableField(const String& Column) const;
  TRowPlace RowAsRead(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt,
                      const std::vector<int>& Compared, const char* Refusal);
  // The place of a row whose key fields hold, in Values, the key it has now.
  TRowPlace PlaceOf(sqlite3_int64 RowId, const TRowValues& Values) const;
  // The condition of the row of a key, its values bound in the key fields' order by BindKey.
  String KeyCondition() const;
  TRowValues KeyOf(const TRowValues& Values) const;
  void BindKey(sqlite3_stmt* Statement, int First, const TRowValues& Key);
  void PrepareWrites();
  // Binds a row's place to the condition FWhereRow.
  void BindRow(sqlite3_stmt* Statement, int First, const TRowPlace& Place);
  // Another program changed or deleted the row since it was read; Refusal says what was not done.
  [[noreturn]] void RaiseStale(const char* Refusal);
  sqlite3_stmt* BoundWrite(const String& Sql, const std::vector<Variant>& Arguments);
  // Every field of the table in Values becomes what the row at Place holds.
  void ReadBack(const TRowPlace& Place, TRowValues& Values);

  TSqliteDatabase& FDb;
  TOwnWrites& FOwnWrites;
  TParsedSql FSql;
  TParameterSource FParameters;
  TSqliteStatement FQuery;
  std::vector<TCursorColumn> FColumns;
  std::vector<TFieldType> FTypes;  // the columns' types, apart: each row read goes through them
  const TTableInfo* FTable = nullptr;
  String FReadOnlyCause;
  std::vector<int> FTableFields;  // fields that are columns of the update table
  String FTableColumns;           // their columns, quoted, separated by commas
  std::vector<TFieldType> FTableTypes;
  String FWhereRow;               // the condition of a row's place, bound by BindRow
  String FReadBackSql;
  std::vector<int> FKeyFields;
  std::vector<int> FFieldColumns;     // each field's column in the update table, -1 for none
  TRecordIdentity FIdentity;          // over the fields
  TRecordIdentity FColumnIdentity;    // over the update table's columns, those read by the fields
  int FRowIdField = -1;   // the field that is the update table's row id
  int FRowIdColumn = -1;  // the column, after the fields, that selects the row id
};

// Runs every statement of Sql with its parameters; the answer is the rows they changed.
int ExecuteStatements(TSqliteDatabase& Db, const String& Sql, const TParameterSource& Parameters);
