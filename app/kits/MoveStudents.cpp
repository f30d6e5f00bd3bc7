// The shared part of the class-move and promotion dialogs: the class lists with their grades, the
// students of the source class, and moving list lines between the two student lists.
#include "app/kits/MoveStudents.h"

#include <map>

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "app/kits/FormKit.h"
#include "controls/Application.h"
#include "rtl/Convert.h"

namespace {

// Moves the line Index of From to the end of To.
void MoveLine(TListBox* From, int Index, TListBox* To) {
  To->Items()->Add(From->Items()->Strings(Index));
  From->Items()->Delete(Index);
}

// Moves the selected lines of From to To, from the last to the first, so that they arrive in
// reverse order.
void MoveSelectedLines(TListBox* From, TListBox* To) {
  for (int i = From->Items()->Count() - 1; i >= 0; --i)
    if (From->Selected(i)) MoveLine(From, i, To);
}

const TGradeInfo* ChosenClass(const TComboBox* List) {
  const int index = List->ItemIndex();
  return index < 0 ? nullptr : static_cast<const TGradeInfo*>(List->Items()->Objects(index));
}

}  // namespace

TfmMoveStudents::~TfmMoveStudents() = default;

void TfmMoveStudents::Publish(TClassBuilder<TfmMoveStudents>& c) {
  c.Method("FormCreate", &TfmMoveStudents::FormCreate);
  c.Method("FormShow", &TfmMoveStudents::FormShow);
  c.Method("FormClose", &TfmMoveStudents::FormClose);
  c.Method("FormDestroy", &TfmMoveStudents::FormDestroy);
  c.Method("cbxFromChange", &TfmMoveStudents::cbxFromChange);
  c.Method("actSelectUpdate", &TfmMoveStudents::actSelectUpdate);
  c.Method("actSingleSelectExecute", &TfmMoveStudents::actSingleSelectExecute);
  c.Method("actMultSelectExecute", &TfmMoveStudents::actMultSelectExecute);
  c.Method("actDeleteUpdate", &TfmMoveStudents::actDeleteUpdate);
  c.Method("actSingleDeleteExecute", &TfmMoveStudents::actSingleDeleteExecute);
  c.Method("actMultDeleteExecute", &TfmMoveStudents::actMultDeleteExecute);
  c.Method("actClearSelectUpdate", &TfmMoveStudents::actClearSelectUpdate);
  c.Method("actClearSelectExecute", &TfmMoveStudents::actClearSelectExecute);
  c.Method("actStartEditUpdate", &TfmMoveStudents::actStartEditUpdate);
  c.Method("actStartEditExecute", &TfmMoveStudents::actStartEditExecute);
}

void TfmMoveStudents::Loaded() {
  TForm::Loaded();
  BindComponent(this, cbxFrom, "cbxFrom");
  BindComponent(this, cbxTo, "cbxTo");
  BindComponent(this, lbFromStudent, "lbFromStudent");
  BindComponent(this, lbToStudent, "lbToStudent");
  BindComponent(this, actSingleSelect, "actSingleSelect");
  BindComponent(this, actMultSelect, "actMultSelect");
  BindComponent(this, actSingleDelete, "actSingleDelete");
  BindComponent(this, actMultDelete, "actMultDelete");
  BindComponent(this, actClearSelect, "actClearSelect");
  BindComponent(this, actStartEdit, "actStartEdit");
  BindComponent(this, adqStudent, "adqStudent");
}

void TfmMoveStudents::FormCreate(TObject*) { ConnectDataSets(this); }

void TfmMoveStudents::FormShow(TObject*) {
  FreeClassGradeList(cbxFrom->Items());
  FreeClassGradeList(cbxTo->Items());
  {
    TScreenCursorScope cursor(crHourGlass);
    dmGym->FillClassGradeList(cbxFrom->Items());
    dmGym->FillClassGradeList(cbxTo->Items());
  }
  cbxFrom->SetItemIndex(-1);
  cbxTo->SetItemIndex(-1);
  lbFromStudent->Clear();
  lbToStudent->Clear();
}

void TfmMoveStudents::FormClose(TObject*, TCloseAction& Action) {
  TScreenCursorScope cursor(crHourGlass);
  adqStudent->Close();
  Action = caFree;
}

void TfmMoveStudents::FormDestroy(TObject*) {
  FreeClassGradeList(cbxFrom->Items());
  FreeClassGradeList(cbxTo->Items());
}

const TGradeInfo* TfmMoveStudents::SourceClass() const { return ChosenClass(cbxFrom); }

const TGradeInfo* TfmMoveStudents::TargetClass() const { return ChosenClass(cbxTo); }

void TfmMoveStudents::LoadSourceStudents() {
  OpenSql(adqStudent, ClassStudentListSql,
          {{"AClass", SourceClass() ? SourceClass()->Class : String()}});
}

void TfmMoveStudents::cbxFromChange(TObject*) {
  lbFromStudent->Clear();
  lbToStudent->Clear();
  FLineRows.clear();
  TScreenCursorScope cursor(crHourGlass);
  LoadSourceStudents();
  for (adqStudent->First(); !adqStudent->Eof(); adqStudent->Next()) {
    const TStudentRef student = StudentAsRead(adqStudent);
    const String line = IntToStr(student.StuNo) + " " + student.Name;
    lbFromStudent->Items()->Add(line);
    FLineRows[line] = student;
  }
}

void TfmMoveStudents::actSelectUpdate(TObject* Sender) {
  static_cast<TAction*>(Sender)->SetEnabled(lbFromStudent->Items()->Count() > 0 && lbFromStudent->ItemIndex() >= 0 &&
                                            TargetClass() != nullptr);
}

void TfmMoveStudents::actSingleSelectExecute(TObject*) { MoveLine(lbFromStudent, lbFromStudent->ItemIndex(), lbToStudent); }

void TfmMoveStudents::actMultSelectExecute(TObject*) { MoveSelectedLines(lbFromStudent, lbToStudent); }

void TfmMoveStudents::actDeleteUpdate(TObject* Sender) {
  static_cast<TAction*>(Sender)->SetEnabled(lbToStudent->Items()->Count() > 0 && lbToStudent->ItemIndex() >= 0);
}

void TfmMoveStudents::actSingleDeleteExecute(TObject*) { MoveLine(lbToStudent, lbToStudent->ItemIndex(), lbFromStudent); }

void TfmMoveStudents::actMultDeleteExecute(TObject*) { MoveSelectedLines(lbToStudent, lbFromStudent); }

void TfmMoveStudents::actClearSelectUpdate(TObject*) { actClearSelect->SetEnabled(lbToStudent->Items()->Count() > 0); }

void TfmMoveStudents::actClearSelectExecute(TObject*) {
  for (int i = lbToStudent->Items()->Count() - 1; i >= 0; --i) MoveLine(lbToStudent, i, lbFromStudent);
}

void TfmMoveStudents::actStartEditUpdate(TObject*) {
  actStartEdit->SetEnabled(TargetClass() != nullptr && lbToStudent->Items()->Count() > 0);
}

// A target class a colleague deleted meanwhile refuses the move: the window stays, the students
// chosen with it, and the target list no longer offers that class.
void TfmMoveStudents::actStartEditExecute(TObject*) {
  try {
    MoveChosenStudents();
  } catch (const EClassGone& e) {
    SetModalResult(mrNone);
    DropClassLine(cbxTo->Items(), e.Class);
    throw;
  }
}

void TfmMoveStudents::ForEachChosenStudent(const std::function<void(int StuNo)>& Move) {
  std::vector<String> passedOver;
  {
    TScreenCursorScope cursor(crHourGlass);
    try {
      dmGym->RunInTransaction([&] {
        dmGym->RequireClass(TargetClass()->Class, "这次没有调动任何学生，请重新选择目标班级。");
        passedOver = MoveListedStudents(Move);
      });
    } catch (...) {
      CancelEditing(adqStudent);
      adqStudent->Close();  // its rows posted before the failure were rolled back in the file
      throw;
    }
  }
  if (passedOver.empty()) return;
  String lines;
  for (const String& line : passedOver) lines += "\n" + line;
  ShowMsgBox("以下学生已不在原班级中（可能已被其他老师调到别的班级或删除），没有处理：" + lines, "信息提示", mtWarning,
             MsgDlgBit(mbOK));
}

// Each line's student is the row it was read from, found again among the class's rows read now
// while it is still he (TdmGym::SamePerson): a number or name a colleague corrected meanwhile does
// not make him another student, and another student given his row after a deletion is not him.
std::vector<String> TfmMoveStudents::MoveListedStudents(const std::function<void(int StuNo)>& Move) {
  LoadSourceStudents();
  std::map<int64_t, TBookmark> inClass;
  for (adqStudent->First(); !adqStudent->Eof(); adqStudent->Next())
    if (adqStudent->RowId() != 0) inClass[adqStudent->RowId()] = adqStudent->Bookmark();
  const auto isCurrent = [this](const TStudentRef& Student) {
    return dmGym->SamePerson(ListedStudents, Student, RecordAsRead(adqStudent, ListedStudents.Columns));
  };
  std::vector<String> passedOver;
  for (int i = 0; i < lbToStudent->Items()->Count(); ++i) {
    const String line = lbToStudent->Items()->Strings(i);
    const auto listed = FLineRows.find(line);
    const auto found = listed == FLineRows.end() ? inClass.end() : inClass.find(listed->second.RowId);
    if (found != inClass.end()) adqStudent->GotoBookmark(found->second);
    if (found == inClass.end() || !isCurrent(listed->second)) {
      passedOver.push_back(line);
      continue;
    }
    Move(adqStudent->FieldByName("Fd_StuNo")->AsInteger());
  }
  return passedOver;
}

void TfmMoveStudents::SetTargetClass() {
  EditRecord(adqStudent);
  adqStudent->FieldByName("Fd_Class")->SetAsString(TargetClass()->Class);
  adqStudent->Post();
}
