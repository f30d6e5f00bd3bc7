// The dialogs of the scores given directly: sport skill (items of the student's grade, part 3),
// attendance score ("DP101", part 0, beside the student's attendance register) and basic
// knowledge ("BP101", part 1). Driven inside their modal loops as a teacher uses them: the checks
// of a typed score, the pending list with one entry per key, the move to the next student, and a
// commit that stores every score or, failing, none and keeps the dialog open.
#include "app/windows/BasicInput.h"
#include "app/windows/DutyInput.h"
#include "app/windows/TechInput.h"
#include "fixtures/EntryFixture.h"
#include "grid/dxDBGrid.h"

namespace {

class PartScoreTest : public TEntryTest {
 protected:
  template <class T>
  static T* Child(TComponent* Owner, const char* Name) {
    return dynamic_cast<T*>(Owner->FindComponent(Name));
  }
  // A score typed into the emptied score box, then Enter.
  void TypeScore(TComboBox* Box, const String& Text) {
    Box->SetText(String());
    Box->SetFocus();
    Pump();
    TypeText(Text);
    PressKey(VK_RETURN);
    Pump();
  }
  // Scores typed one after another into the score box, Enter after each, as a teacher goes down
  // a column of them.
  void TypeScores(TComboBox* Box, std::initializer_list<const char*> Scores) {
    Box->SetText(String());
    Box->SetFocus();
    Pump();
    for (const char* score : Scores) {
      TypeText(score);
      PressKey(VK_RETURN);
    }
    Pump();
  }
  void ClickButton(TComponent* Window, const char* Name) {
    Click(Child<TControl>(Window, Name), {5, 5});
    Pump();
  }
};

TEST_F(PartScoreTest, SportSkillScoresAreGivenInTheItemsOfTheGradeAndStoredWithoutAPerformance) {
  TModalResult result = mrNone;
  TestClock().OnWait([&] {
    TfmTechInput* dialog = fmTechInput;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "运动技能成绩录入");
    EXPECT_EQ(dialog->FormStyle(), fsStayOnTop);
    EXPECT_EQ(dialog->BorderStyle(), bsToolWindow);
    TStrings* items = dialog->lbTechnicalProg->Items();
    ASSERT_EQ(items->Count(), 6);
    EXPECT_EQ(items->Strings(0), "T101  篮球");
    EXPECT_EQ(dialog->cbbNumeric->Items()->Count(), 21);
    EXPECT_EQ(dialog->cbbNumeric->MaxLength(), 3);
    EXPECT_EQ(dialog->deTestDate->Date(), EncodeDate(2026, 10, 12));
    Click(dialog->lbTechnicalProg, {20, 5});
    Pump();
    // The minus never reaches the box; Enter adds and moves on, past the exempt student too.
    TypeScore(dialog->cbbNumeric, "-85");
    EXPECT_EQ(CurrentStudent(), 1002);
    TypeScore(dialog->cbbNumeric, "70");
    EXPECT_EQ(CurrentStudent(), 1003);
    // A student of another class gets the grade of his class; the items stay those of 高一.
    OpenClass("高二(1)班");
    Click(dialog->lbTechnicalProg, {20, 18 + 5});
    Pump();
    TypeScore(dialog->cbbNumeric, "100");
    EXPECT_EQ(CurrentStudent(), 2001) << "the last student stays current";
    EXPECT_EQ(Entries(dialog->lvAchieve),
              (std::vector<TEntryRow>{{"2001", "T102", "100"}, {"1002", "T101", "70"}, {"1001", "T101", "85"}}));
    RenderWindowToPng(dialog->Handle(), "tech-input.png");
    ClickButton(dialog, "btnOk");
  });
  result = ShowTechInput();
  EXPECT_EQ(result, mrOk);
  Pump();
  EXPECT_EQ(fmTechInput, nullptr);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_TestDate, Fd_TestPart, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal "
                 "from Tb_ExamProcess order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"2001", "2026-10-12", "3", "1", "T102", "高二", "0", "100"},
                                    {"1002", "2026-10-12", "3", "1", "T101", "高一", "0", "70"},
                                    {"1001", "2026-10-12", "3", "1", "T101", "高一", "0", "85"}}));
}

struct TRefusedScore {
  bool ChooseItem;
  bool ClearDate;
  const char* Score;
  const char* Message;
};

// Enter leaves the score in the box selected, so the next score typed replaces it.
TEST_F(PartScoreTest, EachScoreTypedAfterAnAddReplacesTheOneKeptInTheBox) {
  TestClock().OnWait([&] {
    Click(fmTechInput->lbTechnicalProg, {20, 5});
    Pump();
    TypeScores(fmTechInput->cbbNumeric, {"50", "30"});
    EXPECT_EQ(Entries(fmTechInput->lvAchieve), (std::vector<TEntryRow>{{"1002", "T101", "30"}, {"1001", "T101", "50"}}));
    Dialogs->MessageAnswers = {mrNo};  // drops the scores
    ClickButton(fmTechInput, "btnCancel");
  });
  ShowTechInput();
  GoToStudent(1001);
  TestClock().OnWait([&] {
    TypeScores(fmBasicInput->cbbAchieve, {"50", "30"});
    EXPECT_EQ(Entries(fmBasicInput->lvAchieve), (std::vector<TEntryRow>{{"1002", "30"}, {"1001", "50"}}));
    Dialogs->MessageAnswers = {mrNo};
    PressKey(VK_ESCAPE);
  });
  ShowBasicInput();
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{DropQuestion, DropQuestion}));
}

TEST_F(PartScoreTest, ASportSkillScoreThatFailsItsChecksIsRefusedWithItsMessage) {
  const TRefusedScore cases[] = {
      {false, false, "80", "请选择学生考试项目。"},
      {true, true, "80", "请输入考试日期。"},
      {true, false, "101", "成绩范围在0 ~ 100之间。"},
      {true, false, "", "输入的成绩错误。"},
  };
  for (const auto& c : cases) {
    TestClock().OnWait([&] {
      TfmTechInput* dialog = fmTechInput;
      if (c.ChooseItem) Click(dialog->lbTechnicalProg, {20, 5});
      Pump();
      if (c.ClearDate) dialog->deTestDate->SetDate(NullDate);
      TypeScore(dialog->cbbNumeric, c.Score);
      EXPECT_EQ(dialog->Pending().Count(), 0) << c.Message;
      EXPECT_EQ(CurrentStudent(), 1001);
      ClickButton(dialog, "btnCancel");
    });
    EXPECT_EQ(ShowTechInput(), mrCancel);
    Pump();
    ASSERT_FALSE(Errors().empty()) << c.Message;
    EXPECT_EQ(Errors().back(), c.Message);
  }
  EXPECT_EQ(Errors().size(), std::size(cases));
}

// A colleague deletes 张一 after the main window read its list: a score given to him is refused,
// naming him, and nothing is kept.
TEST_F(PartScoreTest, ASportSkillScoreForAStudentDeletedMeanwhileIsRefused) {
  TestClock().OnWait([&] {
    TfmTechInput* dialog = fmTechInput;
    Click(dialog->lbTechnicalProg, {20, 5});
    Pump();
    DeleteStudentElsewhere(1001);
    TypeScore(dialog->cbbNumeric, "85");
    EXPECT_EQ(Errors(), (std::vector<String>{"学生 1001 张一 在读出之后已被删除，或已被修改得无法确认是同一个学生，不能为他录入；学生列表已按数据库重新读取。"}));
    EXPECT_EQ(dialog->Pending().Count(), 0);
    EXPECT_EQ(CurrentStudent(), 1002);
    ClickButton(dialog, "btnCancel");
  });
  EXPECT_EQ(ShowTechInput(), mrCancel);
}

// The dialog used to close silently, losing the scores; now the error shows and the dialog stays.
TEST_F(PartScoreTest, AFailedSportSkillCommitShowsItsErrorAndKeepsTheDialogWithItsScores) {
  TestClock().OnWait([&] {
    TfmTechInput* dialog = fmTechInput;
    Click(dialog->lbTechnicalProg, {20, 5});
    Pump();
    TypeScore(dialog->cbbNumeric, "85");
    TypeScore(dialog->cbbNumeric, "75");
    RefuseRowsOf("Tb_ExamProcess", 1002);
    ClickButton(dialog, "btnOk");
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Pending().Count(), 2);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Rows("select count(*) from Tb_ExamProcess")[0][0], "0");
    AcceptRowsAgain();
    ClickButton(dialog, "btnOk");
  });
  EXPECT_EQ(ShowTechInput(), mrOk);
  EXPECT_EQ(Rows("select count(*) from Tb_ExamProcess")[0][0], "2");
}

// The attendance score: the register of the current student beside it, one score per student
// (a second replaces the first and goes to the top), the next student after each, and on OK
// part 0 "DP101" under the grade and term current at that moment.
TEST_F(PartScoreTest, AttendanceScoresAreOnePerStudentAndStoredUnderTheirStudentsGradeAndTheTermOfTheCommit) {
  Module->adcConnect->Execute(
      "INSERT INTO Tb_DutyProcess (Fd_StuNo, Fd_TestDate, Fd_Duty) VALUES (1001, '2026-09-07 08:00:00', '出勤'),"
      " (1001, '2026-09-14 08:00:00', '迟到'), (1002, '2026-09-07 08:00:00', '病假')");
  TestClock().OnWait([&] {
    TfmDutyInput* dialog = fmDutyInput;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "学生出勤成绩录入");
    EXPECT_EQ(dialog->deTestDate->Date(), EncodeDate(2026, 10, 12));
    EXPECT_EQ(dialog->cbbAchieve->Text(), "");
    EXPECT_EQ(dialog->cbbAchieve->Items()->Count(), 11);
    auto* grid = Child<TdxDBGrid>(dialog, "dgStudents");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Bands()->Items(0)->Caption(), "学生基本资料");
    EXPECT_EQ(grid->Count(), 2) << "the register of 1001";
    EXPECT_EQ(grid->Items(1)->Strings(1), "迟到");
    EXPECT_TRUE(dialog->actInsert->Enabled());
    EXPECT_FALSE(dialog->actClear->Enabled() || dialog->actDelete->Enabled());
    TypeScore(dialog->cbbAchieve, "9a0");
    EXPECT_EQ(CurrentStudent(), 1002) << "no question for the exempt student";
    EXPECT_EQ(grid->Count(), 1) << "the register follows the student";
    Pump();
    TypeScore(dialog->cbbAchieve, "100");
    GoToStudent(1001);
    TypeScore(dialog->cbbAchieve, "80");
    EXPECT_EQ(Entries(dialog->lvAchieve), (std::vector<TEntryRow>{{"1001", "80"}, {"1002", "100"}}));
    EXPECT_EQ(CurrentStudent(), 1002);
    RenderWindowToPng(dialog->Handle(), "duty-input.png");
    // The term picked goes with every score; each keeps the grade of its student, whatever class
    // is current at OK.
    dialog->cbbTermType->SetFocus();
    PressKey(VK_DOWN);
    OpenClass("高二(1)班");
    ClickButton(dialog, "btnOk");
  });
  EXPECT_EQ(ShowDutyInput(), mrOk);
  Pump();
  EXPECT_EQ(fmDutyInput, nullptr);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_TestDate, Fd_TestPart, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal "
                 "from Tb_ExamProcess order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"1001", "2026-10-12", "0", "2", "DP101", "高一", "80", "80"},
                                    {"1002", "2026-10-12", "0", "2", "DP101", "高一", "100", "100"}}));
}

struct TRefusedPartScore {
  bool ClearDate;
  const char* Score;
  const char* Message;
};

TEST_F(PartScoreTest, APartScoreThatFailsItsChecksIsRefusedWithItsMessage) {
  const TRefusedPartScore cases[] = {
      {true, "80", "请输入学生日期"},
      {false, "", "请输入学生成绩"},
      {false, "101", "学生成绩范围在0~100范围内。"},
  };
  for (const auto& c : cases) {
    TestClock().OnWait([&] {
      TfmBasicInput* dialog = fmBasicInput;
      if (c.ClearDate) dialog->deTestDate->SetDate(NullDate);
      TypeScore(dialog->cbbAchieve, c.Score);
      EXPECT_EQ(dialog->Pending().Count(), 0) << c.Message;
      EXPECT_EQ(CurrentStudent(), 1001);
      PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(ShowBasicInput(), mrCancel);
    Pump();
    ASSERT_FALSE(Errors().empty()) << c.Message;
    EXPECT_EQ(Errors().back(), c.Message);
  }
  EXPECT_EQ(Errors().size(), std::size(cases));
}

// Basic knowledge is part 1 "BP101"; a failed commit used to close the dialog and lose the
// scores: now it shows its error, stores nothing and keeps them for another try.
TEST_F(PartScoreTest, AFailedBasicKnowledgeCommitKeepsTheDialogSoThatARetryStoresEachScoreOnce) {
  TestClock().OnWait([&] {
    TfmBasicInput* dialog = fmBasicInput;
    EXPECT_EQ(dialog->Caption(), "学生基础知识成绩录入");
    EXPECT_EQ(Child<TComponent>(dialog, "dgStudents"), nullptr);
    TypeScore(dialog->cbbAchieve, "60");
    TypeScore(dialog->cbbAchieve, "70");
    TypeScore(dialog->cbbAchieve, "0");
    RenderWindowToPng(dialog->Handle(), "basic-input.png");
    RefuseRowsOf("Tb_ExamProcess", 1003);
    ClickButton(dialog, "btnOk");
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Pending().Count(), 3);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Rows("select count(*) from Tb_ExamProcess")[0][0], "0");
    AcceptRowsAgain();
    // Deleting and clearing ask nothing.
    dialog->lvAchieve->SetSelected(dialog->lvAchieve->Items()->Item(0));
    Pump();
    ClickButton(dialog, "btnDelete");
    EXPECT_EQ(dialog->Pending().Count(), 2);
    EXPECT_TRUE(Dialogs->Messages.empty());
    ClickButton(dialog, "btnOk");
  });
  EXPECT_EQ(ShowBasicInput(), mrOk);
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_TestPart, Fd_ProgNo, Fd_Grade, Fd_FenVal from Tb_ExamProcess order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"1002", "1", "BP101", "高一", "70"}, {"1001", "1", "BP101", "高一", "60"}}));
}

// While attendance scores are pending for 1001 to 1003, colleagues delete 1003, exchange the
// numbers of 1001 and 1005, and promote 1002 to 高二: 1003's is not stored and stays in the list,
// 1001's lands on 张一 under his new number (nothing on 钱五, now 1001), 1002's goes to the 高一
// history as part 0, and the teacher is told of all of it in one message.
TEST_F(PartScoreTest, ScoresOfStudentsChangedMeanwhileFollowTheirStudentsAndTheTeacherIsToldOnce) {
  TestClock().OnWait([&] {
    TypeScores(fmDutyInput->cbbAchieve, {"60", "70", "80"});
    DeleteStudentElsewhere(1003);
    ExchangeNumbersElsewhere(1001, 1005);
    PromoteElsewhere(1002, "高二(1)班");
    ClickButton(fmDutyInput, "btnOk");
    EXPECT_EQ(Entries(fmDutyInput->lvAchieve), (std::vector<TEntryRow>{{"1003", "80"}}));
    ClickButton(fmDutyInput, "btnClear");
    ClickButton(fmDutyInput, "btnCancel");
  });
  EXPECT_EQ(ShowDutyInput(), mrCancel);
  EXPECT_EQ(Rows("select a.Fd_StuNo, b.Fd_Name, a.Fd_FenVal from Tb_ExamProcess a join Tb_Students b"
                 " on b.Fd_StuNo = a.Fd_StuNo"),
            (std::vector<TEntryRow>{{"1005", "张一", "60"}}));
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_TestPart, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_FenVal from Tb_ExamHistory"),
            (std::vector<TEntryRow>{{"1002", "0", "1", "DP101", "高一", "70"}}));
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，仍留在列表中，可以删除：\n1003 李三\n\n"
                                 "以下学生的编号在录入之后已被修改，录入的内容已按现在的编号保存：\n1001 张一：现在的学生编号是 1005\n\n"
                                 "以下学生已升入其他年级，为他们录入的原年级成绩已存入历史成绩：\n1002 王二：高一的成绩（现在高二(1)班）"}));
}

// An attendance score is pending for 吴七, the student added last; a colleague deletes her and adds
// another student, to whom SQLite gives her row: another 吴七 born another day, or 周八 of her class
// and sex. A score typed for the newcomer is a line of its own, not one replacing hers; OK stores his
// and keeps hers, told. A 吴七 equal to her in all but her number is she, renumbered by the
// colleague: the score typed for her then replaces hers, and OK stores it.
TEST_F(PartScoreTest, AScoreForANewcomerOnAPendingStudentsRowIsALineOfItsOwn) {
  struct Case {
    const char* Newcomer;  // (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_Birthday)
    bool She;
  };
  const Case cases[] = {{"(1007, '吴七', '女', '高一(1)班', '2010-03-04 00:00:00')", false},
                        {"(1007, '周八', '女', '高一(1)班', NULL)", false},
                        {"(1007, '吴七', '女', '高一(1)班', NULL)", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Newcomer);
    Db.Connection()->Execute("DELETE FROM Tb_ExamProcess; DELETE FROM Tb_Students WHERE Fd_StuNo IN (1006, 1007);"
                             "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES (1006, '吴七', '女', '高一(1)班')");
    OpenClass("高一(1)班");
    Dialogs->Messages.clear();
    TestClock().OnWait([&] {
      GoToStudent(1006);
      TypeScore(fmDutyInput->cbbAchieve, "60");
      Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo = 1006;"
                               "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_Birthday) VALUES " +
                               String(c.Newcomer));
      OpenClass("高一(1)班");
      GoToStudent(1007);
      TypeScore(fmDutyInput->cbbAchieve, "70");
      EXPECT_EQ(Entries(fmDutyInput->lvAchieve),
                (c.She ? std::vector<TEntryRow>{{"1007", "70"}} : std::vector<TEntryRow>{{"1007", "70"}, {"1006", "60"}}));
      ClickButton(fmDutyInput, "btnOk");
      if (c.She) return;
      EXPECT_EQ(Entries(fmDutyInput->lvAchieve), (std::vector<TEntryRow>{{"1006", "60"}}));
      ClickButton(fmDutyInput, "btnClear");
      ClickButton(fmDutyInput, "btnCancel");
    });
    EXPECT_EQ(ShowDutyInput(), c.She ? mrOk : mrCancel);
    EXPECT_EQ(Rows("select Fd_StuNo, Fd_FenVal from Tb_ExamProcess"), (std::vector<TEntryRow>{{"1007", "70"}}));
    EXPECT_EQ(MessageTexts(*Dialogs),
              (c.She ? std::vector<String>{}
                     : std::vector<String>{"以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，"
                                           "仍留在列表中，可以删除：\n1006 吴七"}));
    Pump();  // the dialog frees itself
  }
}

// Escape with scores pending asks; the default answer keeps the dialog with its scores, which "确定"
// then stores.
TEST_F(PartScoreTest, EscapeWithScoresPendingKeepsTheDialogUnlessTheTeacherDropsThem) {
  TestClock().OnWait([&] {
    TypeScore(fmDutyInput->cbbAchieve, "90");
    PressKey(VK_ESCAPE);
  });
  TestClock().OnWait([&] {  // once the dialog's loop has taken the Escape
    EXPECT_TRUE(fmDutyInput->Visible());
    EXPECT_EQ(fmDutyInput->Pending().Count(), 1);
    ClickButton(fmDutyInput, "btnOk");
  });
  EXPECT_EQ(ShowDutyInput(), mrOk);
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{DropQuestion}));
  EXPECT_EQ(Rows("select Fd_StuNo, Fd_FenVal from Tb_ExamProcess"), (std::vector<TEntryRow>{{"1001", "90"}}));
}

}  // namespace
