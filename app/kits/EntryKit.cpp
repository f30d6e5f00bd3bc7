// The student and term the entry windows read, their date message, the number column of their
// pending lists, the commit of a pending list and the question before one is dropped.
#include "app/kits/EntryKit.h"

#include <cmath>

#include "app/data/DataSetKit.h"
#include "app/data/KvCommon.h"
#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "app/kits/FormKit.h"
#include "controls/DBCtrls.h"
#include "editors/dxEdLib.h"
#include "rtl/Convert.h"

void ShowWholeStudentNumbers(TListView* View) {
  TListColumn* column = View->Columns()->Items(0);
  const int missing = View->StringWidth(WidestStudentNo) - View->CellTextWidth(0);
  if (missing > 0) column->SetWidth(column->Width() + missing);
}

TDataSet* Students() { return dmGym->adqStudents; }

int CurrentStudentNo() {
  if (!Students()->Active() || Students()->IsEmpty()) throw Exception("当前没有学生。");
  return Students()->FieldByName("Fd_StuNo")->AsInteger();
}

String CurrentStudentGrade() {
  if (!Students()->Active() || Students()->IsEmpty()) return String();
  return dmGym->GradeOfClass(Students()->FieldByName("Fd_Class")->AsString());
}

bool NextStudent() {
  Students()->Next();
  return !Students()->Eof();
}

int CurrentTermID(TDataSet* Terms) {
  if (!Terms->Active() || Terms->IsEmpty()) return 0;
  return Terms->FieldByName("Fd_TermID")->AsInteger();
}

void OpenTerms(TDataSet* Terms, TDBLookupComboBox* TermBox) {
  Terms->Close();
  Terms->Open();
  if (!Terms->IsEmpty()) TermBox->SetKeyValue(Terms->FieldByName("Fd_TermID")->Value());
}

void UseEntryDateMessage(TdxDateEdit* Edit) {
  Edit->OnDateValidateInput = [](TObject*, const String&, TDateTime&, String& Message, bool&) {
    Message = "输入的日期错误。";
  };
}

void SetTestDay(TField* Field, TDateTime When) { Field->SetAsDateTime(std::trunc(When)); }

namespace {

// The columns of a result row, in the order they are set.
void SetResultFields(TDataSet* Rows, TStandardFamily Family, const TTrainingInfo& Result) {
  Rows->FieldByName("Fd_StuNo")->SetAsInteger(Result.StuNo);
  SetTestDay(Rows->FieldByName("Fd_TestDate"), Result.TestDate);
  if (Family == sfExam) {
    Rows->FieldByName("Fd_TestPart")->SetAsInteger(Result.TestPart);
    Rows->FieldByName("Fd_TermType")->SetAsInteger(Result.TermType);
  }
  Rows->FieldByName("Fd_ProgNo")->SetAsString(Result.ProgNo);
  Rows->FieldByName("Fd_Grade")->SetAsString(Result.Grade);
  Rows->FieldByName("Fd_Achieve")->SetAsFloat(Result.Achieve);
  Rows->FieldByName("Fd_FenVal")->SetAsInteger(Result.FenVal);
}

}  // namespace

void AppendResults(TADOQuery* Query, TStandardFamily Family, const std::vector<TTrainingInfo>& Results,
                   const std::function<void()>& Step) {
  TCloseAfter closer(Query);
  OpenSql(Query, ResultsToAppendSql(FamilyName(Family)));
  for (const TTrainingInfo& result : Results) {
    Query->Append();
    PostRow(Query, [&] { SetResultFields(Query, Family, result); });
    if (Step) Step();
  }
}

namespace {

std::set<int> MissingStudents(const std::vector<int>& Students) {
  TADOQuery* query = dmGym->adqExecSql;
  TCloseAfter closer(query);
  std::set<int> missing;
  for (int stuNo : std::set<int>(Students.begin(), Students.end())) {
    OpenSql(query, StudentNumberSql, {{"AStuNo", stuNo}});
    if (query->IsEmpty()) missing.insert(stuNo);
  }
  return missing;
}

// The students read again at the student current before, or at the first when that one is gone.
void ReloadStudents() {
  TDataSet* students = Students();
  if (!students->Active()) return;
  TDisabledControls quiet(students);
  const Variant current = students->IsEmpty() ? Variant() : students->FieldValue("Fd_StuNo");
  students->Requery();
  if (!current.IsNull()) students->Locate("Fd_StuNo", current);
}

}  // namespace

std::set<int> WriteForPresentStudents(const std::vector<int>& Students,
                                      const std::function<void(const std::set<int>& Missing)>& Write) {
  std::set<int> missing;
  dmGym->RunInTransaction([&] {
    missing = MissingStudents(Students);
    Write(missing);
  });
  return missing;
}

void TellUnsavedStudents(const std::set<int>& Missing) {
  if (Missing.empty()) return;
  ReloadStudents();
  String numbers;
  for (int stuNo : Missing) numbers += (numbers.empty() ? "" : "、") + IntToStr(stuNo);
  ShowMsgBox("以下学生已不在数据库中（已被删除或改了编号），为他们录入的内容没有保存：" + numbers, "信息提示",
             mtWarning, MsgDlgBit(mbOK));
}

// The question and its answers are those of the school dialog, which asks the same when it is left
// after typing.
bool MayDropPendingList() {
  return ShowMsgBox("数据已更改，需要保存吗？", "信息提示", mtConfirmation, MsgDlgBit(mbYes) | MsgDlgBit(mbNo)) == mrNo;
}
