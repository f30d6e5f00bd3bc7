// The terms window: the query and its grid, the commands by page and state, the dates typed as
// year, month and day, the save with its two messages, and the dates shown in the grid.
#include "app/windows/SetTermType.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"

TfmSetTermType* fmSetTermType = nullptr;

// The pointer is cleared only while it still names this window, so destroying some other instance
// leaves it alone.
TfmSetTermType::~TfmSetTermType() {
  if (fmSetTermType == this) fmSetTermType = nullptr;
}

void TfmSetTermType::Publish(TClassBuilder<TfmSetTermType>& c) {
  c.Method("FormCreate", &TfmSetTermType::FormCreate);
  c.Method("FormShow", &TfmSetTermType::FormShow);
  c.Method("FormClose", &TfmSetTermType::FormClose);
  c.Method("actAppendUpdate", &TfmSetTermType::actAppendUpdate);
  c.Method("actEditUpdate", &TfmSetTermType::actEditUpdate);
  c.Method("actSaveUpdate", &TfmSetTermType::actSaveUpdate);
  c.Method("actAppendExecute", &TfmSetTermType::actAppendExecute);
  c.Method("actEditExecute", &TfmSetTermType::actEditExecute);
  c.Method("actDeleteExecute", &TfmSetTermType::actDeleteExecute);
  c.Method("actCancelExecute", &TfmSetTermType::actCancelExecute);
  c.Method("actSaveExecute", &TfmSetTermType::actSaveExecute);
  c.Method("edtEndYearKeyPress", &TfmSetTermType::edtEndYearKeyPress);
  c.Method("clmStartDateCustomDrawCell", &TfmSetTermType::clmStartDateCustomDrawCell);
}

void TfmSetTermType::Loaded() {
  // The base Loaded runs first; every field stays null until it is bound here, and the handlers
  // below rely on the binding.
  TForm::Loaded();
  BindComponent(this, nbSumType, "nbSumType");
  BindComponent(this, edtTermName, "edtTermName");
  BindComponent(this, edtStartYear, "edtStartYear");
  BindComponent(this, edtStartMonth, "edtStartMonth");
  BindComponent(this, edtStartDay, "edtStartDay");
  BindComponent(this, edtEndYear, "edtEndYear");
  BindComponent(this, edtEndMonth, "edtEndMonth");
  BindComponent(this, edtEndDay, "edtEndDay");
  BindComponent(this, dbgStudent, "dbgStudent");
  BindComponent(this, actAppend, "actAppend");
  BindComponent(this, actEdit, "actEdit");
  BindComponent(this, actDelete, "actDelete");
  BindComponent(this, actSave, "actSave");
  BindComponent(this, actCancel, "actCancel");
  BindComponent(this, adqSumtype, "adqSumtype");
}

void TfmSetTermType::FormCreate(TObject*) { ConnectDataSets(this); }

void TfmSetTermType::FormShow(TObject*) {
  {
    // The inner block ends the hourglass once the query is open, before the grid expands and the
    // page changes.
    TScreenCursorScope cursor(crHourGlass);
    OpenSql(adqSumtype, TermsSql);
  }
  dbgStudent->ExpandAll();
  // Opening on the browse page enables Append, Edit and Delete and disables Save and Cancel
  // through the update handlers.
  nbSumType->SetPageIndex(pgBrowse);
}

// Closing while a term is being edited drops it with the query.
void TfmSetTermType::FormClose(TObject*, TCloseAction& Action) {
  TScreenCursorScope cursor(crHourGlass);
  adqSumtype->Close();
  Action = caFree;
}

void TfmSetTermType::actAppendUpdate(TObject*) { actAppend->SetEnabled(adqSumtype->Active() && Browsing()); }

void TfmSetTermType::actEditUpdate(TObject*) {
  // Edit and Delete share one rule: they need a current row, so an empty list disables both, and
  // neither runs while the editing page is up.
  const bool enabled = adqSumtype->Active() && !adqSumtype->IsEmpty() && Browsing();
  actEdit->SetEnabled(enabled);
  actDelete->SetEnabled(enabled);
}

void TfmSetTermType::actSaveUpdate(TObject*) {
  // Save and Cancel need both the query in an edit state and the editing page, so either one alone
  // is not enough.
  const bool enabled = adqSumtype->Active() && IsEditing(adqSumtype) && !Browsing();
  actSave->SetEnabled(enabled);
  actCancel->SetEnabled(enabled);
}

void TfmSetTermType::ClearDateEdits() {
  for (TEdit* edit : {edtStartYear, edtStartMonth, edtStartDay, edtEndYear, edtEndMonth, edtEndDay}) edit->Clear();
}

void TfmSetTermType::ShowDate(TDateTime Date, TEdit* Year, TEdit* Month, TEdit* Day) {
  int year = 0, month = 0, day = 0;
  DecodeDate(Date, year, month, day);
  Year->SetText(IntToStr(year));
  Month->SetText(IntToStr(month));
  Day->SetText(IntToStr(day));
}

void TfmSetTermType::ShowTodayInEdits() {
  ShowDate(Date(), edtStartYear, edtStartMonth, edtStartDay);
  ShowDate(Date(), edtEndYear, edtEndMonth, edtEndDay);
}

TDateTime TfmSetTermType::DateOf(const TEdit* Year, const TEdit* Month, const TEdit* Day) {
  // Letters fail in StrToInt, and an impossible date such as month 13 fails in EncodeDate.
  return EncodeDate(StrToInt(Year->Text()), StrToInt(Month->Text()), StrToInt(Day->Text()));
}

void TfmSetTermType::actAppendExecute(TObject*) {
  // The fields are set only after Append, so they fill the new row rather than the current one;
  // the placeholder name counts as a name in the save's completeness check.
  adqSumtype->Append();
  ShowTodayInEdits();
  adqSumtype->FieldByName("Fd_TermName")->SetAsString("请输入名称");
  adqSumtype->FieldByName("Fd_StartDate")->SetAsDateTime(Date());
  adqSumtype->FieldByName("Fd_EndDate")->SetAsDateTime(Date());
  nbSumType->SetPageIndex(pgEdit);
}

void TfmSetTermType::actEditExecute(TObject*) {
  adqSumtype->Edit();
  // The boxes show the dates the row holds, so saving without touching them writes the same days
  // back.
  ClearDateEdits();
  ShowDate(adqSumtype->FieldByName("Fd_StartDate")->AsDateTime(), edtStartYear, edtStartMonth, edtStartDay);
  ShowDate(adqSumtype->FieldByName("Fd_EndDate")->AsDateTime(), edtEndYear, edtEndMonth, edtEndDay);
  nbSumType->SetPageIndex(pgEdit);
}

void TfmSetTermType::actDeleteExecute(TObject*) {
  if (ShowMsgBox("确定要删除该记录吗？", "信息提示", mtInformation, MsgDlgBit(mbYes) | MsgDlgBit(mbNo)) == mrYes)
    adqSumtype->Delete();
}

void TfmSetTermType::actCancelExecute(TObject*) {
  CancelEditing(adqSumtype);
  nbSumType->SetPageIndex(pgBrowse);
}

// No check relates the two dates: a first day after the last is stored as typed.
void TfmSetTermType::actSaveExecute(TObject*) {
  adqSumtype->UpdateRecord();  // the name as typed goes into the row first
  // The check reads the name from the row after UpdateRecord; one empty box among the six is
  // enough to refuse, and nothing is converted or written then.
  bool complete = !adqSumtype->FieldByName("Fd_TermName")->AsString().empty();
  for (const TEdit* edit : {edtStartYear, edtStartMonth, edtStartDay, edtEndYear, edtEndMonth, edtEndDay})
    complete = complete && !edit->Text().empty();
  if (!complete) {
    ShowMsgBox("数据不完整，不能保存。", "错误提示", mtInformation, MsgDlgBit(mbOK));
    return;
  }
  // Both dates are converted before either field is set, so a bad end date leaves the row's start
  // date as it was.
  TDateTime start = 0, end = 0;
  try {
    start = DateOf(edtStartYear, edtStartMonth, edtStartDay);
    end = DateOf(edtEndYear, edtEndMonth, edtEndDay);
  } catch (const EConvertError&) {
    // The message replaces the conversion error; raising here leaves the row in edit and the
    // editing page shown.
    throw Exception("日期格式不对，请重新检查。");
  }
  // A refused post says why itself: a full disk is no date typed wrong.
  adqSumtype->FieldByName("Fd_StartDate")->SetAsDateTime(start);
  adqSumtype->FieldByName("Fd_EndDate")->SetAsDateTime(end);
  adqSumtype->Post();
  // Reached only when Post succeeds; a refused post keeps the editing page and the typed values.
  nbSumType->SetPageIndex(pgBrowse);
}

// The filter lets only digits through and does not look at which box sent the key, so every box
// wired to this handler gets the same filter.
void TfmSetTermType::edtEndYearKeyPress(TObject*, TKeyChar& Key) { AcceptOnly(Key, "0123456789"); }

void TfmSetTermType::clmStartDateCustomDrawCell(TObject*, TCanvas*, TRect, TdxTreeListNode* ANode,
                                                TdxTreeListColumn* AColumn, bool, bool, bool, String& AText, TColor&,
                                                TFont*, TAlignment&, bool&) {
  // The cell's value is read by the column's index; only date values are reformatted, with month
  // and day padded to two digits, and any other value, such as a null, keeps the grid's text.
  const Variant value = ANode->GetValue(AColumn->GetIndex());
  if (value.VarType() == varDate) AText = FormatDateTime("yyyy'年'mm'月'dd'日'", value.AsDateTime());
}

TModalResult ShowSetTermType() { return HeldForm(fmSetTermType)->ShowModal(); }
