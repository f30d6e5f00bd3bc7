// The SQLite side of the data sets: the open database with its table descriptions and cached
// statements, parameters in SQL text, binding values and reading columns by field type.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>

#include "data/DB.h"
#include "rtl/Text.h"

struct TSqliteStatementDeleter {
  void operator()(sqlite3_stmt* Statement) const { sqlite3_finalize(Statement); }
};
using TSqliteStatement = std::unique_ptr<sqlite3_stmt, TSqliteStatementDeleter>;

struct TTableColumn {
  String Name;
  bool NotNull = false;
  bool HasDefault = false;
  bool AutoIncrement = false;
};

struct TTableInfo {
  String Name;
  bool IsView = false;
  std::vector<TTableColumn> Columns;
  // The primary key, or else the first unique index over columns that are never null; empty when
  // rows can only be told apart by all their values.
  std::vector<String> KeyColumns;
  // RowIdName is how SQL names each row's row id, which an update of its values keeps: "rowid",
  // or "_rowid_" or "oid" when a column of the table took that name; empty when the rows have none
  // (a view, a table declared WITHOUT ROWID, or one whose columns took all three names). SQLite
  // itself says which column is the row id (an INTEGER PRIMARY KEY, not declared DESC): RowIdColumn,
  // empty when none is.
  String RowIdName;
  String RowIdColumn;
  bool HasRowId() const { return !RowIdName.empty(); }
  const TTableColumn* Find(const String& Column) const;
  // The position of Column among Columns; -1 when the table has none of that name.
  int IndexOf(const String& Column) const;
};

struct TCaseless {
  bool operator()(const String& a, const String& b) const { return AnsiCompareText(a, b) < 0; }
};

class TSqliteDatabase {
 public:
  // Opens an existing database file for reading and writing and runs SQLite's quick check over
  // it, so that a damaged file is refused rather than read as blank rows. TimeLimit: see
  // SetStatementTimeLimit.
  TSqliteDatabase(const String& Path, int TimeLimit);
  ~TSqliteDatabase();
  TSqliteDatabase(const TSqliteDatabase&) = delete;
  TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

  sqlite3* Handle() const { return FDb; }
  // The longest a statement may run, in seconds, waiting for locks included (waiting gives up
  // after 5 seconds at most); 0 for no limit. A statement that runs longer is stopped and raises.
  void SetStatementTimeLimit(int Seconds);
  // The next statement of Sql from Tail on (Tail moves past it); nullptr when only blanks and
  // comments remain.
  TSqliteStatement Prepare(const String& Sql, size_t& Tail);
  // The first statement of Sql, or nullptr when SQLite does not accept it; nothing is logged.
  TSqliteStatement TryPrepare(const String& Sql);
  // A statement kept for reuse, reset and with its bindings cleared.
  sqlite3_stmt* Cached(const String& Sql);
  // Steps a statement: true for a row, false at its end. An error (the file busy, damaged, the
  // time limit reached) resets the statement and raises.
  bool Step(sqlite3_stmt* Statement);
  // Steps a statement that returns no rows; the answer is the rows it changed.
  int Run(sqlite3_stmt* Statement);
  void Exec(const String& Sql);
  // Tables and views by name, without regard to case; EDatabaseError for an unknown name.
  const TTableInfo& Table(const String& Name);
  // The names of the tables (not the views), SQLite's own tables left out.
  std::vector<String> TableNames();

  bool InTransaction() const { return sqlite3_get_autocommit(FDb) == 0; }
  // The file can only be read: its permissions, or a format that only a later engine may write.
  bool ReadOnly() const { return sqlite3_db_readonly(FDb, "main") == 1; }
  // The rows inserted, changed or deleted since the file was opened, and those a write found
  // changed by another program (CountStaleRecord).
  int64_t ChangeCount() const { return sqlite3_total_changes64(FDb) + FStaleRecords; }
  // A write found its row changed or deleted by another program since it was read.
  void CountStaleRecord() { ++FStaleRecords; }
  // Begins a transaction that takes the write lock at once, waiting its turn while another
  // program writes: one that took it only at its first change, after reading, would fail at once
  // if another program began writing meanwhile, since the two could never both go on. On a file
  // that can only be read it begins all the same: only its changes are refused.
  void BeginTransaction();
  // Rolls back the open transaction, if any: after a failed commit nothing may stay open.
  void AbandonTransaction();
  // Raises the last error as the sentence its kind gives a user (a busy file, a read-only one, a
  // damaged one, a statement stopped by the time limit, ...), after Lead when given; the engine's
  // own text and Context (the statement) go to the log.
  [[noreturn]] void Fail(const String& Context, const String& Lead = String()) const;

 private:
  String FailureReason() const;
  void CheckIntegrity(const String& Path);
  void StatementStarts();
  static int Progress(void* Database);
  void ReadColumns(TTableInfo& Info);
  void ReadRowId(TTableInfo& Info);
  std::vector<String> UniqueKey(const TTableInfo& Info);
  sqlite3* FDb = nullptr;
  std::map<String, TSqliteStatement> FCache;
  std::map<String, TTableInfo, TCaseless> FTables;
  int FTimeLimit = 0;
  std::chrono::steady_clock::time_point FStatementStart;
  bool FTimedOut = false;
  int64_t FStaleRecords = 0;
};

// SQL text whose ":Name" parameters (outside quotes and comments) are written as "?N", N being
// the 1-based position of the name among Names.
struct TParsedSql {
  String Text;
  std::vector<String> Names;
};
TParsedSql ParseParameters(const String& Sql);
// The query Sql (one SELECT) with the row id of Table (RowIdName of TTableInfo) selected after its
// columns, as its last column; empty when Sql has no shape in which each row it returns is one row
// of Table: not a plain SELECT, DISTINCT, grouped or compound, or Table not once among the tables
// of its FROM clause. Names of Table elsewhere (a column qualified by it, a subquery) do not count.
String WithRowIdColumn(const String& Sql, const String& Table, const String& RowIdName);

// Dates and times are stored as text "YYYY-MM-DD HH:MM:SS".
String FormatDbDateTime(TDateTime Value);
bool ParseDbDateTime(const char* Text, TDateTime& Value);
void BindValue(TSqliteDatabase& Db, sqlite3_stmt* Statement, int Index, const Variant& Value);
// Row becomes the values of the statement's current row, column i taken as a field of Types[i].
void ReadRow(std::vector<Variant>& Row, sqlite3_stmt* Statement, const std::vector<TFieldType>& Types);
// The field type a declared column type names, and the size of VARCHAR(n).
TFieldType FieldTypeOfDeclared(const String& Declared, int& Size);
String QuoteName(const String& Name);
