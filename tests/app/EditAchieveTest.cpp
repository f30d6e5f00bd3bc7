// The correction of stored results: the student's results with their texts, a new performance
// asked for and rescored against the standards of the row's grade for the student's present sex,
// one correction per result with the old and new values, and a commit that writes every
// correction into its row or, failing, none and keeps the dialog.
#include "app/windows/EditExamAchieve.h"
#include "app/windows/EditUptoAchieve.h"
#include "app/kits/InputAchieve.h"
#include "fixtures/EntryFixture.h"

namespace {

class EditAchieveTest : public TEntryTest {
 protected:
  void SetUp() override {
    TEntryTest::SetUp();
    // 1001's results: the 50 m run and the long jump in 高一, the long jump again as taken in 高二,
    // and one of an item that no longer exists; 1003 has one of her own.
    Module->adcConnect->Execute(
        "INSERT INTO Tb_UptoProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal) VALUES"
        " (1001, '2026-09-01 10:15:00', 'U21', '高一', 8.5, 60), (1001, '2026-09-02 00:00:00', 'U31', '高一', 2.1, 70),"
        " (1001, '2026-09-03 00:00:00', 'U31', '高二', 2.1, 65), (1001, '2026-09-04 00:00:00', 'X99', '高一', 3, 50),"
        " (1003, '2026-09-01 00:00:00', 'U21', '高一', 9.1, 70);"
        "INSERT INTO Tb_ExamProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal, Fd_TestPart,"
        " Fd_TermType) VALUES (1001, '2026-09-01 00:00:00', 'E01', '高一', 13.5, 80, 2, 1),"
        " (1001, '2026-09-01 00:00:00', 'DP101', '高一', 90, 90, 0, 1);");
  }

  // Moves the grid to the result Fd_ProcID and corrects it (ChangeShown).
  void Change(TfmEditAchieve* Dialog, int ProcID, std::vector<String> Typed) {
    ASSERT_TRUE(Dialog->adqUptoAchieve->Locate("Fd_ProcID", Variant(ProcID)));
    Pump();
    ChangeShown(Dialog, std::move(Typed));
  }
  // Clicks "修改" on the result the grid shows and answers the input box: a time as minutes,
  // seconds and hundredths, or a number; Cancel when Typed is empty.
  void ChangeShown(TfmEditAchieve* Dialog, std::vector<String> Typed) {
    TestClock().OnWait([Typed, this] {
      auto* box = dynamic_cast<TfmInputAchieveBox*>(Screen->ActiveForm());
      ASSERT_NE(box, nullptr);
      if (Typed.empty()) return PressKey(VK_ESCAPE);
      EXPECT_EQ(box->TimeMode(), Typed.size() == 3);
      for (const String& text : Typed) {
        TypeText(text);
        PressKey(VK_RETURN);
      }
      PressKey(VK_RETURN);  // on OK
    });
    Click(dynamic_cast<TControl*>(Dialog->FindComponent("btnChange")), {5, 5});
    Pump();
  }
  void ClickButton(TComponent* Dialog, const char* Name) {
    Click(dynamic_cast<TControl*>(Dialog->FindComponent(Name)), {5, 5});
    Pump();
  }
  // The text the grid shows in a cell: the field's text as its drawing handler gives it.
  static String CellText(TdxDBGrid* Grid, int Row, TdxDBGridColumn* Column) {
    TdxTreeListNode* node = Grid->Items(Row);
    String text = node->Strings(Column->GetIndex());
    TColor color = clWindow;
    TAlignment alignment = taLeftJustify;
    bool done = false;
    Grid->OnCustomDrawCell(Grid, nullptr, TRect{}, node, Column, false, false, false, text, color, Grid->Font(),
                           alignment, done);
    return text;
  }
  int Score(const String& Grade, const String& Sex, const String& ProgNo, double Achieve, const String& Unit) {
    TStandardThresholds thresholds{};
    LoadStandardRow(Module->adqExecSql, sfUpto, Grade, Sex, ProgNo, thresholds);
    return ScoreItem(Achieve, thresholds, Unit);
  }
};

TEST_F(EditAchieveTest, TheStudentsResultsShowWithTheirDatesAndPerformancesAsTheirUnitsShowThem) {
  TestClock().OnWait([&] {
    TfmEditUptoAchieve* dialog = fmEditUptoAchieve;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "达标成绩维护");
    TdxDBGrid* grid = dialog->dgUptoProgress;
    EXPECT_EQ(grid->Bands()->Items(0)->Caption(), "学生达标考试记录");
    EXPECT_EQ(dialog->edtName->Text(), "张一");
    ASSERT_EQ(grid->Count(), 3) << "the item that no longer exists is left out";
    EXPECT_EQ(CellText(grid, 0, dialog->clmTestDate), "2026-09-01");
    EXPECT_EQ(CellText(grid, 0, dialog->clmAchieve), "8\"50");
    EXPECT_EQ(CellText(grid, 1, dialog->clmAchieve), "2.10");
    EXPECT_EQ(grid->Items(1)->Strings(2), "立定跳远");
    EXPECT_FALSE(dialog->actUpdate->Enabled() || dialog->actClear->Enabled() || dialog->actDelete->Enabled());
    EXPECT_TRUE(dialog->actChangeAchieve->Enabled());
    EXPECT_TRUE(dynamic_cast<TButton*>(dialog->FindComponent("btnOk"))->Default());
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  Pump();
  EXPECT_EQ(fmEditUptoAchieve, nullptr);
}

// A time corrected to 65.5 s, the same row again, a second row of the same item (taken in 高二:
// its standards score it), and a correction given up: one entry per row, the newest value, the
// stored values beside it; OK writes the performances and scores and nothing else.
TEST_F(EditAchieveTest, CorrectionsAreRescoredListedOncePerResultAndWrittenIntoTheirRows) {
  TestClock().OnWait([&] {
    TfmEditUptoAchieve* dialog = fmEditUptoAchieve;
    Change(dialog, 1, {"1", "5", "5"});
    EXPECT_EQ(Entries(dialog->lvChangedList),
              (std::vector<TEntryRow>{{"50米跑", "1'5\"50", IntToStr(Score("高一", "男", "U21", 65.5, "秒")), "8\"50", "60"}}));
    Change(dialog, 3, {"2.45"});
    Change(dialog, 1, {"", "7", "1"});
    Change(dialog, 2, {});
    const auto entries = Entries(dialog->lvChangedList);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (TEntryRow{"立定跳远", "2.45", IntToStr(Score("高二", "男", "U31", 2.45, "米")), "2.10", "65"}));
    EXPECT_EQ(entries[1][0], "50米跑");
    EXPECT_EQ(entries[1][1], "7\"10");
    EXPECT_EQ(entries[1][3], "8\"50");
    RenderWindowToPng(dialog->Handle(), "edit-upto-achieve.png");
    ClickButton(dialog, "btnOk");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrOk);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Rows("select Fd_ProcID, Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal from Tb_UptoProcess "
                 "where Fd_ProcID <= 3 order by Fd_ProcID"),
            (std::vector<TEntryRow>{
                {"1", "1001", "2026-9-1 10:15:00", "U21", "高一", "7.1", IntToStr(Score("高一", "男", "U21", 7.1, "秒"))},
                {"2", "1001", "2026-9-2", "U31", "高一", "2.1", "70"},
                {"3", "1001", "2026-9-3", "U31", "高二", "2.45", IntToStr(Score("高二", "男", "U31", 2.45, "米"))}}));
}

// The database refuses the second correction: nothing is written, the error shows and the dialog
// stays; a row deleted meanwhile is skipped when the corrections are written again.
TEST_F(EditAchieveTest, AFailedCommitWritesNoCorrectionAndKeepsTheDialog) {
  TestClock().OnWait([&] {
    TfmEditUptoAchieve* dialog = fmEditUptoAchieve;
    Change(dialog, 1, {"", "9", "0"});
    Change(dialog, 2, {"2.3"});
    Module->adcConnect->Execute("UPDATE Tb_UptoProcess SET Fd_StuNo = 1001 WHERE Fd_ProcID = 2");
    RefuseRowsOf("Tb_UptoProcess", 1001, "UPDATE");
    ClickButton(dialog, "btnOk");
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(dialog->Pending().Count(), 2);
    EXPECT_EQ(Rows("select Fd_Achieve from Tb_UptoProcess where Fd_ProcID <= 2 order by Fd_ProcID"),
              (std::vector<TEntryRow>{{"8.5"}, {"2.1"}}));
    AcceptRowsAgain();
    Module->adcConnect->Execute("DELETE FROM Tb_UptoProcess WHERE Fd_ProcID = 1");
    ClickButton(dialog, "btnOk");
    EXPECT_EQ(dialog->Pending().Count(), 1) << "the correction of the deleted result";
    ClickButton(dialog, "btnClear");
    ClickButton(dialog, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(Rows("select Fd_ProcID, Fd_Achieve from Tb_UptoProcess where Fd_ProcID <= 2"),
            (std::vector<TEntryRow>{{"2", "2.3"}}));
}

// The examination dialog shows the examination items only: the attendance score is no item of
// the item table.
TEST_F(EditAchieveTest, TheExaminationDialogCorrectsExaminationResults) {
  TestClock().OnWait([&] {
    TfmEditExamAchieve* dialog = fmEditExamAchieve;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "考核成绩维护");
    ASSERT_EQ(dialog->dgUptoProgress->Count(), 1);
    EXPECT_EQ(CellText(dialog->dgUptoProgress, 0, dialog->clmAchieve), "13\"50");
    Change(dialog, 1, {"", "12", "9"});
    // Enter on the grid presses the default button.
    dialog->dgUptoProgress->SetFocus();
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(ShowEditExamAchieve(), mrOk);
  EXPECT_EQ(Rows("select Fd_Achieve, Fd_TestPart, Fd_TermType from Tb_ExamProcess where Fd_ProcID = 1"),
            (std::vector<TEntryRow>{{"12.9", "2", "1"}}));
}

// A performance the box cannot read keeps the box open; given up, it lists no correction.
TEST_F(EditAchieveTest, AnEntryTheBoxRefusesNeverBecomesACorrection) {
  TestClock().OnWait([&] {
    TfmEditUptoAchieve* dialog = fmEditUptoAchieve;
    ASSERT_TRUE(dialog->adqUptoAchieve->Locate("Fd_ProcID", Variant(2)));
    TestClock().OnWait([&] {
      PressKey(VK_RETURN);  // from the empty number box to OK
      PressKey(VK_RETURN);  // refused: nothing typed
    });
    TestClock().OnWait([&] {
      EXPECT_NE(dynamic_cast<TfmInputAchieveBox*>(Screen->ActiveForm()), nullptr) << "the box stays open";
      PressKey(VK_ESCAPE);
    });
    ClickButton(dialog, "btnChange");
    EXPECT_EQ(dialog->Pending().Count(), 0);
    ClickButton(dialog, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{"请输入成绩"}));
  EXPECT_EQ(Rows("select Fd_Achieve, Fd_FenVal from Tb_UptoProcess where Fd_ProcID = 2"),
            (std::vector<TEntryRow>{{"2.1", "70"}}));
}

// The student is deleted by a colleague while a correction is pending: the teacher is told that it
// was not saved, it stays in the list with the dialog until dropped, and the student list no longer
// offers the student.
TEST_F(EditAchieveTest, ACorrectionOfAStudentDeletedMeanwhileStaysAndIsTold) {
  TestClock().OnWait([&] {
    Change(fmEditUptoAchieve, 2, {"2.3"});
    DeleteStudentElsewhere(1001);
    ClickButton(fmEditUptoAchieve, "btnOk");
    EXPECT_EQ(fmEditUptoAchieve->Pending().Count(), 1);
    Dialogs->MessageAnswers = {mrNo};
    ClickButton(fmEditUptoAchieve, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(MessageTexts(*Dialogs),
            (std::vector<String>{"以下学生在录入之后已被删除，或已被修改得无法确认是同一个学生，为他们录入的内容没有保存，仍留在列表中，可以删除：\n1001 张一",
                                 DropQuestion}));
  EXPECT_EQ(StudentNumbers(), (std::vector<int>{1002, 1003, 1004, 1005}));
}

// Corrections pending while a colleague deletes a result, promotes the student (his results move
// to the history) or corrects a result himself: a correction whose result is gone or no longer as
// the dialog showed it is not written over what the colleague did, stays in the list and is told;
// the others are written.
struct TChangedMeanwhile {
  const char* Name;
  std::vector<std::pair<int, std::vector<String>>> Corrections;  // Fd_ProcID, as typed (Change)
  String Colleague;                                              // what the colleague runs
  std::vector<TEntryRow> Kept;     // the list after OK
  std::vector<TEntryRow> Results;  // 张一's results afterwards: where, performance, score
  String Told;
};

void PrintTo(const TChangedMeanwhile& Case, std::ostream* Out) { *Out << Case.Name; }

class ChangedMeanwhileTest : public EditAchieveTest, public testing::WithParamInterface<TChangedMeanwhile> {};

TEST_P(ChangedMeanwhileTest, ACorrectionOfAResultChangedMeanwhileIsToldAndKeptAndTheOthersAreWritten) {
  const TChangedMeanwhile& c = GetParam();
  TestClock().OnWait([&] {
    for (const auto& [procID, typed] : c.Corrections) Change(fmEditUptoAchieve, procID, typed);
    Db.Connection()->Execute(c.Colleague);
    ClickButton(fmEditUptoAchieve, "btnOk");
    EXPECT_EQ(Entries(fmEditUptoAchieve->lvChangedList), c.Kept);
    ClickButton(fmEditUptoAchieve, "btnClear");
    ClickButton(fmEditUptoAchieve, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(Rows("select t, Fd_Achieve, Fd_FenVal from (select 'current' t, Fd_TestDate, Fd_Achieve, Fd_FenVal"
                 " from Tb_UptoProcess where Fd_StuNo = 1001 union all select 'history', Fd_TestDate, Fd_Achieve,"
                 " Fd_FenVal from Tb_UptoHistory where Fd_StuNo = 1001) order by t, Fd_TestDate"),
            c.Results);
  EXPECT_EQ(MessageTexts(*Dialogs), std::vector<String>{c.Told});
}

const String Gone = "以下修改没有保存，因为所改的成绩记录已被删除，或已随学生升级转入历史成绩；它们仍留在列表中，可以删除：";

TChangedMeanwhile CorrectedByAColleague(const char* Name, const String& Achieve, const String& FenVal) {
  return {Name,
          {{1, {"", "8", "10"}}, {2, {"2.3"}}},
          "UPDATE Tb_UptoProcess SET Fd_Achieve = " + Achieve + ", Fd_FenVal = " + FenVal + " WHERE Fd_ProcID = 1",
          {{"50米跑", "8\"10", "80", "8\"50", "60"}},
          {{"current", Achieve, FenVal}, {"current", "2.3", "75"}, {"current", "2.1", "65"}, {"current", "3", "50"}},
          "以下修改没有保存，因为所改的成绩在您打开窗口后已被其他老师修改；它们仍留在列表中，"
          "请关闭窗口重新打开后再改：\n50米跑：8\"50 改为 8\"10"};
}

INSTANTIATE_TEST_SUITE_P(
    Colleagues, ChangedMeanwhileTest,
    testing::Values(
        // The long jump deleted: the run's correction is written.
        TChangedMeanwhile{"Deleted",
                          {{1, {"", "8", "2"}}, {2, {"2.3"}}},
                          "DELETE FROM Tb_UptoProcess WHERE Fd_ProcID = 2",
                          {{"立定跳远", "2.30", "75", "2.10", "70"}},
                          {{"current", "8.2", "75"}, {"current", "2.1", "65"}, {"current", "3", "50"}},
                          Gone + "\n立定跳远：2.10 改为 2.30"},
        // Both results corrected moved to the history.
        TChangedMeanwhile{"Promoted",
                          {{1, {"", "8", "1"}}, {3, {"2.4"}}},
                          PromotionSql(1001, "高二(1)班"),
                          {{"50米跑", "8\"10", "80", "8\"50", "60"}, {"立定跳远", "2.40", "80", "2.10", "65"}},
                          {{"history", "8.5", "60"}, {"history", "2.1", "70"}, {"history", "2.1", "65"},
                           {"history", "3", "50"}},
                          Gone + "\n50米跑：8\"50 改为 8\"10\n立定跳远：2.10 改为 2.40"},
        // The run corrected by a colleague, to 8"30 (65), to 8"40 of the same score, or to another
        // score alone: the teacher's 8"10 is not written over it; the long jump's correction is
        // written.
        CorrectedByAColleague("PerformanceAndScore", "8.3", "65"),
        CorrectedByAColleague("PerformanceToTheSameScore", "8.4", "60"),
        CorrectedByAColleague("ScoreAlone", "8.5", "55")),
    [](const testing::TestParamInfo<TChangedMeanwhile>& Info) { return std::string(Info.param.Name); });

// A commit stores one correction and refuses another, whose result a colleague corrected meanwhile.
// The grid then shows both results as the file holds them, and correcting again the result this
// dialog just stored, or the colleague's once seen, is no colleague's change: both are written. In
// the fitness dialog and in the examination dialog, which a second examination result fills.
TEST_F(EditAchieveTest, AResultThisDialogJustStoredIsCorrectedAgain) {
  Module->adcConnect->Execute(
      "INSERT INTO Tb_ExamProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal, Fd_TestPart,"
      " Fd_TermType) VALUES (1001, '2026-09-02 00:00:00', 'E01', '高一', 14, 70, 2, 2)");
  struct Case {
    const char* What;
    std::function<TModalResult()> Show;
    std::function<TfmEditAchieve*()> Dialog;
    const char* Table;
    int Stored, Refused;  // the results' Fd_ProcID
    std::vector<String> Typed[2];  // for the stored result, first and again
    const char* ColleaguesAchieve;
    double Written[2];  // into the stored result, then into the refused one
  };
  const Case cases[] = {
      {"达标成绩维护", ShowEditUptoAchieve, [] { return static_cast<TfmEditAchieve*>(fmEditUptoAchieve); },
       "Tb_UptoProcess", 2, 1, {{"2.3"}, {"2.4"}}, "8.3", {2.4, 8.2}},
      {"考核成绩维护", ShowEditExamAchieve, [] { return static_cast<TfmEditAchieve*>(fmEditExamAchieve); },
       "Tb_ExamProcess", 1, 3, {{"", "12", "9"}, {"", "12", "5"}}, "13.8", {12.5, 8.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Dialogs->Messages.clear();
    const String rowOf = String("select Fd_Achieve from ") + c.Table + " where Fd_ProcID = ";
    TestClock().OnWait([&] {
      TfmEditAchieve* dialog = c.Dialog();
      const auto shown = [dialog](int ProcID) {
        EXPECT_TRUE(dialog->adqUptoAchieve->Locate("Fd_ProcID", Variant(ProcID)));
        return dialog->adqUptoAchieve->FieldByName("Fd_Achieve")->AsString();
      };
      Change(dialog, c.Stored, c.Typed[0]);
      Change(dialog, c.Refused, {"", "8", "1"});
      Db.Connection()->Execute(String("UPDATE ") + c.Table + " SET Fd_Achieve = " + c.ColleaguesAchieve +
                               " WHERE Fd_ProcID = " + IntToStr(c.Refused));
      ClickButton(dialog, "btnOk");
      EXPECT_EQ(dialog->Pending().Count(), 1);
      EXPECT_EQ(shown(c.Stored), Rows(rowOf + IntToStr(c.Stored))[0][0]);
      EXPECT_EQ(shown(c.Refused), c.ColleaguesAchieve);
      EXPECT_EQ(MessageTexts(*Dialogs).size(), 1u) << "the colleague's correction is told";

      Change(dialog, c.Stored, c.Typed[1]);
      Change(dialog, c.Refused, {"", "8", "2"});
      ClickButton(dialog, "btnOk");
    });
    EXPECT_EQ(c.Show(), mrOk);
    EXPECT_EQ(MessageTexts(*Dialogs).size(), 1u) << "nothing more refused";
    EXPECT_EQ(Rows(rowOf + IntToStr(c.Stored)), (std::vector<TEntryRow>{{FloatToStr(c.Written[0])}}));
    EXPECT_EQ(Rows(rowOf + IntToStr(c.Refused)), (std::vector<TEntryRow>{{FloatToStr(c.Written[1])}}));
    Pump();
  }
}

// The teacher corrects the run, then the 高二 long jump, the last result but one, which the grid
// shows as the commit stores it; a colleague deleted the run meanwhile, whose correction keeps the
// dialog. Read again, the grid still shows the long jump, not the first result, and 修改 clicked
// there corrects it again, not the 高一 long jump above it.
TEST_F(EditAchieveTest, TheGridStaysOnTheResultShownSoThatTheNextCorrectionIsOfIt) {
  TestClock().OnWait([&] {
    TfmEditUptoAchieve* dialog = fmEditUptoAchieve;
    TdxDBGrid* grid = dialog->dgUptoProgress;
    Change(dialog, 1, {"", "8", "1"});
    Change(dialog, 3, {"2.3"});
    Db.Connection()->Execute("DELETE FROM Tb_UptoProcess WHERE Fd_ProcID = 1");
    ClickButton(dialog, "btnOk");
    ASSERT_EQ(dialog->Pending().Count(), 1) << "the run's correction";
    ASSERT_EQ(grid->Count(), 2);
    EXPECT_EQ(grid->GetFocusedAbsoluteIndex(), 1);
    EXPECT_EQ(CellText(grid, grid->GetFocusedAbsoluteIndex(), dialog->clmTestDate), "2026-09-03");
    EXPECT_EQ(dialog->adqUptoAchieve->FieldByName("Fd_ProcID")->AsInteger(), 3);

    ChangeShown(dialog, {"2.4"});
    ClickButton(dialog, "btnOk");
    ClickButton(dialog, "btnClear");
    ClickButton(dialog, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Rows("select Fd_ProcID, Fd_Achieve from Tb_UptoProcess where Fd_StuNo = 1001 order by Fd_ProcID"),
            (std::vector<TEntryRow>{{"2", "2.1"}, {"3", "2.4"}, {"4", "3"}}));
}

// 修改 over a student without results says so; nothing is listed.
TEST_F(EditAchieveTest, ACorrectionWithoutResultsSaysThereIsNone) {
  Db.Connection()->Execute("DELETE FROM Tb_UptoProcess");
  TestClock().OnWait([&] {
    ClickButton(fmEditUptoAchieve, "btnChange");
    EXPECT_EQ(fmEditUptoAchieve->Pending().Count(), 0);
    ClickButton(fmEditUptoAchieve, "btnCancel");
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(Errors(), (std::vector<String>{"这名学生没有可以修改的成绩。"}));
}

// Escape with a correction pending asks; the default keeps the dialog, "否" drops the correction.
TEST_F(EditAchieveTest, LeavingWithACorrectionPendingAsksFirst) {
  TestClock().OnWait([&] {
    Change(fmEditUptoAchieve, 2, {"2.3"});
    PressKey(VK_ESCAPE);
    TestClock().OnWait([&] {  // once the dialog's loop has taken the Escape
      EXPECT_TRUE(fmEditUptoAchieve->Visible());
      EXPECT_EQ(fmEditUptoAchieve->Pending().Count(), 1);
      Dialogs->MessageAnswers = {mrNo};
      PressKey(VK_ESCAPE);
    });
  });
  EXPECT_EQ(ShowEditUptoAchieve(), mrCancel);
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{DropQuestion, DropQuestion}));
  EXPECT_EQ(Rows("select Fd_Achieve from Tb_UptoProcess where Fd_ProcID = 2"), (std::vector<TEntryRow>{{"2.1"}}));
}

}  // namespace
