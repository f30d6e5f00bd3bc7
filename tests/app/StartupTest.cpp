// The program's start-up road as a user meets it: the splash window during start-up, the main
// window with the log-on dialog at its first activation, the status bar after a log-on or a
// cancel, and a start without a database.
#include "AppTestKit.h"
#include "app/windows/KvMain.h"
#include "app/windows/Logon.h"
#include "app/windows/SetDatabase.h"
#include "app/windows/Splash.h"
#include "classes/Layouts.h"
#include "report/FR_ScriptDlg.h"

namespace {

// Records the start-up as the application sees it: each window or module it comes to own, named
// by the program variable it lands in once the next step begins, and the splash window's leaving.
// The title counts as set first when it is there as the first of them comes.
class TStartupRecorder : public TComponent {
 public:
  using TComponent::TComponent;
  String ClassName() const override { return "TStartupRecorder"; }
  std::vector<String> Steps() {
    NameLastMade();
    return FSteps;
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (AComponent == this) return;
    NameLastMade();
    if (Operation == opInsert) {
      if (!FSeenFirst && Application->Title() == "Quorin") FSteps.push_back("title");
      FSeenFirst = true;
      FMade = AComponent;
    } else if (AComponent == FSplash) {
      FSteps.push_back("splash freed");
    }
  }

 private:
  void NameLastMade() {
    if (!FMade) return;
    if (FMade == fmSplash) {
      FSplash = fmSplash;
      FSteps.push_back(fmSplash->Visible() ? "splash shown" : "splash hidden");
    } else if (FMade == dmGym) {
      FSteps.push_back("data module");
    } else if (FMade == fmKvMain) {
      FSteps.push_back("main window");
    }
    FMade = nullptr;
  }

  std::vector<String> FSteps;
  TComponent* FMade = nullptr;
  TComponent* FSplash = nullptr;
  bool FSeenFirst = false;
};

// The data module's layout with its connection's statements limited to 1 second while the scope
// lives: a start-up that meets a busy file waits 1 second for it, not the 5 of a user's start.
class TShortBusyWaitScope {
 public:
  TShortBusyWaitScope() : FSaved(*FindLayout("KvData")) {
    const String connection = "    LoginPrompt = False\n";
    String layout = FSaved;
    const size_t at = layout.find(connection);
    if (at == String::npos) throw std::logic_error("the data module's layout has no adcConnect to shorten");
    Register(layout.insert(at + connection.size(), "    CommandTimeout = 1\n"));
  }
  ~TShortBusyWaitScope() { Register(FSaved); }
  TShortBusyWaitScope(const TShortBusyWaitScope&) = delete;
  TShortBusyWaitScope& operator=(const TShortBusyWaitScope&) = delete;

 private:
  static void Register(const String& Layout) {
    RegisterLayout("KvData", reinterpret_cast<const unsigned char*>(Layout.data()), Layout.size());
  }
  const String FSaved;
};

class StartupTest : public TAppTest {
 protected:
  void TearDown() override {
    SetScriptDialogs(nullptr);
    TAppTest::TearDown();
  }

  std::vector<String> StatusTexts() const {
    std::vector<String> texts;
    for (int i = 0; i < fmKvMain->StatusBar->Panels()->Count(); ++i)
      texts.push_back(fmKvMain->StatusBar->Panels()->Items(i)->Text());
    return texts;
  }
  bool SplashExists() const {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (dynamic_cast<TfmSplash*>(Screen->Forms(i))) return true;
    return false;
  }

  DataFixture Db{DataFixture::Default};
};

TEST_F(StartupTest, TheProgramStartsInOrderAndTheAdministratorLogsOnIntoTheStatusBar) {
  SetDatabaseFile(Db.Path());
  Application->SetTitle(String());
  TComponentPtr<TStartupRecorder> recorder(new TStartupRecorder(Application));
  StartApplication();
  EXPECT_EQ(recorder->Steps(),
            (std::vector<String>{"title", "splash shown", "data module", "main window", "splash freed"}));
  EXPECT_EQ(Application->Title(), "Quorin");
  EXPECT_EQ(fmSplash, nullptr);
  EXPECT_FALSE(SplashExists());
  ASSERT_NE(dmGym, nullptr);
  EXPECT_TRUE(dmGym->Connected());
  ASSERT_NE(fmKvMain, nullptr);
  EXPECT_EQ(Application->MainForm(), fmKvMain);
  EXPECT_EQ(fmKvMain->Caption(), "Quorin");
  EXPECT_EQ(fmKvMain->BoundsRect(), (TRect{0, 0, 1024, 768}));
  EXPECT_EQ(AppPath, ApplicationFolder());
  EXPECT_EQ(StatusTexts(), (std::vector<String>{"", "登录者", "", "登录者身份", ""}));
  EXPECT_TRUE(MessageBoxes().Shown.empty());

  LogOn("admin", "quorin");
  TestClock().OnWait([this] {
    EXPECT_EQ(StatusTexts(), (std::vector<String>{"成功登录", "登录者", "管理员", "登录者身份", "教研室主任"}));
    RenderWindowToPng(fmKvMain->Handle(), "main.png");
    fmKvMain->Close();  // no question on the way out
  });
  Application->Run();
  EXPECT_TRUE(MessageBoxes().Shown.empty());
}

TEST_F(StartupTest, WithoutADatabaseStartUpSaysSoOnceAndACancelledLogOnLoadsNothing) {
  TempDir empty;
  SetDatabaseFile(empty.File("none.db"));
  StartApplication();
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_EQ(MessageBoxes().Shown[0].Text, "无法连接数据库，请设置数据库。");
  EXPECT_FALSE(dmGym->Connected());
  TestClock().OnWait([this] {
    ASSERT_NE(ShownLogon(), nullptr);
    PressKey(VK_ESCAPE);
  });
  TestClock().OnWait([this] {
    EXPECT_EQ(StatusTexts(), (std::vector<String>{"没有登录", "登录者", "未知", "登录者身份", "未知"}));
    EXPECT_EQ(LogUserInfo->Rights, -1);
    EXPECT_EQ(NutricList->Count(), 0);
    fmKvMain->Close();
  });
  Application->Run();
  EXPECT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(empty.File("none.db")));
}

// Another program holds the file at start: the program waits under the hourglass, then says the file
// is busy and offers to try again, which connects once the other program is done. The user is not
// sent to choose another file.
TEST_F(StartupTest, ADatabaseBusyAtStartIsWaitedForUnderTheHourglassAndTriedAgain) {
  TScriptedDialogsScope dialogs;
  TShortBusyWaitScope shortWait;
  SetDatabaseFile(Db.Path());
  Db.Connection()->Execute("BEGIN EXCLUSIVE");
  TCursor retrying = crDefault;
  dialogs->OnMessage = [&](const TMessageDialogRequest&) {
    Db.Connection()->Execute("COMMIT");
    dmGym->adcConnect->BeforeConnect = [&](TObject*) { retrying = Screen->Cursor(); };
  };
  dialogs->MessageAnswers.push_back(mrRetry);
  StartApplication();
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Msg, "数据库正被另一个程序使用，请稍后再试。");
  EXPECT_EQ(dialogs->Messages[0].Buttons, MsgDlgBit(mbRetry) | MsgDlgBit(mbCancel));
  EXPECT_EQ(retrying, crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_TRUE(dmGym->Connected());
  EXPECT_TRUE(MessageBoxes().Shown.empty());
}

// The road of a first start on a machine without the database: the file is chosen from the
// log-on dialog (a wrong one first), and the log-on then works.
TEST_F(StartupTest, TheLogOnDialogsDatabaseCommandConnectsAChosenFileAndTheLogOnWorks) {
  TScriptedDialogsScope dialogs;
  TempDir empty;
  SetDatabaseFile(empty.File("none.db"));
  const std::string notes = NotADatabase(Db);
  StartApplication();
  TestClock().OnWait([this] { Click(dynamic_cast<TButton*>(ShownLogon()->FindComponent("btnSetDatabase")), {5, 5}); });
  TestClock().OnWait([&] {
    ASSERT_NE(fmSetDatabase, nullptr);
    fmSetDatabase->edtFile->SetText(notes);
    Click(dynamic_cast<TButton*>(fmSetDatabase->FindComponent("btnOk")), {5, 5});
  });
  TestClock().OnWait([&] {
    EXPECT_TRUE(fmSetDatabase->Visible());
    fmSetDatabase->edtFile->SetText(Db.Path());
    Click(dynamic_cast<TButton*>(fmSetDatabase->FindComponent("btnOk")), {5, 5});
  });
  LogOn("admin", "quorin");
  TestClock().OnWait([this] {
    EXPECT_EQ(StatusTexts()[0], "成功登录");
    EXPECT_EQ(StatusTexts()[2], "管理员");
    fmKvMain->Close();
  });
  Application->Run();
  ASSERT_EQ(MessageTexts(*dialogs).size(), 1u);
  EXPECT_EQ(FirstLine(MessageTexts(*dialogs)[0]), "系统无法连接指定数据库。");
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  EXPECT_TRUE(dmGym->Connected());
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);  // the start-up message only
}

// A settings file that cannot be read names no database, and the default beside the program may be
// another school's: the start-up says so before the log-on, opens no file, and leaves the settings
// file as it was.
struct TUnreadableSettings {
  const char* Name;
  std::string Tail;  // what follows the stored path in the file
  // How the file's fault is told: the words before the file's name and after it.
  std::string Lead;
  std::string Reason;
};

void PrintTo(const TUnreadableSettings& Settings, std::ostream* Out) { *Out << Settings.Name; }

class UnreadableSettingsTest : public StartupTest, public testing::WithParamInterface<TUnreadableSettings> {};

TEST_P(UnreadableSettingsTest, IsToldBeforeTheLogOnOpensNoDatabaseAndIsKeptAsItWas) {
  const std::string settings = Db.Dir().File("registry.ini");
  const std::string bytes = "[Software\\Tolvik\\Database]\nDataFile=str:" + Db.Path() + "\n" + GetParam().Tail;
  WriteFileText(settings, bytes);
  const TRegistryFileScope unreadable(settings);
  StartApplication();
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_EQ(MessageBoxes().Shown[0].Text,
            GetParam().Lead + settings + GetParam().Reason +
                "。\n因此不知道该用哪个数据库，程序没有打开任何数据库。请在登录窗口中点击“设置数据库”选择数据库文件。");
  EXPECT_FALSE(dmGym->Connected());
  EXPECT_EQ(dmGym->adcConnect->DatabaseFile(), "");
  TestClock().OnWait([this] {
    ASSERT_NE(ShownLogon(), nullptr);
    PressKey(VK_ESCAPE);
  });
  TestClock().OnWait([] { fmKvMain->Close(); });
  Application->Run();
  EXPECT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_TRUE(FileText(settings) == bytes) << "the settings file was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableSettingsTest,
    testing::Values(
        TUnreadableSettings{"Nul", "Note=str:a" + std::string(1, '\0') + "b\n", "设置文件“", "”第 3 行格式不正确：含有控制字符"},
        TUnreadableSettings{"ControlCharacter", "Note=str:a\x1b[0mb\n", "设置文件“", "”第 3 行格式不正确：含有控制字符"},
        TUnreadableSettings{"Over16MB", "Note=str:" + std::string(16 * 1024 * 1024, 'x') + "\n", "无法读取设置文件“",
                            "”：文件大于 16 MB，不是设置文件"}),
    [](const testing::TestParamInfo<TUnreadableSettings>& Info) { return std::string(Info.param.Name); });

// From the start-up's message the user sets the database through the log-on, and the settings
// file that cannot be read goes under the name the question told, or under none: a name taken
// while the question is up (by another copy of the program, say) is refused, the file stays
// unread in its place, and the question asked again tells the name the file is then kept under.
TEST_F(StartupTest, AnUnreadableSettingsFileIsKeptUnderTheNameTheQuestionToldOrNotAtAll) {
  TScriptedDialogsScope dialogs;
  const std::string settings = Db.Dir().File("registry.ini");
  const std::string bytes = "[Software\\Tolvik\\Database]\nDataFile=str:" + Db.Path() + "\n\x01\n";
  WriteFileText(settings, bytes);
  const TRegistryFileScope unreadable(settings);
  const auto tellsName = [&](size_t Question, const std::string& Aside) {
    ASSERT_GT(dialogs->Messages.size(), Question);
    EXPECT_NE(dialogs->Messages[Question].Msg.find("原来的文件将改名为“" + Aside + "”保留"), String::npos)
        << dialogs->Messages[Question].Msg;
  };
  dialogs->OnMessage = [&](const TMessageDialogRequest&) {
    if (dialogs->Messages.size() == 1) WriteFileText(settings + ".bad", "another copy's");
  };
  dialogs->MessageAnswers = {mrYes, mrYes};
  StartApplication();
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);  // the settings file's fault, told at the start
  TestClock().OnWait([this] { Click(dynamic_cast<TButton*>(ShownLogon()->FindComponent("btnSetDatabase")), {5, 5}); });
  TestClock().OnWait([&] {
    ASSERT_NE(fmSetDatabase, nullptr);
    fmSetDatabase->edtFile->SetText(Db.Path());
    PressKey(VK_RETURN);
  });
  TestClock().OnWait([&] {
    tellsName(0, settings + ".bad");
    EXPECT_FALSE(std::filesystem::exists(settings + ".bad2")) << "kept under a name the user was not told";
    EXPECT_EQ(FileText(settings), bytes);
    EXPECT_TRUE(fmSetDatabase->Visible());
    ASSERT_EQ(MessageBoxes().Shown.size(), 2u);
    EXPECT_EQ(MessageBoxes().Shown[1].Text, "无法保留设置文件“" + settings + "”：“" + settings + ".bad”已存在");
    PressKey(VK_RETURN);
  });
  LogOn("admin", "quorin");
  TestClock().OnWait([] { fmKvMain->Close(); });
  Application->Run();
  ASSERT_EQ(dialogs->Messages.size(), 2u);
  tellsName(1, settings + ".bad2");
  EXPECT_EQ(FileText(settings + ".bad2"), bytes);
  EXPECT_EQ(FileText(settings + ".bad"), "another copy's");
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  EXPECT_EQ(LogUserInfo->Name, "管理员");
  EXPECT_EQ(MessageBoxes().Shown.size(), 2u);
}

TEST_F(StartupTest, ReportScriptsAskThroughTheProgramsMessageAndInputBoxes) {
  TScriptedDialogsScope dialogs;
  SetDatabaseFile(Db.Path());
  StartApplication();
  dialogs->InputAnswers.push_back(String("42"));
  EXPECT_EQ(frScriptDialogs().InputBox("成绩", "请输入", "0"), "42");
  MessageBoxes().Answers.push_back(IDNO);
  EXPECT_EQ(frScriptDialogs().MessageBox("继续打印吗？", "信息提示", MB_YESNO), IDNO);
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_EQ(MessageBoxes().Shown[0].Text, "继续打印吗？");
}

}  // namespace
