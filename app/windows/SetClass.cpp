// The classes dialog: the list of stored and added classes, adding with its checks, removing
// (a stored class at once), and storing the added classes on OK.
#include "app/windows/SetClass.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"
#include "rtl/Text.h"

TfmSetClass* fmSetClass = nullptr;

namespace {

// A list line shows the class with "班" after it.
String ClassLine(const String& ClassName) { return ClassName + "班"; }

}  // namespace

TfmSetClass::~TfmSetClass() {
  if (fmSetClass == this) fmSetClass = nullptr;
}

void TfmSetClass::Publish(TClassBuilder<TfmSetClass>& c) {
  c.Method("FormCreate", &TfmSetClass::FormCreate);
  c.Method("FormShow", &TfmSetClass::FormShow);
  c.Method("FormClose", &TfmSetClass::FormClose);
  c.Method("FormDestroy", &TfmSetClass::FormDestroy);
  c.Method("cbxClassSelect", &TfmSetClass::cbxClassSelect);
  c.Method("ActInsertUpdate", &TfmSetClass::ActInsertUpdate);
  c.Method("ActInsertExecute", &TfmSetClass::ActInsertExecute);
  c.Method("ActDeleteUpdate", &TfmSetClass::ActDeleteUpdate);
  c.Method("ActDeleteExecute", &TfmSetClass::ActDeleteExecute);
  c.Method("actUpdateUpdate", &TfmSetClass::actUpdateUpdate);
  c.Method("actUpdateExecute", &TfmSetClass::actUpdateExecute);
  c.Method("ActCancelUpdate", &TfmSetClass::ActCancelUpdate);
}

void TfmSetClass::Loaded() {
  TForm::Loaded();
  BindComponent(this, cbbGrade, "cbbGrade");
  BindComponent(this, cbxClass, "cbxClass");
  BindComponent(this, lbClassList, "lbClassList");
  BindComponent(this, ActInsert, "ActInsert");
  BindComponent(this, ActDelete, "ActDelete");
  BindComponent(this, actUpdate, "actUpdate");
  BindComponent(this, ActCancel, "ActCancel");
  BindComponent(this, adtClass, "adtClass");
}

void TfmSetClass::FormCreate(TObject*) { ConnectDataSets(this); }

void TfmSetClass::FormShow(TObject*) {
  LoadClasses();
  dmGym->FillGradeList(cbbGrade->Items());
  if (cbbGrade->Items()->Count() > 0) cbbGrade->SetItemIndex(0);
}

// Added classes that were not stored are dropped with the list.
void TfmSetClass::FormClose(TObject*, TCloseAction&) {
  adtClass->Close();
  FreeItemObjects(lbClassList->Items());
}

void TfmSetClass::FormDestroy(TObject*) { FreeItemObjects(lbClassList->Items()); }

void TfmSetClass::LoadClasses() {
  FreeItemObjects(lbClassList->Items());
  TScreenCursorScope cursor(crHourGlass);
  adtClass->Close();
  adtClass->Open();
  dmGym->ForEachClass([this](const String& ClassName, const String& Grade) {
    lbClassList->Items()->AddObject(ClassLine(ClassName), new TTab_Class(false, ClassName, Grade));
  });
}

void TfmSetClass::AddClass() {
  const String grade = cbbGrade->Text();
  const String name = grade + cbxClass->Text();
  if (lbClassList->Items()->IndexOf(ClassLine(name)) >= 0) {
    ShowMsgBox("该班级已经存在。", "信息提示", mtInformation, MsgDlgBit(mbOK));
    return;
  }
  lbClassList->Items()->AddObject(ClassLine(name), new TTab_Class(true, name, grade));
}

// Choosing a numeral from the list adds the class at once.
void TfmSetClass::cbxClassSelect(TObject*) {
  if (cbbGrade->ItemIndex() < 0) {
    ShowMsgBox("请选择年级。", "错误提示", mtInformation, MsgDlgBit(mbOK));
    return;
  }
  AddClass();
}

void TfmSetClass::ActInsertUpdate(TObject*) {
  ActInsert->SetEnabled(cbbGrade->ItemIndex() >= 0 && !IsBlankText(cbxClass->Text()));
}

void TfmSetClass::ActInsertExecute(TObject*) {
  if (cbbGrade->ItemIndex() < 0 || IsBlankText(cbxClass->Text())) {
    ShowMsgBox("请设置班级。", "错误提示", mtInformation, MsgDlgBit(mbOK));
    return;
  }
  AddClass();
}

void TfmSetClass::ActDeleteUpdate(TObject*) { ActDelete->SetEnabled(lbClassList->ItemIndex() >= 0); }

// A stored class leaves the table at once, whether or not the dialog is confirmed afterwards.
void TfmSetClass::ActDeleteExecute(TObject*) {
  const int index = lbClassList->ItemIndex();
  if (index < 0) return;
  const auto* entry = static_cast<TTab_Class*>(lbClassList->Items()->Objects(index));
  if (!entry->IsNew && !DeleteStoredClass(entry->Class)) return;
  delete entry;
  lbClassList->Items()->Delete(index);
}

// The students of a deleted class stay in the file but show in no class list, so a class is
// deleted only with at most as many students as the user agreed to leave so: none at first, then
// the number asked about. A colleague may add students while the question waits, so they are
// counted again inside the deletion's transaction, and a larger number is asked about again.
bool TfmSetClass::DeleteStoredClass(const String& ClassName) {
  int agreed = 0;
  for (;;) {
    int found = 0;
    {
      TScreenCursorScope cursor(crHourGlass);
      dmGym->RunInTransaction([&] {
        found = CountClassStudents(ClassName);
        if (found <= agreed) DeleteClassRow(ClassName);
      });
    }
    if (found <= agreed) return true;
    const String question = Format("该班还有 %d 名学生，删除后他们不会出现在任何班级列表中。确定删除吗？", {found});
    if (ShowMsgBox(question, "信息提示", mtConfirmation, mbYesNo, mbNo) != mrYes) return false;
    agreed = found;
  }
}

int TfmSetClass::CountClassStudents(const String& ClassName) {
  TADOQuery* query = dmGym->adqExecSql;
  TCloseAfter closer(query);
  OpenSql(query, ClassStudentCountSql, {{"AClass", ClassName}});
  return query->Fields()[0]->AsInteger();
}

void TfmSetClass::DeleteClassRow(const String& ClassName) {
  if (!adtClass->Active()) adtClass->Open();
  if (adtClass->Locate("Fd_Class", Variant(ClassName))) adtClass->Delete();
}

void TfmSetClass::actUpdateUpdate(TObject*) { actUpdate->SetEnabled(lbClassList->Items()->Count() > 0); }

// A refused row keeps the dialog open with the classes not yet stored.
void TfmSetClass::actUpdateExecute(TObject*) {
  KeepOpenOnFailure(this, [this] { StoreNewClasses(); });
}

// Each stored class is marked at once, so that after a refused row the next OK stores only the
// classes still waiting.
void TfmSetClass::StoreNewClasses() {
  TScreenCursorScope cursor(crHourGlass);
  if (!adtClass->Active()) adtClass->Open();
  TStrings* items = lbClassList->Items();
  for (int i = 0; i < items->Count(); ++i) {
    auto* entry = static_cast<TTab_Class*>(items->Objects(i));
    if (!entry->IsNew) continue;
    dmGym->RunInTransaction([&] { StoreClass(*entry); });
    entry->IsNew = false;
  }
}

// The list holds every class the file had when it was read, and AddClass adds none twice: a class
// the file holds now was added since, by a colleague. It is looked for inside the transaction that
// stores it, so that the refusal names it rather than the table's duplicate key.
void TfmSetClass::StoreClass(const TTab_Class& Entry) {
  if (dmGym->ClassExists(Entry.Class))
    throw Exception(Format("班级“%s”已经存在，可能是其他老师刚刚添加的，没有重复添加。请在列表中删除这一行后再按确定。",
                           {Entry.Class}));
  adtClass->Append();
  PostRow(adtClass, [&] {
    adtClass->FieldByName("Fd_Grade")->SetAsString(Entry.Grade);
    adtClass->FieldByName("Fd_Class")->SetAsString(Entry.Class);
  });
}

void TfmSetClass::ActCancelUpdate(TObject*) {
  ActCancel->SetCaption(lbClassList->Items()->Count() == 0 ? "关闭" : "取消");
}

TModalResult ShowSetClass() {
  return HeldForm(fmSetClass)->ShowModal();
}
