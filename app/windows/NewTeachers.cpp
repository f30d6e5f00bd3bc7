// The new-teacher dialog: its checks in their order, and the teacher appended to the teachers
// query with only the optional fields that were filled.
#include "app/windows/NewTeachers.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "rtl/Text.h"

// The dialog while it exists; the destructor clears it only when it still points at that dialog.
TfmNewTeacher* fmNewTeacher = nullptr;

// Both lists are cleared before filling, so a second call leaves no duplicates. The order of
// RightsNames matters, because AppendTeacher stores the chosen position in the rights list, not
// its text.
void FillTeacherLists(TComboBox* Rights, TComboBox* Sex) {
  Rights->Items()->Clear();
  for (const char* name : RightsNames) Rights->Items()->Add(name);
  Sex->Items()->Clear();
  for (const char* name : SexNames) Sex->Items()->Add(name);
}

TfmNewTeacher::~TfmNewTeacher() {
  if (fmNewTeacher == this) fmNewTeacher = nullptr;
}

void TfmNewTeacher::Publish(TClassBuilder<TfmNewTeacher>& c) {
  c.Method("FormCreate", &TfmNewTeacher::FormCreate);
  c.Method("FormClose", &TfmNewTeacher::FormClose);
  c.Method("edtZipKeyPress", &TfmNewTeacher::edtZipKeyPress);
  c.Method("btnAddClick", &TfmNewTeacher::btnAddClick);
  c.Method("btnCloseClick", &TfmNewTeacher::btnCloseClick);
}

void TfmNewTeacher::Loaded() {
  TForm::Loaded();
  BindComponent(this, edtName, "edtName");
  BindComponent(this, cbbSex, "cbbSex");
  BindComponent(this, cbbTask, "cbbTask");
  BindComponent(this, edtPhone, "edtPhone");
  BindComponent(this, edtZip, "edtZip");
  BindComponent(this, mmAddress, "mmAddress");
  BindComponent(this, edtLogID, "edtLogID");
  BindComponent(this, edtPwd, "edtPwd");
  BindComponent(this, edtRefPwd, "edtRefPwd");
}

void TfmNewTeacher::FormCreate(TObject*) {
  FillTeacherLists(cbbTask, cbbSex);
  // Only the boxes are emptied here. The sex list is refilled but left without a choice, so
  // CheckInput asks for the sex until one is picked.
  for (TEdit* edit : {edtName, edtPhone, edtZip, edtLogID, edtPwd, edtRefPwd}) edit->Clear();
  mmAddress->Clear();
  // The first rights entry is preselected, so the task check passes unless the user clears the
  // choice.
  cbbTask->SetItemIndex(0);
}

void TfmNewTeacher::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TfmNewTeacher::edtZipKeyPress(TObject*, TKeyChar& Key) { AcceptOnly(Key, "0123456789"); }

String TfmNewTeacher::CheckInput() const {
  // The checks run in a fixed order and the first failure is reported. Two empty passwords match,
  // so a teacher may be added without a password.
  if (edtLogID->Text().empty()) return "请输入登录号。";
  if (edtPwd->Text() != edtRefPwd->Text()) return "密码不匹配。";
  if (IsBlankText(edtName->Text())) return "请输入教师姓名。";
  if (cbbSex->ItemIndex() < 0) return "请指定教师性别。";
  if (cbbTask->ItemIndex() < 0) return "请选择教师担任职务。";
  return String();
}

void TfmNewTeacher::btnAddClick(TObject*) {
  // A failed check throws its own text before any row is appended, so nothing is left to cancel.
  if (const String error = CheckInput(); !error.empty()) throw Exception(error);
  try {
    AppendTeacher();
  } catch (const std::exception& e) {
    // The half-filled appended row is cancelled before the error is rethrown, so the teachers
    // query does not stay in insert state with a partial teacher.
    CancelEditing(dmGym->adqTeachers);
    throw StoreFailure("添加教师资料出错。", e);
  }
}

// A teacher's row half-edited elsewhere is dropped rather than overwritten with the new teacher.
void TfmNewTeacher::AppendTeacher() {
  TADOQuery* teachers = dmGym->adqTeachers;
  CancelEditing(teachers);
  teachers->Append();
  teachers->FieldByName("Fd_LogID")->SetAsString(edtLogID->Text());
  teachers->FieldByName("Fd_Name")->SetAsString(edtName->Text());
  // Fd_Rights gets the item's position: the first entry of the list is stored as 0, the second as
  // 1.
  teachers->FieldByName("Fd_Rights")->SetAsInteger(cbbTask->ItemIndex());
  teachers->FieldByName("Fd_Sex")->SetAsString(cbbSex->Text());
  const std::pair<const char*, String> optional[] = {{"Fd_Password", edtPwd->Text()},
                                                     {"Fd_Phone", edtPhone->Text()},
                                                     {"Fd_Zip", edtZip->Text()},
                                                     {"Fd_Address", mmAddress->Text()}};
  // Optional fields left empty are not assigned at all, so the new row keeps whatever it starts
  // with. Text of only spaces is not empty and is stored.
  for (const auto& [field, text] : optional)
    if (!text.empty()) teachers->FieldByName(field)->SetAsString(text);
  teachers->Post();
}

// Closing drops any teacher row still being edited in the teachers query.
void TfmNewTeacher::btnCloseClick(TObject*) { CancelEditing(dmGym->adqTeachers); }

TModalResult ShowNewTeacher() { return HeldForm(fmNewTeacher)->ShowModal(); }
