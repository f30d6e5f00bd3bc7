// The data module's life: made from its stored layout, the item-unit list and the logged-in user
// made and the database connected on creation, freed on destruction; the post-error rule of the
// students query, the student a number belongs to, and the words a refusal names a person in.
#include "app/data/KvData.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/data/KvStatements.h"
#include "classes/Filer.h"
#include "classes/Layouts.h"
#include "rtl/Convert.h"

TdmGym* dmGym = nullptr;
TLogUserInfo* LogUserInfo = nullptr;
TStringList* NutricList = nullptr;

TdmGym::TdmGym(TComponent* AOwner) : TComponent(AOwner) { dmGym = this; }

TdmGym::~TdmGym() {
  if (dmGym == this) dmGym = nullptr;
}

void TdmGym::Publish(TClassBuilder<TdmGym>& c) {
  c.Event("OnCreate", &TdmGym::OnCreate);
  c.Event("OnDestroy", &TdmGym::OnDestroy);
  c.Method("DataModuleCreate", &TdmGym::DataModuleCreate);
  c.Method("DataModuleDestroy", &TdmGym::DataModuleDestroy);
  c.Method("adqStudentsPostError", &TdmGym::adqStudentsPostError);
}

TdmGym* TdmGym::Create(TComponent* AOwner) {
  auto* module = new TdmGym(AOwner);
  try {
    const String* layout = FindLayout("KvData");
    if (!layout) throw EInvalidOperation("找不到窗口布局：KvData");
    ReadLayout(*layout, module);
    if (module->OnCreate) module->OnCreate(module);
  } catch (...) {
    module->Free();
    throw;
  }
  return module;
}

void TdmGym::BeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
  TComponent::BeforeDestruction();
}

void TdmGym::Loaded() {
  TComponent::Loaded();
  BindComponent(this, adcConnect, "adcConnect");
  BindComponent(this, adqLogin, "adqLogin");
  BindComponent(this, adqExamStarnd, "adqExamStarnd");
  BindComponent(this, dsExamStarnd, "dsExamStarnd");
  BindComponent(this, adqUptoStarnd, "adqUptoStarnd");
  BindComponent(this, dsUptoStarnd, "dsUptoStarnd");
  BindComponent(this, adqTeachers, "adqTeachers");
  BindComponent(this, dsTeachers, "dsTeachers");
  BindComponent(this, adqStudents, "adqStudents");
  BindComponent(this, dsStudents, "dsStudents");
  BindComponent(this, adqExecSql, "adqExecSql");
  BindComponent(this, adtDuty, "adtDuty");
  BindComponent(this, adqprint, "adqprint");
  BindComponent(this, dsPrint, "dsPrint");
  BindComponent(this, adtDetail, "adtDetail");
  BindComponent(this, adtTermType, "adtTermType");
  BindComponent(this, adtBasicProg, "adtBasicProg");
}

void TdmGym::DataModuleCreate(TObject*) {
  adcConnect->SetColumnLabels(ColumnLabel);
  for (const TListedRows& people : {ListedStudents, ListedTeachers}) adcConnect->SetNamingColumns(people.Table, {"Fd_Name"});
  FNutricList = std::make_unique<TStringList>(true);
  NutricList = FNutricList.get();
  FLogUserInfo = std::make_unique<TLogUserInfo>();
  LogUserInfo = FLogUserInfo.get();
  ConnectStoredDatabase();
}

void TdmGym::DataModuleDestroy(TObject*) {
  if (NutricList == FNutricList.get()) NutricList = nullptr;
  if (LogUserInfo == FLogUserInfo.get()) LogUserInfo = nullptr;
  FNutricList.reset();
  FLogUserInfo.reset();
}

// A student row that cannot be posted is given up, so that the students page never keeps a
// half-typed row; the database error is shown all the same. A row another teacher changed
// meanwhile stays as typed: the message says it is still in the window, for the teacher to see.
void TdmGym::adqStudentsPostError(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action) {
  if (E.Kind() != dekStale) DataSet->Cancel();
  Action = daFail;
}

bool TdmGym::SamePerson(const TListedRows& Rows, const TRecordAsRead& Read, const TRecordAsRead& Now) const {
  return adcConnect->SameRecord(Rows.Table, Rows.Columns, Read, Now);
}

TRowValues ValuesAsRead(const TDataSet* DataSet, const std::vector<String>& Columns) {
  TRowValues values;
  values.reserve(Columns.size());
  for (const String& column : Columns) values.push_back(DataSet->FieldByName(column)->OldValue());
  return values;
}

TRecordAsRead RecordAsRead(const TDataSet* DataSet, const std::vector<String>& Columns) {
  return {DataSet->RowId(), ValuesAsRead(DataSet, Columns), DataSet->RecordReadAt(), nullptr};
}

TStudentRef StudentAsRead(const TDataSet* Students) {
  return {RecordAsRead(Students, ListedStudents.Columns), Students->FieldByName("Fd_StuNo")->OldValue().AsInteger(),
          Students->FieldByName("Fd_Name")->OldValue().AsString()};
}

TPersonRef PersonAsRead(const TDataSet* List, const TdmGym::TListedRows& Rows) {
  return {RecordAsRead(List, Rows.Columns), List->FieldByName(Rows.KeyField)->OldValue(),
          List->FieldByName("Fd_Name")->OldValue().AsString()};
}

// A person read without a row (0) has none to be found by.
TPersonOnFile TdmGym::PersonOfRow(const TListedRows& Rows, const TPersonRef& Person) {
  if (Person.RowId == 0) return {};
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, ListedRowSql(Rows.Table), {{"ARow", Variant(Person.RowId)}});
  if (!adqExecSql->IsEmpty() && SamePerson(Rows, Person, RecordAsRead(adqExecSql, Rows.Columns)))
    return {true, adqExecSql->FieldValue(Rows.KeyField), adqExecSql->FieldByName("Fd_Name")->AsString()};
  adcConnect->NoteChangeFound();
  return {};
}

// A student read without a row (0) has none to be found by. Another program that rebuilds the table
// renumbers its rows: the row of his number as read is then his, while it is still he. A student not
// found is a change found, which whoever shows the students follows.
TStudentOnFile TdmGym::StudentOfRow(const TStudentRef& Student) {
  if (Student.RowId == 0) return {};
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, StudentOfRowSql, {{"ARow", Variant(Student.RowId)}, {"AStuNo", Student.StuNo}});
  for (; !adqExecSql->Eof(); adqExecSql->Next()) {
    const TRecordAsRead now{adqExecSql->FieldByName("StudentRow")->Value().AsInt64(),
                            ValuesAsRead(adqExecSql, ListedStudents.Columns), adqExecSql->RecordReadAt(), nullptr};
    if (!SamePerson(ListedStudents, Student, now)) continue;
    return {true, adqExecSql->FieldByName("Fd_StuNo")->AsInteger(), adqExecSql->FieldByName("Fd_Name")->AsString(),
            adqExecSql->FieldByName("Fd_Class")->AsString(), adqExecSql->FieldByName("Fd_Grade")->AsString()};
  }
  adcConnect->NoteChangeFound();
  return {};
}

bool TdmGym::StudentNumberTaken(int StuNo) {
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, StudentNumberSql, {{"AStuNo", StuNo}});
  return !adqExecSql->IsEmpty();
}

bool TdmGym::ClassListsStudent(const String& ClassName, int StuNo, const String& Name) {
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, ClassStudentNamedSql, {{"AStuNo", StuNo}, {"AName", Name}, {"AClass", ClassName}});
  return !adqExecSql->IsEmpty();
}

void TdmGym::RunInTransaction(const std::function<void()>& Work) { adcConnect->RunInTransaction(Work); }

String PersonNamed(const char* Kind, const TdmGym::TListedRows& Rows, const String& Name, const String& Key) {
  return Format("%s“%s”（%s %s）", {Kind, Name, Rows.KeyCaption, Key});
}

String PersonGoneText(const String& Person) {
  return Person + "在您打开窗口后已被其他老师删除，或已被修改得无法确认是同一个人，已不在列表中；"
                  "您的更改没有保存，输入的内容仍在窗口中。";
}
