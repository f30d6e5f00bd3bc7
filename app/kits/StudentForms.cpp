// The exemption group, the birth date, the exemption checks and the exemption row of the student
// windows.
#include "app/kits/StudentForms.h"

#include "app/data/DataSetKit.h"
#include "rtl/Convert.h"

void ShowExemptionGroup(TCustomForm* Form, TGroupBox* Group, bool Shown) {
  Form->SetWidth(Shown ? WideStudentWidth : NarrowStudentWidth);
  Group->SetVisible(Shown);
}

String ReadBirthday(const String& Year, const String& Month, const String& Day, const String& Incomplete,
                    TDateTime& Date) {
  // An empty box gives the caller's message before any number is read.
  if (Year.empty() || Month.empty() || Day.empty()) return Incomplete;
  int year = 0, month = 0, day = 0;
  if (!TryStrToInt(Year, year) || !TryStrToInt(Month, month) || !TryStrToInt(Day, day) ||
      !TryEncodeDate(year, month, day, Date))
    return "学生出生日期格式不对，请重新输入。";
  return String();
}

String CheckExemption(const String& FreeTime, const String& Reason, const String& NoReason) {
  // With both missing, the period's message comes first.
  if (FreeTime.empty()) return "请输入免试体育时间。";
  if (Reason.empty()) return NoReason;
  return String();
}

namespace {

// Makes Row the current record of FreeGym; false when the file holds none.
bool GoToExemption(TADOTable* FreeGym, const TExemptionRow& Row) {
  // The bookmark is used only while it is set, the table is open and the record still exists.
  if (!Row.Shown.empty() && FreeGym->Active() && FreeGym->BookmarkValid(Row.Shown)) {
    FreeGym->GotoBookmark(Row.Shown);
    return true;
  }
  // Reopening rereads the file, so a row a colleague added meanwhile can be found by number.
  FreeGym->Close();
  FreeGym->Open();
  return FreeGym->Locate("Fd_StuNo", Variant(Row.StuNo));
}

}  // namespace

void WriteExemption(TADOTable* FreeGym, const TExemptionRow& Row, int StuNo, const TExemption& Exemption) {
  // Both branches leave FreeGym in an editing state, so PostRow writes the same fields to an old
  // row and to a new one.
  if (GoToExemption(FreeGym, Row))
    EditRecord(FreeGym);
  else
    FreeGym->Append();
  PostRow(FreeGym, [&] {
    FreeGym->FieldByName("Fd_StuNo")->SetAsInteger(StuNo);
    FreeGym->FieldByName("Fd_FreeReason")->SetAsString(Exemption.Reason);
    FreeGym->FieldByName("Fd_FreeDate")->SetAsString(Exemption.Period);
    if (!Exemption.Remark.empty()) FreeGym->FieldByName("Fd_Remark")->SetAsString(Exemption.Remark);
  });
}

void DeleteExemption(TADOTable* FreeGym, const TExemptionRow& Row) {
  // No row to delete leaves the file as it is.
  if (GoToExemption(FreeGym, Row)) FreeGym->Delete();
}
