// TADOConnection: the connection string, opening and closing the database with its data sets,
// nested transactions and statements run directly.
#include "data/ADOCursor_p.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>

TADOConnection::TADOConnection(TComponent* AOwner) : TComponent(AOwner), FOwnWrites(std::make_shared<TOwnWrites>()) {
  FOwnWrites->SetOnRelease([this] {
    if (!InTransaction()) ForgetUnneededWrites();
  });
}

TADOConnection::~TADOConnection() {
  FOwnWrites->SetOnRelease(nullptr);
  Destroying();
  Close();
  for (TCustomADODataSet* dataSet : FDataSets) dataSet->FConnection = nullptr;
}

void TADOConnection::SetConnectionString(const String& Value) {
  if (Value == FConnectionString) return;
  Close();
  FConnectionString = Value;
}

String QuotedConnectionValue(const String& Value) { return QuotedStr(Value, '"'); }

namespace {

// The value that starts at At, and At moved past the ";" that ends it. A quoted value runs to its
// closing quote; any other value runs to the next ";" and loses the blanks around it.
String ReadConnectionValue(const String& Text, size_t& At) {
  while (At < Text.size() && (Text[At] == ' ' || Text[At] == '\t')) ++At;
  const bool quoted = At < Text.size() && (Text[At] == '"' || Text[At] == '\'');
  const String quotedValue = quoted ? AnsiExtractQuotedStr(Text, At, Text[At]) : String();
  const size_t end = std::min(Text.find(';', At), Text.size());
  const String value = quoted ? quotedValue : Trim(Text.substr(At, end - At));
  At = end + 1;
  return value;
}

}  // namespace

// "Data Source=path" among "Key=Value" pairs separated by ";".
String TADOConnection::DatabaseFile() const {
  size_t at = 0;
  while (at < FConnectionString.size()) {
    const size_t equals = FConnectionString.find('=', at);
    if (equals == String::npos) break;
    String key = FConnectionString.substr(at, equals - at);
    if (const size_t stray = key.rfind(';'); stray != String::npos) key.erase(0, stray + 1);
    at = equals + 1;
    const String value = ReadConnectionValue(FConnectionString, at);
    if (SameText(Trim(key), "Data Source")) return value;
  }
  return String();
}

void TADOConnection::SetConnected(bool Value) {
  if (ComponentState() & csLoading) {
    FStreamedConnected = Value;
    return;
  }
  if (Value == Connected()) return;
  if (Value) {
    if (BeforeConnect) BeforeConnect(this);
    const String file = DatabaseFile();
    if (file.empty()) throw EDatabaseError("连接字符串没有指定数据库文件（Data Source）。");
    FDatabase = std::make_unique<TSqliteDatabase>(file, FCommandTimeout);
    SetTransactionLevel(0);
    if (AfterConnect) AfterConnect(this);
    return;
  }
  const bool destroying = ComponentState() & csDestroying;
  if (BeforeDisconnect && !destroying) BeforeDisconnect(this);
  for (TCustomADODataSet* dataSet : std::vector<TCustomADODataSet*>(FDataSets)) dataSet->Close();
  FDatabase.reset();  // an open transaction is rolled back
  SetTransactionLevel(0);
  FUndos.clear();
  FOwnWrites->Clear();
  if (AfterDisconnect && !destroying) AfterDisconnect(this);
}

void TADOConnection::Loaded() {
  TComponent::Loaded();
  if (FStreamedConnected) SetConnected(true);
}

TSqliteDatabase& TADOConnection::Database() const {
  if (!FDatabase) throw EDatabaseError("数据库连接“" + Name() + "”未打开。");
  return *FDatabase;
}

bool TADOConnection::ReadOnly() const { return FDatabase && FDatabase->ReadOnly(); }

int64_t TADOConnection::ChangeCount() const { return FDatabase ? FDatabase->ChangeCount() : 0; }

void TADOConnection::NoteChangeFound() {
  if (FDatabase) FDatabase->CountStaleRecord();
}

void TADOConnection::SetCommandTimeout(int Value) {
  FCommandTimeout = std::max(Value, 0);
  if (FDatabase) FDatabase->SetStatementTimeLimit(FCommandTimeout);
}

void TADOConnection::SetNamingColumns(const String& Table, std::vector<String> Columns) {
  std::erase_if(FNamingColumns, [&Table](const auto& Entry) { return AnsiSameText(Entry.first, Table); });
  FNamingColumns.emplace_back(Table, std::move(Columns));
}

const std::vector<String>& TADOConnection::NamingColumns(const String& Table) const {
  static const std::vector<String> none;
  for (const auto& [table, columns] : FNamingColumns)
    if (AnsiSameText(table, Table)) return columns;
  return none;
}

bool TADOConnection::SameRecord(const String& Table, const std::vector<String>& Columns, const TRecordAsRead& Read,
                                const TRecordAsRead& Now) const {
  if (Read.Values.size() != Columns.size() || Now.Values.size() != Columns.size())
    throw EDatabaseError("比较表“" + Table + "”的记录时，读出的值与列的个数不一致。");
  if (Read.RowId == 0 || Now.RowId == 0) return false;
  // A row that holds all that was read of it is the record under any of its names, on any row;
  // the table's columns and its names are made out only for a row that differs.
  if (TRecordIdentity::Unchanged(Read.Values, Now.Values)) return true;
  const TTableInfo& table = Database().Table(Table);
  std::vector<int> read(table.Columns.size(), -1);
  TRowValues readColumns(table.Columns.size()), nowColumns(table.Columns.size());
  for (size_t i = 0; i < Columns.size(); ++i) {
    const int column = table.IndexOf(Columns[i]);
    if (column < 0) throw EDatabaseError("表“" + table.Name + "”没有列“" + Columns[i] + "”。");
    read[size_t(column)] = column;
    readColumns[size_t(column)] = Read.Values[i];
    nowColumns[size_t(column)] = Now.Values[i];
  }
  const TRecordIdentity identity(table, NamingColumns(Table), read);
  if (Read.RowId == Now.RowId && identity.Same(readColumns, nowColumns)) return true;
  return FOwnWrites->Recognises(table.Name, identity, Read.RowId, std::move(readColumns), Read.ReadAt, Now.RowId,
                                nowColumns, Now.ReadAt);
}

void TADOConnection::HoldWrites(const String& Table, TRecordAsRead& Record) {
  if (Record.RowId != 0) Record.Hold = FOwnWrites->Hold(Table, Record.RowId, Record.ReadAt);
}

void TADOConnection::ForgetUnneededWrites() {
  if (FOwnWrites->Count() > 0) FOwnWrites->Forget([this](const String& Table) { return OldestRead(Table); });
}

uint64_t TADOConnection::OldestRead(const String& Table) const {
  uint64_t oldest = std::numeric_limits<uint64_t>::max();
  for (const TCustomADODataSet* dataSet : FDataSets)
    if (dataSet->Active() && dataSet->FCursor && dataSet->FCursor->Writes(Table))
      oldest = std::min(oldest, dataSet->OldestReadAt());
  return oldest;
}

void TADOConnection::GetTableNames(TStrings* List) {
  Open();
  const std::vector<String> names = Database().TableNames();
  List->BeginUpdate();
  List->Clear();
  for (const String& name : names) List->Add(name);
  List->EndUpdate();
}

void TADOConnection::RunTransactionStatement(const String& Sql) { Database().Exec(Sql); }

void TADOConnection::SetTransactionLevel(int Level) {
  FTransactionLevel = Level;
  FOwnWrites->SetLevel(Level);
}

// The outermost level is a transaction, inner levels are savepoints within it.
int TADOConnection::BeginTrans() {
  if (FTransactionLevel == 0)
    Database().BeginTransaction();
  else
    RunTransactionStatement("SAVEPOINT level" + std::to_string(FTransactionLevel + 1));
  SetTransactionLevel(FTransactionLevel + 1);
  return FTransactionLevel;
}

void TADOConnection::CommitTrans() {
  if (FTransactionLevel == 0) throw EDatabaseError("没有进行中的事务。");
  if (FTransactionLevel > 1) {
    RunTransactionStatement("RELEASE level" + std::to_string(FTransactionLevel));
    // The undos grow in level along the order kept (TakeBackWrites relies on it too), so this
    // level's are the last ones. Going over those alone keeps a long transaction of posts, each
    // committing a level of its own, linear.
    for (auto undo = FUndos.rbegin(); undo != FUndos.rend() && undo->Level == FTransactionLevel; ++undo)
      undo->Level = FTransactionLevel - 1;
    FOwnWrites->Commit(FTransactionLevel);
    SetTransactionLevel(FTransactionLevel - 1);
    return;
  }
  SetTransactionLevel(0);
  try {
    RunTransactionStatement("COMMIT");
  } catch (const EDatabaseError& e) {
    GiveUpTransaction();
    throw EDatabaseError(e.Message() + "\n这次的更改已全部撤销。", e.Kind());
  }
  FUndos.clear();
  FOwnWrites->Commit(1);
  ForgetUnneededWrites();
}

// After a commit or a rollback that failed: the file gives the whole transaction up and the
// records take back everything it wrote. The failure that brought it here is the one the caller
// raises, whatever befalls this on the way: a transaction that cannot be given up leaves the next
// one unable to begin, which says so, and a record's event that fails as it takes a write back
// has the other writes taken back all the same (TakeBackWrites).
void TADOConnection::GiveUpTransaction() noexcept {
  try {
    Database().AbandonTransaction();
  } catch (...) {
  }
  try {
    TakeBackWrites(1);
  } catch (...) {
  }
}

// The file takes the level back first; only then do the records, whose events may run a program's
// code and fail.
void TADOConnection::RollbackTrans() {
  if (FTransactionLevel == 0) throw EDatabaseError("没有进行中的事务。");
  const int level = FTransactionLevel;
  const String name = "level" + std::to_string(level);
  SetTransactionLevel(level - 1);
  // A failed statement may have ended the whole transaction already (a full disk): then every
  // level only counts down.
  if (Database().InTransaction()) {
    try {
      RunTransactionStatement(level == 1 ? "ROLLBACK" : "ROLLBACK TO " + name + "; RELEASE " + name);
    } catch (const EDatabaseError&) {
      // The level still holds its work, which a commit of the levels around it would store: the
      // whole transaction is given up instead, so that those levels only count down and their
      // commit is refused. The rollback's own error is the one raised.
      GiveUpTransaction();
      throw;
    }
  }
  TakeBackWrites(level);
}

void TADOConnection::RunInTransaction(const std::function<void()>& Work) {
  const int outer = FTransactionLevel;
  BeginTrans();
  try {
    Work();
    CommitTrans();
  } catch (...) {
    // A refused commit of the outermost level has rolled back and ended everything already. Every
    // level Work left open is taken back even when a rollback fails, which gives up the whole
    // transaction (RollbackTrans), or when a record's event fails as it takes a write back: the
    // caller reads the error that started it.
    while (FTransactionLevel > outer) {
      try {
        RollbackTrans();
      } catch (...) {
      }
    }
    throw;
  }
}

void TADOConnection::KeepUndo(TCustomADODataSet* DataSet, const TRecordUndo& Undo) {
  FUndos.push_back({DataSet, FTransactionLevel, Undo});
}

void TADOConnection::ForgetUndos(const TCustomADODataSet* DataSet) {
  std::erase_if(FUndos, [DataSet](const TDataSetUndo& Undo) { return Undo.DataSet == DataSet; });
}

// A deleted record comes back as a new record of its data set: the earlier writes of the same
// record (an update, its insert) are taken back from the one that came back, and what an update
// of it was typed with is no longer anybody's typing.
// Every write is taken back even when a record's event fails as it takes one back; the first
// failure is raised afterwards.
void TADOConnection::TakeBackWrites(int Level) {
  FOwnWrites->Rollback(Level);
  std::map<std::pair<const TCustomADODataSet*, uint64_t>, uint64_t> returned;
  std::exception_ptr failure;
  while (!FUndos.empty() && FUndos.back().Level >= Level) {
    TDataSetUndo undo = std::move(FUndos.back());
    FUndos.pop_back();
    if (const auto it = returned.find({undo.DataSet, undo.Undo.Id}); it != returned.end()) {
      undo.Undo.Id = it->second;
      undo.Undo.Typed.clear();
    }
    try {
      if (const uint64_t id = undo.DataSet->TakeBack(undo.Undo); id != undo.Undo.Id) returned[{undo.DataSet, undo.Undo.Id}] = id;
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

int TADOConnection::Execute(const String& CommandText) {
  return ExecuteStatements(Database(), CommandText, [](const String& Name) -> Variant {
    throw EDatabaseError("参数“" + Name + "”没有值。");
  });
}

TParameter& TParameters::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EDatabaseError("参数序号 " + std::to_string(Index) + " 超出范围。");
  return *FItems[size_t(Index)];
}

TParameter* TParameters::FindParam(const String& Name) const {
  for (const auto& item : FItems)
    if (AnsiSameText(item->Name(), Name)) return item.get();
  return nullptr;
}

TParameter& TParameters::ParamByName(const String& Name) const {
  TParameter* parameter = FindParam(Name);
  if (!parameter) throw EDatabaseError("参数“" + Name + "”不存在。");
  return *parameter;
}

void TParameters::Assign(const std::vector<String>& Names) {
  std::vector<std::unique_ptr<TParameter>> items;
  for (const String& name : Names) {
    auto item = std::make_unique<TParameter>(name);
    if (const TParameter* old = FindParam(name)) item->SetValue(old->Value());
    items.push_back(std::move(item));
  }
  FItems = std::move(items);
}
