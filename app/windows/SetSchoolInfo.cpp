// The school information dialog: loading the row when shown, the modified state that any key
// sets, the checks and the save of OK, and the question when the user leaves after typing.
#include "app/windows/SetSchoolInfo.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"

TfmSetSchoolInfo* fmSetSchoolInfo = nullptr;

TfmSetSchoolInfo::~TfmSetSchoolInfo() {
  if (fmSetSchoolInfo == this) fmSetSchoolInfo = nullptr;
}

void TfmSetSchoolInfo::Publish(TClassBuilder<TfmSetSchoolInfo>& c) {
  c.Method("FormCreate", &TfmSetSchoolInfo::FormCreate);
  c.Method("FormShow", &TfmSetSchoolInfo::FormShow);
  c.Method("FormCloseQuery", &TfmSetSchoolInfo::FormCloseQuery);
  c.Method("FormClose", &TfmSetSchoolInfo::FormClose);
  c.Method("EditKeyPress", &TfmSetSchoolInfo::EditKeyPress);
  c.Method("ActOkUpdate", &TfmSetSchoolInfo::ActOkUpdate);
  c.Method("ActOkExecute", &TfmSetSchoolInfo::ActOkExecute);
  c.Method("ActCancelUpdate", &TfmSetSchoolInfo::ActCancelUpdate);
  c.Method("ActCancelExecute", &TfmSetSchoolInfo::ActCancelExecute);
}

void TfmSetSchoolInfo::Loaded() {
  TForm::Loaded();
  BindComponent(this, edtName, "edtName");
  BindComponent(this, edtManager, "edtManager");
  BindComponent(this, edtPhone, "edtPhone");
  BindComponent(this, edtZip, "edtZip");
  BindComponent(this, edtAddress, "edtAddress");
  BindComponent(this, memIntroduce, "memIntroduce");
  BindComponent(this, ActOk, "ActOk");
  BindComponent(this, ActCancel, "ActCancel");
  BindComponent(this, adtSchool, "adtSchool");
}

void TfmSetSchoolInfo::FormCreate(TObject*) { ConnectDataSets(this); }

void TfmSetSchoolInfo::FormShow(TObject*) {
  ClearEdits();
  FModified = false;
  LoadSchool();
  FCanClose = false;
}

void TfmSetSchoolInfo::ClearEdits() {
  for (TEdit* edit : {edtName, edtManager, edtPhone, edtZip, edtAddress}) edit->Clear();
  memIntroduce->Clear();
}

void TfmSetSchoolInfo::LoadSchool() {
  TScreenCursorScope cursor(crHourGlass);
  adtSchool->Close();
  adtSchool->Open();
  FShownRow = !adtSchool->IsEmpty();
  if (!FShownRow) return;
  adtSchool->First();
  edtName->SetText(adtSchool->FieldByName("Fd_SchoolName")->AsString());
  edtManager->SetText(adtSchool->FieldByName("Fd_Manager")->AsString());
  edtPhone->SetText(adtSchool->FieldByName("Fd_Phone")->AsString());
  edtZip->SetText(adtSchool->FieldByName("Fd_Zip")->AsString());
  edtAddress->SetText(adtSchool->FieldByName("Fd_Address")->AsString());
  memIntroduce->Lines()->Add(adtSchool->FieldByName("Fd_Introduce")->AsString());
}

void TfmSetSchoolInfo::FormCloseQuery(TObject*, bool& CanClose) { CanClose = FCanClose; }

void TfmSetSchoolInfo::FormClose(TObject*, TCloseAction&) {
  TScreenCursorScope cursor(crHourGlass);
  adtSchool->Close();
}

// Every key counts as a change, so that OK rewrites the row even when the text came out the same.
void TfmSetSchoolInfo::EditKeyPress(TObject*, TKeyChar&) { FModified = true; }

void TfmSetSchoolInfo::ActOkUpdate(TObject*) { ActOk->SetEnabled(FModified); }

void TfmSetSchoolInfo::ActOkExecute(TObject*) {
  FCanClose = false;
  if (edtName->Text().empty() || edtManager->Text().empty()) {
    ShowMsgBox("请输入学校名称/学校负责人姓名。", "错误提示", mtInformation, MsgDlgBit(mbOK));
    return;
  }
  if (FModified) SaveSchool();
  FCanClose = true;
}

// The school's information is one row. The boxes are written into the row the dialog showed, as
// it read it then; when it showed none, into the row a colleague may have saved since (read in the
// save's own transaction), else a new one, so that two first saves at once end as one row.
void TfmSetSchoolInfo::SaveSchool() {
  TScreenCursorScope cursor(crHourGlass);
  dmGym->RunInTransaction([this] {
    bool colleagues = false;
    if (!FShownRow) {
      adtSchool->Close();
      adtSchool->Open();
      colleagues = !adtSchool->IsEmpty();
    }
    if (FShownRow || colleagues) {
      adtSchool->First();
      EditRecord(adtSchool);
    } else {
      adtSchool->Append();
    }
    PostRow(adtSchool, [&] { WriteBoxes(colleagues); });
  });
}

// Into a row a colleague saved while this dialog showed none, a box left empty writes nothing and
// keeps the colleague's value; a typed one goes where the colleague left the field empty or wrote
// the same, and otherwise the save is refused as one of a row changed meanwhile.
void TfmSetSchoolInfo::WriteBoxes(bool IntoColleaguesRow) {
  const std::pair<const char*, String> boxes[] = {
      {"Fd_SchoolName", edtName->Text()}, {"Fd_Manager", edtManager->Text()}, {"Fd_Phone", edtPhone->Text()},
      {"Fd_Zip", edtZip->Text()},         {"Fd_Address", edtAddress->Text()}, {"Fd_Introduce", memIntroduce->Text()}};
  for (const auto& [name, text] : boxes) {
    TField* field = adtSchool->FieldByName(name);
    if (IntoColleaguesRow) {
      if (text.empty() || field->AsString() == text) continue;
      if (!field->AsString().empty()) throw EDatabaseError(RecordChangedText, dekStale);
    }
    field->SetAsString(text);
  }
}

void TfmSetSchoolInfo::ActCancelUpdate(TObject*) { ActCancel->SetCaption(FModified ? "取消" : "关闭"); }

// After typing the user may still keep the dialog open to press OK.
void TfmSetSchoolInfo::ActCancelExecute(TObject*) {
  FCanClose = !FModified || MayDropUnsaved();
}

TModalResult ShowSetSchoolInfo() {
  return HeldForm(fmSetSchoolInfo)->ShowModal();
}
