// The student and term the entry windows read, their date message, the number column of their
// pending lists, the commit of a pending list and the question before one is dropped.
#include "app/kits/EntryKit.h"

#include <algorithm>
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

// Widens the first column only when the widest possible student number needs more room than the
// column now gives its text. For example, a need of 60 against 48 adds 12, while 40 against 48
// leaves the width as it is.
void ShowWholeStudentNumbers(TListView* View) {
  TListColumn* column = View->Columns()->Items(0);
  const int missing = View->StringWidth(WidestStudentNo) - View->CellTextWidth(0);
  if (missing > 0) column->SetWidth(column->Width() + missing);
}

TDataSet* Students() { return dmGym->adqStudents; }

// Throws when no student list is open or it is empty. Otherwise it reads the current row as a
// reference and calls HoldWrites on the connection for the listed students' table and that student
// before returning it.
TStudentRef CurrentStudent() {
  if (!Students()->Active() || Students()->IsEmpty()) throw Exception("当前没有学生。");
  TStudentRef student = StudentAsRead(Students());
  dmGym->adcConnect->HoldWrites(ListedStudents.Table, student);
  return student;
}

bool SameStudent(const TStudentRef& Earlier, const TStudentRef& Later) {
  return dmGym->SamePerson(ListedStudents, Earlier, Later);
}

// The students are read again when the one refused is the one they show, so that the list no
// longer offers him as he was read.
String StudentGrade(const TStudentRef& Student) {
  // Returns the student's present grade from the file, not the grade read earlier. When the row
  // can no longer be matched, it always throws. The list is refreshed first only when it is open,
  // not being edited, and its current row has the student's row id.
  const TStudentOnFile now = dmGym->StudentOfRow(Student);
  if (now.Found) return now.Grade;
  TDataSet* students = Students();
  const bool shown = students->Active() && !IsEditing(students) && !students->IsEmpty() && students->RowId() == Student.RowId;
  if (shown) students->Refresh();
  throw Exception("学生 " + IntToStr(Student.StuNo) + " " + Student.Name + " 在读出之后已被删除，或已被修改得无法确认是同一个学生，不能为他录入" +
                  (shown ? "；学生列表已按数据库重新读取。" : "。"));
}

String CurrentStudentGrade() {
  // Without an open, non-empty student list this is the empty string rather than an exception;
  // otherwise StudentGrade's exception passes through.
  return Students()->Active() && !Students()->IsEmpty() ? StudentGrade(CurrentStudent()) : String();
}

bool NextStudent() {
  // False once the move has gone past the last student.
  Students()->Next();
  return !Students()->Eof();
}

int CurrentTermID(TDataSet* Terms) {
  // 0 stands for no term when the terms are closed or empty.
  if (!Terms->Active() || Terms->IsEmpty()) return 0;
  return Terms->FieldByName("Fd_TermID")->AsInteger();
}

void OpenTerms(TDataSet* Terms, TDBLookupComboBox* TermBox) {
  Terms->Close();
  // Reopened to read the terms afresh; the box is set to the first row's term, and an empty list
  // leaves the box as it was.
  Terms->Open();
  if (!Terms->IsEmpty()) TermBox->SetKeyValue(Terms->FieldByName("Fd_TermID")->Value());
}

void UseEntryDateMessage(TdxDateEdit* Edit) {
  // Only the message text is replaced; the other handler arguments are left as they come.
  Edit->OnDateValidateInput = [](TObject*, const String&, TDateTime&, String& Message, bool&) {
    Message = "输入的日期错误。";
  };
}

// std::trunc drops the fraction of the date value, which is the time of day; 45000.75 is stored as
// 45000.
void SetTestDay(TField* Field, TDateTime When) { Field->SetAsDateTime(std::trunc(When)); }

namespace {

// The columns of a result row, in the order they are set.
void SetResultFields(TDataSet* Rows, TStandardFamily Family, const TTrainingInfo& Result) {
  Rows->FieldByName("Fd_StuNo")->SetAsInteger(Result.StuNo);
  SetTestDay(Rows->FieldByName("Fd_TestDate"), Result.TestDate);
  // Only the examination family's rows have a test part and a term type.
  if (Family == sfExam) {
    Rows->FieldByName("Fd_TestPart")->SetAsInteger(Result.TestPart);
    Rows->FieldByName("Fd_TermType")->SetAsInteger(Result.TermType);
  }
  Rows->FieldByName("Fd_ProgNo")->SetAsString(Result.ProgNo);
  Rows->FieldByName("Fd_Grade")->SetAsString(Result.Grade);
  Rows->FieldByName("Fd_Achieve")->SetAsFloat(Result.Achieve);
  Rows->FieldByName("Fd_FenVal")->SetAsInteger(Result.FenVal);
}

void AppendRows(TADOQuery* Query, const String& Sql, TStandardFamily Family, const std::vector<TTrainingInfo>& Results,
                const std::function<void()>& Step) {
  // With nothing to append, the query is not even opened.
  if (Results.empty()) return;
  OpenSql(Query, Sql);
  for (const TTrainingInfo& result : Results) {
    Query->Append();
    PostRow(Query, [&] { SetResultFields(Query, Family, result); });
    if (Step) Step();
  }
}

// The students read again at the student current before, found by his row while it is still he (a
// colleague may have renumbered him), or at the first when he is gone.
void ReloadStudents() {
  TDataSet* students = Students();
  if (!students->Active()) return;
  TDisabledControls quiet(students);
  const TStudentRef current = students->IsEmpty() ? TStudentRef() : StudentAsRead(students);
  students->Requery();
  // A reference with row id 0, as taken from an empty list, leaves the list where the requery put
  // it.
  if (current.RowId == 0) return;
  for (; !students->Eof(); students->Next())
    if (SameStudent(current, StudentAsRead(students))) return;
  // The loop ran past the end without meeting the student, so the list goes back to its first row.
  students->First();
}

String StudentText(int StuNo, const String& Name) { return IntToStr(StuNo) + " " + Name; }

// A paragraph of the message after a commit: its lead and one line per case; empty without cases.
String Paragraph(const String& Lead, const std::vector<String>& Lines) {
  if (Lines.empty()) return String();
  String text = Lead;
  for (const String& line : Lines) text += "\n" + line;
  return text;
}

template <class TNotes>
std::vector<String> TextsOf(const TNotes& Notes) {
  std::vector<String> texts;
  // Keeps the notes' order, so the message lists cases as they were noted.
  for (const auto& note : Notes) texts.push_back(note.Text);
  return texts;
}

}  // namespace

void AppendResults(TADOQuery* Query, TStandardFamily Family, const std::vector<TTrainingInfo>& Results,
                   TPendingCommit& Commit, const std::function<void()>& Step) {
  TCloseAfter closer(Query);
  std::vector<TTrainingInfo> current;
  std::vector<TTrainingInfo> archived;
  // GradeLeft also notes each archived result. Current rows are appended before archived ones, and
  // Step runs once per row across both groups.
  for (const TTrainingInfo& result : Results) (Commit.GradeLeft(result) ? archived : current).push_back(result);
  AppendRows(Query, ResultsToAppendSql(FamilyName(Family)), Family, current, Step);
  AppendRows(Query, ArchivedToAppendSql(FamilyName(Family)), Family, archived, Step);
}

bool TPendingCommit::SameAsTaken(const TStudentRef& A, const TStudentRef& B) {
  // Equal row ids are not enough: a student whose values changed since they were read counts as
  // another student, so he gets his own cache entry and notes.
  return A.RowId == B.RowId && A.Values.size() == B.Values.size() &&
         std::equal(A.Values.begin(), A.Values.end(), B.Values.begin(), [](const Variant& a, const Variant& b) { return !ValuesDiffer(a, b); });
}

void TPendingCommit::Note(std::vector<TNote>& Notes, const TStudentRef& Student, const String& Grade, const String& Text) {
  // One note per student and grade, however many of his results lead to it.
  const bool noted = std::any_of(Notes.begin(), Notes.end(), [&](const TNote& note) {
    return note.Grade == Grade && SameAsTaken(note.Student, Student);
  });
  if (!noted) Notes.push_back({Student, Grade, Text});
}

const TStudentOnFile& TPendingCommit::OnFile(const TStudentRef& Student) {
  // Each student as taken is looked up on file once per TPendingCommit; later calls reuse that
  // answer.
  for (const auto& [student, onFile] : FOnFile)
    if (SameAsTaken(student, Student)) return onFile;
  return FOnFile.emplace_back(Student, dmGym->StudentOfRow(Student)).second;
}

bool TPendingCommit::Stored(const TStudentRef& Record) const {
  // A student is stored unless StudentHolds has noted him as not found.
  return std::none_of(FNotStored.begin(), FNotStored.end(), [&](const TNote& note) { return SameAsTaken(note.Student, Record); });
}

bool TPendingCommit::StudentHolds(TStudentRef& Record) {
  const TStudentOnFile& now = OnFile(Record);
  if (!now.Found) {
    Note(FNotStored, Record, String(), StudentText(Record.StuNo, Record.Name));
    return false;
  }
  // For example, a student read as 1203 who is now 1250 is noted with both numbers, and Record is
  // changed to 1250 so that what follows writes under the present number.
  if (now.StuNo != Record.StuNo) {
    Note(FRenumbered, Record, String(), StudentText(Record.StuNo, Record.Name) + "：现在的学生编号是 " + IntToStr(now.StuNo));
    Record.StuNo = now.StuNo;
  }
  return true;
}

bool TPendingCommit::GradeLeft(const TTrainingInfo& Result) {
  const TStudentOnFile& now = OnFile(Result);
  // The result is archived when IsLaterGrade holds for its grade against the student's present
  // grade; the note names his present class.
  if (!IsLaterGrade(Result.Grade, now.Grade)) return false;
  Note(FArchived, Result, Result.Grade,
       StudentText(Result.StuNo, Result.Name) + "：" + Result.Grade + "的成绩（现在" + now.Class + "）");
  return true;
}

void TPendingCommit::CorrectionLost(const TChangeAchieveObj& Change) {
  // Both kinds of refusal enter the result's ProcID in FLostProcs, while their texts go to
  // separate paragraphs.
  FLostProcs.insert(Change.ProcID);
  FLost.push_back(Change.Text);
}

void TPendingCommit::CorrectionOverwritten(const TChangeAchieveObj& Change) {
  FLostProcs.insert(Change.ProcID);
  FOverwritten.push_back(Change.Text);
}

void TPendingCommit::Tell() const {
  // The students are read again only after a student-related note; refused corrections alone leave
  // the list untouched.
  if (!FNotStored.empty() || !FRenumbered.empty() || !FArchived.empty()) ReloadStudents();
  String message;
  for (const String& paragraph :
       {Paragraph("以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，仍留在列表中，可以删除：",
                  TextsOf(FNotStored)),
        Paragraph("以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：", TextsOf(FRenumbered)),
        Paragraph("以下学生已升入其他年级，为他们录入的原年级成绩已存入历史成绩：", TextsOf(FArchived)),
        Paragraph("以下修改没有保存，因为所改的成绩记录已被删除，或已随学生升级转入历史成绩；它们仍留在列表中，可以删除：",
                  FLost),
        Paragraph("以下修改没有保存，因为所改的成绩在您打开窗口后已被其他老师修改；它们仍留在列表中，请关闭窗口重新打开后再改：",
                  FOverwritten)}) {
    // Paragraphs without cases are empty and skipped; the others are separated by a blank line, so
    // no box appears when nothing was noted.
    if (!paragraph.empty()) message += (message.empty() ? "" : "\n\n") + paragraph;
  }
  if (!message.empty()) ShowMsgBox(message, "信息提示", mtWarning, MsgDlgBit(mbOK));
}
