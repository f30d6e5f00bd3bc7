// The SQLite data sets: TCustomADODataSet reads its query into the store (only the first row at
// Open, the rest when it is needed), writes posts at once or in a batch; TADOQuery runs SQL text
// with parameters; TADOTable reads a table, as the detail of a master when it has one.
#include "data/ADOCursor_p.h"
#include "data/DataSource.h"
#include "rtl/ScopeExit.h"

TCustomADODataSet::TCustomADODataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TCustomADODataSet::~TCustomADODataSet() {
  Destroying();
  Close();
  SetConnection(nullptr);
}

void TCustomADODataSet::SetConnection(TADOConnection* Value) {
  if (Value == FConnection) return;
  CheckInactive();
  if (FConnection) std::erase(FConnection->FDataSets, this);
  FConnection = Value;
  if (FConnection) FConnection->FDataSets.push_back(this);
}

void TCustomADODataSet::SetLockType(TADOLockType Value) {
  CheckInactive();
  FLockType = Value;
}

void TCustomADODataSet::SetUpdateTable(const String& Value) {
  CheckInactive();
  FUpdateTable = Value;
}

void TCustomADODataSet::RequireConnection() const {
  if (!FConnection) throw EDatabaseError("数据集“" + Name() + "”没有指定数据库连接。");
  FConnection->Open();
}

TSqliteDatabase& TCustomADODataSet::Database() const {
  RequireConnection();
  return FConnection->Database();
}

Variant TCustomADODataSet::ParameterValue(const String& Name) const { return FParameters.ParamByName(Name).Value(); }

bool TCustomADODataSet::CanModify() const {
  return FLockType != ltReadOnly && (!Active() || (FCursor && FCursor->Writable()));
}

// Rows that cannot be written say why, whatever else makes the data set read-only.
String TCustomADODataSet::ReadOnlyRefusal() const {
  return FCursor && !FCursor->Writable() ? FCursor->ReadOnlyCause() : TDataSet::ReadOnlyRefusal();
}

// Open reads the first row only: appending to a large table need not read it, and whatever
// needs the other rows reads them all (ReadRows).
void TCustomADODataSet::InternalOpen() {
  TSqliteDatabase& database = Database();  // before anything of the connection: there may be none
  FCursor = std::make_unique<TADOCursor>(database, *FConnection->FOwnWrites, CommandText(),
                                         [this](const String& Name) { return ParameterValue(Name); });
  FCursor->Describe(FieldDefs(), FUpdateTable, [this](const String& Table) { return FConnection->NamingColumns(Table); });
  if (FConnection->FColumnLabels)
    for (int i = 0; i < FieldDefs().Count(); ++i)
      FieldDefs().Items(i).SetDisplayLabel(FConnection->FColumnLabels(FieldDefs().Items(i).Name()));
  FCursor->Restart();
  TRowValues row;
  sqlite3_int64 rowId = 0;
  if (FCursor->Next(row, rowId)) {
    AddRecord(row, rowId);
    if (FCursor->Next(row, rowId)) SetPartiallyRead();
  }
  FCursor->Finish();
}

// The writes that only this data set's records could still meet go with them.
void TCustomADODataSet::InternalClose() {
  FCursor.reset();
  if (!FConnection) return;
  FConnection->ForgetUndos(this);
  if (!FConnection->InTransaction()) FConnection->ForgetUnneededWrites();
}

bool TCustomADODataSet::ReadRows(const TTakeRow& Take) {
  FCursor->Restart();
  Bracket(
      [&] {
        TRowValues row;
        sqlite3_int64 rowId = 0;
        while (FCursor->Next(row, rowId)) Take(std::move(row), rowId);
      },
      [this] { FCursor->Finish(); });
  return true;
}

std::vector<int> TCustomADODataSet::IdentityColumns() const { return FCursor ? FCursor->KeyFields() : std::vector<int>(); }

bool TCustomADODataSet::SameRecord(const TRecordData& Record, const TRowValues& Now, uint64_t NowAt) const {
  return !FCursor || !FCursor->Writable() || FCursor->SameRecord(Record.RowId, Record.Stored(), Record.ReadAt, Now, NowAt);
}

uint64_t TCustomADODataSet::ReadClock() const { return FConnection ? FConnection->FOwnWrites->Clock() : 0; }

// Records read anew may no longer need writes made before: those nobody needs are forgotten.
void TCustomADODataSet::RowsRead() {
  if (FConnection && !FConnection->InTransaction()) FConnection->ForgetUnneededWrites();
}

bool TCustomADODataSet::AnyRowIsTheRecord() const { return FCursor && FCursor->Writable() && FCursor->AnyRowIsTheRecord(); }

void TCustomADODataSet::InternalPost(TPostRequest& Request) {
  if (CachesUpdates()) return;
  TRecordData& record = Request.Record;
  if (Request.Inserting) {
    record.RowId = FCursor->Insert(Request.Values, Request.Assigned);
    RecordReadNow(record);
    return;
  }
  // A post that changes nothing writes nothing, and takes no lock.
  const std::vector<int> changed = FCursor->ChangedFields(record.Stored(), Request.Values);
  if (changed.empty()) return;
  FConnection->RunInTransaction(
      [&] { record.RowId = FCursor->Update(record.RowId, record.Stored(), record.ReadAt, Request.Values, changed); });
  RecordReadNow(record);
}

void TCustomADODataSet::InternalDelete(TRecordData& Record) {
  if (!CachesUpdates()) FConnection->RunInTransaction([&] { FCursor->Delete(Record.RowId, Record.Stored(), Record.ReadAt); });
}

// Inside a transaction of the program's a write may yet be rolled back: the records then take it
// back, so that they hold what the file holds and the next write compares with that.
void TCustomADODataSet::RecordWritten(const TRecordUndo& Undo) {
  if (FConnection && FConnection->InTransaction()) FConnection->KeepUndo(this, Undo);
}

// All pending changes are written as a whole, in store order; the records take the written values
// (auto-numbers of inserted rows, the values as stored) only once every change reached the
// database.
void TCustomADODataSet::UpdateBatch(TAffectRecords AffectRecords) {
  (void)AffectRecords;
  CheckBrowseMode();
  if (!HasPendingChanges()) return;
  struct TWritten {
    TRecordData* Record;
    TRowValues Values;
    sqlite3_int64 RowId;
  };
  std::vector<TWritten> written;
  FConnection->RunInTransaction([&] {
    for (TRecordData* record : StoredRecords()) {
      if (record->Status == usUnmodified) continue;
      if (record->Status == usDeleted) {
        FCursor->Delete(record->RowId, record->Stored(), record->ReadAt);
        continue;
      }
      TRowValues values = record->Values;
      sqlite3_int64 rowId = 0;
      if (record->Status == usModified) {
        rowId = FCursor->Update(record->RowId, record->Stored(), record->ReadAt, values,
                                FCursor->ChangedFields(record->Stored(), values));
      } else {
        std::vector<bool> assigned(values.size());
        for (size_t i = 0; i < assigned.size(); ++i) assigned[i] = !values[i].IsNull();
        rowId = FCursor->Insert(values, assigned);
      }
      written.push_back({record, std::move(values), rowId});
    }
  });
  for (TWritten& write : written) {
    write.Record->Values = std::move(write.Values);
    write.Record->RowId = write.RowId;
    RecordReadNow(*write.Record);
  }
  AcceptPendingChanges();
  Resync();
}

void TCustomADODataSet::CancelBatch(TAffectRecords AffectRecords) {
  (void)AffectRecords;
  CheckActive();
  Cancel();
  RevertPendingChanges();
}

TADOQuery::TADOQuery(TComponent* AOwner) : TCustomADODataSet(AOwner), FSQL(std::make_unique<TStringList>()) {
  FSQL->OnChange = [this](TObject*) { SQLChanged(); };
}

TADOQuery::~TADOQuery() {
  Destroying();
  Close();
  FSQL->OnChange = nullptr;
}

void TADOQuery::SQLChanged() {
  if (!(ComponentState() & csLoading)) Close();
  Parameters().Assign(ParseParameters(FSQL->Text()).Names);
}

int TADOQuery::ExecSQL() {
  return ExecuteStatements(Database(), CommandText(), [this](const String& Name) { return ParameterValue(Name); });
}

// Follows the master data source: any move or change of the master's record reads the detail
// rows again when the values of the master fields changed.
class TADOTable::TMasterLink : public TDataLink {
 public:
  explicit TMasterLink(TADOTable& Table) : FTable(Table) {}

 protected:
  void ActiveChanged() override { FTable.MasterChanged(); }
  void RecordChanged(TField* Field) override {
    (void)Field;
    FTable.MasterChanged();
  }
  void CheckBrowseMode() override {
    if (FTable.Active()) FTable.CheckBrowseMode();
  }

 private:
  TADOTable& FTable;
};

TADOTable::TADOTable(TComponent* AOwner) : TCustomADODataSet(AOwner), FMasterLink(std::make_unique<TMasterLink>(*this)) {}

TADOTable::~TADOTable() {
  Destroying();
  Close();
  FMasterLink.reset();
}

void TADOTable::SetTableName(const String& Value) {
  CheckInactive();
  FTableName = Value;
}

TDataSource* TADOTable::MasterSource() const { return FMasterLink->DataSource(); }

void TADOTable::SetMasterSource(TDataSource* Value) {
  if (Value && Value->DataSet() == this) throw EDatabaseError("数据集不能作为自己的主表。");
  FMasterLink->SetDataSource(Value);
  MasterChanged();
}

void TADOTable::SetMasterFields(const String& Value) {
  FMasterFields = Value;
  MasterChanged();
}

void TADOTable::SetIndexFieldNames(const String& Value) {
  CheckInactive();
  FIndexFieldNames = Value;
}

namespace {

std::vector<String> SplitNames(const String& names) {
  std::vector<String> result;
  size_t start = 0;
  while (start <= names.size()) {
    const size_t end = std::min(names.find(';', start), names.size());
    if (String name = Trim(names.substr(start, end - start)); !name.empty()) result.push_back(name);
    start = end + 1;
  }
  return result;
}

}  // namespace

std::vector<String> TADOTable::DetailFieldNames() const {
  const std::vector<String> master = SplitNames(FMasterFields);
  std::vector<String> detail = SplitNames(FIndexFieldNames);
  detail.resize(std::min(detail.size(), master.size()));
  return detail.size() == master.size() ? detail : master;
}

String TADOTable::CommandText() const {
  if (FTableName.empty()) throw EDatabaseError("数据集“" + Name() + "”没有指定表名。");
  String sql = "SELECT * FROM " + QuoteName(FTableName);
  if (MasterSource()) {
    const std::vector<String> detail = DetailFieldNames();
    for (size_t i = 0; i < detail.size(); ++i)
      sql += (i == 0 ? " WHERE " : " AND ") + QuoteName(detail[i]) + " = :MasterValue" + std::to_string(i + 1);
  }
  String order;
  for (const String& name : SplitNames(FIndexFieldNames)) order += (order.empty() ? "" : ", ") + QuoteName(name);
  if (const String& rowId = Database().Table(FTableName).RowIdName; !rowId.empty()) order += (order.empty() ? "" : ", ") + rowId;
  return order.empty() ? sql : sql + " ORDER BY " + order;
}

// The master's current value of the master field; Null while the master has no record, which
// matches no detail row.
Variant TADOTable::ParameterValue(const String& Name) const {
  const String prefix = "MasterValue";
  if (Name.compare(0, prefix.size(), prefix) != 0) return TCustomADODataSet::ParameterValue(Name);
  const size_t index = size_t(std::atoi(Name.c_str() + prefix.size())) - 1;
  const std::vector<String> master = SplitNames(FMasterFields);
  TDataSet* dataSet = MasterSource() ? MasterSource()->DataSet() : nullptr;
  if (index >= master.size() || !dataSet || !dataSet->Active() || dataSet->IsEmpty()) return Variant::Null();
  return dataSet->FieldByName(master[index])->Value();
}

void TADOTable::MasterChanged() {
  std::vector<Variant> values;
  for (size_t i = 0; i < SplitNames(FMasterFields).size(); ++i) values.push_back(ParameterValue("MasterValue" + std::to_string(i + 1)));
  const bool same = values.size() == FMasterValues.size() &&
                    std::equal(values.begin(), values.end(), FMasterValues.begin(),
                               [](const Variant& a, const Variant& b) { return !ValuesDiffer(a, b); });
  FMasterValues = std::move(values);
  if (same || !Active()) return;
  CheckBrowseMode();
  ReloadFromFirst();
}
