// The student window: the row and its exemption shown, the buttons following the row's state,
// the checks, and the save: the student's rows renumbered, the exemption row written or deleted
// and the student row posted, all in one transaction.
#include "app/windows/EditStudent.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "app/kits/StudentForms.h"
#include "rtl/Convert.h"
#include "rtl/Text.h"

TfmEditStudent* fmEditStudent = nullptr;

TfmEditStudent::~TfmEditStudent() {
  if (fmEditStudent == this) fmEditStudent = nullptr;
}

void TfmEditStudent::Publish(TClassBuilder<TfmEditStudent>& c) {
  c.Method("FormCreate", &TfmEditStudent::FormCreate);
  c.Method("FormShow", &TfmEditStudent::FormShow);
  c.Method("FormCloseQuery", &TfmEditStudent::FormCloseQuery);
  c.Method("FormClose", &TfmEditStudent::FormClose);
  c.Method("dsSetStuStateChange", &TfmEditStudent::dsSetStuStateChange);
  c.Method("DBCheckBox1Click", &TfmEditStudent::DBCheckBox1Click);
  c.Method("edtFreeTimeChange", &TfmEditStudent::edtFreeTimeChange);
  c.Method("edtYearKeyPress", &TfmEditStudent::edtYearKeyPress);
  c.Method("btnOkClick", &TfmEditStudent::btnOkClick);
  c.Method("btnCloseClick", &TfmEditStudent::btnCloseClick);
  c.Method("btnHelpClick", &TfmEditStudent::btnHelpClick);
}

void TfmEditStudent::Loaded() {
  TForm::Loaded();
  BindComponent(this, dsSetStu, "dsSetStu");
  BindComponent(this, DBEdit1, "DBEdit1");
  BindComponent(this, cbbDbSex, "cbbDbSex");
  BindComponent(this, DBCheckBox1, "DBCheckBox1");
  BindComponent(this, edtYear, "edtYear");
  BindComponent(this, edtMonth, "edtMonth");
  BindComponent(this, edtDay, "edtDay");
  BindComponent(this, gbFreeGymBox, "gbFreeGymBox");
  BindComponent(this, memFreeReason, "memFreeReason");
  BindComponent(this, edtFreeTime, "edtFreeTime");
  BindComponent(this, memFreeRemark, "memFreeRemark");
  BindComponent(this, btnOk, "btnOk");
  BindComponent(this, btnClose, "btnClose");
  BindComponent(this, adtFreegym, "adtFreegym");
  BindComponent(this, adqExecSql, "adqExecSql");
}

void TfmEditStudent::FormCreate(TObject*) {
  for (const char* name : SexNames) cbbDbSex->Items()->Add(name);
  ConnectDataSets(this);
  dsSetStu->SetDataSet(dmGym->adqStudents);
}

void TfmEditStudent::FormShow(TObject*) {
  ShowOutsideRow();
  dsSetStuStateChange(dsSetStu);
}

// The boxes outside the row (birth date, exemption) show what the student's records hold: at
// showing, and after a save, which leaves in the records what the file holds, a colleague's change
// of another field included. A box left showing a value read earlier would be saved over it.
void TfmEditStudent::ShowOutsideRow() {
  FLoading = true;
  edtFreeTime->Clear();
  memFreeReason->Clear();
  memFreeRemark->Clear();
  FShownExemption.clear();
  FOutsideTyped = false;
  ShowBirthday();
  const bool exempt = dmGym->adqStudents->FieldByName("Fd_FreeSign")->AsBoolean();
  ShowExemptionGroup(this, gbFreeGymBox, exempt);
  if (exempt) ShowExemption();
  FLoading = false;
}

namespace {

// The date a stored birth date holds; false for none, and for a value another program stored that
// holds no date ("yes", a number past the calendar), which the data set keeps as stored: the teacher
// types the date over it.
bool StoredDate(const TField* Birthday, int& Year, int& Month, int& Day) {
  const Variant stored = Birthday->Value();
  if (stored.VarType() != varDate) return false;
  DecodeDate(stored.AsDateTime(), Year, Month, Day);
  return true;
}

// The student as the window showed him, for a refusal to name him by.
String ShownStudent(const TStudentRef& Student) {
  return PersonNamed("学生", ListedStudents, Student.Name, IntToStr(Student.StuNo));
}

// The class box offers the classes the user may choose: every class to the administrator, the
// classes taught to a teacher.
bool ClassOffered(const String& ClassName) {
  return LogUserInfo->Rights == 1 ||
         (!(LogUserInfo->Flags & lfNoClasses) && LogUserInfo->ClassList->IndexOf(ClassName) >= 0);
}

// The refusal of a save for a student a colleague moved to the class ClassName and changed where this
// save changes him: where to find him, in place of the advice to open the window again.
String MovedStudentText(const TStudentRef& Student, const String& ClassName) {
  const String moved = Format("在您打开窗口后已被其他老师调到班级“%s”，您修改的内容也已被其他老师修改；", {ClassName});
  const String reach = ClassOffered(ClassName)
                           ? Format("请关闭窗口，在班级框中选择“%s”并选中该生后，再打开本窗口修改。", {ClassName})
                           : Format("班级“%s”不在您的班级框中，请由该班的任课老师或管理员修改。", {ClassName});
  return ShownStudent(Student) + moved + "您的更改没有保存，输入的内容仍在窗口中；" + reach;
}

// The refusal of a save for a student StudentOfRow no longer finds as he was read. He is named as
// gone from the list of his class, where the window opened again would show another student; but
// where that list still holds a student of his number and name, changed in something else as well
// (his row moved by a rebuilt table, a colleague's change on the way), the teacher is sent to look
// at that one.
String NotRecognisedText(const TStudentRef& Student, const String& ClassRead) {
  if (!dmGym->ClassListsStudent(ClassRead, Student.StuNo, Student.Name)) return PersonGoneText(ShownStudent(Student));
  return ShownStudent(Student) +
         "在您打开窗口后已被其他老师修改，无法确认仍是同一个人；您的更改没有保存，输入的内容仍在窗口中；"
         "请关闭窗口，在列表中核对并选中该生后，再打开本窗口修改。";
}

}  // namespace

void TfmEditStudent::ShowBirthday() {
  int year = 0, month = 0, day = 0;
  if (!StoredDate(dmGym->adqStudents->FieldByName("Fd_Birthday"), year, month, day)) {
    for (TEdit* edit : {edtYear, edtMonth, edtDay}) edit->Clear();
    return;
  }
  edtYear->SetText(IntToStr(year));
  edtMonth->SetText(IntToStr(month));
  edtDay->SetText(IntToStr(day));
}

// The exemption row is read when the window shows, and found again by its record from then on
// (TExemptionRow): after a save, the record written. Other records of the table may hold numbers
// that a colleague has given to someone else since.
void TfmEditStudent::ShowExemption() {
  TScreenCursorScope cursor(crHourGlass);
  if (adtFreegym->Active() && adtFreegym->BookmarkValid(FWrittenExemption)) {
    adtFreegym->GotoBookmark(FWrittenExemption);
  } else {
    if (!adtFreegym->Active()) adtFreegym->Open();
    if (!adtFreegym->Locate("Fd_StuNo", dmGym->adqStudents->FieldByName("Fd_StuNo")->Value())) return;
  }
  FShownExemption = adtFreegym->Bookmark();
  edtFreeTime->SetText(adtFreegym->FieldByName("Fd_FreeDate")->AsString());
  memFreeReason->SetText(adtFreegym->FieldByName("Fd_FreeReason")->AsString());
  memFreeRemark->SetText(adtFreegym->FieldByName("Fd_Remark")->AsString());
}

bool TfmEditStudent::HasUnsavedTyping() const { return IsEditing(dmGym->adqStudents) || FOutsideTyped; }

void TfmEditStudent::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !HasUnsavedTyping() || MayDropUnsaved(); }

// Changes not saved do not stay behind in the shared query for its next post. After a save refused
// because the student was changed or deleted meanwhile, the main window reads its list again once
// the window is closed (the refusal counts among the connection's changes), so that the window
// opened again shows the students as the file holds them.
void TfmEditStudent::FormClose(TObject*, TCloseAction& Action) {
  CancelEditing(dmGym->adqStudents);
  Action = caFree;
}

// 确定 stays enabled while a box outside the row holds typing, after 取消 of the row's too, so that
// what the close question keeps can still be saved.
void TfmEditStudent::dsSetStuStateChange(TObject*) {
  btnClose->SetCaption(IsEditing(dmGym->adqStudents) ? "取消" : "关闭");
  btnOk->SetEnabled(HasUnsavedTyping());
}

void TfmEditStudent::DBCheckBox1Click(TObject*) { ShowExemptionGroup(this, gbFreeGymBox, DBCheckBox1->Checked()); }

// Typing in a box outside the row (the birth date, the exemption) enables 确定, as typing in the
// row's own boxes does.
void TfmEditStudent::edtFreeTimeChange(TObject*) {
  if (FLoading) return;
  FOutsideTyped = true;
  btnOk->SetEnabled(true);
}

void TfmEditStudent::edtYearKeyPress(TObject*, TKeyChar& Key) { AcceptOnly(Key, "0123456789"); }

String TfmEditStudent::CheckInput() const {
  const TADOQuery* students = dmGym->adqStudents;
  if (students->FieldByName("Fd_StuNo")->IsNull()) return "请输入学生编号。";
  if (IsBlankText(students->FieldByName("Fd_Name")->AsString())) return "请输入学生姓名。";
  TDateTime birthday = 0;
  if (String error = ReadBirthday(edtYear->Text(), edtMonth->Text(), edtDay->Text(), "请输入学生完整出生日期。", birthday);
      !error.empty())
    return error;
  if (students->FieldByName("Fd_FreeSign")->AsBoolean())
    return CheckExemption(edtFreeTime->Text(), memFreeReason->Text(), "请输入免试原因。");
  return String();
}

// A save that fails leaves the window as it was: the transaction takes back whatever it wrote, in
// the file and in the data sets' records alike, and the typed values stay in the boxes.
void TfmEditStudent::btnOkClick(TObject*) {
  TADOQuery* students = dmGym->adqStudents;
  if (IsEditing(students)) students->UpdateRecord();  // what the focused box holds goes into the row first
  if (const String error = CheckInput(); !error.empty()) throw Exception(error);
  TDateTime birthday = 0;
  ReadBirthday(edtYear->Text(), edtMonth->Text(), edtDay->Text(), String(), birthday);
  dmGym->RunInTransaction([&] { StoreStudent(birthday); });
  ShowOutsideRow();
  dsSetStuStateChange(dsSetStu);
}

// The student is the row the main window read him from, whatever number a colleague gave him
// since: his rows are renumbered from, and his exemption found under, the number he has now. His
// class, as the file holds it now, must still be one of the school's: a colleague may have deleted
// it, leaving him in no list. A student stored without a class names none.
// A write refused because a colleague changed what this save changes advises opening the window
// again, which shows the student the main window's list has there once it is read again. A student
// the colleague also moved to another class is no longer in that list: the refusal names him and
// his class instead, and says how to reach him there.
void TfmEditStudent::StoreStudent(TDateTime Birthday) {
  TADOQuery* students = dmGym->adqStudents;
  EditRecord(students);
  const TStudentRef shown = StudentAsRead(students);
  const String classRead = students->FieldByName("Fd_Class")->OldValue().AsString();
  const TStudentOnFile onFile = dmGym->StudentOfRow(shown);
  if (!onFile.Found) throw EDatabaseError(NotRecognisedText(shown, classRead), dekStale);
  if (!onFile.Class.empty())
    dmGym->RequireClass(onFile.Class, "学生资料没有保存；请由管理员在“学校班级设置”中重新添加该班级后再保存。");
  try {
    WriteStudent(onFile.StuNo, Birthday);
  } catch (const EDatabaseError& e) {
    if (e.Kind() != dekStale || onFile.Class.empty() || SameText(onFile.Class, classRead)) throw;
    throw EDatabaseError(MovedStudentText(shown, onFile.Class), dekStale);
  }
}

// The student row is posted last: when it is refused, the transaction takes back the rows moved
// and the exemption written before it.
void TfmEditStudent::WriteStudent(int StuNoNow, TDateTime Birthday) {
  TADOQuery* students = dmGym->adqStudents;
  const TField* number = students->FieldByName("Fd_StuNo");
  const bool typedNumber = number->AsInteger() != number->OldValue().AsInteger();
  const int stuNo = typedNumber ? number->AsInteger() : StuNoNow;
  if (stuNo != StuNoNow) RenumberStudent(StuNoNow, stuNo);
  const TExemptionRow exemption{FShownExemption, StuNoNow};
  FWrittenExemption.clear();
  if (students->FieldByName("Fd_FreeSign")->AsBoolean()) {
    WriteExemption(adtFreegym, exemption, stuNo, {memFreeReason->Text(), edtFreeTime->Text(), memFreeRemark->Text()});
    FWrittenExemption = adtFreegym->Bookmark();
  } else {
    DeleteExemption(adtFreegym, exemption);
  }
  students->FieldByName("Fd_Birthday")->SetAsDateTime(Birthday);
  students->Post();
}

void TfmEditStudent::RenumberStudent(int OldStuNo, int NewStuNo) {
  for (const char* table : RenumberedStudentTables)
    RunSql(adqExecSql, RenumberStudentRowsSql(table), {{"ANewStuNo", NewStuNo}, {"AOldStuNo", OldStuNo}});
}

// "取消" drops the pending changes and keeps the window; "关闭" closes it.
void TfmEditStudent::btnCloseClick(TObject*) {
  TADOQuery* students = dmGym->adqStudents;
  if (IsEditing(students)) {
    students->Cancel();
    return;
  }
  SetModalResult(mrCancel);
}

void TfmEditStudent::btnHelpClick(TObject*) { ShowHelpContext(this, 1); }

TModalResult ShowEditStudent() { return HeldForm(fmEditStudent)->ShowModal(); }
