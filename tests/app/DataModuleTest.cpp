// The data module: connecting to a database file, the log-in check with its messages and what a
// log-in loads (user, school, classes, item units), the list-filling routines, and the students
// query giving up a row it cannot post.
#include <filesystem>
#include <set>

#include "AppTestKit.h"
#include "app/data/KvCards.h"
#include "rtl/StringList.h"

namespace {

class DataModuleTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    AddSchool(Db);
    Module = MakeDataModule(Db.Path());
    ASSERT_TRUE(Module->Connected());
  }

  std::vector<String> ClassNames() const {
    std::vector<String> names;
    for (int i = 0; i < LogUserInfo->ClassList->Count(); ++i) {
      const auto* info = dynamic_cast<TGradeInfo*>(LogUserInfo->ClassList->Objects(i));
      names.push_back(LogUserInfo->ClassList->Strings(i) + "/" + info->Class + "/" + info->Grade);
    }
    return names;
  }

  DataFixture Db{DataFixture::Default};
  TdmGym* Module = nullptr;
};

TEST_F(DataModuleTest, CreationMakesTheUserAndTheItemListAndConnectsWithoutAMessage) {
  EXPECT_EQ(dmGym, Module);
  ASSERT_NE(LogUserInfo, nullptr);
  ASSERT_NE(NutricList, nullptr);
  EXPECT_EQ(LogUserInfo->Rights, -1);
  EXPECT_EQ(NutricList->Count(), 0);
  EXPECT_EQ(Module->adcConnect->DatabaseFile(), Db.Path());
  EXPECT_TRUE(MessageBoxes().Shown.empty());
}

struct TLoginCase {
  const char* LogID;
  const char* Password;
  const char* Error;
};

// Typed names are bound as parameters: quotes and SQL in the name find nobody.
TEST_F(DataModuleTest, LogInAnswersThePartsMessagesAndAFailedOneChangesNothing) {
  const TLoginCase cases[] = {
      {"admin", "QUORIN", "密码不正确。"},
      {"admin", "quorin ", "密码不正确。"},
      {"admin", "' or '1'='1", "密码不正确。"},
      {"nobody", "quorin", "用户[nobody]不存在。"},
      {"", "quorin", "用户[]不存在。"},
      {"'", "quorin", "用户[']不存在。"},
      {"' or '1'='1", "quorin", "用户[' or '1'='1]不存在。"},
      {"admin'--", "quorin", "用户[admin'--]不存在。"},
      {"x' union select 'x','pw','黑客',1,'男','','','' --", "pw",
       "用户[x' union select 'x','pw','黑客',1,'男','','','' --]不存在。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Module->Login(c.LogID, c.Password), c.Error) << c.LogID;
    EXPECT_EQ(LogUserInfo->Rights, -1);
    EXPECT_EQ(LogUserInfo->LogID, "");
  }
  EXPECT_FALSE(Module->adqLogin->Active());
}

TEST_F(DataModuleTest, TheAdministratorLogsOnWithAnyCaseOfTheNameAndWorksWithEveryClassInOrder) {
  EXPECT_EQ(Module->Login("ADMIN", "quorin"), "");
  EXPECT_EQ(LogUserInfo->LogID, "ADMIN");  // as typed
  EXPECT_EQ(LogUserInfo->Name, "管理员");
  EXPECT_EQ(LogUserInfo->Rights, 1);
  EXPECT_EQ(LogUserInfo->SchoolName, "第一中学");
  EXPECT_EQ(LogUserInfo->Manager, "王主任");
  EXPECT_EQ(LogUserInfo->Flags, 0);
  EXPECT_EQ(ClassNames(), (std::vector<String>{"高一(1)班/高一(1)班/高一", "高一(2)班/高一(2)班/高一",
                                               "高二(1)班/高二(1)班/高二"}));
  EXPECT_FALSE(Module->adqLogin->Active());
}

TEST_F(DataModuleTest, ATeacherWorksWithTheAssignedClassesAndALaterLogOnStartsAfresh) {
  ASSERT_EQ(Module->Login("zhang", "Abc1"), "");
  EXPECT_EQ(LogUserInfo->Rights, 0);
  EXPECT_EQ(ClassNames().size(), 2u);
  ASSERT_EQ(Module->Login("admin", "quorin"), "");
  EXPECT_EQ(ClassNames().size(), 3u);
  // A teacher without classes keeps the list as it was, with the flag saying there are none.
  ASSERT_EQ(Module->Login("li", "pw"), "");
  EXPECT_EQ(LogUserInfo->Flags, lfNoClasses);
  EXPECT_EQ(LogUserInfo->Name, "李老师");
  EXPECT_EQ(ClassNames().size(), 3u);
  ASSERT_EQ(Module->Login("zhang", "Abc1"), "");
  EXPECT_EQ(LogUserInfo->Flags, 0);
  const std::vector<String> names = ClassNames();
  EXPECT_EQ(std::set<String>(names.begin(), names.end()),
            (std::set<String>{"高二(1)班/高二(1)班/高二", "高一(2)班/高一(2)班/高一"}));
}

TEST_F(DataModuleTest, AMissingSchoolRowIsFlaggedAndTheLogOnSucceeds) {
  Db.Connection()->Execute("DELETE FROM Tb_SchoolInfo");
  ASSERT_EQ(Module->Login("admin", "quorin"), "");
  EXPECT_EQ(LogUserInfo->Flags, lfNoSchoolInfo);
  EXPECT_EQ(LogUserInfo->SchoolName, "");
}

TEST_F(DataModuleTest, TheItemUnitsListTheFitnessItemsFirstAndKeepBothOfADuplicateNumber) {
  Db.Connection()->Execute(
      "INSERT INTO Tb_ExamProg (Fd_ProgNo, Fd_ProgName, Fd_Nutric, Fd_FenField) VALUES ('U21', '重号', '米', 'F_X')");
  Module->LoadNutricList();
  const int upto = std::stoi(Db.Value("SELECT count(*) FROM Tb_UptoProg"));
  const int exam = std::stoi(Db.Value("SELECT count(*) FROM Tb_ExamProg"));
  ASSERT_EQ(NutricList->Count(), upto + exam);
  EXPECT_EQ(NutricList->Strings(0), "U11");
  EXPECT_EQ(NutricList->Strings(upto), "E01");
  const int first = NutricList->IndexOf("U21");
  EXPECT_LT(first, upto);
  EXPECT_EQ(dynamic_cast<TBasicNutric*>(NutricList->Objects(first))->Nutric, "秒");
  EXPECT_EQ(dynamic_cast<TBasicNutric*>(NutricList->Objects(NutricList->Count() - 1))->Nutric, "米");
  Module->LoadNutricList();  // rebuilt, not appended
  EXPECT_EQ(NutricList->Count(), upto + exam);
}

TEST_F(DataModuleTest, ListsFillFromTheTablesAndAnEmptyTableKeepsWhatTheyHeld) {
  TStringList grades;
  Module->FillGradeList(&grades);
  EXPECT_EQ(grades.Text(), "高一\r\n高二\r\n高三\r\n");
  TStringList classes;
  Module->FillClassList(&classes);
  EXPECT_EQ(classes.Text(), "高一(1)班\r\n高一(2)班\r\n高二(1)班\r\n");
  TStringList withGrades;
  withGrades.Add("旧班");
  Module->FillClassGradeList(&withGrades);
  Module->FillClassGradeList(&withGrades);  // the objects of the replaced lines are freed
  ASSERT_EQ(withGrades.Count(), 3);
  EXPECT_EQ(dynamic_cast<TGradeInfo*>(withGrades.Objects(2))->Grade, "高二");
  FreeClassGradeList(&withGrades);
  EXPECT_EQ(withGrades.Count(), 0);

  // Each fill reads the file as it is now: a class a colleague added since shows.
  Db.Connection()->Execute("INSERT INTO Tb_Classes (Fd_Grade, Fd_Class, Fd_OrderNo) VALUES ('高二', '高二(2)班', 4)");
  Module->FillClassList(&classes);
  EXPECT_EQ(classes.Text(), "高一(1)班\r\n高一(2)班\r\n高二(1)班\r\n高二(2)班\r\n");

  Db.Connection()->Execute("DELETE FROM Tb_Classes; DELETE FROM Tb_Grade");
  Module->FillGradeList(&grades);
  Module->FillClassList(&classes);
  EXPECT_EQ(grades.Count(), 3);
  EXPECT_EQ(classes.Count(), 4);
}

// Classes come in the order the order window gave them; one it has not placed (added since) right
// after the last placed class of its grade, or after every placed class when its grade has none.
// Grades in the promotion's order, any other after them. Neither the order the rows were added in
// nor the text order of the names (高一(10)班 before 高一(2)班, 高三 before 高二) shows, in the user's
// classes of the log-on or in the lists the windows fill.
TEST_F(DataModuleTest, ClassesAndGradesAreListedInTheSchoolsOrder) {
  Db.Connection()->Execute(
      "INSERT INTO Tb_Classes (Fd_Grade, Fd_Class, Fd_OrderNo) VALUES ('高三', '高三(1)班', 4),"
      " ('高一', '高一(10)班', 5), ('高二', '高二(2)班', NULL), ('高一', '高一(3)班', NULL),"
      " ('预科', '预科(1)班', NULL);"
      "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('zhang', '高三(1)班'), ('zhang', '高一(10)班');"
      "DELETE FROM Tb_Grade; INSERT INTO Tb_Grade (Fd_Grade) VALUES ('高三'), ('预科'), ('高二'), ('高一')");
  const std::vector<String> school = {"高一(1)班", "高一(2)班", "高二(1)班", "高二(2)班",
                                      "高三(1)班", "高一(10)班", "高一(3)班", "预科(1)班"};
  const auto classNames = [] { return Lines(LogUserInfo->ClassList.get()); };
  ASSERT_EQ(Module->Login("admin", "quorin"), "");
  EXPECT_EQ(classNames(), school);
  ASSERT_EQ(Module->Login("zhang", "Abc1"), "");
  EXPECT_EQ(classNames(), (std::vector<String>{"高一(2)班", "高二(1)班", "高三(1)班", "高一(10)班"}));

  TStringList classes, withGrades, grades;
  Module->FillClassList(&classes);
  EXPECT_EQ(Lines(&classes), school);
  Module->FillClassGradeList(&withGrades);
  EXPECT_EQ(Lines(&withGrades), school);
  FreeClassGradeList(&withGrades);
  Module->FillGradeList(&grades);
  EXPECT_EQ(Lines(&grades), (std::vector<String>{"高一", "高二", "高三", "预科"}));
}

// A new school, no class placed yet: the classes by grade, then by the number of their name,
// arabic, in Chinese numerals or a stem (甲, 乙 …), then those without one in the order they were
// added. A class deleted and added again (高一(1)班) takes its place back; the character codes of
// the names (高一(10)班 before 高一(2)班, 高二九 before 高二二, 预科乙 before 预科甲, 高三体育班 before
// 高三文科班) never show, nor the order of adding where the number is in full-width parentheses
// (高三（10）班 added before 高三（2）班).
TEST_F(DataModuleTest, ClassesNotPlacedYetComeByGradeAndByTheNumberOfTheirName) {
  Db.Connection()->Execute(
      "DELETE FROM Tb_Classes; INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('高三', '高三(1)班'),"
      " ('预科', '预科乙'), ('高一', '高一(1)班'), ('高一', '高一(10)班'), ('高二', '高二十一'), ('高二', '高二二'),"
      " ('高一', '高一实验班'), ('高二', '高二十'), ('高二', '高二二十'), ('高二', '高二九'), ('预科', '预科甲'),"
      " ('高一', '高一(2)班'), ('高三', '高三文科班'), ('高三', '高三体育班'), ('高一', '高一3班'),"
      " ('高三', '高三（10）班'), ('高三', '高三（2）班');"
      "DELETE FROM Tb_Classes WHERE Fd_Class = '高一(1)班';"
      "INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('高一', '高一(1)班')");
  const std::vector<String> school = {"高一(1)班", "高一(2)班", "高一3班", "高一(10)班", "高一实验班",
                                      "高二二",    "高二九",    "高二十",  "高二十一",  "高二二十",
                                      "高三(1)班", "高三（2）班", "高三（10）班", "高三文科班", "高三体育班",
                                      "预科甲",    "预科乙"};
  ASSERT_EQ(Module->Login("admin", "quorin"), "");
  EXPECT_EQ(Lines(LogUserInfo->ClassList.get()), school);
  TStringList classes;
  Module->FillClassList(&classes);
  EXPECT_EQ(Lines(&classes), school);
}

// The grade of a class is read from the file each time: a class a colleague adds, or moves to
// another grade, after a first look-up is found as it is now.
TEST_F(DataModuleTest, TheGradeOfAClassIsFoundByItsNameAsTheFileHoldsItNow) {
  EXPECT_EQ(Module->GetClassGrade("高二(1)班"), "高二");
  EXPECT_EQ(Module->GetClassGrade("高三(9)班"), "");
  Db.Connection()->Execute("INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('高三', '高三(9)班');"
                           "UPDATE Tb_Classes SET Fd_Grade = '高三' WHERE Fd_Class = '高二(1)班'");
  EXPECT_EQ(Module->GetClassGrade("高三(9)班"), "高三");
  EXPECT_EQ(Module->GetClassGrade("高二(1)班"), "高三");
}

TEST_F(DataModuleTest, AStudentRowThatCannotBePostedIsGivenUpAndTheErrorGoesOn) {
  Db.Connection()->Execute("INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Class) VALUES (101, '甲', '高一(1)班')");
  Module->adqStudents->Open();
  Module->adqStudents->Append();
  Module->adqStudents->FieldByName("Fd_StuNo")->SetAsInteger(101);
  Module->adqStudents->FieldByName("Fd_Name")->SetAsString("重复");
  EXPECT_THROW(Module->adqStudents->Post(), EDatabaseError);
  EXPECT_EQ(Module->adqStudents->State(), dsBrowse);
  EXPECT_EQ(Module->adqStudents->RecordCount(), 1);
}

// A value another program stored in a form its field cannot take is told, for each kind of field,
// by the name the windows show the field by.
TEST_F(DataModuleTest, AValueOfNoKindItsFieldTakesIsToldByTheFieldsNameInTheWindows) {
  Db.Connection()->Execute(
      "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Birthday, Fd_FreeSign) VALUES (101, '甲', 'yes', 'no');"
      "INSERT INTO Tb_UptoProcess (Fd_StuNo, Fd_TestDate, Fd_Achieve, Fd_FenVal) VALUES (101, 'today', 'fast', 'good')");
  struct TUnreadable {
    const char* Table;
    const char* Column;
    void (*Read)(const TField*);
    const char* Message;
  };
  const TUnreadable cases[] = {
      {"Tb_Students", "Fd_Birthday", [](const TField* f) { f->AsDateTime(); },
       "“出生年月”中存的“yes”不是日期，程序无法使用；请在数据库中改正这个值。"},
      {"Tb_Students", "Fd_FreeSign", [](const TField* f) { f->AsBoolean(); },
       "“免体标志”中存的“no”不是“是”或“否”，程序无法使用；请在数据库中改正这个值。"},
      {"Tb_UptoProcess", "Fd_TestDate", [](const TField* f) { f->AsDateTime(); },
       "“考试日期”中存的“today”不是日期，程序无法使用；请在数据库中改正这个值。"},
      {"Tb_UptoProcess", "Fd_Achieve", [](const TField* f) { f->AsFloat(); },
       "“考试成绩”中存的“fast”不是数字，程序无法使用；请在数据库中改正这个值。"},
      {"Tb_UptoProcess", "Fd_FenVal", [](const TField* f) { f->AsInteger(); },
       "“考试得分”中存的“good”不是整数，程序无法使用；请在数据库中改正这个值。"},
  };
  for (const TUnreadable& unreadable : cases) {
    TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
    query->SetConnection(Module->adcConnect);
    query->SQL()->SetText(String("SELECT * FROM ") + unreadable.Table + " WHERE Fd_StuNo = 101");
    query->Open();
    const TField* field = query->FieldByName(unreadable.Column);
    EXPECT_EQ(ErrorOf([&] { unreadable.Read(field); }), unreadable.Message) << unreadable.Column;
  }
}

TEST_F(DataModuleTest, AFileThatCannotBeOpenedLeavesTheModuleUnconnectedAndCreatesNothing) {
  const std::string missing = Db.Dir().File("missing.db");
  const std::string noView = ChangedDatabase(Db, "noview.db", "DROP VIEW Vw_Students");
  for (const std::string& path :
       {missing, NotADatabase(Db), Db.Dir().Path().string(), ForeignDatabase(Db), DamagedDatabase(Db), noView}) {
    EXPECT_EQ(Module->ConnectDatabase(path, DatabaseUser, DatabasePassword), "无法连接数据库，请设置数据库。");
    EXPECT_FALSE(Module->Connected());
    EXPECT_EQ(Module->Login("admin", "quorin"), "数据库连接未初始化。");
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  try {
    OpenSystemDatabase(*Module->adcConnect, noView, DatabaseUser, DatabasePassword);
    ADD_FAILURE() << "a database without a view opened";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "“" + noView + "”不是本系统的数据库（缺少视图 Vw_Students）。");
  }
  EXPECT_EQ(Module->ConnectDatabase(Db.Path(), DatabaseUser, DatabasePassword), "");
  EXPECT_EQ(Module->Login("admin", "quorin"), "");
}

TEST_F(DataModuleTest, AFileWhosePathHoldsTheConnectionStringsSeparatorConnects) {
  std::filesystem::create_directory(Db.Dir().Path() / "体育;2024");
  const std::string path = Db.Dir().File("体育;2024/成绩 'a'=1.db");
  std::filesystem::copy_file(Db.Path(), path);
  EXPECT_EQ(Module->ConnectDatabase(path, DatabaseUser, DatabasePassword), "");
  EXPECT_EQ(Module->adcConnect->DatabaseFile(), path);
  EXPECT_EQ(Module->Login("admin", "quorin"), "");
}

// Another program reading the file refuses the rebuild's commit; nothing of it may stay open, or
// every later rebuild would only nest in it and never reach the file.
TEST_F(DataModuleTest, ARebuildWhoseCommitIsRefusedLeavesNoTransactionAndTheNextReachesTheFile) {
  TComponentPtr<TADOConnection> other = MakeComponent<TADOConnection>();
  other->SetConnectionString(DatabaseConnectionString(Db.Path(), DatabaseUser, DatabasePassword));
  other->Open();
  other->BeginTrans();
  other->Execute("select count(*) from Tb_Grade");  // its read lock lasts until its transaction ends
  Module->adcConnect->SetCommandTimeout(1);
  const auto addGrade = [&](const char* Grade) {
    TCardBuilder(*Module->adcConnect).RebuildInTransaction(
        [&] { Module->adcConnect->Execute("insert into Tb_Grade values ('" + String(Grade) + "')"); });
  };
  EXPECT_THROW(addGrade("高四"), EDatabaseError);
  EXPECT_FALSE(Module->adcConnect->InTransaction());
  other->RollbackTrans();
  addGrade("高五");
  EXPECT_EQ(Db.Value("select group_concat(Fd_Grade) from Tb_Grade where Fd_Grade in ('高四', '高五')"), "高五");
}

using DataModuleStartTest = TAppTest;

// The module shows nothing itself: it reports why it is not connected, and the start-up tells it.
TEST_F(DataModuleStartTest, WithoutADatabaseCreationReportsTheErrorAndTheModuleIsMade) {
  TempDir dir;
  TdmGym* module = MakeDataModule(dir.File("none.db"));
  ASSERT_NE(module, nullptr);
  EXPECT_FALSE(module->Connected());
  EXPECT_EQ(module->ConnectError(), "无法连接数据库，请设置数据库。");
  EXPECT_TRUE(MessageBoxes().Shown.empty());
  EXPECT_NE(LogUserInfo, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.db")));
  module->Free();
  EXPECT_EQ(dmGym, nullptr);
  EXPECT_EQ(LogUserInfo, nullptr);
  EXPECT_EQ(NutricList, nullptr);
}

}  // namespace
