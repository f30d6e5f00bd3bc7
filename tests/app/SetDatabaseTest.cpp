// The database dialog's refusals that need more than a wrong file name: a damaged file is refused
// with the reason, a choice that cannot be stored keeps the dialog open, and a settings file that
// cannot be read is replaced only when the user agrees, kept where the question says.
#include <cstdlib>
#include <filesystem>

#include "AppTestKit.h"
#include "app/windows/SetDatabase.h"

namespace {

class SetDatabaseTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Module = MakeDataModule(Db.Path());
    fmSetDatabase = TCustomForm::Create<TfmSetDatabase>(Application);
  }
  // Chooses Path and presses Enter, then Escape unless the dialog has closed.
  TModalResult Choose(const std::string& Path) {
    TestClock().OnWait([&] {
      fmSetDatabase->edtFile->SetText(Path);
      PressKey(VK_RETURN);
    });
    TestClock().OnWait([&] { PressKey(VK_ESCAPE); });
    return ShowSetDatabase();
  }

  DataFixture Db{DataFixture::Default};
  TdmGym* Module = nullptr;
  TScriptedDialogsScope Dialogs;
};

TEST_F(SetDatabaseTest, ADamagedFileIsRefusedWithTheReasonAndAPathWithSeparatorsIsStored) {
  SetDatabaseFile(Db.Path());
  const std::string damaged = DamagedDatabase(Db);
  EXPECT_EQ(Choose(damaged), mrCancel);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg,
            "系统无法连接指定数据库。\n无法打开数据库文件“" + damaged + "”：数据库已损坏，请换用备份的数据库文件。");
  EXPECT_EQ(GetDatabaseFile(), Db.Path());

  const std::string separated = Db.Dir().File("体育;\"第一\".db");
  std::filesystem::copy_file(Db.Path(), separated);
  EXPECT_EQ(Choose(separated), mrOk);
  EXPECT_EQ(GetDatabaseFile(), separated);
}

TEST_F(SetDatabaseTest, AChoiceThatCannotBeStoredKeepsTheDialogOpen) {
  std::ofstream(Db.Dir().File("plain-file")) << "x";
  const TRegistryFileScope unwritable(Db.Dir().File("plain-file/registry.ini"));  // its folder cannot be made
  EXPECT_EQ(Choose(Db.Path()), mrCancel);
  ASSERT_EQ(MessageBoxes().Shown.size(), 1u);
  EXPECT_EQ(MessageBoxes().Shown[0].Text.rfind("无法保存设置文件", 0), 0u) << MessageBoxes().Shown[0].Text;
  EXPECT_TRUE(Dialogs->Messages.empty());
  EXPECT_EQ(Module->adcConnect->DatabaseFile(), Db.Path());
}

// The question a settings file that cannot be read raises before the path is stored: the file's
// reason, and the real path the old file is kept under.
std::string ReplaceQuestion(const std::string& Settings, const std::string& KeptAs) {
  return "设置文件“" + Settings + "”第 3 行格式不正确：含有控制字符。\n保存数据库路径需要新建设置文件，原来的文件将改名为“" +
         KeptAs + "”保留。\n是否新建设置文件？";
}

const std::string kUnreadableSettings = "[Software\\Tolvik\\Database]\nDataFile=str:/srv/学校.db\n\x01\n";

// A settings file that cannot be read names no file, and is replaced only when the user agrees
// to it, knowing where the old file is kept: after the names earlier copies took.
TEST_F(SetDatabaseTest, AnUnreadableSettingsFileIsReplacedOnlyWhenTheUserAgreesAndKeptWhereTheQuestionSays) {
  const std::string settings = Db.Dir().File("registry.ini");
  WriteFileText(settings, kUnreadableSettings);
  WriteFileText(settings + ".bad", "an earlier copy");
  const TRegistryFileScope unreadable(settings);
  const std::string question = ReplaceQuestion(settings, settings + ".bad2");
  String shown = "not shown";
  TestClock().OnWait([&] { shown = fmSetDatabase->edtFile->Text(); });
  Dialogs->MessageAnswers.push_back(mrNo);
  EXPECT_EQ(Choose(Db.Path()), mrCancel);
  EXPECT_EQ(shown, "");
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, question);
  EXPECT_EQ(Dialogs->Messages[0].Buttons, MsgDlgBit(mbYes) | MsgDlgBit(mbNo));
  EXPECT_EQ(FileText(settings), kUnreadableSettings);
  EXPECT_FALSE(std::filesystem::exists(settings + ".bad2"));

  Dialogs->MessageAnswers.push_back(mrYes);
  EXPECT_EQ(Choose(Db.Path()), mrOk);
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1].Msg, question);
  EXPECT_EQ(FileText(settings + ".bad2"), kUnreadableSettings);
  EXPECT_EQ(FileText(settings + ".bad"), "an earlier copy");
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  EXPECT_TRUE(MessageBoxes().Shown.empty());
}

// A settings path that is a link is kept beside the file the link names, under that file's name,
// and the question says so; the link stays and leads to the new settings.
TEST_F(SetDatabaseTest, AnUnreadableSettingsFileBehindALinkIsKeptBesideTheFileItNames) {
  std::filesystem::create_directories(Db.Dir().File("elsewhere"));
  const std::string linked = Db.Dir().File("elsewhere/settings.ini");
  WriteFileText(linked, kUnreadableSettings);
  const std::string link = Db.Dir().File("registry.ini");
  std::filesystem::create_symlink(linked, link);
  const TRegistryFileScope unreadable(link);
  Dialogs->MessageAnswers.push_back(mrYes);
  EXPECT_EQ(Choose(Db.Path()), mrOk);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, ReplaceQuestion(link, linked + ".bad"));
  EXPECT_EQ(FileText(linked + ".bad"), kUnreadableSettings);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
}

}  // namespace
