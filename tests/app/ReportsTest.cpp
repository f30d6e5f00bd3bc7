// The ten report commands over the school of reports.sql: each shows its template's pages in the
// preview window with the header memos filled, and page 1 of each is drawn to a PNG to be looked
// at; a missing template is reported after the statistics were rebuilt; a class of exempt students
// only still gets its statistics report; the item slots of the fitness cards and the performances
// of both card reports, an examination part never entered apart from one scored 0; the students
// of every report in number order; what the templates hold and never print.
#include <algorithm>
#include <map>
#include <set>

#include "app/data/KvCards.h"
#include "app/windows/ProgressTask.h"
#include "fixtures/ReportsFixture.h"
#include "report/FR_BandView.h"
#include "report/FR_State.h"

namespace {

const String kClass = "高一(1)班";

struct TCommand {
  const char* Template;
  std::function<void()> Run;
  bool ClassInHeader;     // the template shows the class; a report of several classes names none
  const char* Title;
  std::vector<const char*> Texts;  // some of what page 1 shows
};

std::vector<TCommand> Commands() {
  return {
      {"RptBlankStudent", [] { RunListReport(lrBlankStudent, kClass); }, true, "学生体育成绩登记表", {"赵伟", "2025112"}},
      {"FreeStudentInfo", [] { RunListReport(lrFreeStudent, kClass); }, false, "免体学生名单",
       {"左腿骨折", "哮喘", "高三(1)班", "合计：4 人"}},
      {"NoTestStudentInfo", [] { RunListReport(lrNoTestStudent, kClass); }, true, "未测学生名单",
       {"冯军", "卫平", "是", "否", "合计：4 人"}},
      {"RptTeacherInfo", [] { RunListReport(lrTeacher, kClass); }, false, "教师资料表",
       {"张老师", "体育老师", "教研室主任", "0571-8888001"}},
      {"RptStudentInfo", [] { RunListReport(lrStudents, kClass); }, true, "学生资料表",
       {"赵伟", "2009-03-14", "2025-09", "合计：12 人"}},
      {"RptAchieveClass", [] { RunStatisticsReport(slClasses, kClass); }, false, "班级体育达标成绩统计表",
       {"高一(1)班", "高二(1)班", "高三(1)班"}},
      {"RptAchieveUptoGrade", [] { RunStatisticsReport(slGrades, kClass); }, false, "年级体育达标成绩统计表",
       {"高一", "高二", "高三"}},
      {"RptUpGrade", [] { RunStatisticsReport(slSchool, kClass); }, false, "学校体育达标成绩上报表",
       {"18", "优秀", "不及格", "252"}},
      {"RptStudentUpto", [] { RunStudentUptoReport(kClass); }, true, "学生体育达标成绩表",
       {"赵伟", "项目11", "3'39\"50", "合计：8 人"}},
      {"RptStudentExam", [] { RunStudentExamReport(kClass); }, true, "学生考核成绩单", {"赵伟", "100米跑", "13\"40"}},
  };
}

// The first text printed that names a class in the way the header does, empty when none does.
String NamedClass(const TShownReport& Shown) {
  for (const TPrinted& object : Shown.FirstPage)
    if (object.Text.rfind("班级：", 0) == 0) return object.Text;
  return String();
}

TEST_F(TReportsTest, EveryCommandShowsItsPagesWithTheHeaderFilled) {
  ConfigureUptoItems({"U11", "U21", "U22", "U31", "U32", "U41", "U42", "U51"});
  for (const TCommand& command : Commands()) {
    SCOPED_TRACE(command.Template);
    std::unique_ptr<TBitmap> page1;
    const TShownReport shown = RunReport(command.Run, [&](TfmRptPreview& preview) {
      page1 = DrawPreparedPage(*preview.frpPreview->Window()->Pages(), 0, 2);
      // The command's progress window, which stays on top, is hidden under the preview.
      for (int i = 0; i < Screen->FormCount(); ++i) {
        const TCustomForm* form = Screen->Forms(i);
        EXPECT_FALSE(form->ClassName() == "TProgressTask" && form->Visible());
      }
    });
    ASSERT_TRUE(shown.Shown);
    EXPECT_GE(shown.Pages, 1);
    EXPECT_EQ(fmRptPreview, nullptr);  // closed and freed
    EXPECT_TRUE(shown.Has(command.Title)) << shown.AllTexts();
    EXPECT_TRUE(shown.Has("学校：第一中学"));
    EXPECT_TRUE(shown.Has("负责人：王主任"));
    EXPECT_TRUE(shown.Has("打印人：管理员"));
    EXPECT_EQ(shown.Has("班级：" + kClass), command.ClassInHeader);
    EXPECT_EQ(NamedClass(shown).empty(), !command.ClassInHeader) << NamedClass(shown);
    EXPECT_TRUE(shown.Has("第 1 页，共 " + std::to_string(shown.Pages) + " 页"));
    for (const char* text : command.Texts) EXPECT_TRUE(shown.Has(text)) << text << " in " << shown.AllTexts();
    SaveBitmapToPng(*page1, String("report-") + command.Template + ".png");
  }
  EXPECT_TRUE(Dialogs->Messages.empty());  // every template read and built without an error box
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Count times Text.
String Repeated(const String& Text, int Count) {
  String repeated;
  for (int i = 0; i < Count; ++i) repeated += Text;
  return repeated;
}

// Every cell of every template shows its text whole, on every page, with the default database's
// own item names (the longest have two parts and a sex each), results at their widest (the
// slowest times, the largest distances and counts, every examination item) and every text as long
// as its box takes, in characters as wide as any: the headers' school, manager and user, a
// student's number, name, class and enrolment, an exemption's reason, period and remark, a
// teacher's name, telephone and address. Cells grow downwards to hold them. Each page is also
// drawn to a PNG to be looked at.
TEST_F(TReportsTest, EveryTemplateShowsTheLongestNamesAndValuesWholeInItsCells) {
  String items;
  TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
  query->SetConnection(Module->adcConnect);
  query->SQL()->SetText("select Fd_ProgType, Fd_ProgName, Fd_ProgNo, Fd_FenField from Tb_UptoProg");
  query->Open();
  for (; !query->Eof(); query->Next()) {
    items += items.empty() ? "" : "|";
    for (int i = 0; i < 4; ++i) items += (i > 0 ? ";" : "") + query->Fields()[i]->AsString();
  }
  WritePrintConfig(UptoConfigNames, {items, String(), String()});
  const String name = "'" + Repeated("名", 30) + "'", longClass = "'" + Repeated("班", 20) + "'";
  Module->adcConnect->Execute(
      "UPDATE Tb_UptoProcess SET Fd_FenVal = 100, Fd_Achieve = CASE Fd_ProgNo WHEN 'U11' THEN 599.99"
      " WHEN 'U21' THEN 10.05 WHEN 'U22' THEN 195 WHEN 'U31' THEN 2.66 WHEN 'U32' THEN 11.1 WHEN 'U41' THEN 55"
      " WHEN 'U42' THEN 42 ELSE 0.26 END WHERE Fd_StuNo = 2025101;"
      "INSERT INTO Tb_ExamProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal, Fd_TestPart,"
      " Fd_TermType) SELECT 2025101, '2025-11-10 10:00:00', Fd_ProgNo, '高一', 599.99, 100, 2, 1 FROM Tb_ExamProg"
      " WHERE Fd_ProgNo NOT IN ('E01', 'E02');"
      "UPDATE Tb_Students SET Fd_Name = " + name + ", Fd_InSchool = '" + Repeated("入", 20) + "'"
      " WHERE Fd_StuNo IN (2025101, 2025111);"
      "UPDATE Tb_FreeStudent SET Fd_FreeReason = '" + Repeated("骨", 50) + "',"
      " Fd_FreeDate = '2025年9月1日至2026年1月31日', Fd_Remark = '" + Repeated("查", 40) + "' WHERE Fd_StuNo = 2025111;"
      "UPDATE Tb_Students SET Fd_StuNo = 2147483647 WHERE Fd_StuNo = 2025101;"
      "UPDATE Tb_UptoProcess SET Fd_StuNo = 2147483647 WHERE Fd_StuNo = 2025101;"
      "UPDATE Tb_ExamProcess SET Fd_StuNo = 2147483647 WHERE Fd_StuNo = 2025101;"
      "UPDATE Tb_Students SET Fd_StuNo = 2147483646 WHERE Fd_StuNo = 2025111;"
      "UPDATE Tb_FreeStudent SET Fd_StuNo = 2147483646 WHERE Fd_StuNo = 2025111;"
      "UPDATE Tb_Classes SET Fd_Class = " + longClass + " WHERE Fd_Class = '高三(1)班';"
      "UPDATE Tb_Students SET Fd_Class = " + longClass + " WHERE Fd_Class = '高三(1)班';"
      "UPDATE Tb_Teachers SET Fd_Name = '" + Repeated("师", 24) + "', Fd_Phone = '0571-88880020-1234567890',"
      " Fd_Address = '" + Repeated("址", 50) + "' WHERE Fd_LogID = 'li';"
      "UPDATE Tb_SchoolInfo SET Fd_SchoolName = '" + Repeated("校", 50) + "', Fd_Manager = '" + Repeated("负", 24) +
      "';");
  LogUserInfo->Name = Repeated("印", 24);
  for (const TCommand& command : Commands()) {
    SCOPED_TRACE(command.Template);
    std::vector<String> drawn;
    const TShownReport shown = RunReport(command.Run, [&](TfmRptPreview& preview) {
      TfrEMFPages& pages = *preview.frpPreview->Window()->Pages();
      for (int page = 0; page < pages.Count(); ++page) {
        for (const TDrawnLine& line : DrawnLines(pages, page)) {
          drawn.push_back(line.Text);
          // The fitness card's times (9'59"99 the widest) keep clear of their cell's frame.
          if (line.Name.starts_with("mmCj")) {
            EXPECT_GE(std::min(line.Line.Left - line.Cell.Left, line.Cell.Right - line.Line.Right), 3) << line.Text;
          }
          if (line.Overflows())
            ADD_FAILURE() << "page " << page + 1 << ", " << line.Name << " \"" << line.Text << "\" drawn at ("
                          << line.Line.Left << "," << line.Line.Top << ")-(" << line.Line.Right << ","
                          << line.Line.Bottom << ") in (" << line.Cell.Left << "," << line.Cell.Top << ")-("
                          << line.Cell.Right << "," << line.Cell.Bottom << ")";
        }
        SaveBitmapToPng(*DrawPreparedPage(pages, page, 2),
                        String("report-whole-") + command.Template + "-" + std::to_string(page + 1) + ".png");
      }
    });
    EXPECT_TRUE(shown.Shown);
    // The fitness card's two-part item names break after their slash, not inside a number, and the
    // longest one-part name fits on its line.
    if (String(command.Template) == "RptStudentUpto") {
      for (const char* line : {"1000米跑(男)/", "800米跑(女)", "引体向上(男)/", "斜身引体(女)", "一分钟仰卧起坐"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    }
  }
  EXPECT_TRUE(Dialogs->Messages.empty());
}

// The exempt students' list prints an exemption's period as teachers write it, months from and to,
// on one line of its cell; a longer text still grows its cell downwards (above).
TEST_F(TReportsTest, TheExemptStudentsListPrintsAPeriodOfMonthsOnOneLine) {
  const char* periods[] = {"2025-09至2026-07", "2025.09-2026.07", "2025年9月至2026年7月"};
  Module->adcConnect->Execute(String("UPDATE Tb_FreeStudent SET Fd_FreeDate = CASE Fd_StuNo WHEN 2025111 THEN '") +
                              periods[0] + "' WHEN 2025112 THEN '" + periods[1] + "' ELSE '" + periods[2] + "' END");
  std::vector<TDrawnLine> lines;
  const TShownReport shown = RunReport([] { RunListReport(lrFreeStudent, kClass); }, [&](TfmRptPreview& preview) {
    TfrEMFPages& pages = *preview.frpPreview->Window()->Pages();
    lines = DrawnLines(pages, 0);
    SaveBitmapToPng(*DrawPreparedPage(pages, 0, 2), "report-exempt-periods.png");
  });
  ASSERT_TRUE(shown.Shown);
  for (const char* period : periods) {
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const TDrawnLine& l) { return l.Name == "mmField7" && l.Text == period; });
    ASSERT_NE(line, lines.end()) << period << " is not one line";
    EXPECT_FALSE(line->Overflows()) << period;
  }
}

// A school name and manager changed since the log-on (by a colleague, or in 学校信息设置) head the
// next report.
TEST_F(TReportsTest, ReportsPrintTheSchoolAsTheDatabaseHoldsItNow) {
  ASSERT_TRUE(RunReport([] { RunListReport(lrStudents, kClass); }).Has("学校：第一中学"));
  TComponentPtr<TADOConnection> colleague = MakeComponent<TADOConnection>();
  colleague->SetConnectionString(DataFixture::ConnectionString(Module->adcConnect->DatabaseFile()));
  colleague->Open();
  colleague->Execute("UPDATE Tb_SchoolInfo SET Fd_SchoolName = '第二中学', Fd_Manager = '李校长'");
  const TShownReport shown = RunReport([] { RunStatisticsReport(slSchool, kClass); });
  EXPECT_TRUE(shown.Has("学校：第二中学")) << shown.AllTexts();
  EXPECT_TRUE(shown.Has("负责人：李校长"));
}

// The teachers' passwords are in the print query but in no cell of the report.
TEST_F(TReportsTest, TheTeacherReportNeverPrintsAPassword) {
  const TShownReport shown = RunReport([] { RunListReport(lrTeacher, kClass); });
  ASSERT_TRUE(shown.Shown);
  for (const char* password : {"secret1", "secret2", "quorin"})
    EXPECT_EQ(shown.AllTexts().find(password), String::npos) << password;
  EXPECT_NE(Module->adqprint->FindField("Fd_Password"), nullptr);
}

// The statistics are rebuilt before the template is looked for; the progress window goes and the
// cursor comes back.
TEST_F(TReportsTest, AMissingTemplateIsReportedAfterTheStatisticsWereRebuilt) {
  ConfigureUptoItems({"U11"});
  TempDir empty;
  AppPath = empty.Path().string() + "/";
  Module->adcConnect->Execute("DELETE FROM Tb_ClassesSum; DELETE FROM Tb_ExamCard");
  for (const TCommand& command : Commands()) {
    try {
      command.Run();
      ADD_FAILURE() << command.Template << " printed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "没有找到对应的打印模板。") << command.Template;
    }
    Pump();
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(Windows("TProgressTask"), 0);
  }
  EXPECT_EQ(Windows("TfmRptPreview"), 1);  // made by the first command and never shown
  EXPECT_EQ(Value("select count(*) from Tb_ClassesSum"), "4");
  EXPECT_EQ(Value("select count(*) from Tb_ExamCard"), "3");
}

// 高三(1)班 has nobody to be tested: the card of its exempt 朱毅 counts in no band, and its row
// shows with every count, the empty bands printing 0. The class box shows 高三(1)班, which the
// header of the statistics of every class does not name.
TEST_F(TReportsTest, AClassOfExemptStudentsOnlyStillShowsItsStatistics) {
  const TShownReport shown = RunReport([] { RunStatisticsReport(slClasses, "高三(1)班"); });
  ASSERT_TRUE(shown.Shown);
  EXPECT_EQ(NamedClass(shown), "");
  const TPrinted* unit = nullptr;
  for (const TPrinted& object : shown.FirstPage)
    if (object.Text == "高三(1)班" && object.Name == "mmField1") unit = &object;
  ASSERT_NE(unit, nullptr);
  // The cells of the row, left to right: all, boys, girls, exempt, tested, then the four bands.
  std::vector<String> row;
  for (const TPrinted& object : shown.FirstPage)
    if (object.Bounds.Top == unit->Bounds.Top && object.Bounds.Left > unit->Bounds.Left) row.push_back(object.Text);
  const std::vector<String> expected = {"2", "1", "1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  EXPECT_EQ(row, expected);
}

// The statistics list the classes as every list of classes does (those the order window has not
// placed after the last placed class of their grade, by their number, a grade without a placed
// class last) and the grades in the promotion's order, any other after 高三: not by the text of
// the names, which puts 高一(10)班 before 高一(3)班, 高三 before 高二 and 预科 before 高三.
TEST_F(TReportsTest, TheStatisticsListClassesAndGradesInTheSchoolsOrder) {
  Module->adcConnect->Execute(
      "UPDATE Tb_Classes SET Fd_OrderNo = 0 WHERE Fd_Class = '高一(2)班';"
      "INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('预科', '预科(1)班'), ('高一', '高一(10)班'),"
      " ('高一', '高一(3)班');"
      "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_FreeSign) VALUES"
      " (2022101, '许诺', '男', '预科(1)班', 0), (2025301, '何平', '女', '高一(3)班', 0),"
      " (2025401, '吕方', '男', '高一(10)班', 0)");
  const auto printedUnits = [this](TSumLevel Level, const std::vector<String>& Units) {
    TShownReport shown = RunReport([Level] { RunStatisticsReport(Level, kClass); });
    std::stable_sort(shown.FirstPage.begin(), shown.FirstPage.end(), [](const TPrinted& A, const TPrinted& B) {
      return A.Bounds.Top < B.Bounds.Top;
    });
    std::vector<String> printed;
    for (const TPrinted& object : shown.FirstPage)
      if (std::find(Units.begin(), Units.end(), object.Text) != Units.end()) printed.push_back(object.Text);
    return printed;
  };
  const std::vector<String> classes = {"高一(2)班", "高一(1)班", "高一(3)班", "高一(10)班",
                                       "高二(1)班", "高三(1)班", "预科(1)班"};
  EXPECT_EQ(printedUnits(slClasses, classes), classes);
  const std::vector<String> grades = {"高一", "高二", "高三", "预科"};
  EXPECT_EQ(printedUnits(slGrades, grades), grades);
}

TEST_F(TReportsTest, TheFitnessCardsFillEightSlotsAndSelectOnlyTheirColumns) {
  ConfigureUptoItems({"U11", "U21", "U22", "U31", "U32", "U41", "U42", "U51", "U11", "U21"});
  const TShownReport shown = RunReport([] { RunStudentUptoReport(kClass); });
  ASSERT_TRUE(shown.Shown);
  EXPECT_EQ(shown.Object("Prog8")->Text, "项目51");
  EXPECT_TRUE(shown.Object("mmCj1")->Text == "3'39\"50");  // 219.5 seconds of 2025101
  EXPECT_EQ(shown.Object("mmFen1")->Text, "95");
  EXPECT_EQ(shown.Object("mmCj4")->Text, "2.49");  // metres
  EXPECT_EQ(shown.Object("mmCj3")->Text, "174");   // counts
  const String sql = Module->adqprint->SQL()->Text();
  EXPECT_EQ(sql.find("\"U51\",cast(a.\"F_U51\" as text) as \"F_U51\",a.Fd_StuNo"), sql.find("\"U51\""));
  EXPECT_EQ(sql.find("\"U11\""), sql.rfind("\"U11\""));  // the ninth and tenth items are left out

  ConfigureUptoItems({"U31", "U21", "U42"});
  const TShownReport three = RunReport([] { RunStudentUptoReport(kClass); });
  ASSERT_TRUE(three.Shown);
  EXPECT_EQ(three.Object("Prog1")->Text, "项目31");
  EXPECT_EQ(three.Object("mmCj2")->Text, "7\"25");
  for (const char* emptied : {"Prog4", "mmCj4", "mmFen4", "Prog8", "mmCj8", "mmFen8"})
    EXPECT_EQ(three.Object(emptied)->Text, "") << emptied;
  EXPECT_EQ(Module->adqprint->SQL()->Text(),
            "select a.\"U31\",cast(a.\"F_U31\" as text) as \"F_U31\",a.\"U21\",cast(a.\"F_U21\" as text) as \"F_U21\","
            "a.\"U42\",cast(a.\"F_U42\" as text) as \"F_U42\",a.Fd_StuNo,a.Fd_GernalFen,b.Fd_Name from Tb_UptoCard a,"
            "Tb_Students b where a.Fd_StuNo=b.Fd_StuNo and b.Fd_Class=:AClass order by a.Fd_StuNo\r\n");
}

// A result scored 0 (2025107's time and distance) is on the card with its score 0; an item never
// tested (2025108 has no 1000 m or distance result) leaves both its cells empty, not 0.
TEST_F(TReportsTest, TheFitnessCardsTellAFailedItemFromOneNotTested) {
  ConfigureUptoItems({"U11", "U31"});
  Module->adcConnect->Execute(
      "DELETE FROM Tb_UptoProcess WHERE Fd_StuNo = 2025108 AND Fd_ProgNo IN ('U11', 'U31');"
      "UPDATE Tb_UptoProcess SET Fd_FenVal = 0 WHERE Fd_StuNo = 2025107 AND Fd_ProgNo IN ('U11', 'U31')");
  const TShownReport shown = RunReport([] { RunStudentUptoReport(kClass); });
  ASSERT_TRUE(shown.Shown);
  const std::map<String, std::vector<String>> expected = {{"2025107", {"4'6\"50", "0", "2.13", "0"}},
                                                          {"2025108", {"", "", "", ""}}};
  for (const auto& [number, cells] : expected) {
    std::map<String, String> row;
    for (const TPrinted& cell : shown.FirstPage)
      if (cell.Name == "mmField2" && cell.Text == number)
        for (const TPrinted& other : shown.FirstPage)
          if (other.Bounds.Top == cell.Bounds.Top) row[other.Name] = other.Text;
    EXPECT_EQ(row["mmField2"], number);
    EXPECT_EQ((std::vector<String>{row["mmCj1"], row["mmFen1"], row["mmCj2"], row["mmFen2"]}), cells) << number;
  }
}

// On a file that can only be read, the statistics and cards show what the last runs stored, each
// command with one notice that they could not be brought up to date. The cards stored are the
// whole school's; the card reports show the class's.
TEST_F(TReportsTest, OnAReadOnlyFileTheStatisticsLastStoredShowWithOneNotice) {
  ConfigureUptoItems({"U11"});
  TCardBuilder cards(*Module->adcConnect);
  cards.SumClasses(nullptr);
  cards.SumGrades(nullptr);
  cards.SumSchool(nullptr);
  cards.PrepareExamCard(nullptr, "");
  Module->adcConnect->Execute("INSERT INTO Tb_ExamCard (Fd_StuNo, Fd_GernalFen) VALUES (2024101, 50)");
  TempDir dir;
  const std::string readOnly = dir.File("read-only.db");
  std::filesystem::copy_file(Module->adcConnect->DatabaseFile(), readOnly);
  DataFixture::MakeReadOnly(readOnly);
  ASSERT_EQ(Module->ConnectDatabase(readOnly, DatabaseUser, DatabasePassword), "");
  ASSERT_TRUE(Module->ReadOnly());
  const std::set<String> building = {"RptAchieveClass", "RptAchieveUptoGrade", "RptUpGrade", "RptStudentUpto",
                                      "RptStudentExam"};
  for (const TCommand& command : Commands()) {
    if (!building.contains(command.Template)) continue;
    SCOPED_TRACE(command.Template);
    Dialogs->Messages.clear();
    const TShownReport shown = RunReport(command.Run);
    ASSERT_TRUE(shown.Shown);
    for (const char* text : command.Texts) EXPECT_TRUE(shown.Has(text)) << text << " in " << shown.AllTexts();
    EXPECT_EQ(MessageTexts(*Dialogs),
              std::vector<String>{"数据库文件是只读的，成绩统计不能更新；报表中是上次统计保存的结果。"});
    EXPECT_FALSE(shown.Has("韩冰")) << shown.AllTexts();  // 2024101 of 高二(1)班
  }
  EXPECT_TRUE(Errors().empty());
}

// Without a configuration for the class's grade nothing is built and nothing shown: the teacher is
// told where the items to print are chosen.
TEST_F(TReportsTest, TheFitnessCardsOfAGradeWithoutConfigurationShowNothingAndSayWhy) {
  ConfigureUptoItems({"U11"});
  Module->adcConnect->Execute("DELETE FROM Tb_UptoCard");
  RunStudentUptoReport("高二(1)班");
  RunStudentUptoReport("高四(9)班");  // in no list of the user
  Pump();
  const String notice = "还没有为该班级所在的年级选择要打印的达标项目，请先在“达标项目打印选项设置”中选择。";
  EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{notice, notice}));
  EXPECT_EQ(Windows("TProgressTask"), 0);
  ASSERT_NE(fmRptPreview, nullptr);  // made, never shown
  EXPECT_FALSE(fmRptPreview->Visible());
  EXPECT_EQ(Value("select count(*) from Tb_UptoCard"), "0");
}

// A configuration that cannot be read is told so, with its cause, not as one never chosen: a value of
// another type, and a settings file that is not one. Nothing is built.
TEST_F(TReportsTest, TheFitnessCardsOfAConfigurationThatCannotBeReadSaySoAndWhy) {
  ConfigureUptoItems({"U11"});
  Module->adcConnect->Execute("DELETE FROM Tb_UptoCard");
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("\\Software\\Tolvik\\Config", false));
  registry.WriteInteger("UptoSeniorOne", 1);
  const std::string settings = RegistryFileName();
  const std::string kept = settings + ".kept";
  std::filesystem::copy_file(settings, kept);
  const struct {
    const char* Case;
    std::function<void()> Spoil;
    String Cause;
  } cases[] = {
      {"a value of another type", [] {}, "注册表值“UptoSeniorOne”的数据类型不正确"},
      {"a file that is not settings", [&] { std::ofstream(settings, std::ios::app) << "这一行不是设置\n"; },
       "设置文件“" + settings + "”"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    c.Spoil();
    try {
      RunStudentUptoReport(kClass);
      ADD_FAILURE() << "printed";
    } catch (const Exception& e) {
      EXPECT_EQ(FirstLine(e.Message()), "无法读取打印选项设置。");
      EXPECT_NE(e.Message().find("\n" + c.Cause), String::npos) << e.Message();
    }
    Pump();
    EXPECT_TRUE(MessageTexts(*Dialogs).empty());
    EXPECT_EQ(Windows("TProgressTask"), 0);
    EXPECT_EQ(Value("select count(*) from Tb_UptoCard"), "0");
  }
  std::filesystem::rename(kept, settings);
}

// The detail rows follow each card; items without a unit (sport skill, attendance, basic
// knowledge) print a full-width blank as their performance.
TEST_F(TReportsTest, TheExaminationCardsListEachStudentsResults) {
  const TShownReport shown = RunReport([] { RunStudentExamReport(kClass); });
  ASSERT_TRUE(shown.Shown);
  std::vector<String> achieved;
  for (const TPrinted& object : shown.FirstPage)
    if (object.Name == "mmDetail5") achieved.push_back(object.Text);
  ASSERT_EQ(achieved.size(), 15u);  // three students with five results each
  EXPECT_EQ(std::vector<String>(achieved.begin(), achieved.begin() + 5),
            (std::vector<String>{"13\"40", "2.31", "\u3000", "\u3000", "\u3000"}));
  EXPECT_TRUE(shown.Has("篮球"));
  EXPECT_TRUE(shown.Has("出勤成绩"));
}

// A part never entered prints empty on the examination card, a part scored 0 prints 0: 2025102
// has no sport skill, 2025103 no attendance score and no basic knowledge, and 0 in sport skill.
TEST_F(TReportsTest, TheExaminationCardsTellAPartScored0FromOneNeverEntered) {
  Module->adcConnect->Execute(
      "DELETE FROM Tb_ExamProcess WHERE (Fd_StuNo = 2025102 AND Fd_TestPart = 3)"
      " OR (Fd_StuNo = 2025103 AND Fd_TestPart IN (0, 1));"
      "UPDATE Tb_ExamProcess SET Fd_FenVal = 0 WHERE Fd_StuNo = 2025103 AND Fd_TestPart = 3");
  const TShownReport shown = RunReport([] { RunStudentExamReport(kClass); });
  ASSERT_TRUE(shown.Shown);
  // By student: the cells of the four parts, as the card's header shows them.
  const std::vector<String> parts = {"mmStudent8", "mmStudent10", "mmStudent12", "mmStudent14"};
  std::map<String, std::vector<String>> cards;
  String student;
  for (const TPrinted& object : shown.FirstPage) {
    if (object.Name == "mmStudent2") student = object.Text;
    if (std::find(parts.begin(), parts.end(), object.Name) != parts.end()) cards[student].push_back(object.Text);
  }
  const std::map<String, std::vector<String>> expected = {{"2025101", {"92", "87", "99", "84"}},
                                                          {"2025102", {"90", "", "98", "83"}},
                                                          {"2025103", {"90", "0", "", ""}}};
  EXPECT_EQ(cards, expected);
}

// 2025102's card of 30 results does not fit under the first card: it starts the next page whole,
// so that every result row prints on the page of its student's header.
TEST_F(TReportsTest, AnExaminationCardThatDoesNotFitTheRestOfAPageStartsTheNextWhole) {
  Module->adcConnect->Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25)"
      " INSERT INTO Tb_ExamProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal, Fd_TestPart,"
      " Fd_TermType) SELECT 2025102, '2025-11-11 10:00:00', 'E01', '高一', 14, 90, 2, 1 FROM n");
  std::vector<std::vector<TPrinted>> pages;
  RunReport([] { RunStudentExamReport(kClass); }, [&](TfmRptPreview& preview) {
    TfrEMFPages& shown = *preview.frpPreview->Window()->Pages();
    for (int page = 0; page < shown.Count(); ++page) pages.push_back(PrintedObjects(shown, page));
  });
  ASSERT_GE(pages.size(), 2u);
  std::map<String, int> headers, rows;  // by student: the pages that show the header, the rows under it
  for (const std::vector<TPrinted>& page : pages) {
    String student;
    for (const TPrinted& object : page) {
      if (object.Name == "mmStudent2") ++headers[student = object.Text];
      if (object.Name == "mmDetail1") ++rows[student];
    }
  }
  EXPECT_EQ(headers, (std::map<String, int>{{"2025101", 1}, {"2025102", 1}, {"2025103", 1}}));
  EXPECT_EQ(rows, (std::map<String, int>{{"2025101", 5}, {"2025102", 30}, {"2025103", 5}}));
  EXPECT_TRUE(Dialogs->Messages.empty());
}

// The school's students and exemptions written again from the last number to the first, so that
// the order they were added in is the reverse of their numbers: every report of students prints
// them in number order.
TEST_F(TReportsTest, EveryReportOfStudentsPrintsThemInNumberOrder) {
  ConfigureUptoItems({"U11"});
  Module->adcConnect->Execute(
      "CREATE TEMP TABLE Added AS SELECT * FROM Tb_Students; DELETE FROM Tb_Students;"
      "INSERT INTO Tb_Students SELECT * FROM Added ORDER BY Fd_StuNo DESC; DROP TABLE Added;"
      "CREATE TEMP TABLE Added AS SELECT * FROM Tb_FreeStudent; DELETE FROM Tb_FreeStudent;"
      "INSERT INTO Tb_FreeStudent SELECT * FROM Added ORDER BY Fd_StuNo DESC; DROP TABLE Added");
  std::set<String> numbers;
  TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
  query->SetConnection(Module->adcConnect);
  query->SQL()->SetText("select Fd_StuNo from Tb_Students");
  for (query->Open(); !query->Eof(); query->Next()) numbers.insert(query->Fields()[0]->AsString());
  const std::set<String> ofStudents = {"RptBlankStudent", "FreeStudentInfo", "NoTestStudentInfo", "RptStudentInfo",
                                       "RptStudentUpto",  "RptStudentExam"};
  for (const TCommand& command : Commands()) {
    if (!ofStudents.contains(command.Template)) continue;
    SCOPED_TRACE(command.Template);
    TShownReport shown = RunReport(command.Run);
    ASSERT_TRUE(shown.Shown);
    std::stable_sort(shown.FirstPage.begin(), shown.FirstPage.end(), [](const TPrinted& A, const TPrinted& B) {
      return A.Bounds.Top < B.Bounds.Top;
    });
    std::vector<long long> printed;
    for (const TPrinted& object : shown.FirstPage)
      if (numbers.contains(object.Text)) printed.push_back(std::stoll(object.Text));
    ASSERT_GE(printed.size(), 3u) << shown.AllTexts();
    EXPECT_TRUE(std::is_sorted(printed.begin(), printed.end())) << testing::PrintToString(printed);
  }
}

TEST_F(TReportsTest, TheTemplatesHoldTheNamesTheCommandsFill) {
  TfrReport& report = *ReportModule().rptPrint;
  for (const TCommand& command : Commands()) {
    ASSERT_TRUE(report.LoadFromFile(ReportTemplatePath(String(command.Template) + ".frf"))) << command.Template;
    for (const char* name : {"mmSchoolName", "mmManager", "mmPrinter"})
      EXPECT_NE(report.FindObject(name), nullptr) << command.Template << " " << name;
    EXPECT_EQ(report.FindObject("mmClass") != nullptr, command.ClassInHeader) << command.Template;
  }
  ASSERT_TRUE(report.LoadFromFile(ReportTemplatePath("RptStudentUpto.frf")));
  for (int slot = 1; slot <= 8; ++slot)
    for (const String prefix : {"Prog", "mmCj", "mmFen"})
      EXPECT_NE(report.FindObject(prefix + std::to_string(slot)), nullptr) << prefix << slot;
  ASSERT_TRUE(report.LoadFromFile(ReportTemplatePath("RptStudentExam.frf")));
  const TfrView* achieve = report.FindObject("mmDetail5");
  ASSERT_NE(achieve, nullptr);
  ASSERT_EQ(achieve->Memo.Count(), 1);
  EXPECT_EQ(achieve->Memo[0], "[ACHIEVE]");  // upper case, as the value handler answers it
  const auto* detail = dynamic_cast<const TfrBandView*>(report.FindObject("DetailData1"));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->DataSource(), "dbsDetail");
  EXPECT_GE(achieve->Top, detail->Top);
  EXPECT_LT(achieve->Top, detail->Top + detail->Height);
  EXPECT_TRUE(Dialogs->Messages.empty());
}

}  // namespace
