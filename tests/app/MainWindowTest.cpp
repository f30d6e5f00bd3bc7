// The main window as a user meets it after the log-on: the side bar's four pages with their grids
// and search strip, the drawn texts of the grids, the commands' enabling rules, the menus, toolbar
// and popup menus by mouse and keyboard, the deletions of students and teachers, and the help,
// support and dialog commands.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AppTestKit.h"
#include "app/data/KvConst.h"
#include "app/kits/FormKit.h"
#include "app/windows/About.h"
#include "app/windows/ChgPwd.h"
#include "app/windows/EditStudent.h"
#include "app/windows/NewStudents.h"
#include "app/windows/EditTeacher.h"
#include "app/windows/ProgRelation.h"
#include "app/windows/RptPreview.h"
#include "app/windows/SeperateClass.h"
#include "app/windows/SetClass.h"
#include "app/windows/SetClassOrder.h"
#include "app/windows/SetDatabase.h"
#include "app/windows/SetPrintOption.h"
#include "app/windows/SetTermType.h"
#include "app/windows/SetUptoProg.h"
#include "app/windows/UptoInput.h"
#include "bars/dxBarControl.h"
#include "bars/dxBarItemControl.h"
#include "bars/dxBarItemLinks.h"
#include "bars/dxBarItems.h"
#include "bars/dxBarSubMenu.h"
#include "bars/dxBarToolbar.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/SpeedButton.h"
#include "grid/dxGrClms.h"
#include "rtl/Convert.h"
#include "rtl/ScopeExit.h"
#include "support/FormFixture.h"
#include "windows/Session.h"

namespace {

// Every table that holds rows of a student, with the student's number in Fd_StuNo.
const char* const StudentTables[] = {"Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess", "Tb_ExamHistory",
                                     "Tb_FreeStudent", "Tb_DutyProcess", "Tb_UptoCard",    "Tb_ExamCard"};

class MainWindowTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    AddSchool(Db);
    auto& db = *Db.Connection();
    db.Execute(
        "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday, Fd_FreeSign) VALUES"
        " (20240101, '张三', '男', '高一(1)班', '2024-9', '2008-05-01 00:00:00', 0),"
        " (20240102, '李四', '女', '高一(1)班', '2024-9', '2008-11-20 00:00:00', 1),"
        " (20240103, '王五', '男', '高一(1)班', '2024-9', NULL, 0),"
        " (20240201, '赵六', '男', '高一(2)班', '2024-9', NULL, 0);"
        "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex) VALUES"
        " ('lz', 'pw', '刘老师', 0, '女');"
        "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('li', '高一(1)班');"
        // A time item of the first category with an unset level and a threshold over a minute.
        "UPDATE Tb_UptoStarnd SET Fd_Fen00 = -1, Fd_Fen05 = 62.5"
        " WHERE Fd_ProgID = 'U11' AND Fd_Grade = '高一' AND Fd_Sex = '男';");
    for (const char* table : StudentTables)
      db.Execute(String("INSERT INTO ") + table + " (Fd_StuNo) VALUES (20240101), (20240102)");
  }

  // The message the application's exception handler showed last; empty when none was shown.
  String LastError() {
    const std::vector<String> errors = Errors();
    return errors.empty() ? String() : errors.back();
  }

  int Rows(const String& Sql) {
    TComponentPtr<TADOQuery> query(new TADOQuery(nullptr));
    query->SetConnection(Db.Connection());
    query->SQL()->SetText("select count(*) from " + Sql);
    query->Open();
    return query->Fields()[0]->AsInteger();
  }
  int RowsOfStudent(int StuNo) {
    int rows = 0;
    for (const char* table : StudentTables) rows += Rows(String(table) + " where Fd_StuNo=" + std::to_string(StuNo));
    return rows;
  }

  static TAction* Action(const String& Name) { return static_cast<TAction*>(fmKvMain->FindComponent(Name)); }
  static TdxBarItem* BarItem(const String& Name) { return static_cast<TdxBarItem*>(fmKvMain->FindComponent(Name)); }

  // The side bar's item at Index of the one group, clicked where it shows.
  void ClickPage(int Index) {
    TdxSideBar* bar = fmKvMain->sbInfoList;
    TdxSideBarItem* item = bar->Groups()->Items(0)->Items()->Items(Index);
    for (int y = 0; y < bar->ClientHeight(); y += 2) {
      if (bar->ItemAtPos({bar->ClientWidth() / 2, y}) != item) continue;
      Click(bar, {bar->ClientWidth() / 2, y});
      Pump();
      return;
    }
    FAIL() << "the side bar does not show item " << Index;
  }

  // The texts of a grid's column, row by row as shown (group rows included), read from its node
  // values' display texts.
  static std::vector<String> ColumnTexts(TdxDBGrid* Grid, int Column) {
    std::vector<String> texts;
    for (int i = 0; i < Grid->GetAbsoluteCount(); ++i) texts.push_back(Grid->GetAbsoluteNode(i)->Strings(Column));
    return texts;
  }

  static TdxBarSubMenuControl* OpenMenuOf(const TdxBarItem* Item) {
    return dynamic_cast<TdxBarSubMenuControl*>(static_cast<const TCustomdxBarSubItem*>(Item)->ItemLinks()->BarControl());
  }
  static TPoint CentreOf(const TdxBarItemControl* Control) {
    const TRect r = Control->Parent()->GetItemRect(Control);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  static TdxBarItemControl* ControlOf(const TdxBarItemLinks* Links, const String& ItemName) {
    for (int i = 0; i < Links->Count(); ++i)
      if (Links->Items(i)->Item()->Name() == ItemName) return Links->Items(i)->Control();
    return nullptr;
  }

  // Chooses a command by keyboard: Alt, the accelerator of the menu Path[0], then in each menu
  // Down until the next name of Path is selected, Right to open a sub-menu, Enter on the last.
  // InDialog runs while the window the command opens waits for input.
  void ChooseByKeyboard(const std::vector<String>& Path, std::function<void()> InDialog = {}) {
    const String caption = BarItem(Path[0])->Caption();
    PressKey(VK_MENU);
    Pump();
    PressKey(caption[caption.find('&') + 1]);
    Pump();
    for (size_t i = 1; i < Path.size(); ++i) {
      TdxBarSubMenuControl* menu = OpenMenuOf(BarItem(Path[i - 1]));
      ASSERT_NE(menu, nullptr) << Path[i - 1];
      for (int step = 0; step < 20 && !(menu->SelectedControl() && menu->SelectedControl()->Item()->Name() == Path[i]);
           ++step) {
        PressKey(VK_DOWN);
        Pump();
      }
      ASSERT_EQ(menu->SelectedControl()->Item()->Name(), Path[i]);
      if (i + 1 == Path.size() && InDialog) TestClock().OnWait(std::move(InDialog));
      PressKey(i + 1 < Path.size() ? VK_RIGHT : VK_RETURN);
      Pump();
    }
  }

  // Every command of the main window says in Ran what ran instead of running; with AllEnabled
  // every action is enabled and stays so. The actions are given their handlers as the main window
  // gives them the followed commands, once the items took the handlers of the layout: an item
  // that ran a handler other than its action's would run the command itself.
  static void RecordCommands(std::vector<String>& Ran, bool AllEnabled) {
    for (int i = 0; i < fmKvMain->ComponentCount(); ++i) {
      TComponent* c = fmKvMain->Components(i);
      const String name = c->Name();
      if (auto* action = dynamic_cast<TAction*>(c)) {
        if (AllEnabled) {
          action->OnUpdate = nullptr;
          action->SetEnabled(true);
        }
        action->SetOnExecute([&Ran, name](TObject*) { Ran.push_back(name); });
      } else if (auto* button = dynamic_cast<TdxBarButton*>(c); button && !button->Action()) {
        button->OnClick = [&Ran, name](TObject*) { Ran.push_back(name); };
      }
    }
  }

  // Opens 达标成绩录入 from the menu and types one result, left pending.
  void EnterPendingResult() {
    ChooseByKeyboard({"bsStudents", "bbUptoInput"});
    ASSERT_NE(fmUptoInput, nullptr);
    TStrings* items = fmUptoInput->lbProgType->Items();
    int line = 0;
    while (line < items->Count() && items->Strings(line).rfind("U31  ", 0) != 0) ++line;
    ASSERT_LT(line, items->Count());
    Click(fmUptoInput->lbProgType, {20, line * fmUptoInput->lbProgType->ItemHeight() + 5});
    Pump();
    fmUptoInput->edtNumeric->SetFocus();
    Pump();
    TypeText("2.2");
    PressKey(VK_RETURN);
    Pump();
    ASSERT_EQ(fmUptoInput->Pending().Count(), 1);
  }

  DataFixture Db{DataFixture::Default};
};

TEST_F(MainWindowTest, AfterTheLogOnTheSideBarShowsFourPagesEachLoadedOnce) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TfmKvMain* w = fmKvMain;
    EXPECT_TRUE(w->pnInfo->Visible());
    EXPECT_EQ(w->CurrentPage(), TfmKvMain::pnStudents);
    EXPECT_EQ(w->cbbClass->Items()->Text(), "高一(1)班\r\n高一(2)班\r\n高二(1)班\r\n");
    EXPECT_EQ(w->cbbClass->ItemIndex(), 0);
    EXPECT_EQ(w->pnShowInfo->Caption(), "::信息浏览->当前位置->学生资料");
    EXPECT_EQ(ColumnTexts(w->dgStudents, 1), (std::vector<String>{"张三", "李四", "王五"}));
    dmGym->adqStudents->Next();

    ClickPage(1);
    EXPECT_EQ(w->CurrentPage(), TfmKvMain::pnTeachers);
    EXPECT_EQ(w->nbPages->PageIndex(), 1);
    EXPECT_EQ(w->nbSearch->PageIndex(), 1);
    EXPECT_EQ(w->pnShowInfo->Caption(), "::信息浏览->当前位置->教师资料");
    EXPECT_EQ(ColumnTexts(w->dgTeachers, 0), (std::vector<String>{"admin", "zhang", "li", "lz"}));

    ClickPage(2);
    EXPECT_EQ(w->cbbUptoGrade->Text(), "高一");
    EXPECT_TRUE(w->rbUptoBoy->Checked());
    EXPECT_EQ(dmGym->adqUptoStarnd->RecordCount(), 8);
    EXPECT_EQ(w->dgUptoStarnd->Count(), 5) << "one group row per category";
    EXPECT_EQ(w->dgUptoStarnd->GetAbsoluteCount(), 5 + 8) << "every group open";

    ClickPage(3);
    EXPECT_EQ(w->cbbExamGrade->Text(), "高一");
    EXPECT_EQ(ColumnTexts(w->dgExamStarnd, 0).size(), 6u);

    // Coming back finds the page as it was left: no page loads twice.
    ClickPage(0);
    EXPECT_EQ(dmGym->adqStudents->RecNo(), 2);
    EXPECT_EQ(w->pnShowInfo->Caption(), "::信息浏览->当前位置->学生资料");
    RenderWindowToPng(w->Handle(), "main-students.png");
  });
}

TEST_F(MainWindowTest, TheSearchStripReloadsItsPage) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TfmKvMain* w = fmKvMain;
    int opens = 0;
    dmGym->adqStudents->AfterOpen = [&](TDataSet*) { ++opens; };
    w->cbbClass->SetFocus();
    PressKey(VK_DOWN);
    Pump();
    EXPECT_EQ(ColumnTexts(w->dgStudents, 1), (std::vector<String>{"赵六"}));
    EXPECT_EQ(opens, 1);
    PressKey(VK_DOWN, ssAlt);  // the list drops down on the class shown; Enter keeps it
    Pump();
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(opens, 1) << "the class already shown is not loaded again";

    ClickPage(2);
    Click(w->rbUptoGirl, {4, 8});
    Pump();
    EXPECT_EQ(dmGym->adqUptoStarnd->FieldValue("Fd_Sex").AsString(), "女");
    w->cbbUptoGrade->SetFocus();
    PressKey(VK_DOWN);
    Pump();
    EXPECT_EQ(dmGym->adqUptoStarnd->FieldValue("Fd_Grade").AsString(), "高二");
    EXPECT_EQ(dmGym->adqUptoStarnd->FieldValue("Fd_Sex").AsString(), "女") << "the sex chosen stays";
    EXPECT_FALSE(dmGym->adqExamStarnd->Active()) << "the other standards page waits for its turn";

    // The teacher search finds the first row that begins with everything typed so far.
    ClickPage(1);
    Click(w->edtInputParam, {5, 5});
    TypeText("l");
    Pump();
    EXPECT_EQ(dmGym->adqTeachers->FieldValue("Fd_LogID").AsString(), "li");
    TypeText("z");
    Pump();
    EXPECT_EQ(dmGym->adqTeachers->FieldValue("Fd_LogID").AsString(), "lz");
    TypeText("x");
    Pump();
    EXPECT_EQ(dmGym->adqTeachers->FieldValue("Fd_LogID").AsString(), "lz") << "no match keeps the row";
    Click(w->rbLogName, {4, 8});
    Pump();
    EXPECT_TRUE(w->rbLogName->Checked());
    w->edtInputParam->SetText("张");
    Pump();
    EXPECT_EQ(dmGym->adqTeachers->FieldValue("Fd_LogID").AsString(), "zhang");
  });
}

TEST_F(MainWindowTest, GridsDrawCheckBoxesRightsNamesCategoryNumeralsAndThresholdsInTheirUnits) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TfmKvMain* w = fmKvMain;
    // The free sign is a check box, not a word.
    EXPECT_NE(dynamic_cast<TdxDBGridCheckColumn*>(w->dgStudents->DBColumn(5)), nullptr);
    const TRecordedPaint students = RecordPaint(w->dgStudents);
    EXPECT_TRUE(students.FindText("李四"));
    EXPECT_FALSE(students.FindText("True") || students.FindText("False"));

    ClickPage(1);
    const TRecordedPaint teachers = RecordPaint(w->dgTeachers);
    EXPECT_TRUE(teachers.FindText("教研室主任"));
    EXPECT_TRUE(teachers.FindText("体育老师"));

    ClickPage(2);
    const TRecordedPaint upto = RecordPaint(w->dgUptoStarnd);
    for (const char* numeral : {"一", "二", "三", "四", "五"}) {
      const TMetafileTextRun* group = upto.FindText(numeral);
      ASSERT_TRUE(group) << numeral;
      EXPECT_LT(group->Bounds.Left, 100) << "a group row reads from its left";
    }
    EXPECT_TRUE(upto.FindText("1'2\"50")) << "62.5 seconds";
    EXPECT_FALSE(upto.FindText("-1")) << "an unset level is empty";
    EXPECT_FALSE(upto.FindText("62.5"));
    RenderWindowToPng(w->Handle(), "main-upto.png");

    ClickPage(3);
    const TRecordedPaint exam = RecordPaint(w->dgExamStarnd);
    EXPECT_TRUE(exam.FindText("100米跑"));
    for (const auto& run : exam.Texts) EXPECT_EQ(run.Text.find("00000"), String::npos) << run.Text;
  });
}

// Every grid is turquoise with the selected row light blue, whether the grid has the focus or not.
TEST_F(MainWindowTest, GridsDrawTheirBackgroundAndSelectedRowInTheirColours) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TfmKvMain* w = fmKvMain;
    for (TdxDBGrid* grid : {w->dgStudents, w->dgTeachers, w->dgUptoStarnd, w->dgExamStarnd}) {
      SCOPED_TRACE(grid->Name());
      EXPECT_EQ(grid->Color(), RGB(66, 207, 219));
      EXPECT_EQ(grid->HighlightColor(), RGB(102, 171, 213));
      EXPECT_EQ(grid->HideSelectionColor(), RGB(102, 171, 213));
    }
    ClickPage(1);
    ASSERT_TRUE(dmGym->adqTeachers->Locate("Fd_LogID", "lz"));
    Pump();
    TdxDBGrid* grid = w->dgTeachers;
    const TRect selected = grid->GetNodeCellRect(grid->FocusedNode(), 6);  // the address, empty
    EXPECT_EQ(WindowPixel(grid->Handle(), selected.Right - 4, selected.Top + 3), RGB(102, 171, 213));
    const TRect other = grid->GetNodeCellRect(grid->GetAbsoluteNode(0), 6);
    EXPECT_EQ(WindowPixel(grid->Handle(), other.Right - 4, other.Top + 3), RGB(66, 207, 219));
  });
}

// What a user may do on one page.
struct TPageRule {
  int Page;
  std::vector<const char*> Enabled;
  std::vector<const char*> Disabled;
};

std::vector<const char*> Join(std::initializer_list<std::vector<const char*>> Lists) {
  std::vector<const char*> all;
  for (const auto& list : Lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

const std::vector<const char*> AlwaysThere = {"actPrintFreeStudent", "actPrintClassUptoReport",
                                              "actPrintGradeUptoReport", "actPrintSchoolUptoReport",
                                              "actSetLogPassword", "actSetClassOrder", "actSetProgRelation"};
const std::vector<const char*> ForAdministrators = {"actSetSchoolInfo", "actSetClass", "actMovStuToOtherClass",
                                                    "actMovStutoUpGrade", "actSetTermtype", "actSetPrintOption",
                                                    "actSetDatabase"};
const std::vector<const char*> TeacherCommands = {"actNewTeachers", "actEditTeacher", "actDelTeacher",
                                                  "actSetTeacherTask", "actSetTeacherRights"};
const std::vector<const char*> StudentCommands = {
    "actNewStudent", "actEditStudent", "actDeleteStudent", "actUptoInput", "actExamInput", "actDutyInput",
    "actBasicInput", "actTechInput", "actLessonInput", "actEdituptoAchieve", "actEditExamAchieve",
    "actHistoryUptoSearch", "actHistoryExamSearch", "actDutySearch", "actMultSearch", "actPrintBlanStudent",
    "actPrintStudents", "actPrintNoTestStudent", "actPrintStudentUptoReport", "actPrintStudentExamReport"};

class EnablingTest : public MainWindowTest {
 protected:
  void CheckPages(const char* LogID, const char* Password, const std::vector<TPageRule>& Rules) {
    RunLoggedOn(Db.Path(), LogID, Password, [&] {
      for (const TPageRule& rule : Rules) {
        SCOPED_TRACE(testing::Message() << "page " << rule.Page);
        ClickPage(rule.Page);
        for (const char* name : rule.Enabled) EXPECT_TRUE(Action(name)->Enabled()) << name;
        for (const char* name : rule.Disabled) EXPECT_FALSE(Action(name)->Enabled()) << name;
      }
    });
  }
};

TEST_F(EnablingTest, TheAdministratorsCommandsFollowThePageAndItsData) {
  CheckPages("admin", "quorin",
             {{0, Join({AlwaysThere, ForAdministrators, StudentCommands}),
               Join({TeacherCommands, {"actPrintTeacher", "actEditUptoParams", "actEditExamParams"}})},
              {1, Join({AlwaysThere, ForAdministrators, TeacherCommands, {"actPrintTeacher"}}),
               Join({StudentCommands, {"actEditUptoParams", "actSetExamProg"}})},
              {2, {"actEditUptoParams", "actSetUptoProg"}, {"actEditExamParams", "actSetExamProg", "actNewTeachers"}},
              {3, {"actEditExamParams", "actSetExamProg"}, {"actEditUptoParams", "actSetUptoProg", "actNewStudent"}}});
}

TEST_F(EnablingTest, ATeacherNeverGetsTheTeacherOrAdministratorCommands) {
  Db.Connection()->Execute("DELETE FROM Tb_TeacherTask WHERE Fd_LogID = 'zhang' AND Fd_Classes = '高二(1)班'");
  CheckPages("zhang", "Abc1",
             {{0, Join({AlwaysThere, StudentCommands}), Join({ForAdministrators, TeacherCommands})},
              {1, Join({AlwaysThere, {"actPrintTeacher"}}), Join({ForAdministrators, TeacherCommands, StudentCommands})},
              {2, Join({AlwaysThere, {"actEditUptoParams"}}), Join({ForAdministrators, TeacherCommands})}});
}

TEST_F(MainWindowTest, ATeacherWithoutClassesGetsAnEmptyStudentsPage) {
  Db.Connection()->Execute("DELETE FROM Tb_TeacherTask WHERE Fd_LogID = 'li'");
  RunLoggedOn(Db.Path(), "li", "pw", [&] {
    EXPECT_TRUE(fmKvMain->pnInfo->Visible());
    EXPECT_EQ(fmKvMain->cbbClass->Items()->Count(), 0);
    EXPECT_FALSE(dmGym->adqStudents->Active());
    for (const String& text : ColumnTexts(fmKvMain->dgStudents, 1)) EXPECT_EQ(text, "");
    EXPECT_FALSE(Action("actNewStudent")->Enabled());
    EXPECT_FALSE(Action("actEditStudent")->Enabled());
    EXPECT_TRUE(Action("actSetLogPassword")->Enabled());
  });
}

TEST_F(MainWindowTest, ACancelledLogOnLeavesOnlyTheCommandsThatAreAlwaysThere) {
  SetDatabaseFile(Db.Path());
  StartApplication();
  TestClock().OnWait([this] { PressKey(VK_ESCAPE); });
  TestClock().OnWait([this] {
    Pump();
    EXPECT_FALSE(fmKvMain->pnInfo->Visible());
    EXPECT_EQ(fmKvMain->CurrentPage(), -1);
    EXPECT_TRUE(Action("actPrintClassUptoReport")->Enabled());
    for (const char* name : {"actNewStudent", "actSetDatabase", "actNewTeachers", "actPrintStudents"})
      EXPECT_FALSE(Action(name)->Enabled()) << name;
    fmKvMain->Close();
  });
  Application->Run();
}

// The links of a menu, a bar or a popup as text: captions in order, "|" where a group begins,
// sub-menus in brackets.
String LinksText(const TdxBarItemLinks* Links) {
  String text;
  for (int i = 0; i < Links->Count(); ++i) {
    const TdxBarItemLink* link = Links->Items(i);
    if (i > 0) text += link->BeginGroup() ? " | " : ", ";
    text += link->Item()->Caption();
    if (auto* sub = dynamic_cast<const TdxBarSubItem*>(link->Item())) text += " (" + LinksText(sub->ItemLinks()) + ")";
  }
  return text;
}

TEST_F(MainWindowTest, MenusToolbarAndPopupsHoldTheCommandsInTheirGroups) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TdxBarManager* bars = fmKvMain->bmMenus;
    TdxBar* menus = bars->FindBarByCaption("Menus");
    TdxBar* toolbar = bars->FindBarByCaption("Toolbars");
    ASSERT_TRUE(menus && toolbar);
    EXPECT_TRUE(menus->IsMainMenu());
    EXPECT_TRUE(menus->WholeRow() && toolbar->WholeRow());
    EXPECT_FALSE(menus->AllowCustomizing() || toolbar->AllowCustomizing());
    EXPECT_EQ(LinksText(menus->ItemLinks()),
              "学生管理(&S) (添加学生资料, 学生资料维护, 学生资料删除, 达标成绩录入, 考核成绩录入 (课堂表现和出勤成绩, "
              "基础知识成绩录入, 运动素质和体能, 运动技能得分), 出勤情况录入 | 考试成绩维护 (达标成绩维护, "
              "考核成绩维护) | 历史成绩查询 (达标历史成绩查询, 历史考核成绩查询), 复合查询, 出勤情况查询), "
              "教师管理(&T) (添加教师资料, 教师资料修改, 删除教师资料 | 教师任课设置, 教师职务分配), "
              "标准维护(&R) (考核标准维护 (考核项目标准参数维护, 考核项目类型维护), 达标标准维护 "
              "(达标项目标准参数维护, 达标项目类型维护), 项目关系设置), "
              "报表打印(&P) (打印学生空白报表 | 学生达标体育成绩打印, 学生考核成绩单打印, 班级达标成绩统计报表, "
              "年级达标成绩统计报表, 达标成绩上报统计报表, 未测学生名单报表打印, 免体学生报表打印 | 学生资料打印, "
              "教师资料报表打印), "
              "系统设置(&O) (密码设置 | 学校信息设置, 学校班级设置, 班级排列顺序设置, 学生分班处理, 学生升级办理, "
              "学期信息设置, 达标项目打印选项设置 | 数据库设置 (数据库路径配置, 数据导入, 数据导出)), "
              "帮助(&H) (使用帮助 | 技术支持, 最新消息, 联系我们 | 系统信息)");
    EXPECT_EQ(LinksText(toolbar->ItemLinks()),
              "添加学生资料, 学生资料维护, 达标成绩录入 | 添加教师资料, 教师资料修改, 教师职务分配 | "
              "考核项目标准参数维护, 达标项目标准参数维护 | 打印学生空白报表, 学生达标体育成绩打印, "
              "班级达标成绩统计报表, 达标成绩上报统计报表, 免体学生报表打印 | 学校班级设置, 达标项目打印选项设置, "
              "数据库路径配置 | 使用帮助");
    EXPECT_EQ(LinksText(fmKvMain->popStudent->ItemLinks()),
              "添加学生资料, 学生资料维护, 学生资料删除, 达标成绩录入, 出勤情况录入 | 学生达标体育成绩打印, "
              "打印学生空白报表, 学生资料打印");
    EXPECT_EQ(LinksText(fmKvMain->popTeacher->ItemLinks()),
              "添加教师资料, 教师资料修改, 删除教师资料 | 教师任课设置, 教师职务分配 | 教师资料报表打印");
    // Every toolbar button has a picture and says what it does.
    for (int i = 0; i < toolbar->ItemLinks()->Count(); ++i) {
      const TdxBarItem* item = toolbar->ItemLinks()->Items(i)->Item();
      EXPECT_GE(item->ImageIndex(), 0) << item->Caption();
      EXPECT_EQ(item->Hint(), item->Caption());
    }
  });
}

// Collects the path of every command of a menu, depth first.
void CommandPaths(const TdxBarItemLinks* Links, std::vector<String> Path, std::vector<std::vector<String>>& Paths) {
  for (int i = 0; i < Links->Count(); ++i) {
    const TdxBarItem* item = Links->Items(i)->Item();
    std::vector<String> path = Path;
    path.push_back(item->Name());
    if (auto* sub = dynamic_cast<const TdxBarSubItem*>(item)) CommandPaths(sub->ItemLinks(), path, Paths);
    else Paths.push_back(path);
  }
}

TEST_F(MainWindowTest, EveryMenuCommandIsReachedByTheKeyboard) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    std::vector<String> ran;
    RecordCommands(ran, true);
    std::vector<std::vector<String>> paths;
    TdxBar* menus = fmKvMain->bmMenus->FindBarByCaption("Menus");
    CommandPaths(menus->ItemLinks(), {}, paths);
    ASSERT_EQ(paths.size(), 51u);
    for (const auto& path : paths) {
      SCOPED_TRACE(path.back());
      const size_t before = ran.size();
      ChooseByKeyboard(path);
      ASSERT_EQ(ran.size(), before + 1);
      const TdxBarButton* button = static_cast<TdxBarButton*>(BarItem(path.back()));
      EXPECT_EQ(ran.back(), button->Action() ? button->Action()->Name() : path.back());
    }
  });
}

TEST_F(MainWindowTest, MenusAndTheToolbarAnswerTheMouse) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TdxBar* menus = fmKvMain->bmMenus->FindBarByCaption("Menus");
    TdxBar* toolbar = fmKvMain->bmMenus->FindBarByCaption("Toolbars");
    std::vector<String> ran;
    RecordCommands(ran, false);

    // 学生管理, then the sub-menu 考核成绩录入, then 运动技能得分.
    Click(menus->Control(), CentreOf(ControlOf(menus->ItemLinks(), "bsStudents")));
    Pump();
    TdxBarSubMenuControl* students = OpenMenuOf(BarItem("bsStudents"));
    ASSERT_NE(students, nullptr);
    Click(students, CentreOf(ControlOf(students->ItemLinks(), "bsExamInput")));
    Pump();
    TdxBarSubMenuControl* exam = OpenMenuOf(BarItem("bsExamInput"));
    ASSERT_NE(exam, nullptr);
    TdxBarItemControl* tech = ControlOf(exam->ItemLinks(), "bbTechInput");
    MouseMove(exam, CentreOf(tech));
    Click(exam, CentreOf(tech));
    Pump();
    EXPECT_EQ(ran, std::vector<String>{"actTechInput"});
    EXPECT_EQ(OpenMenuOf(BarItem("bsStudents")), nullptr);

    // A disabled toolbar button does nothing; on the teachers page it runs its command.
    TdxBarItemControl* newTeacher = ControlOf(toolbar->ItemLinks(), "bbNewTeachers");
    Click(toolbar->Control(), CentreOf(newTeacher));
    Pump();
    EXPECT_EQ(ran.size(), 1u);
    ClickPage(1);
    Click(toolbar->Control(), CentreOf(newTeacher));
    Pump();
    EXPECT_EQ(ran.back(), "actNewTeachers");
    RenderWindowToPng(fmKvMain->Handle(), "main-teachers.png");
  });
}

TEST_F(MainWindowTest, DeletingAStudentAsksFirstAndRemovesEveryRowOfTheStudentAtOnce) {
  TScriptedDialogsScope dialogs;
  // The attendance rows are deleted last but one table before the row itself: a refusal there
  // must leave everything deleted before it in place.
  Db.Connection()->Execute(
      "CREATE TRIGGER Tr_KeepDuty BEFORE DELETE ON Tb_DutyProcess WHEN old.Fd_StuNo = 20240102"
      " BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    const auto chooseDelete = [&] { ChooseByKeyboard({"bsStudents", "bbDeleteStudent"}); };
    dmGym->adqStudents->Next();  // 李四

    dialogs->MessageAnswers.push_back(mrNo);
    chooseDelete();
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Msg, "确定要删除该学生记录吗？");
    EXPECT_EQ(dialogs->Messages[0].Caption, "信息提示");
    EXPECT_EQ(Rows("Tb_Students"), 4);

    dialogs->MessageAnswers.push_back(mrYes);
    chooseDelete();
    ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
    EXPECT_EQ(FirstLine(MessageBoxes().Shown[0].Text), "删除学生记录出错。");
    EXPECT_EQ(MessageBoxes().Shown[0].Text, "删除学生记录出错。\n" "数据与已有的记录重复或不符合要求，没有保存，请检查后再试。") << "the reason follows";
    EXPECT_EQ(Rows("Tb_Students"), 4);
    EXPECT_EQ(RowsOfStudent(20240102), 8) << "nothing of the failed deletion stays done";
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"张三", "李四", "王五"}));

    Db.Connection()->Execute("DROP TRIGGER Tr_KeepDuty");
    dialogs->MessageAnswers.push_back(mrYes);
    chooseDelete();
    EXPECT_EQ(Rows("Tb_Students where Fd_StuNo = 20240102"), 0);
    EXPECT_EQ(RowsOfStudent(20240102), 0);
    EXPECT_EQ(RowsOfStudent(20240101), 8);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"张三", "王五"}));

    // An empty class has nothing to delete: the command says so.
    fmKvMain->ShowStudents("高二(1)班");
    Pump();
    Action("actDeleteStudent")->OnUpdate = nullptr;
    Action("actDeleteStudent")->SetEnabled(true);
    chooseDelete();
    EXPECT_EQ(dialogs->Messages.back().Msg, "没有可删除的学生记录。");
  });
}

// Another program reading the file refuses the deletion's commit. The student stays in the file
// and, exactly as before, in the list, as the current student and in the entry window that follows
// it; once the reader is gone the same command deletes that student, not the next one.
TEST_F(MainWindowTest, ADeletionWhoseCommitIsRefusedChangesNoViewAndTheRetryDeletesTheSameStudent) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ChooseByKeyboard({"bsStudents", "bbUptoInput"});
    ASSERT_NE(fmUptoInput, nullptr);
    fmKvMain->SetFocus();
    Pump();
    dmGym->adqStudents->Next();  // 李四
    dmGym->adcConnect->SetCommandTimeout(1);
    TADOConnection* reader = Db.Connection();
    reader->Execute("BEGIN; select count(*) from Tb_Students");  // reads only: its read lock lasts until it ends
    const auto deleteStudent = [&] {
      dialogs->MessageAnswers.push_back(mrYes);
      ChooseByKeyboard({"bsStudents", "bbDeleteStudent"});
    };

    deleteStudent();
    ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
    const String message = MessageBoxes().Shown[0].Text;
    EXPECT_EQ(FirstLine(message), "删除学生记录出错。");
    EXPECT_NE(message.find("\n数据库正被另一个程序使用，请稍后再试。\n"), String::npos) << message;
    EXPECT_FALSE(HasLatinLetter(message)) << "no statement, no words of the engine: " << message;
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"张三", "李四", "王五"}));
    EXPECT_EQ(dmGym->adqStudents->FieldByName("Fd_StuNo")->AsInteger(), 20240102);
    EXPECT_EQ(fmUptoInput->edtStuNo->Text(), "20240102");
    reader->Execute("ROLLBACK");
    EXPECT_EQ(Rows("Tb_Students"), 4);
    EXPECT_EQ(RowsOfStudent(20240102), 8);

    deleteStudent();
    EXPECT_EQ(MessageBoxes().Shown.size(), 1u);
    EXPECT_EQ(Rows("Tb_Students where Fd_StuNo = 20240102"), 0);
    EXPECT_EQ(RowsOfStudent(20240102), 0);
    EXPECT_EQ(Rows("Tb_Students"), 3);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"张三", "王五"}));
    EXPECT_EQ(dmGym->adqStudents->FieldByName("Fd_StuNo")->AsInteger(), 20240103) << "the next takes its place";
    EXPECT_EQ(fmUptoInput->edtStuNo->Text(), "20240103");

    // The last student's place goes to the one before; the only one's to none.
    deleteStudent();
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), std::vector<String>{"张三"});
    EXPECT_EQ(fmUptoInput->edtStuNo->Text(), "20240101");
    deleteStudent();
    EXPECT_TRUE(dmGym->adqStudents->IsEmpty());
    EXPECT_EQ(Rows("Tb_Students"), 1);
    EXPECT_EQ(MessageBoxes().Shown.size(), 1u);
    fmUptoInput->Close();
  });
}

TEST_F(MainWindowTest, DeletingATeacherAsksWithTheNameAndTakesTheirClassesAlong) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ClickPage(1);
    dmGym->adqTeachers->Locate("Fd_LogID", "zhang");
    dialogs->MessageAnswers.push_back(mrCancel);
    ChooseByKeyboard({"bsTeachers", "bbDelTeacher"});
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Msg, "确信要删除 [张老师] 该笔资料吗？");
    EXPECT_EQ(Rows("Tb_Teachers where Fd_LogID = 'zhang'"), 1);

    ChooseByKeyboard({"bsTeachers", "bbDelTeacher"});
    EXPECT_EQ(Rows("Tb_Teachers where Fd_LogID = 'zhang'"), 0);
    EXPECT_EQ(Rows("Tb_TeacherTask where Fd_LogID = 'zhang'"), 0);
    EXPECT_EQ(Rows("Tb_TeacherTask where Fd_LogID = 'li'"), 1);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgTeachers, 0), (std::vector<String>{"admin", "li", "lz"}));
  });
}

TEST_F(MainWindowTest, ATeacherDeletionWhoseCommitIsRefusedChangesNoViewAndTheRetryDeletesTheSameTeacher) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ClickPage(1);
    dmGym->adqTeachers->Locate("Fd_LogID", "zhang");
    const std::vector<String> listed = ColumnTexts(fmKvMain->dgTeachers, 0);
    dmGym->adcConnect->SetCommandTimeout(1);
    Db.Connection()->BeginTrans();
    Db.Connection()->Execute("select count(*) from Tb_Teachers");
    const auto deleteTeacher = [&] {
      dialogs->MessageAnswers.push_back(mrOk);
      ChooseByKeyboard({"bsTeachers", "bbDelTeacher"});
    };

    deleteTeacher();
    ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
    EXPECT_NE(MessageBoxes().Shown[0].Text.find("数据库正被另一个程序使用"), String::npos) << MessageBoxes().Shown[0].Text;
    EXPECT_EQ(ColumnTexts(fmKvMain->dgTeachers, 0), listed);
    EXPECT_EQ(dmGym->adqTeachers->FieldByName("Fd_LogID")->AsString(), "zhang");
    Db.Connection()->RollbackTrans();
    EXPECT_EQ(Rows("Tb_TeacherTask where Fd_LogID = 'zhang'"), 2);

    deleteTeacher();
    EXPECT_EQ(Rows("Tb_Teachers where Fd_LogID = 'zhang'"), 0);
    EXPECT_EQ(Rows("Tb_Teachers"), 3);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgTeachers, 0), (std::vector<String>{"admin", "li", "lz"}));
  });
}

// While the lists show them, a colleague on the same file deletes 李四's row, then exchanges the
// numbers of 张三 and 王五 and the log-in names of 张老师 and 李老师, with every row that bears them.
// Deleting 李四 as the list still shows him deletes nothing, and says so; deleting 张三 or 张老师
// deletes that one, under the key he has now, and never whoever has the key the list showed.
TEST_F(MainWindowTest, ADeletionFindsItsRowWhateverKeyAColleagueGaveIt) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TADOConnection* colleague = Db.Connection();
    const auto deleteStudent = [&] {
      dialogs->MessageAnswers.push_back(mrYes);
      ChooseByKeyboard({"bsStudents", "bbDeleteStudent"});
    };

    dmGym->adqStudents->Next();  // 李四
    colleague->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo = 20240102");
    deleteStudent();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "删除学生记录出错。\n“李四”（学生编号 20240102）在列表读出之后已被删除，或已被修改得无法确认是同一个人，"
                           "没有删除任何记录；列表已按数据库重新读取。");
    EXPECT_EQ(RowsOfStudent(20240102), 8) << "the rows under the number are not the listed student's to delete";
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"张三", "王五"}));

    dmGym->adqStudents->First();  // 张三, 20240101 as listed
    ASSERT_EQ(RowsOfStudent(20240101), 8);
    for (const char* table : {"Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess", "Tb_ExamHistory", "Tb_FreeStudent",
                              "Tb_DutyProcess", "Tb_UptoCard", "Tb_ExamCard", "Tb_Students"}) {
      const String renumber = String("UPDATE ") + table + " SET Fd_StuNo = ";
      colleague->Execute(renumber + "-1 WHERE Fd_StuNo = 20240101;" + renumber + "20240101 WHERE Fd_StuNo = 20240103;" +
                         renumber + "20240103 WHERE Fd_StuNo = -1");
    }
    dialogs->Messages.clear();
    deleteStudent();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(MessageTexts(*dialogs).back(), "列表中的“张三”（学生编号 20240101）已被其他老师改为“张三”（学生编号 20240103），"
                                             "已按现在的学生编号删除。");
    EXPECT_EQ(Rows("Tb_Students where Fd_Name = '张三'"), 0);
    EXPECT_EQ(RowsOfStudent(20240103), 0) << "张三's rows, under his number now, go with him";
    EXPECT_EQ(Rows("Tb_Students where Fd_StuNo = 20240101 and Fd_Name = '王五'"), 1);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 1), (std::vector<String>{"王五"}));

    ClickPage(1);
    ASSERT_TRUE(dmGym->adqTeachers->Locate("Fd_LogID", "zhang"));
    for (const char* table : {"Tb_Teachers", "Tb_TeacherTask"}) {
      const String rename = String("UPDATE ") + table + " SET Fd_LogID = ";
      colleague->Execute(rename + "'-' WHERE Fd_LogID = 'zhang';" + rename + "'zhang' WHERE Fd_LogID = 'li';" + rename +
                         "'li' WHERE Fd_LogID = '-'");
    }
    dialogs->MessageAnswers.push_back(mrOk);
    ChooseByKeyboard({"bsTeachers", "bbDelTeacher"});
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Rows("Tb_Teachers where Fd_Name = '张老师'"), 0);
    EXPECT_EQ(Rows("Tb_Teachers where Fd_LogID = 'zhang'"), 1) << "李老师's now";
    EXPECT_EQ(Rows("Tb_TeacherTask where Fd_LogID = 'zhang'"), 1);
    EXPECT_EQ(Rows("Tb_TeacherTask where Fd_LogID = 'li'"), 0);
  });
}

// A list of people and the person it shows last, whom a colleague deletes: the tables of a person
// and of his rows, how a person is added, and the command that deletes the one the list shows.
struct TListedPerson {
  int Page;
  TADOQuery* TdmGym::*List;
  const char* Table;
  const char* RowsTable;  // where a person has rows, under his key
  const char* KeyField;
  Variant Key;            // the listed person's
  const char* Keys;       // his and the newcomers', as SQL
  const char* Add;        // the statement that adds a person, but for his values
  const char* Listed;     // his values
  const char* AddRow;     // adds a row of the person added last to RowsTable
  std::vector<String> Command;
  String Question;        // asked before the deletion
  TModalResult Yes;       // the answer that confirms it
  String Refused;         // the error of a deletion that finds another person on his row
};

const TListedPerson ListedStudent{
    0, &TdmGym::adqStudents, "Tb_Students", "Tb_UptoProcess", "Fd_StuNo", Variant(20240104), "(20240104, 20240202)",
    "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES ", "(20240104, '孙七', '男', '高一(1)班')",
    "INSERT INTO Tb_UptoProcess (Fd_StuNo) SELECT Fd_StuNo FROM Tb_Students WHERE rowid = (SELECT max(rowid) FROM Tb_Students)",
    {"bsStudents", "bbDeleteStudent"}, "确定要删除该学生记录吗？", mrYes,
    "删除学生记录出错。\n“孙七”（学生编号 20240104）在列表读出之后已被删除，或已被修改得无法确认是同一个人，"
    "没有删除任何记录；列表已按数据库重新读取。"};
const TListedPerson ListedTeacher{
    1, &TdmGym::adqTeachers, "Tb_Teachers", "Tb_TeacherTask", "Fd_LogID", Variant("lz"), "('lz', 'wang')",
    "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex) VALUES ", "('lz', 'pw', '刘老师', 0, '女')",
    "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) SELECT Fd_LogID, '高一(2)班' FROM Tb_Teachers"
    " WHERE rowid = (SELECT max(rowid) FROM Tb_Teachers)",
    {"bsTeachers", "bbDelTeacher"}, "确信要删除 [刘老师] 该笔资料吗？", mrOk,
    "“刘老师”（登录号 lz）在列表读出之后已被删除，或已被修改得无法确认是同一个人，没有删除任何记录；列表已按数据库重新读取。"};

// While the lists show them, a colleague deletes 孙七 and 刘老师, the student and the teacher added
// last, and adds another person, to whom SQLite gives the deleted one's row, with a row of his own:
// one of another name, of the same class and sex or not; a namesake of another class or sex; one
// given the deleted one's number or log-in name, of another name and sex. Deleting 孙七 or 刘老师 as
// the lists still show them deletes nobody, and says so. A newcomer equal to him in all but his key
// or his name is he, corrected by the colleague: he is deleted with his row, and the teacher told
// of a key that changed.
TEST_F(MainWindowTest, ADeletionOfARowAnotherPersonTookDeletesNobody) {
  struct Case {
    const TListedPerson& Person;
    const char* Newcomer;  // his values
    bool Listed;           // he is the person listed, corrected in his key or his name alone
    std::vector<String> Told;
  };
  const Case cases[] = {
      {ListedStudent, "(20240202, '周八', '男', '高一(2)班')", false, {}},
      {ListedStudent, "(20240202, '周八', '男', '高一(1)班')", false, {}},
      {ListedStudent, "(20240202, '孙七', '男', '高一(2)班')", false, {}},
      {ListedStudent, "(20240104, '赵芳', '女', '高一(1)班')", false, {}},
      {ListedStudent, "(20240104, '周八', '男', '高一(1)班')", true, {}},
      {ListedStudent, "(20240202, '孙七', '男', '高一(1)班')", true,
       {"列表中的“孙七”（学生编号 20240104）已被其他老师改为“孙七”（学生编号 20240202），已按现在的学生编号删除。"}},
      {ListedTeacher, "('wang', NULL, '王老师', NULL, '男')", false, {}},
      {ListedTeacher, "('wang', 'pw', '王老师', 0, '女')", false, {}},
      {ListedTeacher, "('wang', NULL, '刘老师', NULL, '男')", false, {}},
      {ListedTeacher, "('lz', NULL, '林老师', NULL, '男')", false, {}},
      {ListedTeacher, "('lz', 'pw', '林老师', 0, '女')", true, {}},
      {ListedTeacher, "('wang', 'pw', '刘老师', 0, '女')", true,
       {"列表中的“刘老师”（登录号 lz）已被其他老师改为“刘老师”（登录号 wang），已按现在的登录号删除。"}},
  };
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Newcomer);
      const TListedPerson& person = c.Person;
      const String ofKeys = String(" WHERE ") + person.KeyField + " IN " + person.Keys;
      const String table = person.Table;
      const String rowsTable = person.RowsTable;
      Db.Connection()->Execute("DELETE FROM " + table + ofKeys + "; DELETE FROM " + rowsTable + ofKeys + ";" + person.Add +
                               person.Listed);
      ClickPage(person.Page);
      TADOQuery* list = dmGym->*person.List;
      list->Refresh();
      ASSERT_TRUE(list->Locate(person.KeyField, person.Key));
      Db.Connection()->Execute("DELETE FROM " + table + " WHERE rowid = (SELECT max(rowid) FROM " + table + ");" + person.Add +
                               c.Newcomer + ";" + person.AddRow);
      dialogs->Messages.clear();
      dialogs->MessageAnswers.push_back(person.Yes);
      const size_t errors = Errors().size();
      ChooseByKeyboard(person.Command);
      if (c.Listed) {
        EXPECT_EQ(Errors().size(), errors);
      } else {
        ASSERT_EQ(Errors().size(), errors + 1);
        EXPECT_EQ(Errors().back(), person.Refused);
      }
      std::vector<String> messages{person.Question};
      messages.insert(messages.end(), c.Told.begin(), c.Told.end());
      EXPECT_EQ(MessageTexts(*dialogs), messages);
      EXPECT_EQ(Rows(table + ofKeys) + Rows(rowsTable + ofKeys), c.Listed ? 0 : 2);
    }
  });
}

// 孙七 (20240104), the student added last and exempt, is open in 学生资料维护 when a colleague changes
// him, and what the teacher types for him, an entry date or the remark of his exemption, is refused.
// The refusal names him as the window showed him, says that nothing was stored and the typing is
// still in the window, and advises only what leads back to him: opening the window again, where the
// list read again still holds him (the same box changed, or another program rebuilt the table,
// renumbering its rows, on the way); choosing his new class first, where the colleague also moved him;
// nothing, where he is in no list (deleted, deleted with a newcomer on his row, renamed and moved at
// once, which no rule confirms as him), since the window opened again shows another student.
// Followed, the advice stores what was typed on him, and only there.
class StudentRefusalTest : public MainWindowTest {
 protected:
  struct Case {
    const char* What;
    String Colleague;  // sets what the teacher types to "2024-10" where it changes that
    const char* Box;   // where the teacher types
    String Refusal;
    std::vector<String> ListAfter;  // 高一(1)班 once the window closed
    const char* ClassToChoose;      // where the advice sends the teacher first; nullptr: nowhere
    bool Reached;                   // the window opened as advised shows 孙七
  };

  // Clicks the row of the student named Name in the students grid.
  void ClickStudent(const String& Name) {
    TdxDBGrid* grid = fmKvMain->dgStudents;
    const std::vector<String> names = ColumnTexts(grid, 1);
    const auto at = std::find(names.begin(), names.end(), Name);
    ASSERT_NE(at, names.end()) << Name;
    const TRect cell = grid->GetNodeCellRect(grid->GetAbsoluteNode(int(at - names.begin())), 1);
    Click(grid, {cell.Left + 5, cell.Top + 5});
    Pump();
    ASSERT_EQ(dmGym->adqStudents->FieldByName("Fd_Name")->AsString(), Name);
  }

  // 孙七 as the colleague added him: the newest row of Tb_Students, in 高一(1)班, exempt.
  void AddSunQi() {
    Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo IN (20240104, 20240105);"
                             "DELETE FROM Tb_FreeStudent WHERE Fd_StuNo IN (20240104, 20240105);"
                             "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday,"
                             " Fd_FreeSign) VALUES (20240104, '孙七', '男', '高一(1)班', '2024-9', '2008-03-01 00:00:00', 1);"
                             "INSERT INTO Tb_FreeStudent (Fd_StuNo, Fd_FreeReason, Fd_FreeDate, Fd_Remark)"
                             " VALUES (20240104, '哮喘', '2024学年', '医院证明')");
  }

  // The rows whose entry date or exemption remark holds Text (typed: "2026-…"); Where narrows them.
  int Typed(const String& Text = "2026-%", const String& Where = "") {
    return Rows("Tb_Students where Fd_InSchool like '" + Text + "'" + Where) +
           Rows("Tb_FreeStudent where Fd_Remark like '" + Text + "'" + Where);
  }

  // The case from the students page of 高一(1)班 with 孙七 chosen: the refusal, the list read again,
  // the advice followed, and the file after each step.
  void RefuseAndFollow(const Case& c, TScriptedDialogs& Dialogs) {
    SCOPED_TRACE(c.What);
    ClickStudent("孙七");
    ChooseByKeyboard({"bsStudents", "bbEditStudent"}, [&] {
      TCustomEdit* box = Child<TCustomEdit>(fmEditStudent, c.Box);
      Db.Connection()->Execute(c.Colleague);
      Retype(box, "2026-1");
      Click(fmEditStudent->btnOk, {5, 5});
      Pump();
      EXPECT_EQ(LastError(), c.Refusal);
      EXPECT_EQ(Typed(), 0);
      EXPECT_EQ(box->Text(), "2026-1") << "the typing stays";
      Dialogs.MessageAnswers = {mrNo};
      SendMessage(fmEditStudent->Handle(), WM_SYSCOMMAND, SC_CLOSE);
    });
    Pump();
    EXPECT_EQ(fmEditStudent, nullptr);
    EXPECT_EQ(ColumnTexts(fmKvMain->dgStudents, 0), c.ListAfter);
    if (c.ClassToChoose) ChooseInBox(fmKvMain->cbbClass, c.ClassToChoose);
    if (c.Reached) ClickStudent("孙七");
    ChooseByKeyboard({"bsStudents", "bbEditStudent"}, [&] {
      TCustomEdit* box = Child<TCustomEdit>(fmEditStudent, c.Box);
      EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit1")->Text() == "20240104", c.Reached);
      if (c.Reached) {
        EXPECT_EQ(box->Text(), "2024-10") << "as the colleague stored it";
        Retype(box, "2026-2");
        Click(fmEditStudent->btnOk, {5, 5});
        Pump();
      }
      fmEditStudent->Close();
    });
    Pump();
    EXPECT_EQ(Typed(), c.Reached ? 1 : 0);
    EXPECT_EQ(Typed("2026-2", " and Fd_StuNo = 20240104"), c.Reached ? 1 : 0);
  }

  const String SunQi = "学生“孙七”（学生编号 20240104）";
  const String Gone = SunQi + "在您打开窗口后已被其他老师删除，或已被修改得无法确认是同一个人，已不在列表中；"
                              "您的更改没有保存，输入的内容仍在窗口中。";
  const String Unconfirmed = SunQi + "在您打开窗口后已被其他老师修改，无法确认仍是同一个人；您的更改没有保存，输入的内容仍在窗口中；"
                                     "请关闭窗口，在列表中核对并选中该生后，再打开本窗口修改。";
  const String MovedAndChanged = SunQi + "在您打开窗口后已被其他老师调到班级“高一(2)班”，您修改的内容也已被其他老师修改；"
                                         "您的更改没有保存，输入的内容仍在窗口中；";
};

TEST_F(StudentRefusalTest, ARefusalOfTheStudentWindowAdvisesOnlyWhatLeadsBackToTheStudent) {
  const std::vector<String> others = {"20240101", "20240102", "20240103"};
  const std::vector<String> all = {"20240101", "20240102", "20240103", "20240104"};
  const String chooseClass = MovedAndChanged + "请关闭窗口，在班级框中选择“高一(2)班”并选中该生后，再打开本窗口修改。";
  const Case cases[] = {
      {"renamed and moved",
       "UPDATE Tb_Students SET Fd_Name = '孙琦', Fd_Class = '高一(2)班' WHERE Fd_StuNo = 20240104", "DBEdit3", Gone,
       others, nullptr, false},
      {"deleted", "DELETE FROM Tb_Students WHERE Fd_StuNo = 20240104", "memFreeRemark", Gone, others, nullptr, false},
      {"deleted, a newcomer on his row",
       "DELETE FROM Tb_Students WHERE Fd_StuNo = 20240104;"
       "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday) VALUES"
       " (20240105, '周八', '女', '高一(1)班', '2024-10', '2008-07-01 00:00:00')",
       "DBEdit3", Gone, {"20240101", "20240102", "20240103", "20240105"}, nullptr, false},
      {"moved, his entry date changed",
       "UPDATE Tb_Students SET Fd_Class = '高一(2)班', Fd_InSchool = '2024-10' WHERE Fd_StuNo = 20240104", "DBEdit3",
       chooseClass, others, "高一(2)班", true},
      {"moved, his exemption's remark changed",
       "UPDATE Tb_Students SET Fd_Class = '高一(2)班' WHERE Fd_StuNo = 20240104;"
       "UPDATE Tb_FreeStudent SET Fd_Remark = '2024-10' WHERE Fd_StuNo = 20240104",
       "memFreeRemark", chooseClass, others, "高一(2)班", true},
      {"his entry date changed", "UPDATE Tb_Students SET Fd_InSchool = '2024-10' WHERE Fd_StuNo = 20240104", "DBEdit3",
       RecordChangedText, all, nullptr, true},
      {"a rebuilt table, his entry date changed",
       "CREATE TEMP TABLE Tb_Copy AS SELECT * FROM Tb_Students; DELETE FROM Tb_Students;"
       "INSERT INTO Tb_Students SELECT * FROM Tb_Copy ORDER BY Fd_StuNo DESC; DROP TABLE Tb_Copy;"
       "UPDATE Tb_Students SET Fd_InSchool = '2024-10' WHERE Fd_StuNo = 20240104",
       "DBEdit3", Unconfirmed, all, nullptr, true},
  };
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    for (const Case& c : cases) {
      AddSunQi();
      ChooseInBox(fmKvMain->cbbClass, "高一(1)班");
      dmGym->adqStudents->Refresh();
      RefuseAndFollow(c, *dialogs);
    }
    EXPECT_EQ(Errors().size(), std::size(cases)) << "one refusal each";
  });
}

// A teacher's class box holds the classes taught: li, who teaches 高一(1)班 only, is not sent to a
// class his box does not offer, but told who can reach the student there.
TEST_F(StudentRefusalTest, AStudentMovedToAClassTheTeacherDoesNotTeachIsLeftToThoseWhoDo) {
  AddSunQi();
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "li", "pw", [&] {
    ASSERT_EQ(Lines(fmKvMain->cbbClass->Items()), std::vector<String>{"高一(1)班"});
    RefuseAndFollow({"moved, his entry date changed",
         "UPDATE Tb_Students SET Fd_Class = '高一(2)班', Fd_InSchool = '2024-10' WHERE Fd_StuNo = 20240104", "DBEdit3",
         MovedAndChanged + "班级“高一(2)班”不在您的班级框中，请由该班的任课老师或管理员修改。",
         {"20240101", "20240102", "20240103"}, nullptr, false},
        *dialogs);
  });
}

// One step aside: li teaching 高一(2)班 as well, 孙七 there is moved to 高一(1)班, the first class of
// his box, where the advice sends him.
TEST_F(StudentRefusalTest, AStudentMovedToTheFirstClassTheTeacherTeachesIsReachedThere) {
  AddSunQi();
  Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Class = '高一(2)班' WHERE Fd_StuNo = 20240104;"
                           "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('li', '高一(2)班')");
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "li", "pw", [&] {
    ASSERT_EQ(LogUserInfo->ClassList->IndexOf("高一(1)班"), 0);
    ChooseInBox(fmKvMain->cbbClass, "高一(2)班");
    RefuseAndFollow({"moved to 高一(1)班, his entry date changed",
                     "UPDATE Tb_Students SET Fd_Class = '高一(1)班', Fd_InSchool = '2024-10' WHERE Fd_StuNo = 20240104",
                     "DBEdit3",
                     SunQi + "在您打开窗口后已被其他老师调到班级“高一(1)班”，您修改的内容也已被其他老师修改；"
                             "您的更改没有保存，输入的内容仍在窗口中；请关闭窗口，在班级框中选择“高一(1)班”并选中该生后，再打开本窗口修改。",
                     {"20240201"}, "高一(1)班", true},
                    *dialogs);
  });
}

// The teacher window the same way, one step aside: a colleague deleted 刘老师 (lz), the teacher added
// last, or deleted him and added 王老师, who got his row; or changed his phone too. The refusal names
// him where the list read again no longer holds him, and the window opened again shows another
// teacher, with nothing stored; where the list still holds him, opened again it shows him as the file
// holds him and stores the phone on him.
TEST_F(MainWindowTest, TheTeacherWindowsRefusalNamesATeacherNoLongerInTheList) {
  const String gone = "修改教师资料出错。\n教师“刘老师”（登录号 lz）在您打开窗口后已被其他老师删除，或已被修改得无法确认是同一个人，"
                      "已不在列表中；您的更改没有保存，输入的内容仍在窗口中。";
  struct Case {
    const char* What;
    const char* Colleague;
    String Refusal;
    std::vector<String> ListAfter;
    bool Reached;  // the window opened again shows lz
  };
  const Case cases[] = {
      {"deleted", "DELETE FROM Tb_Teachers WHERE Fd_LogID = 'lz'", gone, {"admin", "li", "zhang"}, false},
      {"deleted, a newcomer on his row",
       "DELETE FROM Tb_Teachers WHERE Fd_LogID = 'lz';"
       "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex) VALUES ('wang', 'pw', '王老师', 0, '男')",
       gone, {"admin", "li", "wang", "zhang"}, false},
      {"his phone changed", "UPDATE Tb_Teachers SET Fd_Phone = '5550000' WHERE Fd_LogID = 'lz'",
       String("修改教师资料出错。\n") + RecordChangedText, {"admin", "li", "lz", "zhang"}, true},
  };
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ClickPage(1);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.What);
      Db.Connection()->Execute("DELETE FROM Tb_Teachers WHERE Fd_LogID IN ('lz', 'wang');"
                               "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex) VALUES"
                               " ('lz', 'pw', '刘老师', 0, '女')");
      dmGym->adqTeachers->Refresh();
      ASSERT_TRUE(dmGym->adqTeachers->Locate("Fd_LogID", "lz"));
      ChooseByKeyboard({"bsTeachers", "bbEditTeacher"}, [&] {
        Db.Connection()->Execute(c.Colleague);
        Retype(Child<TDBEdit>(fmEditTeacher, "edtPhone"), "5551234");
        Click(fmEditTeacher->btnOk, {5, 5});
        Pump();
        EXPECT_EQ(LastError(), c.Refusal);
        EXPECT_EQ(Child<TDBEdit>(fmEditTeacher, "edtPhone")->Text(), "5551234") << "the typing stays";
        EXPECT_EQ(Rows("Tb_Teachers where Fd_Phone = '5551234'"), 0);
        fmEditTeacher->Close();
      });
      Pump();
      std::vector<String> listed = ColumnTexts(fmKvMain->dgTeachers, 0);
      std::sort(listed.begin(), listed.end());
      EXPECT_EQ(listed, c.ListAfter);
      ChooseByKeyboard({"bsTeachers", "bbEditTeacher"}, [&] {
        EXPECT_EQ(fmEditTeacher->edtLogID->Text() == "lz", c.Reached);
        if (c.Reached) {
          EXPECT_EQ(Child<TDBEdit>(fmEditTeacher, "edtPhone")->Text(), "5550000");
          Retype(Child<TDBEdit>(fmEditTeacher, "edtPhone"), "5551234");
          Click(fmEditTeacher->btnOk, {5, 5});
        } else {
          fmEditTeacher->Close();
        }
      });
      Pump();
      EXPECT_EQ(Rows("Tb_Teachers where Fd_Phone = '5551234'"), c.Reached ? 1 : 0);
      EXPECT_EQ(Rows("Tb_Teachers where Fd_Phone = '5551234' and Fd_LogID = 'lz'"), c.Reached ? 1 : 0);
    }
    EXPECT_EQ(Errors().size(), std::size(cases)) << "one refusal each";
  });
}

// An address typed in the teacher dialog shows in the grid once it is in the row; cancelled, the
// grid shows the row as the file holds it again, in its nodes and on screen.
TEST_F(MainWindowTest, ACancelledTeacherEditLeavesTheGridShowingTheStoredRow) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ClickPage(1);
    TdxDBGrid* grid = fmKvMain->dgTeachers;
    const int row = 3, address = 6;
    ASSERT_EQ(ColumnTexts(grid, 0)[row], "lz");
    const TRect name = grid->GetNodeCellRect(grid->GetAbsoluteNode(row), 1);
    Click(grid, {name.Left + 5, name.Top + 5});
    Pump();
    ASSERT_EQ(dmGym->adqTeachers->FieldByName("Fd_LogID")->AsString(), "lz");
    // The dark pixels of the row's address cell: its text.
    auto ink = [&] {
      int dark = 0;
      for (TColor c : ComposedPixels(grid->Handle(), grid->GetNodeCellRect(grid->GetAbsoluteNode(row), address)))
        dark += GetRValue(c) < 80 && GetGValue(c) < 80;
      return dark;
    };
    TestClock().OnWait([&] {
      ASSERT_NE(fmEditTeacher, nullptr);
      Click(dynamic_cast<TControl*>(fmEditTeacher->FindComponent("mmAddress")), {5, 5});
      TypeText("杭州市文三路");
      Click(dynamic_cast<TControl*>(fmEditTeacher->FindComponent("edtPhone")), {5, 5});
      Pump();
      EXPECT_EQ(fmEditTeacher->btnCancel->Caption(), "取消");
      EXPECT_EQ(ColumnTexts(grid, address)[row], "杭州市文三路");
      EXPECT_GT(ink(), 0);
      Click(fmEditTeacher->btnCancel, {5, 5});
      Pump();
    });
    Action("actEditTeacher")->Execute();
    Pump();
    EXPECT_EQ(fmEditTeacher, nullptr);
    EXPECT_EQ(dmGym->adqTeachers->State(), dsBrowse);
    EXPECT_EQ(dmGym->adqTeachers->FieldByName("Fd_Address")->AsString(), "");
    EXPECT_EQ(ColumnTexts(grid, address)[row], "");
    EXPECT_EQ(ink(), 0);
    EXPECT_EQ(ColumnTexts(grid, 1)[row], "刘老师");
  });
}

TEST_F(MainWindowTest, HelpSupportAndTheSmallDialogsOpenFromTheirCommands) {
  TScriptedDialogsScope dialogs;
  const std::string helpFile = ApplicationFolder() + std::filesystem::path(ApplicationExeName()).stem().string() + ".chm";
  std::filesystem::remove(helpFile);
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ChooseByKeyboard({"bsHelp", "bbHelp"});
    for (const auto& call : SystemCalls().Calls) EXPECT_NE(call.Kind, "open") << "no help file, nothing opens";
    std::ofstream(helpFile) << "help";
    ChooseByKeyboard({"bsHelp", "bbHelp"});
    for (const char* support : {"bbSupport", "bbNews", "bbContact"}) ChooseByKeyboard({"bsHelp", support});
    std::vector<String> opened;
    for (const auto& call : SystemCalls().Calls)
      if (call.Kind == "open") opened.push_back(call.Text);
    EXPECT_EQ(opened, (std::vector<String>{helpFile, SupportLinks[0], SupportLinks[1], SupportLinks[2]}));
    std::filesystem::remove(helpFile);

    const std::pair<std::vector<String>, int> commands[] = {{{"bsSystem", "bbSetLogPassword"}, VK_ESCAPE},
                                                            {{"bsSystem", "bsDatabase", "bbSetDatabase"}, VK_ESCAPE},
                                                            {{"bsHelp", "bbAbout"}, VK_RETURN}};
    for (const auto& [path, key] : commands) {
      ChooseByKeyboard(path, [this, key = key] {
        EXPECT_NE(Screen->ActiveForm(), fmKvMain);
        PressKey(key);
      });
    }
    EXPECT_NE(fmSetDatabase, nullptr);  // kept for the next use
    Pump();
    EXPECT_EQ(fmChgPwd, nullptr);  // these free themselves
    EXPECT_EQ(AboutBox, nullptr);
  });
}

TEST_F(MainWindowTest, TheRightButtonOverAGridOpensItsPopupMenuAtThePointer) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    TdxDBGrid* grid = fmKvMain->dgStudents;
    const TPoint point{grid->ClientWidth() / 2, grid->ClientHeight() / 2};
    TdxBarSubMenuControl* shown = nullptr;
    TPoint shownAt;
    TestClock().OnWait([&] {
      shown = dynamic_cast<TdxBarSubMenuControl*>(fmKvMain->popStudent->ItemLinks()->BarControl());
      if (!shown) return;
      shownAt = {shown->Left(), shown->Top()};
      for (int step = 0; step < 10 && !(shown->SelectedControl() &&
                                        shown->SelectedControl()->Item()->Name() == "bbDeleteStudent");
           ++step) {
        PressKey(VK_DOWN);
        Pump();
      }
      PressKey(VK_RETURN);
    });
    dialogs->MessageAnswers.push_back(mrNo);
    Click(grid, point, VK_RBUTTON);
    Pump();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shownAt, grid->ClientToScreen(point));
    EXPECT_FALSE(fmKvMain->popStudent->PoppedUp());
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Msg, "确定要删除该学生记录吗？");

    // A left click opens nothing; the teachers' grid has its own menu.
    Click(grid, point);
    Pump();
    ClickPage(1);
    bool teacherMenu = false;
    TestClock().OnWait([&] {
      teacherMenu = fmKvMain->popTeacher->PoppedUp();
      RenderWindowToPng(fmKvMain->Handle(), "main-popup.png");
      PressKey(VK_ESCAPE);
    });
    Click(fmKvMain->dgTeachers, {100, 60}, VK_RBUTTON);
    Pump();
    EXPECT_TRUE(teacherMenu);
    EXPECT_EQ(dialogs->Messages.size(), 1u);
  });
}

// The commands reach the windows and reports of the other modules: the fitness results window,
// told the class chosen, beside the main window; a report in its preview; the print options.
TEST_F(MainWindowTest, CommandsOpenTheResultEntryWindowsTheReportsAndThePrintOptions) {
  Db.Connection()->Execute(
      "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class) VALUES (20230101, '孙七', '男', '高二(1)班')");
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    fmKvMain->cbbClass->SetFocus();
    PressKey(VK_NEXT);  // the last class, 高二(1)班
    Pump();
    ASSERT_EQ(fmKvMain->cbbClass->Text(), "高二(1)班");
    ChooseByKeyboard({"bsStudents", "bbUptoInput"});
    ASSERT_NE(fmUptoInput, nullptr);
    EXPECT_TRUE(fmUptoInput->Visible());
    EXPECT_EQ(fmUptoInput->Grade(), "高二");
    fmUptoInput->Close();
    Pump();

    AppPath = String(QUORIN_APP_DIR) + "/";  // where the build put the report templates
    bool previewed = false;
    ChooseByKeyboard({"bsReports", "bbPrintClassUptoReport"}, [&] {
      previewed = fmRptPreview && fmRptPreview->Visible();
      fmRptPreview->Close();
    });
    EXPECT_TRUE(previewed);

    bool options = false;
    ChooseByKeyboard({"bsSystem", "bbSetPrintOption"}, [&] {
      options = fmSetPrintOption && Screen->ActiveForm() == fmSetPrintOption;
      PressKey(VK_ESCAPE);
    });
    EXPECT_TRUE(options);
  });
}

// The administration, search and standards commands each open their window over the main window
// (both standards windows bear one caption).
TEST_F(MainWindowTest, TheAdministrationCommandsOpenTheirWindows) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    struct Command {
      int Page;
      std::vector<String> Path;
      String Caption;
    };
    const Command commands[] = {
        {0, {"bsStudents", "bbNewStudent"}, "添加学生资料"},
        {0, {"bsStudents", "bbEditStudent"}, "学生资料设置"},
        {0, {"bsStudents", "bsHistorySearch", "bbHistoryUptoSearch"}, "达标历史成绩查询"},
        {0, {"bsStudents", "bsHistorySearch", "bbHistoryExamSearch"}, "考核历史成绩查询"},
        {0, {"bsStudents", "bbMultSearch"}, "学生信息综合查询组合"},
        {0, {"bsStudents", "bbDutySearch"}, "学生出勤情况查询"},
        {3, {"bsStandards", "bsExamStarnd", "bbEditExamParams"}, "考核项目评分标准修改"},
        {3, {"bsStandards", "bsExamStarnd", "bbSetExamProg"}, "体育考核项目设置"},
        {2, {"bsStandards", "bsUptoStarnd", "bbEditUptoParams"}, "考核项目评分标准修改"},
        {2, {"bsStandards", "bsUptoStarnd", "bbSetUptoProg"}, "体育达标项目设置"},
        {0, {"bsStandards", "bbSetProgRelation"}, "项目关系"},
        {0, {"bsSystem", "bbSetSchoolInfo"}, "学校信息设置"},
        {0, {"bsSystem", "bbSetClass"}, "班级设置"},
        {0, {"bsSystem", "bbSetClassOrder"}, "班级排列顺序设置"},
        {0, {"bsSystem", "bbMovStuToOtherClass"}, "学生分班处理"},
        {0, {"bsSystem", "bbMovStutoUpGrade"}, "学生升级"},
        {0, {"bsSystem", "bbSetTermtype"}, "统计类型设置"},
        {1, {"bsTeachers", "bbNewTeachers"}, "添加教师资料"},
        {1, {"bsTeachers", "bbEditTeacher"}, "教师信息设置"},
        {1, {"bsTeachers", "bbSetTeacherTask"}, "教师任课分配"},
        {1, {"bsTeachers", "bbSetTeacherRights"}, "教师职务分配"},
    };
    for (const auto& [page, path, caption] : commands) {
      ClickPage(page);
      String shown;
      ChooseByKeyboard(path, [&] {
        TCustomForm* form = Screen->ActiveForm();
        shown = form && form != fmKvMain ? form->Caption() : String("(none)");
        if (form && form != fmKvMain) form->Close();
      });
      Pump();
      EXPECT_EQ(shown, caption) << path.back();
      EXPECT_EQ(Screen->ActiveForm(), fmKvMain) << path.back();
    }
    EXPECT_TRUE(dialogs->Messages.empty());
  });
}

// What the administration dialogs store shows in the main window once they close: the student
// moved to another class leaves the list of her class, and the class box lists an added class in
// display order with the chosen class kept chosen. Without classes at the log-on, the classes
// added fill the box and the first one's students are shown.
class FollowingTest : public MainWindowTest {
 protected:
  // 学校班级设置 from the menu, adding a class of a grade and storing it.
  void AddClassByMenu(const String& Grade, const String& Numeral) {
    ChooseByKeyboard({"bsSystem", "bbSetClass"}, [&] {
      ChooseInBox(fmSetClass->cbbGrade, Grade);
      fmSetClass->cbxClass->SetFocus();
      TypeText(Numeral);
      Pump();
      Click(Child<TSpeedButton>(fmSetClass, "sbInsert"), {5, 5});
      Pump();
      Click(Child<TControl>(fmSetClass, "btnOk"), {5, 5});
    });
    Pump();
  }
  static std::vector<String> Students() { return ColumnTexts(fmKvMain->dgStudents, 0); }
};

TEST_F(FollowingTest, AMovedStudentLeavesHerClassListAndAnAddedClassJoinsTheBox) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ASSERT_EQ(Students(), (std::vector<String>{"20240101", "20240102", "20240103"}));
    ChooseByKeyboard({"bsSystem", "bbMovStuToOtherClass"}, [&] {
      ChooseInBox(fmSeperatorClass->cbxFrom, "高一(1)班");
      ChooseInBox(fmSeperatorClass->cbxTo, "高一(2)班");
      ClickLine(fmSeperatorClass->lbFromStudent, 1);
      Click(Child<TControl>(fmSeperatorClass, "sbSingleSelect"), {5, 5});
      Pump();
      Click(Child<TControl>(fmSeperatorClass, "btnOk"), {5, 5});
    });
    Pump();
    EXPECT_EQ(Rows("Tb_Students where Fd_StuNo = 20240102 and Fd_Class = '高一(2)班'"), 1);
    EXPECT_EQ(Students(), (std::vector<String>{"20240101", "20240103"}));

    AddClassByMenu("高二", "三");
    // A class without a display order comes after the last placed class of its grade.
    EXPECT_EQ(Lines(fmKvMain->cbbClass->Items()),
              (std::vector<String>{"高一(1)班", "高一(2)班", "高二(1)班", "高二三"}));
    EXPECT_EQ(fmKvMain->cbbClass->Text(), "高一(1)班");
    EXPECT_EQ(Students(), (std::vector<String>{"20240101", "20240103"}));
  });
  EXPECT_TRUE(dialogs->Messages.empty());
}

// The order set in 班级排列顺序设置 reaches the class box as the window closes, the class chosen in
// it kept chosen.
TEST_F(FollowingTest, TheClassBoxTakesTheOrderSetInTheOrderWindowAtOnce) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    ChooseInBox(fmKvMain->cbbClass, "高一(2)班");
    ChooseByKeyboard({"bsSystem", "bbSetClassOrder"}, [&] {
      ASSERT_EQ(Lines(fmSetClassOrder->lbClass->Items()),
                (std::vector<String>{"高一(1)班", "高一(2)班", "高二(1)班"}));
      ClickLine(fmSetClassOrder->lbClass, 2);
      for (int i = 0; i < 2; ++i) Click(Child<TButton>(fmSetClassOrder, "btnMoveUp"), {5, 5});
      Pump();
      Click(Child<TButton>(fmSetClassOrder, "btnOk"), {5, 5});
    });
    Pump();
    EXPECT_EQ(Lines(fmKvMain->cbbClass->Items()), (std::vector<String>{"高二(1)班", "高一(1)班", "高一(2)班"}));
    EXPECT_EQ(fmKvMain->cbbClass->Text(), "高一(2)班");
  });
  EXPECT_TRUE(dialogs->Messages.empty());
}

// Every menu item of a command runs the command as the main window follows it, not a copy of the
// handler it had before (those of commands never enabled or disabled, 班级排列顺序设置 among them,
// kept that copy).
TEST_F(FollowingTest, EveryMenuItemOfACommandRunsTheCommandTheWindowFollows) {
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    for (int i = 0; i < fmKvMain->bmMenus->ItemCount(); ++i) {
      const TdxBarItem* item = fmKvMain->bmMenus->Items(i);
      if (!item->ActionLink() || !item->OnClick) continue;
      EXPECT_TRUE(item->ActionLink()->IsOnExecuteLinked()) << item->Name();
    }
  });
}

TEST_F(FollowingTest, ClassesAddedAfterALogOnWithoutClassesFillTheBoxAndShowTheirStudents) {
  Db.Connection()->Execute("DELETE FROM Tb_Classes");
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    EXPECT_EQ(fmKvMain->cbbClass->Items()->Count(), 0);
    EXPECT_TRUE(Students().empty());
    AddClassByMenu("高一", "(1)班");
    EXPECT_EQ(Lines(fmKvMain->cbbClass->Items()), std::vector<String>{"高一(1)班"});
    EXPECT_EQ(fmKvMain->cbbClass->ItemIndex(), 0);
    EXPECT_EQ(Students(), (std::vector<String>{"20240101", "20240102", "20240103"}));
  });
}

// A colleague renames 高一(1)班, and then deletes it, while a student is typed for it: the student is
// refused in words that say the class was deleted or renamed, and once the window closes the class
// box no longer offers the class and the students page shows the class chosen in its place, where the
// student, added again as the refusal advises, is stored.
TEST_F(FollowingTest, AClassFoundDeletedOrRenamedByARefusedStudentLeavesTheClassBox) {
  struct Case {
    const char* What;
    const char* Class;  // the class the box shows when the student is typed
    const char* Colleague;
    std::vector<String> BoxAfter;
    const char* ShownAfter;
    std::vector<String> StudentsAfter;
    const char* StuNo;
  };
  const Case cases[] = {
      {"renamed", "高一(1)班",
       "UPDATE Tb_Classes SET Fd_Class = '高一(01)班' WHERE Fd_Class = '高一(1)班';"
       "UPDATE Tb_Students SET Fd_Class = '高一(01)班' WHERE Fd_Class = '高一(1)班'",
       {"高一(01)班", "高一(2)班", "高二(1)班"}, "高一(01)班", {"20240101", "20240102", "20240103"}, "20240104"},
      {"deleted", "高一(01)班", "DELETE FROM Tb_Classes WHERE Fd_Class = '高一(01)班'", {"高一(2)班", "高二(1)班"},
       "高一(2)班", {"20240201"}, "20240105"},
  };
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.What);
      ASSERT_EQ(fmKvMain->cbbClass->Text(), c.Class);
      auto typeStudent = [&] {
        TfmNewStudents* window = fmNewStudents;
        for (const auto& [box, text] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
                 {window->edtNo, c.StuNo}, {window->edtName, "孙七"}, {window->edtYear, "2008"},
                 {window->edtMonth, "5"}, {window->edtDay, "6"}})
          box->SetText(text);
        Pump();
      };
      ChooseByKeyboard({"bsStudents", "bbNewStudent"}, [&] {
        typeStudent();
        Db.Connection()->Execute(c.Colleague);
        Click(Child<TControl>(fmNewStudents, "btnAppend"), {5, 5});
        Pump();
        EXPECT_EQ(LastError(), String("添加学生资料出错。\n班级“") + c.Class +
                                   "”已不存在，可能已被其他老师删除或改名。请关闭本窗口，在主窗口中选择其他班级后再添加。");
        fmNewStudents->Close();
      });
      Pump();
      EXPECT_EQ(Rows(String("Tb_Students where Fd_StuNo = ") + c.StuNo), 0);
      EXPECT_EQ(Lines(fmKvMain->cbbClass->Items()), c.BoxAfter);
      EXPECT_EQ(fmKvMain->cbbClass->Text(), c.ShownAfter);
      EXPECT_EQ(Students(), c.StudentsAfter);
      ChooseByKeyboard({"bsStudents", "bbNewStudent"}, [&] {
        typeStudent();
        Click(Child<TControl>(fmNewStudents, "btnAppend"), {5, 5});
        Pump();
        fmNewStudents->Close();
      });
      Pump();
      EXPECT_EQ(Rows(String("Tb_Students where Fd_Class = '") + c.ShownAfter + "' and Fd_StuNo = " + c.StuNo), 1);
    }
    EXPECT_EQ(Errors().size(), std::size(cases)) << "one refusal each";
  });
}

// A command that stores a row and then fails: the lists show what it stored all the same. (The
// student deletion's question stands in for the command's work: the user's answer stores 孙七
// through the program's connection and then fails.)
TEST_F(FollowingTest, ACommandThatStoredPartOfItsWorkBeforeFailingLeavesTheListsShowingIt) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    dialogs->OnMessage = [](const TMessageDialogRequest&) {
      dmGym->adcConnect->Execute(
          "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Class) VALUES (20240104, '孙七', '高一(1)班')");
      throw Exception("命令半途失败。");
    };
    ChooseByKeyboard({"bsStudents", "bbDeleteStudent"});
    dialogs->OnMessage = nullptr;
    EXPECT_EQ(Errors(), std::vector<String>{"命令半途失败。"});
    EXPECT_EQ(Students(), (std::vector<String>{"20240101", "20240102", "20240103", "20240104"}));
  });
}

}  // namespace

// Closing the main window ends the program; an entry window with pending results is asked first, as
// its own close would ask: "是", the default, keeps the program, the window and the results; "否"
// lets them go and the program ends. The desktop session's end (a log-out) asks the same, and "是"
// keeps the session going.
TEST_F(MainWindowTest, EndingTheProgramAsksAnEntryWindowWithPendingResultsFirst) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    EnterPendingResult();
    const size_t asked = dialogs->Messages.size();
    const int stored = Rows("Tb_UptoProcess");

    fmKvMain->Close();
    Pump();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(fmUptoInput->Visible());
    EXPECT_EQ(fmUptoInput->Pending().Count(), 1);
    EXPECT_EQ(dialogs->Messages.size(), asked + 1);
    EXPECT_EQ(dialogs->Messages.back().Msg, "数据已更改，需要保存吗？");
    EXPECT_EQ(Rows("Tb_UptoProcess"), stored);

    EXPECT_FALSE(QueryEndSession(true)) << "the log-out went on";
    EXPECT_EQ(dialogs->Messages.size(), asked + 2);
    EXPECT_EQ(dialogs->Messages.back().Msg, "数据已更改，需要保存吗？");
    EXPECT_TRUE(fmUptoInput->Visible());
    EXPECT_EQ(fmUptoInput->Pending().Count(), 1);
    dialogs->MessageAnswers = {mrNo};  // for the close that ends the run
  });
  EXPECT_EQ(dialogs->Messages.back().Msg, "数据已更改，需要保存吗？");
  EXPECT_TRUE(Application->Terminated());
}

// Ending the program asks each window shown whether it may close, and one that keeps the program
// open (the password dialog, its change not yet stored) leaves every window asked before it as it
// was: the entry window answered "否" keeps its pending result, the others their lists and open
// data sets, and they go on working.
TEST_F(MainWindowTest, WindowsAskedBeforeOneThatKeepsTheProgramOpenStayAsTheyWere) {
  TScriptedDialogsScope dialogs;
  RunLoggedOn(Db.Path(), "admin", "quorin", [&] {
    HeldForm(fmChgPwd)->Show();  // shown first, so asked last
    Pump();
    // However the checks end, the password dialog and the entry window let the run end.
    const auto letGo = ScopeExit([&] {
      Child<TButton>(fmChgPwd, "btnCancel")->Click();
      fmChgPwd->Close();
      dialogs->MessageAnswers = {mrNo};
    });
    fmKvMain->SetFocus();
    Pump();
    EnterPendingResult();
    HeldForm(fmSetClass)->Show();
    HeldForm(fmSeperatorClass)->Show();
    Pump();
    ChooseInBox(fmSeperatorClass->cbxFrom, "高一(1)班");
    HeldForm(fmSetPrintOption)->Show();
    Pump();
    fmSetPrintOption->FillUptoItems();
    fmSetPrintOption->LoadPrintOptions(UptoConfigNames);
    HeldForm(fmSetClassOrder)->Show();
    HeldForm(fmSetTermType)->Show();
    HeldForm(fmProgRelation)->Show();
    HeldForm(fmSetUptoProg)->Show();
    Pump();
    const std::vector<TCustomForm*> asked = {fmUptoInput,     fmSetClass,    fmSeperatorClass, fmSetPrintOption,
                                             fmSetClassOrder, fmSetTermType, fmProgRelation,   fmSetUptoProg};
    const auto askedBefore = [](const TCustomForm* Form) {
      int form = -1, keeper = -1;
      for (int i = 0; i < Screen->FormCount(); ++i) {
        if (Screen->Forms(i) == Form) form = i;
        if (Screen->Forms(i) == fmChgPwd) keeper = i;
      }
      return form >= 0 && form < keeper;
    };
    // The names of the data sets of each window that are open.
    const auto openDataSets = [&asked] {
      std::vector<std::vector<String>> open;
      for (const TCustomForm* form : asked) {
        open.emplace_back();
        for (int i = 0; i < form->ComponentCount(); ++i)
          if (const auto* dataSet = dynamic_cast<const TDataSet*>(form->Components(i)); dataSet && dataSet->Active())
            open.back().push_back(form->Name() + "." + dataSet->Name());
      }
      return open;
    };
    for (const TCustomForm* form : asked) ASSERT_TRUE(askedBefore(form)) << form->Name();
    const auto openBefore = openDataSets();
    for (const auto& open : openBefore) EXPECT_FALSE(open.empty());
    const std::vector<String> classLines = Lines(fmSetClass->lbClassList->Items());
    const std::vector<String> studentLines = Lines(fmSeperatorClass->lbFromStudent->Items());
    const std::vector<String> itemLines = Lines(fmSetPrintOption->UnSelectLists[0]->Items());

    dialogs->MessageAnswers = {mrNo};  // the entry window may drop its result
    fmKvMain->Close();
    Pump();
    ASSERT_FALSE(Application->Terminated());
    EXPECT_EQ(fmUptoInput->Pending().Count(), 1);
    EXPECT_EQ(Lines(fmSetClass->lbClassList->Items()), classLines);
    EXPECT_EQ(Lines(fmSeperatorClass->lbFromStudent->Items()), studentLines);
    EXPECT_EQ(Lines(fmSetPrintOption->UnSelectLists[0]->Items()), itemLines);
    EXPECT_EQ(openDataSets(), openBefore);

    // Still working: a class without students leaves the list and the file. (The windows lie over
    // each other, so the command is run rather than clicked.)
    const int empty = fmSetClass->lbClassList->Items()->IndexOf("高二(1)班班");
    ASSERT_GE(empty, 0);
    fmSetClass->lbClassList->SetItemIndex(empty);
    fmSetClass->ActDelete->Execute();
    Pump();
    EXPECT_EQ(Rows("Tb_Classes where Fd_Class = '高二(1)班'"), 0);
    EXPECT_EQ(fmSetClass->lbClassList->Items()->IndexOf("高二(1)班班"), -1);
  });
  EXPECT_TRUE(Application->Terminated());
}
