// The class-move and promotion dialogs: choosing students by injected clicks and keys, the lists in
// number order, the grade rules, and what a move or a promotion stores: the whole move in one
// transaction, each student found by his row, passing over students a colleague moved meanwhile.
#include "app/windows/SeperateClass.h"
#include "app/windows/UpGrade.h"
#include "fixtures/SchoolFixture.h"

namespace {

TEST(ClassMoveRules, PromotionGoesToALaterGradeOfTheGradeNames) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"高一", "高二", true}, {"高一", "高三", true}, {"高二", "高三", true}, {"高二", "高一", false},
      {"高一", "高一", false}, {"初一", "高二", false}, {"高一", "初三", false}, {"", "高一", false}};
  for (const auto& [from, to, later] : cases) EXPECT_EQ(IsLaterGrade(from, to), later) << from << " " << to;
}

class ClassMoveTest : public TSchoolTest {
 protected:
  // Ctrl+clicks on the lines of the source list, selecting each.
  void SelectStudents(TfmMoveStudents* Window, std::initializer_list<int> Lines) {
    for (int line : Lines) {
      KeyDown(VK_CONTROL);
      ClickLine(Window->lbFromStudent, line);
      KeyUp(VK_CONTROL);
    }
    Pump();
  }
  void ClickButton(TfmMoveStudents* Window, const char* Name) {
    Click(Child<TControl>(Window, Name), {5, 5});
    Pump();
  }
  // The last input of a modal step: the window frees itself once its loop has ended.
  void ClickOk(TfmMoveStudents* Window) { Click(Child<TControl>(Window, "btnOk"), {5, 5}); }
  std::vector<std::vector<String>> ClassOf(const String& Numbers) {
    return Rows("SELECT Fd_StuNo, Fd_Class FROM Tb_Students WHERE Fd_StuNo IN (" + Numbers + ") ORDER BY Fd_StuNo");
  }
};

TEST_F(ClassMoveTest, ChosenStudentsGoToAClassOfTheSameGradeAndTheirResultsStay) {
  const String resultsBefore = Value("SELECT count(*) FROM Tb_UptoProcess");
  const TModalResult result = RunModal(ShowSeperatorClass, {[&] {
    TfmSeperatorClass* window = fmSeperatorClass;
    EXPECT_EQ(window->Caption(), "学生分班处理");
    EXPECT_EQ(Lines(window->cbxFrom->Items()),
              (std::vector<String>{"高一(1)", "高一(2)", "高二(1)", "高二'甲", "高三(1)"}));
    EXPECT_EQ(window->cbxFrom->ItemIndex(), -1);
    ChooseInBox(window->cbxFrom, "高一(1)");
    EXPECT_EQ(Lines(window->lbFromStudent->Items()), (std::vector<String>{"1001 张一", "1002 李二", "1003 王三"}));
    ClickLine(window->lbFromStudent, 1);
    EXPECT_FALSE(window->actSingleSelect->Enabled()) << "no target class yet";
    ChooseInBox(window->cbxTo, "高一(2)");
    EXPECT_TRUE(window->actSingleSelect->Enabled());
    ClickButton(window, "sbSingleSelect");  // 李二 across, then back with the clear button
    EXPECT_EQ(Lines(window->lbToStudent->Items()), std::vector<String>{"1002 李二"});
    ClickButton(window, "sbClearSelect");
    EXPECT_EQ(Lines(window->lbFromStudent->Items()), (std::vector<String>{"1001 张一", "1003 王三", "1002 李二"}));
    SelectStudents(window, {0, 1});
    ClickButton(window, "sbMultSelect");
    EXPECT_EQ(Lines(window->lbToStudent->Items()), (std::vector<String>{"1003 王三", "1001 张一"})) << "reverse order";
    RenderWindowToPng(window->Handle(), "class-move.png");
    ClickOk(window);
  }});
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(fmSeperatorClass, nullptr) << "the dialog freed itself";
  EXPECT_EQ(ClassOf("1001, 1002, 1003"),
            (std::vector<std::vector<String>>{{"1001", "高一(2)"}, {"1002", "高一(1)"}, {"1003", "高一(2)"}}));
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoProcess"), resultsBefore);
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoHistory"), "2") << "a class move archives nothing";
}

// 李二 taken out and added again, and 999 added last: both dialogs list the class by number.
TEST_F(ClassMoveTest, BothDialogsListTheStudentsOfAClassInNumberOrder) {
  Db.Connection()->Execute(
      "DELETE FROM Tb_Students WHERE Fd_StuNo = 1002;"
      "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES"
      " (1002, '李二', '女', '高一(1)'), (999, '孙零', '男', '高一(1)')");
  const std::pair<TModalResult (*)(), std::function<TfmMoveStudents*()>> dialogs[] = {
      {ShowSeperatorClass, [] { return fmSeperatorClass; }}, {ShowUpGrade, [] { return fmUpGrade; }}};
  for (const auto& dialog : dialogs) {
    RunModal(dialog.first, {[&] {
      TfmMoveStudents* window = dialog.second();
      ChooseInBox(window->cbxFrom, "高一(1)");
      EXPECT_EQ(Lines(window->lbFromStudent->Items()),
                (std::vector<String>{"999 孙零", "1001 张一", "1002 李二", "1003 王三"}))
          << window->Caption();
      ClickButton(window, "btnCancel");
    }});
  }
}

TEST_F(ClassMoveTest, AMoveAcrossGradesIsRefusedAndAClassNamedWithAQuoteWorks) {
  RunModal(ShowSeperatorClass, {[&] {
    ChooseInBox(fmSeperatorClass->cbxFrom, "高二'甲");
    EXPECT_EQ(Lines(fmSeperatorClass->lbFromStudent->Items()), std::vector<String>{"2002 钱五"});
    ChooseInBox(fmSeperatorClass->cbxTo, "高三(1)");
    ClickLine(fmSeperatorClass->lbFromStudent, 0);
    ClickButton(fmSeperatorClass, "sbSingleSelect");
    ClickOk(fmSeperatorClass);
  }});
  EXPECT_EQ(MessageTexts(*Dialogs), std::vector<String>{"学生分班只能在同年级进行。"});
  EXPECT_EQ(Dialogs->Messages[0].Caption, "错误提示");
  EXPECT_EQ(ClassOf("2002"), (std::vector<std::vector<String>>{{"2002", "高二'甲"}}));

  RunModal(ShowSeperatorClass, {[&] {
    ChooseInBox(fmSeperatorClass->cbxFrom, "高二'甲");
    ChooseInBox(fmSeperatorClass->cbxTo, "高二(1)");
    ClickLine(fmSeperatorClass->lbFromStudent, 0);
    ClickButton(fmSeperatorClass, "sbSingleSelect");
    ClickOk(fmSeperatorClass);
  }});
  EXPECT_EQ(ClassOf("2002"), (std::vector<std::vector<String>>{{"2002", "高二(1)"}}));
}

TEST_F(ClassMoveTest, PromotionArchivesEachStudentsResultsUnchangedAndMovesTheClass) {
  const auto uptoBefore = Rows("SELECT Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal FROM Tb_UptoProcess "
                               "WHERE Fd_StuNo = 2001 ORDER BY Fd_ProcID");
  const auto examBefore = Rows("SELECT Fd_TestPart, Fd_TestDate, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal "
                               "FROM Tb_ExamProcess WHERE Fd_StuNo = 2001 ORDER BY Fd_ProcID");
  ASSERT_EQ(uptoBefore.size(), 2u);
  ASSERT_EQ(examBefore.size(), 2u);
  const TModalResult result = RunModal(ShowUpGrade, {[&] {
    EXPECT_EQ(fmUpGrade->Caption(), "学生升级");
    ChooseInBox(fmUpGrade->cbxFrom, "高二(1)");
    ChooseInBox(fmUpGrade->cbxTo, "高三(1)");
    // The first student has the list's caret: > moves it without a click on its line.
    ClickButton(fmUpGrade, "sbSingleSelect");
    RenderWindowToPng(fmUpGrade->Handle(), "upgrade.png");
    ClickOk(fmUpGrade);
  }});
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(ClassOf("2001"), (std::vector<std::vector<String>>{{"2001", "高三(1)"}}));
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoProcess WHERE Fd_StuNo = 2001"), "0");
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_ExamProcess WHERE Fd_StuNo = 2001"), "0");
  EXPECT_EQ(Rows("SELECT Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal FROM Tb_UptoHistory "
                 "WHERE Fd_StuNo = 2001 AND Fd_Grade = '高二' ORDER BY Fd_ProcID"),
            uptoBefore);
  EXPECT_EQ(Rows("SELECT Fd_TestPart, Fd_TestDate, Fd_TermType, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal "
                 "FROM Tb_ExamHistory WHERE Fd_StuNo = 2001 AND Fd_Grade = '高二' ORDER BY Fd_ProcID"),
            examBefore);
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoProcess WHERE Fd_StuNo = 1001"), "2") << "other students keep theirs";
}

TEST_F(ClassMoveTest, PromotionToTheSameOrAnEarlierGradeChangesNothing) {
  for (const char* target : {"高二'甲", "高一(1)"}) {
    RunModal(ShowUpGrade, {[&] {
      ChooseInBox(fmUpGrade->cbxFrom, "高二(1)");
      ChooseInBox(fmUpGrade->cbxTo, target);
      ClickLine(fmUpGrade->lbFromStudent, 0);
      ClickButton(fmUpGrade, "sbSingleSelect");
      ClickOk(fmUpGrade);
    }});
  }
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{"升级必须是从低年级到高年级升级。", "升级必须是从低年级到高年级升级。"}));
  EXPECT_EQ(Dialogs->Messages[0].Caption, "信息提示");
  EXPECT_EQ(ClassOf("2001"), (std::vector<std::vector<String>>{{"2001", "高二(1)"}}));
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoProcess WHERE Fd_StuNo = 2001"), "2");
}

// The two commands that move students, each with a target class it allows from 高一(1).
struct TMoveCommand {
  const char* Name;
  TModalResult (*Show)();
  TfmMoveStudents* (*Window)();
  const char* Target;
};
const TMoveCommand MoveCommands[] = {
    {"class move", ShowSeperatorClass, []() -> TfmMoveStudents* { return fmSeperatorClass; }, "高一(2)"},
    {"promotion", ShowUpGrade, []() -> TfmMoveStudents* { return fmUpGrade; }, "高二(1)"}};

class MoveCommandTest : public ClassMoveTest {
 protected:
  // Chooses every student of 高一(1) for Command's target; Meanwhile runs before OK, as a colleague
  // working on the same file.
  void MoveWholeFirstClass(const TMoveCommand& Command, const std::function<void()>& Meanwhile) {
    RunModal(Command.Show, {[&] {
      TfmMoveStudents* window = Command.Window();
      ChooseInBox(window->cbxFrom, "高一(1)");
      ChooseInBox(window->cbxTo, Command.Target);
      for (int line = 0; line < window->lbFromStudent->Items()->Count(); ++line) {
        KeyDown(VK_CONTROL);
        ClickLine(window->lbFromStudent, line);
        KeyUp(VK_CONTROL);
      }
      ClickButton(window, "sbMultSelect");
      Meanwhile();
      ClickOk(window);
    }});
  }
  // The students with their classes, and how many current and archived results each number has.
  std::vector<std::vector<String>> Stored() {
    return Rows(
        "SELECT s.Fd_StuNo, s.Fd_Name, s.Fd_Class,"
        " (SELECT count(*) FROM Tb_UptoProcess WHERE Fd_StuNo = s.Fd_StuNo),"
        " (SELECT count(*) FROM Tb_ExamProcess WHERE Fd_StuNo = s.Fd_StuNo),"
        " (SELECT count(*) FROM Tb_UptoHistory WHERE Fd_StuNo = s.Fd_StuNo),"
        " (SELECT count(*) FROM Tb_ExamHistory WHERE Fd_StuNo = s.Fd_StuNo)"
        " FROM Tb_Students s ORDER BY s.Fd_StuNo");
  }
};

// The database refuses to move 1001, the last of the chosen: the whole move is taken back, the
// students before him and his archived results included.
TEST_F(MoveCommandTest, AStudentRefusedLeavesTheWholeMoveUndone) {
  Db.Connection()->Execute(
      "CREATE TRIGGER Tr_Refuse BEFORE UPDATE OF Fd_Class ON Tb_Students WHEN new.Fd_StuNo = 1001 "
      "BEGIN SELECT RAISE(ABORT, '不能调整该学生'); END");
  for (const TMoveCommand& command : MoveCommands) {
    SCOPED_TRACE(command.Name);
    MessageBoxes().Shown.clear();
    const auto before = Stored();
    MoveWholeFirstClass(command, [] {});
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "数据与已有的记录重复或不符合要求，没有保存，请检查后再试。");
    EXPECT_EQ(Stored(), before);
  }
}

// While the dialog is open a colleague exchanges the numbers of 张一 and 王三, corrects 李二's name
// and moves 孙六 to another class: 张一, 李二 and 王三 go, each the student of his line under the
// number he has now; 孙六 is passed over, the teacher is told, and none of his results is archived.
TEST_F(MoveCommandTest, StudentsGoByTheirRowsAndThoseNoLongerInTheClassArePassedOver) {
  for (const TMoveCommand& command : MoveCommands) {
    SCOPED_TRACE(command.Name);
    Db.Connection()->Execute(
        "DELETE FROM Tb_Students WHERE Fd_StuNo = 1004;"
        "UPDATE Tb_Students SET Fd_Class = '高一(1)', Fd_Name = CASE Fd_StuNo WHEN 1001 THEN '张一' WHEN 1002 THEN"
        " '李二' ELSE '王三' END WHERE Fd_StuNo IN (1001, 1002, 1003);"
        "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Class) VALUES (1004, '孙六', '高一(1)')");
    Dialogs->Messages.clear();
    auto expected = Stored();
    MoveWholeFirstClass(command, [&] {
      Db.Connection()->Execute(
          "UPDATE Tb_Students SET Fd_StuNo = -1 WHERE Fd_StuNo = 1001;"
          "UPDATE Tb_Students SET Fd_StuNo = 1001 WHERE Fd_StuNo = 1003;"
          "UPDATE Tb_Students SET Fd_StuNo = 1003 WHERE Fd_StuNo = -1;"
          "UPDATE Tb_Students SET Fd_Name = '李贰' WHERE Fd_StuNo = 1002;"
          "UPDATE Tb_Students SET Fd_Class = '高三(1)' WHERE Fd_StuNo = 1004");
    });
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(MessageTexts(*Dialogs),
              std::vector<String>{"以下学生已不在原班级中（可能已被其他老师调到别的班级或删除），没有处理：\n1004 孙六"});
    const auto moved = Stored();
    ASSERT_EQ(moved.size(), expected.size());
    EXPECT_EQ((std::vector<String>{moved[0][1], moved[0][2], moved[1][1], moved[1][2], moved[2][1], moved[2][2],
                                   moved[3][1], moved[3][2]}),
              (std::vector<String>{"王三", command.Target, "李贰", command.Target, "张一", command.Target, "孙六", "高三(1)"}));
    EXPECT_EQ(moved[3], (std::vector<String>{"1004", "孙六", "高三(1)", expected[3][3], expected[3][4], expected[3][5],
                                            expected[3][6]}));
  }
}

// 孙六, the student added last, is chosen; meanwhile a colleague deletes him and adds another student
// to the same class, to whom SQLite gives 孙六's row: 周八 of his sex, another 孙六 born another day, or
// 赵芳, given his number. The newcomer stays where he is, and 孙六 is told as passed over. A newcomer
// equal to 孙六 in all but his number or his name is he, corrected by the colleague: he goes with
// the others. The program's own move of such a one earlier on the row does not make a later
// newcomer there 孙六.
TEST_F(MoveCommandTest, AStudentWhoseRowAnotherStudentTookIsPassedOver) {
  const std::pair<const char*, bool> newcomers[] = {  // his values; he is 孙六 corrected
      {"(1005, '孙六', '男', NULL)", true},
      {"(1005, '周八', '男', NULL)", false},
      {"(1004, '周八', '男', NULL)", true},
      {"(1005, '孙六', '男', '2009-02-03 00:00:00')", false},
      {"(1004, '赵芳', '女', NULL)", false}};
  for (const auto& [values, he] : newcomers) {
    const String newcomer = values;  // for the lambda below, which cannot take a structured binding
    for (const TMoveCommand& command : MoveCommands) {
      SCOPED_TRACE(testing::Message() << command.Name << " / " << newcomer);
      Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo >= 1004 AND Fd_StuNo < 2000;"
                               "UPDATE Tb_Students SET Fd_Class = '高一(1)' WHERE Fd_StuNo IN (1001, 1002, 1003);"
                               "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES (1004, '孙六', '男', '高一(1)')");
      Dialogs->Messages.clear();
      MoveWholeFirstClass(command, [&] {
        Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo = 1004;"
                                 "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Birthday) VALUES " + String(newcomer) + ";"
                                 "UPDATE Tb_Students SET Fd_Class = '高一(1)' WHERE Fd_Class IS NULL");
      });
      EXPECT_TRUE(Errors().empty());
      EXPECT_EQ(MessageTexts(*Dialogs),
                (he ? std::vector<String>{}
                    : std::vector<String>{"以下学生已不在原班级中（可能已被其他老师调到别的班级或删除），没有处理：\n1004 孙六"}));
      EXPECT_EQ(Rows("SELECT Fd_Class FROM Tb_Students WHERE Fd_StuNo IN (1004, 1005)"),
                (std::vector<std::vector<String>>{{he ? command.Target : "高一(1)"}}));
      EXPECT_EQ(Rows("SELECT DISTINCT Fd_Class FROM Tb_Students WHERE Fd_StuNo IN (1001, 1002, 1003)"),
                (std::vector<std::vector<String>>{{command.Target}}));
    }
  }
}

// A colleague deletes the target class while 张一 is chosen for it: nobody moves and nothing is
// archived; the window stays with 张一 chosen, the target list no longer offers the class, and
// another target chosen there takes him.
TEST_F(MoveCommandTest, ATargetClassAColleagueDeletedMovesNobodyAndAnotherTargetTakesThem) {
  Db.Connection()->Execute("INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('高一', '高一(3)')");
  const char* otherTargets[] = {"高一(3)", "高三(1)"};
  for (size_t i = 0; i < std::size(MoveCommands); ++i) {
    const TMoveCommand& command = MoveCommands[i];
    SCOPED_TRACE(command.Name);
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Class = '高一(1)' WHERE Fd_StuNo = 1001");
    MessageBoxes().Shown.clear();
    const auto before = Stored();
    RunModal(command.Show, {[&] {
      TfmMoveStudents* window = command.Window();
      ChooseInBox(window->cbxFrom, "高一(1)");
      ChooseInBox(window->cbxTo, command.Target);
      ClickLine(window->lbFromStudent, 0);
      ClickButton(window, "sbSingleSelect");
      Db.Connection()->Execute(String("DELETE FROM Tb_Classes WHERE Fd_Class = '") + command.Target + "'");
      ClickButton(window, "btnOk");
      EXPECT_EQ(Errors(), std::vector<String>{String("班级“") + command.Target +
                                              "”已不存在，可能已被其他老师删除或改名。这次没有调动任何学生，请重新选择目标班级。"});
      EXPECT_EQ(Stored(), before);
      EXPECT_TRUE(window->Visible());
      EXPECT_EQ(Lines(window->lbToStudent->Items()), std::vector<String>{"1001 张一"});
      EXPECT_EQ(window->cbxTo->Items()->IndexOf(command.Target), -1);
      EXPECT_EQ(window->cbxTo->ItemIndex(), -1);
      ChooseInBox(window->cbxTo, otherTargets[i]);
      ClickOk(window);
    }});
    EXPECT_EQ(ClassOf("1001"), (std::vector<std::vector<String>>{{"1001", otherTargets[i]}}));
  }
}

// Another program reading the file refuses the promotion's commit: the user reads that the file is
// busy and nothing was changed, without a statement or the engine's own words.
TEST_F(ClassMoveTest, APromotionRefusedByAnotherProgramSaysSoInPlainWords) {
  Module->adcConnect->SetCommandTimeout(1);
  const String archived = Value("SELECT count(*) FROM Tb_UptoHistory");
  TADOConnection* reader = Db.Connection();
  reader->Execute("BEGIN; select count(*) from Tb_Students");  // reads only: its read lock lasts until it ends
  RunModal(ShowUpGrade, {[&] {
    ChooseInBox(fmUpGrade->cbxFrom, "高二(1)");
    ChooseInBox(fmUpGrade->cbxTo, "高三(1)");
    ClickLine(fmUpGrade->lbFromStudent, 0);
    ClickButton(fmUpGrade, "sbSingleSelect");
    ClickOk(fmUpGrade);
  }});
  reader->Execute("ROLLBACK");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "数据库正被另一个程序使用，请稍后再试。\n这次的更改已全部撤销。");
  EXPECT_FALSE(HasLatinLetter(Errors()[0]));
  EXPECT_EQ(ClassOf("2001"), (std::vector<std::vector<String>>{{"2001", "高二(1)"}}));
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_UptoHistory"), archived);
}

}  // namespace
