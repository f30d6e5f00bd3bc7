// The fitness and examination result windows, driven as a teacher uses them: the items of the
// class's grade, the value boxes by unit, the checks of a typed result, the pending list and its
// replace rule, the move to the next student with its questions, the commit in one transaction,
// and the standards view beside the window.
#include "app/data/KvCards.h"
#include "app/kits/ShowStarnd.h"
#include "app/windows/BasicInput.h"
#include "app/windows/DutyInput.h"
#include "app/windows/EditStudent.h"
#include "app/windows/ExamInput.h"
#include "app/windows/LessonInput.h"
#include "app/windows/ProgressTask.h"
#include "app/windows/TechInput.h"
#include "app/windows/UptoInput.h"
#include "fixtures/EntryFixture.h"

namespace {

class ResultEntryTest : public TEntryTest {
 protected:
  void TearDown() override {
    Dialogs->MessageAnswers = {mrNo, mrNo};  // the windows close dropping what is pending
    if (fmUptoInput) fmUptoInput->Close();
    if (fmExamInput) fmExamInput->Close();
    TEntryTest::TearDown();
  }

  TfmUptoInput* OpenUpto(const String& ClassName = "高一(1)班") {
    ShowUptoInput(ClassName);
    Pump();
    return fmUptoInput;
  }

  TfmExamInput* OpenExam() {
    ShowExamInput("高一(1)班");
    Pump();
    return fmExamInput;
  }

  // The window with a standing long jump of 2.2 m pending for each of the students.
  TfmUptoInput* OpenWithLongJumps(std::initializer_list<int> Students) {
    TfmUptoInput* window = OpenUpto();
    ChooseItem(window, "U31");
    window->cbAutoMove->SetChecked(false);
    for (int stuNo : Students) {
      GoToStudent(stuNo);
      TypeIn(window->edtNumeric, "2.2");
    }
    return window;
  }

  // A click on the line of the item list that starts with the item number.
  void ChooseItem(TfmResultEntry* Window, const String& ProgNo) {
    TStrings* items = Window->lbProgType->Items();
    for (int i = 0; i < items->Count(); ++i) {
      if (items->Strings(i).rfind(ProgNo + "  ", 0) != 0) continue;
      Click(Window->lbProgType, {20, i * Window->lbProgType->ItemHeight() + 5});
      Pump();
      return;
    }
    FAIL() << "no item " << ProgNo;
  }

  // Typing into an emptied box and pressing Enter there, as the teacher does.
  void TypeIn(TCustomEdit* Box, const String& Text, bool Enter = true) {
    Box->SetText(String());
    Box->SetFocus();
    Pump();
    TypeText(Text);
    if (Enter) PressKey(VK_RETURN);
    Pump();
  }
  // A time typed into the three boxes, Enter after each.
  void TypeTime(TfmResultEntry* Window, const String& Minutes, const String& Seconds, const String& Hundredths) {
    for (TEdit* box : {Window->edtSecond, Window->edtMillion}) box->SetText(String());
    TypeIn(Window->edtMinute, Minutes);
    TypeText(Seconds);
    PressKey(VK_RETURN);
    TypeText(Hundredths);
    PressKey(VK_RETURN);
    Pump();
  }

  template <class T>
  static T* FindChild(TComponent* Owner, const char* Name) {
    return dynamic_cast<T*>(Owner->FindComponent(Name));
  }

  std::vector<String> ItemLines(TfmResultEntry* Window) {
    std::vector<String> lines;
    for (int i = 0; i < Window->lbProgType->Items()->Count(); ++i) lines.push_back(Window->lbProgType->Items()->Strings(i));
    return lines;
  }
};

// Every pending list shows a student number of ten digits whole, and its columns still fit in it.
TEST_F(ResultEntryTest, EveryPendingListShowsATenDigitStudentNumberWhole) {
  const std::tuple<const char*, std::function<TForm*()>, const char*> windows[] = {
      {"达标", [] { return TCustomForm::Create<TfmUptoInput>(Application); }, "lvAchieve"},
      {"考核", [] { return TCustomForm::Create<TfmExamInput>(Application); }, "lvAchieve"},
      {"运动技能", [] { return TCustomForm::Create<TfmTechInput>(Application); }, "lvAchieve"},
      {"基础知识", [] { return TCustomForm::Create<TfmBasicInput>(Application); }, "lvAchieve"},
      {"出勤成绩", [] { return TCustomForm::Create<TfmDutyInput>(Application); }, "lvAchieve"},
      {"出勤情况", [] { return TCustomForm::Create<TfmLessonInput>(Application); }, "lvInputList"},
  };
  for (const auto& [name, make, listName] : windows) {
    TComponentPtr<TForm> window(make());
    const auto* list = dynamic_cast<TListView*>(window->FindComponent(listName));
    ASSERT_NE(list, nullptr) << name;
    EXPECT_LE(list->StringWidth("2026010101"), list->CellTextWidth(0)) << name;
    int columns = 0;
    for (int i = 0; i < list->Columns()->Count(); ++i) columns += list->Columns()->Items(i)->Width();
    EXPECT_LE(columns, list->ClientWidth()) << name;
  }
}

TEST_F(ResultEntryTest, TheWindowOffersTheItemsOfTheClassGradeThatHaveStandards) {
  Module->adcConnect->Execute("DELETE FROM Tb_UptoStarnd WHERE Fd_ProgID = 'U51' AND Fd_Grade = '高一'");
  TfmUptoInput* window = OpenUpto();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->Modal());
  EXPECT_EQ(window->Caption(), "达标成绩录入");
  EXPECT_EQ(window->FormStyle(), fsStayOnTop);
  EXPECT_EQ(window->BorderStyle(), bsToolWindow);
  EXPECT_EQ(window->Grade(), "高一");
  EXPECT_EQ(ItemLines(window), (std::vector<String>{"U11  1000米跑(男)/800米跑(女)", "U21  50米跑", "U22  一分钟跳绳",
                                                    "U31  立定跳远", "U32  掷实心球", "U41  一分钟仰卧起坐",
                                                    "U42  引体向上(男)/斜身引体(女)"}));
  EXPECT_EQ(window->lbProgType->ItemHeight(), 18);
  // Nothing chosen yet: the number box, empty boxes, both automatic boxes checked, no add button.
  EXPECT_TRUE(window->edtNumeric->Visible());
  EXPECT_FALSE(window->pnTime->Visible());
  EXPECT_TRUE(window->cbAutoInsert->Checked() && window->cbAutoMove->Checked());
  EXPECT_FALSE(window->btnInsertAchieve->Visible());
  EXPECT_EQ(window->edtStuNo->Text(), "1001");
  EXPECT_EQ(window->edtName->Text(), "张一");
  EXPECT_EQ(window->deTestDate->Date(), EncodeDate(2026, 10, 12) + EncodeTime(9, 30, 0, 0));
  EXPECT_FALSE(window->actUpdate->Enabled() || window->actClear->Enabled() || window->actDelete->Enabled());
  RenderWindowToPng(window->Handle(), "upto-input.png");

  // A class the user does not have: no grade, no items.
  window->Close();
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  window = OpenUpto("高三(9)班");
  EXPECT_EQ(window->Grade(), "");
  EXPECT_TRUE(ItemLines(window).empty());
}

// 50 m (U21) is a time, the standing long jump (U31) a distance; the boxes follow the unit.
TEST_F(ResultEntryTest, TimesAndDistancesAreTypedScoredAndListedNewestFirst) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U21");
  EXPECT_EQ(window->ProgNo(), "U21");
  EXPECT_EQ(window->Unit(), "秒");
  EXPECT_TRUE(window->pnTime->Visible());
  EXPECT_FALSE(window->edtNumeric->Visible());
  TStandardThresholds boys{};
  ASSERT_TRUE(LoadStandardRow(Module->adqExecSql, sfUpto, "高一", "男", "U21", boys));
  const int expected = ScoreTimeItem(8.5, boys);

  // Letters and signs never reach the boxes; Enter moves on and adds from the hundredths. The
  // next student is exempt: the teacher stays on him.
  Dialogs->MessageAnswers = {mrCancel};
  TypeTime(window, "", "8a", "5-");
  EXPECT_EQ(window->edtSecond->Text(), "8");
  EXPECT_EQ(window->edtMillion->Text(), "5");
  EXPECT_EQ(window->ActiveControl(), window->edtMinute) << "the focus goes back to the minutes";
  EXPECT_EQ(CurrentStudent(), 1002);
  EXPECT_EQ(Entries(window->lvAchieve), (std::vector<TEntryRow>{{"1001", "U21", "8\"50", IntToStr(expected)}}));
  EXPECT_EQ(window->edtSecond->Text(), "8") << "the boxes keep their text";

  // The same student and item again: one entry, at the top, with the second value.
  GoToStudent(1001);
  ChooseItem(window, "U31");
  EXPECT_TRUE(window->edtNumeric->Visible());
  EXPECT_FALSE(window->pnTime->Visible());
  window->cbAutoMove->SetChecked(false);
  TypeIn(window->edtNumeric, "2.1a5");
  ChooseItem(window, "U21");
  TypeTime(window, "", "9", "05");
  EXPECT_EQ(CurrentStudent(), 1001);
  const auto entries = Entries(window->lvAchieve);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0][0], "1001");
  EXPECT_EQ(entries[0][1], "U21");
  EXPECT_EQ(entries[0][2], "9\"05");
  EXPECT_EQ(entries[1], (TEntryRow{"1001", "U31", "2.15", entries[1][3]}));
  EXPECT_DOUBLE_EQ(window->Pending().Record(0).Achieve, 9.05);
  EXPECT_DOUBLE_EQ(window->Pending().Record(1).Achieve, 2.15);
  EXPECT_TRUE(Errors().empty());
  RenderWindowToPng(window->Handle(), "upto-input-entries.png");
}

// A column of counts typed one after another: after each Enter the box keeps the count selected,
// so the next one typed replaces it rather than being appended to it.
TEST_F(ResultEntryTest, EachCountTypedAfterAnAddReplacesTheOneKeptInTheBox) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U41");
  Dialogs->MessageAnswers = {mrCancel};  // stays on the exempt student after the first count
  TypeIn(window->edtNumeric, "50");
  EXPECT_EQ(window->edtNumeric->Text(), "50") << "the box keeps the count";
  TypeText("30");
  PressKey(VK_RETURN);
  Pump();
  ASSERT_EQ(window->Pending().Count(), 2);
  EXPECT_DOUBLE_EQ(window->Pending().Record(0).Achieve, 30);
  EXPECT_DOUBLE_EQ(window->Pending().Record(1).Achieve, 50);
}

// After a result in one item the teacher picks another and types its value as values of that item
// are typed, into the box clicked: the seconds and hundredths of a 50 m time after a 1000 m time, a
// count after a distance, in the fitness and in the examination window. The boxes start empty, so
// nothing of the item before is read with the value.
struct TNextItemCase {
  bool Exam;
  const char* FirstProgNo;
  std::vector<const char*> First;  // a time's three boxes, or the number box
  const char* ProgNo;
  const char* Box;                 // the box clicked
  std::vector<const char*> Typed;  // Enter after each
  double Achieve;
  const char* Shown;
};

TEST_F(ResultEntryTest, AnotherItemStartsWithEmptyBoxesSoNothingOfTheItemBeforeIsReadWithItsValue) {
  const TNextItemCase cases[] = {
      {false, "U11", {"4", "05", "00"}, "U21", "edtSecond", {"7", "60"}, 7.6, "7\"60"},
      {false, "U31", {"2.2"}, "U41", "edtNumeric", {"45"}, 45, "45"},
      {true, "E03", {"3", "40", "00"}, "E01", "edtSecond", {"13", "40"}, 13.4, "13\"40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ProgNo);
    TfmResultEntry* window = c.Exam ? static_cast<TfmResultEntry*>(OpenExam()) : OpenUpto();
    window->cbAutoMove->SetChecked(false);
    ChooseItem(window, c.FirstProgNo);
    if (c.First.size() == 3)
      TypeTime(window, c.First[0], c.First[1], c.First[2]);
    else
      TypeIn(window->edtNumeric, c.First[0]);
    ASSERT_EQ(window->Pending().Count(), 1);
    ChooseItem(window, c.ProgNo);
    for (const TEdit* box : {window->edtNumeric, window->edtMinute, window->edtSecond, window->edtMillion})
      EXPECT_EQ(box->Text(), "") << box->Name();
    Click(FindChild<TEdit>(window, c.Box), {3, 3});
    Pump();
    for (const char* text : c.Typed) {
      TypeText(text);
      PressKey(VK_RETURN);
    }
    Pump();
    EXPECT_TRUE(Errors().empty()) << Errors().back();
    ASSERT_EQ(window->Pending().Count(), 2);
    TStandardThresholds boys{};
    ASSERT_TRUE(LoadStandardRow(Module->adqExecSql, c.Exam ? sfExam : sfUpto, "高一", "男", c.ProgNo, boys));
    EXPECT_DOUBLE_EQ(window->Pending().Record(0).Achieve, c.Achieve);
    EXPECT_EQ(Entries(window->lvAchieve)[0],
              (TEntryRow{"1001", c.ProgNo, c.Shown, IntToStr(ScoreItem(c.Achieve, boys, window->Unit()))}));
    Dialogs->MessageAnswers = {mrNo};  // drops the results
    window->Close();
    Pump();
  }
}

struct TRefusedEntry {
  const char* ProgNo;  // empty: no item chosen
  bool ClearDate;
  const char* Number;
  const char* Seconds;
  const char* Hundredths;
  const char* Message;
};

TEST_F(ResultEntryTest, AResultThatFailsItsChecksIsRefusedWithItsMessageAndNothingChanges) {
  const TRefusedEntry cases[] = {
      {"", false, "2.1", "", "", "请选择学生考试项目。"},
      {"U31", true, "2.1", "", "", "请输入考试日期。"},
      {"U31", false, "", "", "", "输入的成绩内容无法转换。"},
      {"U31", false, ".", "", "", "输入的成绩内容无法转换。"},
      {"U31", false, "99999999", "", "", "输入的成绩内容无法转换。"},
      {"U21", false, "", "", "5", "输入的成绩内容无法转换。"},
      {"U21", false, "", "8", "", "输入的成绩内容无法转换。"},
      {"U21", false, "", "60", "00", SecondsOverMinuteText},
  };
  for (const auto& c : cases) {
    TfmUptoInput* window = OpenUpto();
    if (*c.ProgNo) ChooseItem(window, c.ProgNo);
    if (c.ClearDate) window->deTestDate->SetDate(NullDate);
    window->edtNumeric->SetText(c.Number);
    window->edtSecond->SetText(c.Seconds);
    window->edtMillion->SetText(c.Hundredths);
    TCustomEdit* box = window->pnTime->Visible() ? window->edtMillion : window->edtNumeric;
    box->SetFocus();
    PressKey(VK_RETURN);
    Pump();
    ASSERT_FALSE(Errors().empty()) << c.Message;
    EXPECT_EQ(Errors().back(), c.Message);
    EXPECT_EQ(window->Pending().Count(), 0) << c.Message;
    EXPECT_EQ(CurrentStudent(), 1001) << c.Message;
    window->Close();
    Pump();
  }
  EXPECT_EQ(Errors().size(), std::size(cases));
}

// Without the automatic add, Enter adds nothing; the button "加入" shows and adds.
TEST_F(ResultEntryTest, WithoutTheAutomaticAddTheButtonAdds) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  Click(window->cbAutoInsert, {4, 4});
  Pump();
  EXPECT_FALSE(window->cbAutoInsert->Checked());
  EXPECT_TRUE(window->btnInsertAchieve->Visible());
  EXPECT_EQ(window->btnInsertAchieve->Caption(), "加入");
  TypeIn(window->edtNumeric, "2.3");
  EXPECT_EQ(window->Pending().Count(), 0);
  EXPECT_EQ(window->ActiveControl(), window->edtNumeric);
  Dialogs->MessageAnswers = {mrCancel};
  Click(window->btnInsertAchieve, {5, 5});
  Pump();
  EXPECT_EQ(window->Pending().Count(), 1);
  EXPECT_EQ(CurrentStudent(), 1002);
  Click(window->cbAutoInsert, {4, 4});
  Pump();
  EXPECT_FALSE(window->btnInsertAchieve->Visible());
}

// The students of 高一(1)班 in order: 1001 boy, 1002 exempt boy, 1003 girl, 1004 exempt girl,
// 1005 boy. Pull-ups (U42) have no standards for the girls.
struct TMoveCase {
  const char* ProgNo;
  int From;
  std::vector<TModalResult> Answers;
  int Stop;
  std::vector<const char*> Questions;
};

TEST_F(ResultEntryTest, MovingOnAsksBeforePassingExemptStudentsAndStudentsOfTheOtherSex) {
  const char* exempt = "此学生免试体育，取消输入该生成绩并移动到下一条记录吗？";
  const char* boysOnly = "该考试项目只针对于男生，继续移动到下一条记录吗";
  const TMoveCase cases[] = {
      {"U31", 1001, {mrOk}, 1003, {exempt}},
      {"U31", 1001, {mrCancel}, 1002, {exempt}},
      {"U31", 1003, {mrOk}, 1005, {exempt}},
      {"U42", 1001, {mrOk, mrOk, mrOk}, 1005, {exempt, boysOnly, exempt}},
      {"U42", 1001, {mrOk, mrCancel}, 1003, {exempt, boysOnly}},
      {"U31", 1005, {}, 1005, {}},
  };
  for (const auto& c : cases) {
    TfmUptoInput* window = OpenUpto();
    ChooseItem(window, c.ProgNo);
    GoToStudent(c.From);
    Dialogs->Messages.clear();
    Dialogs->MessageAnswers.assign(c.Answers.begin(), c.Answers.end());
    TypeIn(window->edtNumeric, "5");
    EXPECT_EQ(CurrentStudent(), c.Stop) << c.ProgNo << " from " << c.From;
    ASSERT_EQ(Dialogs->Messages.size(), c.Questions.size()) << c.ProgNo << " from " << c.From;
    for (size_t i = 0; i < c.Questions.size(); ++i) {
      EXPECT_EQ(Dialogs->Messages[i].Msg, c.Questions[i]);
      EXPECT_EQ(Dialogs->Messages[i].Caption, "信息提示");
      EXPECT_EQ(Dialogs->Messages[i].Buttons, MsgDlgBit(mbOK) | MsgDlgBit(mbCancel));
    }
    Dialogs->MessageAnswers = {mrNo};  // drops the result
    window->Close();
    Pump();
  }
  EXPECT_TRUE(Errors().empty());
}

// Cancel stays on the exempt student, whose result can still be added.
TEST_F(ResultEntryTest, AResultCanStillBeAddedForAnExemptStudentOnWhomTheMoveStopped) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  Dialogs->MessageAnswers = {mrCancel};
  TypeIn(window->edtNumeric, "2.2");
  ASSERT_EQ(CurrentStudent(), 1002);
  Dialogs->MessageAnswers = {mrCancel};
  TypeIn(window->edtNumeric, "2.4");
  EXPECT_EQ(Entries(window->lvAchieve)[0][0], "1002");
  EXPECT_EQ(window->Pending().Count(), 2);
}

TEST_F(ResultEntryTest, ChoosingTheItemAlreadyChosenReadsNoStandardsAgain) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  const double before = window->Standards().Thresholds("男")[20];
  Module->adcConnect->Execute("UPDATE Tb_UptoStarnd SET Fd_Fen100 = 9.99 WHERE Fd_ProgID = 'U31'");
  ChooseItem(window, "U31");
  EXPECT_DOUBLE_EQ(window->Standards().Thresholds("男")[20], before);
  ChooseItem(window, "U32");
  ChooseItem(window, "U31");
  EXPECT_DOUBLE_EQ(window->Standards().Thresholds("男")[20], 9.99);
}

TEST_F(ResultEntryTest, DeletingAndClearingAskFirstAndFollowTheSelection) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  window->cbAutoMove->SetChecked(false);
  TypeIn(window->edtNumeric, "2.1");
  GoToStudent(1003);
  TypeIn(window->edtNumeric, "1.9");
  EXPECT_TRUE(window->actClear->Enabled() && window->actUpdate->Enabled());
  EXPECT_FALSE(window->actDelete->Enabled());
  window->lvAchieve->SetSelected(window->lvAchieve->Items()->Item(1));
  Pump();
  EXPECT_TRUE(window->actDelete->Enabled());
  Dialogs->MessageAnswers = {mrCancel};
  Click(FindChild<TButton>(window, "btnDelete"), {5, 5});
  Pump();
  EXPECT_EQ(window->Pending().Count(), 2);
  Click(FindChild<TButton>(window, "btnDelete"), {5, 5});
  Pump();
  EXPECT_EQ(Entries(window->lvAchieve).size(), 1u);
  EXPECT_EQ(Entries(window->lvAchieve)[0][0], "1003");
  Dialogs->MessageAnswers = {mrCancel};
  Click(FindChild<TButton>(window, "btnClear"), {5, 5});
  Pump();
  EXPECT_EQ(window->Pending().Count(), 1);
  Click(FindChild<TButton>(window, "btnClear"), {5, 5});
  Pump();
  EXPECT_EQ(window->Pending().Count(), 0);
  EXPECT_FALSE(window->actClear->Enabled() || window->actUpdate->Enabled() || window->actDelete->Enabled());
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{"确实要删除选定的该笔学生成绩资料吗？", "确实要删除选定的该笔学生成绩资料吗？",
                                                        "确实要删除输入的所有资料吗？", "确实要删除输入的所有资料吗？"}));
}

// Three results of two students: stored newest first, each once, under the day of their date, and
// the window closes.
TEST_F(ResultEntryTest, CommittingStoresEveryPendingResultNewestFirstAndClosesTheWindow) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  window->cbAutoMove->SetChecked(false);
  TypeIn(window->edtNumeric, "2.1");
  ChooseItem(window, "U32");
  TypeIn(window->edtNumeric, "6.5");
  GoToStudent(1003);
  window->deTestDate->SetDate(EncodeDate(2026, 10, 13));
  TypeIn(window->edtNumeric, "5.25");
  const std::vector<TEntryRow> entries = Entries(window->lvAchieve);
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  const auto rows = Rows("select Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal from Tb_UptoProcess "
                         "order by Fd_ProcID");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (TEntryRow{"1003", "2026-10-13", "U32", "高一", "5.25", entries[0][3]}));
  // The date box's time of day (the window's start, 9:30) is not stored: the day alone is.
  EXPECT_EQ(rows[1], (TEntryRow{"1001", "2026-10-12", "U32", "高一", "6.5", entries[1][3]}));
  EXPECT_EQ(rows[2], (TEntryRow{"1001", "2026-10-12", "U31", "高一", "2.1", entries[2][3]}));
  EXPECT_TRUE(Errors().empty());
}

// The window's progress window shows while the results are stored, its bar counting them.
TEST_F(ResultEntryTest, TheCommitRunsUnderTheProgressWindow) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  for (int stuNo : {1001, 1003}) {
    GoToStudent(stuNo);
    TypeIn(window->edtNumeric, "2.2");
  }
  std::vector<String> shown;
  window->adqStarnd->AfterPost = [&](TDataSet*) {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* progress = dynamic_cast<TProgressTask*>(Screen->Forms(i)); progress && progress->Visible())
        shown.push_back(progress->lbText->Caption() + " " + IntToStr(progress->pbFinished->Position()) + "/" +
                        IntToStr(progress->pbFinished->Max()));
  };
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(shown, (std::vector<String>{"正在处理录入成绩到数据库中，请稍侯... 0/2", "正在处理录入成绩到数据库中，请稍侯... 1/2"}));
  EXPECT_EQ(Rows("select count(*) from Tb_UptoProcess")[0][0], "2");
}

// Colleagues on the same file delete 1003 and move 1005 to another class of 高一 while the results
// are pending: the others land, 1005's as before; 1003's is not stored but stays in the list, with
// the window, the teacher is told so once, and the student list no longer offers 1003. It stood at
// 1003, typed last, and goes back to its first student.
TEST_F(ResultEntryTest, AResultOfAStudentDeletedMeanwhileStaysInTheListAndTheTeacherIsTold) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1005, 1003});
  DeleteStudentElsewhere(1003);
  Db.Connection()->Execute("INSERT INTO Tb_Classes (Fd_Grade, Fd_Class, Fd_OrderNo) VALUES ('高一', '高一(2)班', 3);"
                           "UPDATE Tb_Students SET Fd_Class = '高一(2)班' WHERE Fd_StuNo = 1005");
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, window);
  EXPECT_EQ(Entries(window->lvAchieve), (std::vector<TEntryRow>{{"1003", "U31", "2.20", "100"}}));
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_Grade from Tb_UptoProcess order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"1005", "高一"}, {"1001", "高一"}}));
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，仍留在列表中，可以删除：\n1003 李三"}));
  EXPECT_EQ(CurrentStudent(), 1001);
  EXPECT_EQ(StudentNumbers(), (std::vector<int>{1001, 1002, 1004}));
  EXPECT_TRUE(Errors().empty());
}

// A colleague exchanges the numbers of 张一 (1001) and 钱五 (1005) after 张一's long jump was typed,
// and corrects 李三's name: each result lands on its own student, 张一's under his new number, and
// the teacher is told of the number; nothing lands on 钱五, now 1001.
TEST_F(ResultEntryTest, AResultLandsOnItsStudentWhateverNumberOrNameAColleagueGaveHim) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003});
  ExchangeNumbersElsewhere(1001, 1005);
  Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Name = '李叁 ' WHERE Fd_StuNo = 1003");
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Rows("select a.Fd_StuNo, b.Fd_Name from Tb_UptoProcess a join Tb_Students b on b.Fd_StuNo = a.Fd_StuNo"
                 " order by a.Fd_ProcID"),
            (std::vector<TEntryRow>{{"1003", "李叁 "}, {"1005", "张一"}}));
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：\n1001 张一：现在的学生编号是 1005"}));
  EXPECT_TRUE(Errors().empty());
}

// Another program rebuilds the students' table while long jumps of three students are pending: it
// copies the rows out and puts them back in another order, so that each row id now names another
// student. Each result still lands on its own student, found by his number as read, and nobody is
// told of a deletion.
TEST_F(ResultEntryTest, AResultLandsOnItsStudentAfterAnotherProgramRebuiltTheTable) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003, 1005});
  Db.Connection()->Execute("CREATE TEMP TABLE Copied AS SELECT * FROM Tb_Students ORDER BY Fd_StuNo DESC;"
                           "DELETE FROM Tb_Students; INSERT INTO Tb_Students SELECT * FROM Copied; DROP TABLE Copied");
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Rows("select a.Fd_StuNo, b.Fd_Name from Tb_UptoProcess a join Tb_Students b on b.Fd_StuNo = a.Fd_StuNo"
                 " order by a.Fd_StuNo"),
            (std::vector<TEntryRow>{{"1001", "张一"}, {"1003", "李三"}, {"1005", "钱五"}}));
  EXPECT_TRUE(MessageTexts(*Dialogs).empty());
  EXPECT_TRUE(Errors().empty());
}

// The teacher corrects 张一 in the student window while his long jump and a shot put are pending in
// the two result windows: renumbers him, or renumbers and renames him, in one save or in two. His
// own corrections are not a colleague's: each window, committed one after the other, stores its
// result for him under his new number, and the message says the number changed since it was typed,
// not who changed it.
TEST_F(ResultEntryTest, AResultLandsOnItsStudentCorrectedInTheStudentWindow) {
  using TSave = std::vector<std::pair<const char*, const char*>>;  // box, text
  const std::vector<TSave> cases[] = {
      {{{"DBEdit1", "1011"}}},
      {{{"DBEdit1", "1011"}, {"DBEdit2", "张壹"}}},
      {{{"DBEdit1", "1011"}}, {{"DBEdit2", "张壹"}}},
      {{{"DBEdit2", "张壹"}}, {{"DBEdit1", "1011"}}},
  };
  for (const std::vector<TSave>& saves : cases) {
    SCOPED_TRACE(testing::Message() << saves.size() << " saves, " << saves[0].size() << " boxes first");
    Db.Connection()->Execute("DELETE FROM Tb_UptoProcess; DELETE FROM Tb_ExamProcess;"
                             "UPDATE Tb_Students SET Fd_StuNo = 1001, Fd_Name = '张一' WHERE Fd_StuNo = 1011");
    OpenClass("高一(1)班");
    Dialogs->Messages.clear();
    TfmUptoInput* window = OpenWithLongJumps({1001});
    TfmExamInput* exam = OpenExam();
    ChooseItem(exam, "E02");
    exam->cbAutoMove->SetChecked(false);
    GoToStudent(1001);
    TypeIn(exam->edtNumeric, "2.3");
    TestClock().OnWait([&] {
      for (const TSave& save : saves) {
        for (const auto& [box, text] : save) Retype(FindChild<TCustomEdit>(fmEditStudent, box), text);
        for (const auto& [box, text] : {std::pair{fmEditStudent->edtYear, "2010"}, {fmEditStudent->edtMonth, "1"},
                                        {fmEditStudent->edtDay, "2"}})
          Retype(box, text);
        Click(fmEditStudent->btnOk, {5, 5});
        Pump();
      }
      fmEditStudent->Close();
    });
    ShowEditStudent();
    Pump();
    for (TfmResultEntry* entry : std::initializer_list<TfmResultEntry*>{exam, window}) {  // the one on top first
      Click(FindChild<TButton>(entry, "btnOk"), {5, 5});
      Pump();
    }
    for (const char* results : {"Tb_UptoProcess", "Tb_ExamProcess"})
      EXPECT_EQ(Rows(String("select a.Fd_StuNo, b.Fd_Name from ") + results + " a join Tb_Students b on b.Fd_StuNo = a.Fd_StuNo"),
                Rows("select Fd_StuNo, Fd_Name from Tb_Students where Fd_StuNo = 1011"))
          << results;
    const String renumbered = "以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：\n1001 张一：现在的学生编号是 1011";
    EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{renumbered, renumbered}));
    EXPECT_EQ(fmUptoInput, nullptr);
    EXPECT_EQ(fmExamInput, nullptr);
  }
  EXPECT_TRUE(Errors().empty());
}

// 吴七, the student added last, has a long jump pending and is the student the list shows; a
// colleague deletes her and adds another student, to whom SQLite gives her row. A newcomer who
// differs from her in both her number and her name, or in one of them and in anything else, is
// not she: 周八 of her class, of her sex or not, or of a later grade; another 吴七 of a later grade,
// or of her class born another day; 周八 given her number. The result is stored for nobody, neither
// under the newcomer's number nor in a history, and stays in the list; the list, read again, goes
// back to its first student, not to the newcomer on her row; a long jump typed for a newcomer of
// her class then is a line of its own beside hers. A newcomer equal to her in all but her number
// or her name is she, corrected by the colleague: the result is stored for her under her number
// now, and the list stays on her. On another row, given her number, only one equal to her in all
// that was read of her is she.
struct TNewcomerCase {
  const char* Newcomer;  // (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_Birthday)
  int StoredUnder;       // 0: stored for nobody
  std::vector<String> Told;
};

TEST_F(ResultEntryTest, AResultOfAStudentWhoseRowAnotherStudentTookStaysInTheList) {
  const String notStored = "以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，仍留在列表中，可以删除："
                           "\n1006 吴七";
  const TNewcomerCase cases[] = {
      {"(1007, '周八', '男', '高一(1)班', NULL)", 0, {notStored}},
      {"(1007, '周八', '女', '高一(1)班', NULL)", 0, {notStored}},
      {"(1007, '周八', '男', '高二(1)班', NULL)", 0, {notStored}},
      {"(1007, '吴七', '女', '高二(1)班', NULL)", 0, {notStored}},
      {"(1007, '吴七', '女', '高一(1)班', '2010-03-04 00:00:00')", 0, {notStored}},
      {"(1006, '周八', '男', '高一(1)班', NULL)", 0, {notStored}},
      {"(1007, '吴七', '女', '高一(1)班', NULL)", 1007,
       {"以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：\n1006 吴七：现在的学生编号是 1007"}},
      {"(1006, '周八', '女', '高一(1)班', NULL)", 1006, {}},
      // Her number given again on a new row, to a namesake of a later grade born another day, or to a
      // student equal to her in all that was read of her, as after a rebuilt table.
      {"(1007, '周八', '男', '高一(1)班', NULL), (1006, '吴七', '女', '高二(1)班', '2009-11-12 00:00:00')", 0, {notStored}},
      {"(1007, '周八', '男', '高一(1)班', NULL), (1006, '吴七', '女', '高一(1)班', NULL)", 1006, {}},
  };
  for (const TNewcomerCase& c : cases) {
    SCOPED_TRACE(c.Newcomer);
    Db.Connection()->Execute("DELETE FROM Tb_UptoProcess; DELETE FROM Tb_Students WHERE Fd_StuNo IN (1006, 1007);"
                             "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES (1006, '吴七', '女', '高一(1)班')");
    OpenClass("高一(1)班");
    Dialogs->Messages.clear();
    TfmUptoInput* window = OpenWithLongJumps({1006});
    ASSERT_EQ(CurrentStudent(), 1006);
    Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo = 1006;"
                             "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_Birthday) VALUES " +
                             String(c.Newcomer));
    Click(FindChild<TButton>(window, "btnOk"), {5, 5});
    Pump();
    EXPECT_EQ(MessageTexts(*Dialogs), c.Told);
    if (c.StoredUnder != 0) {
      EXPECT_EQ(fmUptoInput, nullptr);
      EXPECT_EQ(Rows("select Fd_StuNo from Tb_UptoProcess"), (std::vector<TEntryRow>{{IntToStr(c.StoredUnder)}}));
      EXPECT_EQ(CurrentStudent(), c.StoredUnder);
      continue;
    }
    ASSERT_EQ(fmUptoInput, window);
    EXPECT_EQ(Entries(window->lvAchieve), (std::vector<TEntryRow>{{"1006", "U31", "2.20", "100"}}));
    EXPECT_TRUE(Rows("select * from Tb_UptoProcess union all select * from Tb_UptoHistory").empty());
    EXPECT_EQ(CurrentStudent(), 1001) << "not the newcomer on her row";
    const String newcomersNumber = Rows("select Fd_StuNo from Tb_Students where rowid = (select max(rowid) from Tb_Students)")[0][0];
    if (Module->adqStudents->Locate("Fd_StuNo", Variant(StrToInt(newcomersNumber)))) {
      TypeIn(window->edtNumeric, "2.1");
      EXPECT_EQ(window->Pending().Count(), 2);
    }
    Dialogs->MessageAnswers = {mrNo};
    window->Close();
    Pump();
  }
  EXPECT_TRUE(Errors().empty());
}

// The window was opened for 高一(1)班; the teacher picks 高二(1)班 in the main window and types 孙六's
// 50 m: his result is 高二's, scored by 高二's standards (which the view follows), and lands among his
// current results. 张一's, typed after, is 高一's. 7"90 is 85 points in 高一 and 80 in 高二.
TEST_F(ResultEntryTest, AResultIsScoredAndStoredUnderTheGradeOfItsStudent) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U21");
  window->cbAutoMove->SetChecked(false);
  OpenClass("高二(1)班");
  TypeTime(window, "", "7", "90");
  EXPECT_EQ(window->StandardsGrade(), "高二");
  OpenClass("高一(1)班");
  TypeTime(window, "", "7", "90");
  EXPECT_EQ(window->StandardsGrade(), "高一");
  EXPECT_EQ(Entries(window->lvAchieve),
            (std::vector<TEntryRow>{{"1001", "U21", "7\"90", "85"}, {"2001", "U21", "7\"90", "80"}}));
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_Grade, Fd_FenVal from Tb_UptoProcess order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"1001", "高一", "85"}, {"2001", "高二", "80"}}));
  EXPECT_TRUE(Rows("select * from Tb_UptoHistory").empty());
  EXPECT_TRUE(MessageTexts(*Dialogs).empty());
}

// The teacher picks 高二(1)班 in the main window first, then the item: the standards that score 孙六,
// which the view shows, are those of his grade, not the window's, in either window.
TEST_F(ResultEntryTest, AnItemChosenAfterTheClassWasSwitchedTakesTheStandardsOfTheStudentsGrade) {
  for (const bool exam : {false, true}) {
    const String item = exam ? "E01" : "U21";
    SCOPED_TRACE(item);
    TfmResultEntry* window = exam ? static_cast<TfmResultEntry*>(OpenExam()) : OpenUpto();
    OpenClass("高二(1)班");
    ChooseItem(window, item);
    Click(FindChild<TButton>(window, "btnStarnd"), {5, 5});
    Pump();
    ASSERT_NE(fmShowStarnd, nullptr);
    EXPECT_EQ(window->StandardsGrade(), "高二");
    TStandardThresholds boys{};
    ASSERT_TRUE(LoadStandardRow(Module->adqExecSql, exam ? sfExam : sfUpto, "高二", "男", item, boys));
    for (int level = 0; level < ScoreLevelCount; ++level)
      EXPECT_EQ(fmShowStarnd->lvStarnd->Items()->Item(level)->SubItems()->Strings(0), FormatAchieve("秒", boys[size_t(level)]))
          << level;
    window->Close();
    Pump();
    OpenClass("高一(1)班");
  }
}

// 高二 has no standards for sit-ups (U41). With the students of both grades in the main window's
// list (a search's result), moving on from 钱五 (1005) to 孙六 (2001) asks about his grade, not
// about his sex; a count typed for him is refused, saying why, and nothing is kept for him. 钱五's
// 40 sit-ups keep the score of his own grade's standards, 80 (the default database's 80-point
// threshold for a 高一 boy). So it is when the teacher clicks 孙六 in the list right after a count
// typed for 钱五, without moving on.
TEST_F(ResultEntryTest, AStudentWhoseGradeHasNoStandardsForTheItemIsToldSoAndTakesNoResult) {
  Module->adcConnect->Execute("DELETE FROM Tb_UptoStarnd WHERE Fd_ProgID = 'U41' AND Fd_Grade = '高二'");
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U41");
  Module->adqStudents->Close();
  Module->adqStudents->SQL()->SetText("select * from Tb_Students order by Fd_StuNo");
  Module->adqStudents->Open();
  GoToStudent(1005);
  const String noStandards = "学生 2001 孙六 所在的年级（高二）没有项目“一分钟仰卧起坐”的评分标准";
  Dialogs->MessageAnswers = {mrCancel};
  TypeIn(window->edtNumeric, "40");
  EXPECT_EQ(CurrentStudent(), 2001);
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{noStandards + "，继续移动到下一条记录吗？"}));
  TypeIn(window->edtNumeric, "40");
  const String refused = noStandards + "，不能为他录入。";
  EXPECT_EQ(Errors(), (std::vector<String>{refused}));
  EXPECT_EQ(Entries(window->lvAchieve), (std::vector<TEntryRow>{{"1005", "U41", "40", "80"}}));
  EXPECT_EQ(CurrentStudent(), 2001);

  window->cbAutoMove->SetChecked(false);
  GoToStudent(1005);
  TypeIn(window->edtNumeric, "40");
  GoToStudent(2001);
  TypeIn(window->edtNumeric, "40");
  EXPECT_EQ(Errors(), (std::vector<String>{refused, refused}));
  EXPECT_EQ(Entries(window->lvAchieve), (std::vector<TEntryRow>{{"1005", "U41", "40", "80"}}));
}

// A colleague deletes 张一 after the main window read its list: a result typed for him is refused,
// naming him, nothing is kept, and the list, read again, no longer offers him.
TEST_F(ResultEntryTest, AResultTypedForAStudentDeletedMeanwhileIsRefused) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U31");
  DeleteStudentElsewhere(1001);
  TypeIn(window->edtNumeric, "2.2");
  EXPECT_EQ(Errors(), (std::vector<String>{"学生 1001 张一 在读出之后已被删除，或已被修改得无法确认是同一个学生，不能为他录入；学生列表已按数据库重新读取。"}));
  EXPECT_EQ(window->Pending().Count(), 0);
  EXPECT_EQ(CurrentStudent(), 1002);
  EXPECT_EQ(StudentNumbers(), (std::vector<int>{1002, 1003, 1004, 1005}));
}

// A colleague gives 李三 (1003) the number 1013 while his long jump is pending: it is stored under
// 1013, and after "确定" the main window's list shows him under 1013, the number he has now.
TEST_F(ResultEntryTest, AfterACommitThatFoundAStudentRenumberedTheStudentListShowsHisNumberNow) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003});
  RenumberElsewhere(1003, 1013);
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Rows("select Fd_StuNo from Tb_UptoProcess order by Fd_ProcID"), (std::vector<TEntryRow>{{"1013"}, {"1001"}}));
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：\n1003 李三：现在的学生编号是 1013"}));
  EXPECT_EQ(CurrentStudent(), 1013) << "the student current before, by his row";
  EXPECT_EQ(StudentNumbers(), (std::vector<int>{1001, 1002, 1004, 1005, 1013}));
}

// A colleague promotes 张一 to 高二 while his 高一 long jump is pending: the result goes to the 高一
// history, where the promotion put his other 高一 results, and the teacher is told; his 高二 card
// shows no 高一 performance.
TEST_F(ResultEntryTest, AResultForAGradeTheStudentHasLeftMeanwhileGoesToItsHistory) {
  Module->adcConnect->Execute("INSERT INTO Tb_UptoProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve,"
                              " Fd_FenVal) VALUES (1001, '2026-09-01 00:00:00', 'U21', '高一', 8.5, 60)");
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003});
  PromoteElsewhere(1001, "高二(1)班");
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_Grade from Tb_UptoProcess"), (std::vector<TEntryRow>{{"1003", "高一"}}));
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve from Tb_UptoHistory order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"1001", "2026-9-1", "U21", "高一", "8.5"}, {"1001", "2026-10-12", "U31", "高一", "2.2"}}));
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生已升入其他年级，为他们录入的原年级成绩已存入历史成绩：\n1001 张一：高一的成绩（现在高二(1)班）"}));
  TCardBuilder(*Module->adcConnect).BuildClassUptoCard(nullptr, "高二(1)班");
  EXPECT_TRUE(Rows("select * from Tb_UptoCard where Fd_StuNo = 1001").empty());
  EXPECT_EQ(StudentNumbers(), (std::vector<int>{1002, 1003, 1004, 1005}));
}

// Leaving the window with results pending asks first: "是", the default, keeps the window and the
// results for "确定"; "否" drops them and closes. Both 取消 and the title bar ask.
TEST_F(ResultEntryTest, ClosingTheWindowAsksBeforeItDropsPendingResults) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003});
  Click(FindChild<TButton>(window, "btnCancel"), {5, 5});
  Pump();
  ASSERT_EQ(fmUptoInput, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Pending().Count(), 2);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, DropQuestion);
  EXPECT_EQ(Dialogs->Messages[0].Buttons, MsgDlgBit(mbYes) | MsgDlgBit(mbNo));

  Dialogs->MessageAnswers = {mrNo};
  CloseByTitleBar(window);
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Rows("select count(*) from Tb_UptoProcess")[0][0], "0");
}

// Escape on the question answers nothing, on the program's own message box: the window and its
// results stay; Enter then gives "是", which keeps them too.
TEST_F(ResultEntryTest, EscapeOnTheCloseQuestionKeepsTheWindowAndItsResults) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003});
  String asked;
  bool upAfterEscape = false;
  TestClock().OnWait([&] {
    TCustomForm* box = Screen->ActiveForm();
    asked = box->Caption();
    PressKey(VK_ESCAPE);
    Pump();
    upAfterEscape = box->Visible() && box->ModalResult() == mrNone;
    PressKey(VK_RETURN);
  });
  std::unique_ptr<TDialogService> scripted = SetDialogService(nullptr);
  CloseByTitleBar(window);
  SetDialogService(std::move(scripted));
  Pump();
  EXPECT_EQ(asked, "信息提示");
  EXPECT_TRUE(upAfterEscape) << "Escape answered the question";
  ASSERT_EQ(fmUptoInput, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Pending().Count(), 2);
}

// The database refuses the second row: nothing is stored, the error shows, the window stays with
// every entry; once the database takes the rows, committing again stores each once.
TEST_F(ResultEntryTest, AFailedCommitStoresNothingAndKeepsTheWindowSoThatARetryStoresEachResultOnce) {
  TfmUptoInput* window = OpenWithLongJumps({1001, 1003, 1005});
  RefuseRowsOf("Tb_UptoProcess", 1003);
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  ASSERT_EQ(fmUptoInput, window);
  EXPECT_TRUE(window->Visible());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "数据与已有的记录重复或不符合要求，没有保存，请检查后再试。");
  EXPECT_EQ(Rows("select count(*) from Tb_UptoProcess")[0][0], "0");
  EXPECT_EQ(window->Pending().Count(), 3);
  EXPECT_FALSE(window->adqStarnd->Active());

  AcceptRowsAgain();
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  const auto rows = Rows("select Fd_StuNo from Tb_UptoProcess order by Fd_ProcID");
  EXPECT_EQ(rows, (std::vector<TEntryRow>{{"1005"}, {"1003"}, {"1001"}}));
}

TEST_F(ResultEntryTest, TheStandardsButtonOpensTheViewBesideTheWindowAndClosingTheWindowClosesIt) {
  TfmUptoInput* window = OpenUpto();
  ChooseItem(window, "U21");
  Click(FindChild<TButton>(window, "btnStarnd"), {5, 5});
  Pump();
  ASSERT_NE(fmShowStarnd, nullptr);
  EXPECT_EQ(fmShowStarnd->Top() + fmShowStarnd->Height(), window->Top() + window->Height());
  EXPECT_EQ(fmShowStarnd->lvStarnd->Items()->Item(20)->SubItems()->Strings(0),
            FormatAchieve("秒", window->Standards().Thresholds("男")[20]));
  ChooseItem(window, "U31");
  EXPECT_EQ(fmShowStarnd->lvStarnd->Items()->Item(20)->SubItems()->Strings(1),
            FormatAchieve("米", window->Standards().Thresholds("女")[20]));
  Click(FindChild<TButton>(window, "btnCancel"), {5, 5});
  Pump();
  EXPECT_EQ(fmUptoInput, nullptr);
  EXPECT_EQ(fmShowStarnd, nullptr);
}

// The examination window: its items, today's date without a time, the term of each result as it
// stood when the result was added (the first term until one is picked), part 2.
TEST_F(ResultEntryTest, ExaminationResultsCarryThePartAndTheTermCurrentWhenTheyWereAdded) {
  ShowExamInput("高一(1)班");
  Pump();
  TfmExamInput* window = fmExamInput;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), "考核成绩录入");
  EXPECT_EQ(window->FormStyle(), fsStayOnTop);
  EXPECT_EQ(window->deTestDate->Date(), EncodeDate(2026, 10, 12));
  EXPECT_EQ(ItemLines(window).size(), 6u);
  EXPECT_EQ(ItemLines(window)[0], "E01  100米跑");
  auto* terms = FindChild<TDBLookupComboBox>(window, "cbbTermType");
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->Items()->Count(), 2);
  EXPECT_EQ(terms->Text(), "2026-2027学年第一学期");
  EXPECT_EQ(FindChild<TButton>(window, "btnStarnd")->Caption(), "考核标准");
  EXPECT_EQ(FindChild<TAction>(window, "actShowStarnd")->Caption(), "考试标准查看");

  ChooseItem(window, "E02");
  window->cbAutoMove->SetChecked(false);
  TypeIn(window->edtNumeric, "2.3");
  terms->SetFocus();
  PressKey(VK_DOWN);  // the second term
  Pump();
  EXPECT_EQ(terms->Text(), "2026-2027学年第二学期");
  ChooseItem(window, "E01");
  TypeTime(window, "", "13", "2");
  RenderWindowToPng(window->Handle(), "exam-input.png");
  EXPECT_EQ(Entries(window->lvAchieve)[0][2], "13\"20");
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  EXPECT_EQ(fmExamInput, nullptr);
  const auto rows = Rows("select Fd_StuNo, Fd_TestDate, Fd_TestPart, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_Achieve "
                         "from Tb_ExamProcess order by Fd_ProcID");
  EXPECT_EQ(rows, (std::vector<TEntryRow>{{"1001", "2026-10-12", "2", "2", "E01", "高一", "13.2"},
                                          {"1001", "2026-10-12", "2", "1", "E02", "高一", "2.3"}}));
}

// 1'75"00 is refused, not stored as 2'15"00; so is a time typed as 160 seconds.
TEST_F(ResultEntryTest, AnExaminationTimeOfSixtySecondsOrMoreIsRefused) {
  ShowExamInput("高一(1)班");
  Pump();
  TfmExamInput* window = fmExamInput;
  ASSERT_NE(window, nullptr);
  ChooseItem(window, "E01");
  TypeTime(window, "1", "75", "00");
  TypeTime(window, "", "160", "00");
  EXPECT_EQ(Errors(), (std::vector<String>{SecondsOverMinuteText, SecondsOverMinuteText}));
  EXPECT_EQ(window->Pending().Count(), 0);
  TypeTime(window, "2", "15", "00");
  EXPECT_EQ(Entries(window->lvAchieve)[0][2], "2'15\"00");
}

// A failed commit no longer closes the window silently: the error shows and the results stay.
TEST_F(ResultEntryTest, AFailedExaminationCommitShowsItsErrorAndKeepsTheWindow) {
  ShowExamInput("高一(1)班");
  Pump();
  TfmExamInput* window = fmExamInput;
  ChooseItem(window, "E02");
  Dialogs->MessageAnswers = {mrOk};
  TypeIn(window->edtNumeric, "2.3");
  TypeIn(window->edtNumeric, "1.8");
  ASSERT_EQ(CurrentStudent(), 1005);
  RefuseRowsOf("Tb_ExamProcess", 1001);
  Click(FindChild<TButton>(window, "btnOk"), {5, 5});
  Pump();
  ASSERT_EQ(fmExamInput, window);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(window->Pending().Count(), 2);
  EXPECT_EQ(Rows("select count(*) from Tb_ExamProcess")[0][0], "0");
}

// A typed text that is no date is refused with the window's own message, and the box keeps the
// focus.
TEST_F(ResultEntryTest, ATypedDateThatIsNoDateIsRefusedWithTheWindowsMessage) {
  TfmUptoInput* window = OpenUpto();
  window->deTestDate->SetFocus();
  Pump();
  PressKey(VK_HOME);
  TypeText("20261345");
  PressKey(VK_RETURN);
  Pump();
  EXPECT_EQ(Errors(), (std::vector<String>{"输入的日期错误。"}));
  EXPECT_EQ(window->ActiveControl(), window->deTestDate);
}

}  // namespace
