// Opening and reading an SQLite query for a data set, and writing its posted records back into
// the update table with bound values only, where the row still holds what the record read.
#include "data/ADOCursor_p.h"

#include <algorithm>

#include "rtl/ScopeExit.h"

TADOCursor::TADOCursor(TSqliteDatabase& Db, TOwnWrites& OwnWrites, const String& Sql, TParameterSource Parameters)
    : FDb(Db), FOwnWrites(OwnWrites), FSql(ParseParameters(Sql)), FParameters(std::move(Parameters)) {
  RunLeadingStatements();
}

namespace {

// Parameters were written "?N" by ParseParameters; N leads back to the name.
void BindNamed(TSqliteDatabase& db, sqlite3_stmt* statement, const std::vector<String>& names,
               const TParameterSource& parameters) {
  for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
    const char* name = sqlite3_bind_parameter_name(statement, i);
    const size_t index = name && name[0] == '?' ? size_t(std::atoi(name + 1)) : 0;
    if (index == 0 || index > names.size()) throw EDatabaseError("SQL 中有不能识别的参数。");
    BindValue(db, statement, i, parameters(names[index - 1]));
  }
}

}  // namespace

void TADOCursor::BindParameters(sqlite3_stmt* Statement) { BindNamed(FDb, Statement, FSql.Names, FParameters); }

// Statements before the first one that returns columns run at once; the one that returns columns
// is the query, and nothing may follow it.
void TADOCursor::RunLeadingStatements() {
  size_t tail = 0;
  while (TSqliteStatement statement = FDb.Prepare(FSql.Text, tail)) {
    BindParameters(statement.get());
    if (sqlite3_column_count(statement.get()) == 0) {
      FDb.Run(statement.get());
      continue;
    }
    FQuery = std::move(statement);
    if (FDb.Prepare(FSql.Text, tail)) throw EDatabaseError("打开的 SQL 只能有一个返回记录的语句。");
    return;
  }
  throw EDatabaseError("SQL 语句不返回记录。");
}

namespace {

// A column without a declared type (an expression, a count) takes the kind of its first value.
TFieldType TypeOfValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return ftInteger;
    case SQLITE_FLOAT: return ftFloat;
    case SQLITE_BLOB: return ftBlob;
    default: return ftString;
  }
}

String UniqueName(const TFieldDefs& defs, const String& name) {
  String unique = name.empty() ? "Column" : name;
  for (int n = 1; defs.IndexOf(unique) >= 0; ++n) unique = name + "_" + std::to_string(n);
  return unique;
}

}  // namespace

void TADOCursor::Describe(TFieldDefs& Defs, const String& UpdateTable, const TNamingColumns& NamingColumns) {
  sqlite3_stmt* query = FQuery.get();
  const int count = sqlite3_column_count(query);
  const bool hasRow = FDb.Step(query);
  Defs.Clear();
  FColumns.assign(size_t(count), TCursorColumn{});
  for (int i = 0; i < count; ++i) {
    TCursorColumn& column = FColumns[size_t(i)];
    const char* table = sqlite3_column_table_name(query, i);
    const char* origin = sqlite3_column_origin_name(query, i);
    const char* declared = sqlite3_column_decltype(query, i);
    column.Table = table ? table : "";
    column.Origin = origin ? origin : "";
    int size = 0;
    column.Type = declared ? FieldTypeOfDeclared(declared, size) : ftUnknown;
    if (column.Type == ftUnknown) column.Type = hasRow ? TypeOfValue(query, i) : ftString;
    bool required = false;
    if (!column.Table.empty()) {
      const TTableColumn* info = FDb.Table(column.Table).Find(column.Origin);
      if (info && info->AutoIncrement) column.Type = ftAutoInc;
      required = info && info->NotNull && !info->HasDefault && !info->AutoIncrement;
    }
    Defs.Add(UniqueName(Defs, sqlite3_column_name(query, i)), column.Type, size, required);
  }
  sqlite3_reset(query);
  FTypes.clear();
  for (const TCursorColumn& column : FColumns) FTypes.push_back(column.Type);
  ChooseUpdateTable(UpdateTable);
  if (FTable) {
    ChooseIdentities(NamingColumns(FTable->Name));
    PrepareWrites();
  }
  for (int i = 0; i < count; ++i) {
    const bool own = FTable && AnsiSameText(FColumns[size_t(i)].Table, FTable->Name);
    Defs.Items(i).SetReadOnly(!own || FColumns[size_t(i)].Type == ftAutoInc);
  }
  ChooseRowIds(count);
}

// The rows of a writable query are named by their row id: the field that is the row id, or else
// the row id selected after the query's columns. The query so widened is taken only when SQLite
// describes its columns as those of the query, the last from the update table; a query whose rows
// it cannot name (WithRowIdColumn) finds its rows by key or values.
void TADOCursor::ChooseRowIds(int ColumnCount) {
  if (!FTable || !FTable->HasRowId()) return;
  if (!FTable->RowIdColumn.empty() && (FRowIdField = TableField(FTable->RowIdColumn)) >= 0) return;
  const String widened = WithRowIdColumn(sqlite3_sql(FQuery.get()), FTable->Name, FTable->RowIdName);
  TSqliteStatement query = widened.empty() ? nullptr : FDb.TryPrepare(widened);
  if (!query || sqlite3_column_count(query.get()) != ColumnCount + 1) return;
  const auto name = [](const char* text) { return String(text ? text : ""); };
  for (int i = 0; i < ColumnCount; ++i)
    if (name(sqlite3_column_table_name(query.get(), i)) != FColumns[size_t(i)].Table ||
        name(sqlite3_column_origin_name(query.get(), i)) != FColumns[size_t(i)].Origin)
      return;
  if (!AnsiSameText(name(sqlite3_column_table_name(query.get(), ColumnCount)), FTable->Name)) return;
  FQuery = std::move(query);
  FRowIdColumn = ColumnCount;
}

// The field that is the update table's column Column; -1 when it is not among the fields.
int TADOCursor::TableField(const String& Column) const {
  for (int field : FTableFields)
    if (AnsiSameText(FColumns[size_t(field)].Origin, Column)) return field;
  return -1;
}

// Without a table to write, the rows are read-only, and FReadOnlyCause says why.
void TADOCursor::ChooseUpdateTable(const String& UpdateTable) {
  String table = UpdateTable;
  if (table.empty()) {
    for (const TCursorColumn& column : FColumns) {
      if (column.Table.empty()) continue;
      if (!table.empty() && !AnsiSameText(table, column.Table)) {
        FReadOnlyCause = "这些记录来自多个表，只能查看，不能更改。";
        return;
      }
      table = column.Table;
    }
    if (table.empty()) {
      FReadOnlyCause = "这些记录是计算出来的，不是表中的行，只能查看，不能更改。";
      return;
    }
  }
  FTable = &FDb.Table(table);
  if (FTable->IsView) throw EDatabaseError("更新表“" + table + "”是视图，不能写入。");
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (AnsiSameText(FColumns[i].Table, FTable->Name)) FTableFields.push_back(int(i));
  for (const String& key : FTable->KeyColumns) {
    const int field = TableField(key);
    if (field < 0) {
      FKeyFields.clear();
      break;
    }
    FKeyFields.push_back(field);
  }
  // Rows without a row id are found by their key alone: without it among the fields, none can be.
  if (!FTable->HasRowId() && FKeyFields.empty()) {
    FReadOnlyCause = "读取这些记录时没有包括表“" + FTable->Name + "”的主键，程序无法确定它们是表中的哪一行，只能查看，不能更改。";
    FTable = nullptr;
    FTableFields.clear();
  }
}

// The rule is applied over the fields, and over the table's columns where the connection's own
// writes of a row are brought in.
void TADOCursor::ChooseIdentities(const std::vector<String>& NamingColumns) {
  FFieldColumns.assign(FColumns.size(), -1);
  std::vector<int> columnsRead(FTable->Columns.size(), -1);
  for (int field : FTableFields) {
    const int column = FTable->IndexOf(FColumns[size_t(field)].Origin);
    FFieldColumns[size_t(field)] = column;
    if (column >= 0) columnsRead[size_t(column)] = column;
  }
  FIdentity = TRecordIdentity(*FTable, NamingColumns, FFieldColumns);
  FColumnIdentity = TRecordIdentity(*FTable, NamingColumns, columnsRead);
}

TRowValues TADOCursor::AsColumns(const TRowValues& Values) const {
  TRowValues columns(FTable->Columns.size());
  for (int field : FTableFields)
    if (const int column = FFieldColumns[size_t(field)]; column >= 0) columns[size_t(column)] = Values[size_t(field)];
  return columns;
}

// What every write of a row says the same way, made once: the table's columns among the fields
// with their types, where a row is, and the statement that reads a row back.
void TADOCursor::PrepareWrites() {
  for (int field : FTableFields) {
    FTableColumns += (FTableColumns.empty() ? "" : ", ") + QuoteName(FColumns[size_t(field)].Origin);
    FTableTypes.push_back(FTypes[size_t(field)]);
  }
  FWhereRow = FTable->HasRowId() ? " WHERE " + FTable->RowIdName + " = ?" : KeyCondition();
  FReadBackSql = "SELECT " + FTableColumns + " FROM " + QuoteName(FTable->Name) + FWhereRow;
}

namespace {

bool HoldAsRead(const TRowValues& Now, const TRowValues& Read, const std::vector<int>& Fields) {
  for (int field : Fields)
    if (ValuesDiffer(Now[size_t(field)], Read[size_t(field)])) return false;
  return true;
}

}  // namespace

bool TADOCursor::SameRecord(int64_t RowId, const TRowValues& Read, uint64_t ReadAt, const TRowValues& Now,
                            uint64_t NowAt) const {
  return FIdentity.Same(Read, Now) ||
         (FOwnWrites.Touched(FTable->Name, RowId) &&
          FOwnWrites.Recognises(FTable->Name, FColumnIdentity, RowId, AsColumns(Read), ReadAt, RowId, AsColumns(Now), NowAt));
}

void TADOCursor::Restart() {
  sqlite3_reset(FQuery.get());
  BindParameters(FQuery.get());
}

bool TADOCursor::Next(TRowValues& Row, sqlite3_int64& RowId) {
  if (!FDb.Step(FQuery.get())) return false;
  ReadRow(Row, FQuery.get(), FTypes);
  RowId = FRowIdColumn >= 0 ? sqlite3_column_int64(FQuery.get(), FRowIdColumn)  // 0 for NULL
          : FRowIdField >= 0 && !Row[size_t(FRowIdField)].IsNull() ? Row[size_t(FRowIdField)].AsInt64()
                                                                   : 0;
  return true;
}

void TADOCursor::RequireTable() const {
  if (!FTable) throw EDatabaseError(FReadOnlyCause);
}

// Where rows are named, a record read without a row id has no row in the update table: it is the
// unmatched side of an outer join, and finding it by its values would find some other row.
void TADOCursor::RequireRow(sqlite3_int64 RowId) const {
  if (NamesRows() && RowId == 0) throw EDatabaseError("这一行在表“" + FTable->Name + "”中没有记录，不能修改或删除。");
}

sqlite3_stmt* TADOCursor::BoundWrite(const String& Sql, const std::vector<Variant>& Arguments) {
  sqlite3_stmt* statement = FDb.Cached(Sql);
  for (size_t i = 0; i < Arguments.size(); ++i) BindValue(FDb, statement, int(i + 1), Arguments[i]);
  return statement;
}

String TADOCursor::KeyCondition() const {
  String where;
  for (int field : FKeyFields) where += (where.empty() ? " WHERE " : " AND ") + QuoteName(FColumns[size_t(field)].Origin) + " IS ?";
  return where;
}

TRowValues TADOCursor::KeyOf(const TRowValues& Values) const {
  TRowValues key;
  for (int field : FKeyFields) key.push_back(Values[size_t(field)]);
  return key;
}

void TADOCursor::BindKey(sqlite3_stmt* Statement, int First, const TRowValues& Key) {
  for (size_t i = 0; i < Key.size(); ++i) BindValue(FDb, Statement, First + int(i), Key[i]);
}

void TADOCursor::BindRow(sqlite3_stmt* Statement, int First, const TRowPlace& Place) {
  if (FTable->HasRowId()) return void(sqlite3_bind_int64(Statement, First, Place.RowId));
  BindKey(Statement, First, Place.Key);
}

TRowPlace TADOCursor::PlaceOf(sqlite3_int64 RowId, const TRowValues& Values) const {
  return {RowId, FTable->HasRowId() ? TRowValues() : KeyOf(Values)};
}

sqlite3_int64 TADOCursor::Insert(TRowValues& Values, const std::vector<bool>& Assigned) {
  RequireTable();
  String names, marks;
  std::vector<Variant> arguments;
  for (int field : FTableFields) {
    if (!Assigned[size_t(field)]) continue;  // columns left alone take their defaults
    names += (names.empty() ? "" : ", ") + QuoteName(FColumns[size_t(field)].Origin);
    marks += marks.empty() ? "?" : ", ?";
    arguments.push_back(Values[size_t(field)]);
  }
  const String table = QuoteName(FTable->Name);
  const String sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                   : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
  // A trigger may drop the row; the last row id would then name another one.
  if (FDb.Run(BoundWrite(sql, arguments)) == 0) throw EDatabaseError("数据库没有接受这条记录，它没有保存。");
  const sqlite3_int64 rowId = FTable->HasRowId() ? sqlite3_last_insert_rowid(FDb.Handle()) : 0;
  ReadBack(PlaceOf(rowId, Values), Values);
  return NamesRows() ? rowId : 0;
}

// The table's fields become in the record what the row holds: auto-numbers and column defaults
// visible at once, each value as stored (a time to the second), and what a colleague changed
// meanwhile in a field this write left alone, so that the next write compares with the row as it is.
void TADOCursor::ReadBack(const TRowPlace& Place, TRowValues& Values) {
  sqlite3_stmt* statement = FDb.Cached(FReadBackSql);
  BindRow(statement, 1, Place);
  if (FDb.Step(statement)) {
    TRowValues read;
    ReadRow(read, statement, FTableTypes);
    for (size_t i = 0; i < FTableFields.size(); ++i) Values[size_t(FTableFields[i])] = std::move(read[i]);
  }
  sqlite3_reset(statement);
}

// The row a record stands for, as it was read: the row RowId while it is still the record
// (SameRecord), else the row of its key; its Compared fields must still hold the values read.
// Without a row id or a key among the fields, the first row in stored order whose fields all hold
// them. Values are compared as the data set reads them, not in SQL: a date stored as "YYYY-MM-DD",
// a Boolean stored as -1 or a text in a number column would not equal its own value bound back.
TRowPlace TADOCursor::RowAsRead(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt,
                                const std::vector<int>& Compared, const char* Refusal) {
  String sql = "SELECT " + FTableColumns + ", " + (FTable->HasRowId() ? FTable->RowIdName : String("NULL")) + " FROM " +
               QuoteName(FTable->Name);
  sql += RowId != 0 ? FWhereRow : !FKeyFields.empty() ? KeyCondition() : " ORDER BY " + FTable->RowIdName;
  sqlite3_stmt* statement = FDb.Cached(sql);
  auto reset = ScopeExit([statement] { sqlite3_reset(statement); });
  if (RowId != 0)
    BindRow(statement, 1, {RowId, {}});
  else
    BindKey(statement, 1, KeyOf(OldValues));
  TRowValues read, row(OldValues.size());
  while (FDb.Step(statement)) {
    ReadRow(read, statement, FTableTypes);
    for (size_t i = 0; i < FTableFields.size(); ++i) row[size_t(FTableFields[i])] = std::move(read[i]);
    const sqlite3_int64 rowId = sqlite3_column_int64(statement, int(FTableFields.size()));
    if (HoldAsRead(row, OldValues, Compared) && SameRecord(rowId, OldValues, ReadAt, row, FOwnWrites.Clock()))
      return PlaceOf(rowId, OldValues);
  }
  RaiseStale(Refusal);
}

void TADOCursor::RaiseStale(const char* Refusal) {
  FDb.CountStaleRecord();
  throw EDatabaseError(Refusal, dekStale);
}

std::vector<int> TADOCursor::ChangedFields(const TRowValues& OldValues, const TRowValues& Values) const {
  std::vector<int> changed;
  for (int field : FTableFields)
    if (ValuesDiffer(Values[size_t(field)], OldValues[size_t(field)])) changed.push_back(field);
  return changed;
}

sqlite3_int64 TADOCursor::Update(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt, TRowValues& Values,
                                 const std::vector<int>& Changed) {
  RequireTable();
  if (Changed.empty()) return RowId;
  RequireRow(RowId);
  // A row named by its row id is the record's whatever a colleague corrected in it, its key
  // included, while it is still the record: only the fields this write changes must still hold
  // what was read.
  std::vector<int> compared = RowId != 0 ? Changed : FKeyFields.empty() ? FTableFields : FKeyFields;
  if (RowId == 0 && !FKeyFields.empty())
    for (int field : Changed)
      if (std::find(compared.begin(), compared.end(), field) == compared.end()) compared.push_back(field);
  const TRowPlace place = RowAsRead(RowId, OldValues, ReadAt, compared, RecordChangedText);
  String assignments;
  std::vector<Variant> arguments;
  for (int field : Changed) {
    assignments += (assignments.empty() ? "" : ", ") + QuoteName(FColumns[size_t(field)].Origin) + " = ?";
    arguments.push_back(Values[size_t(field)]);
  }
  // A changed INTEGER PRIMARY KEY gives the row another row id, a changed key of a table without
  // row ids another place.
  const String returning = FTable->HasRowId() ? " RETURNING " + FTable->RowIdName : String(" RETURNING 0");
  sqlite3_stmt* statement =
      BoundWrite("UPDATE " + QuoteName(FTable->Name) + " SET " + assignments + FWhereRow + returning, arguments);
  BindRow(statement, int(arguments.size() + 1), place);
  if (!FDb.Step(statement)) RaiseStale(RecordChangedText);
  const sqlite3_int64 newRowId = sqlite3_column_int64(statement, 0);
  FDb.Run(statement);
  ReadBack(PlaceOf(newRowId, Values), Values);
  if (FTable->HasRowId()) FOwnWrites.Add(FTable->Name, place.RowId, newRowId, AsColumns(OldValues), AsColumns(Values));
  return NamesRows() ? newRowId : 0;
}

void TADOCursor::Delete(sqlite3_int64 RowId, const TRowValues& OldValues, uint64_t ReadAt) {
  RequireTable();
  RequireRow(RowId);
  const TRowPlace place = RowAsRead(RowId, OldValues, ReadAt, FTableFields, RecordChangedDeleteText);
  sqlite3_stmt* statement = FDb.Cached("DELETE FROM " + QuoteName(FTable->Name) + FWhereRow);
  BindRow(statement, 1, place);
  FDb.Run(statement);
}

int ExecuteStatements(TSqliteDatabase& Db, const String& Sql, const TParameterSource& Parameters) {
  const TParsedSql parsed = ParseParameters(Sql);
  int changed = 0;
  size_t tail = 0;
  while (TSqliteStatement statement = Db.Prepare(parsed.Text, tail)) {
    BindNamed(Db, statement.get(), parsed.Names, Parameters);
    changed += Db.Run(statement.get());
  }
  return changed;
}
