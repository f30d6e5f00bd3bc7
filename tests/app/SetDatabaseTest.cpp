// The database dialog's refusals that need more than a wrong file name: a damaged file is refused
// with the reason, and a choice that cannot be stored keeps the dialog open.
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

// A settings file that cannot be read names no file, and is replaced only when the user agrees
// to it, knowing that it is kept beside the new one.
TEST_F(SetDatabaseTest, AnUnreadableSettingsFileIsReplacedOnlyWhenTheUserAgreesAndKeptBeside) {
  const std::string settings = Db.Dir().File("registry.ini");
  const std::string bytes = "[Software\\Tolvik\\Database]\nDataFile=str:/srv/学校.db\n\x01\n";
  WriteFileText(settings, bytes);
  const TRegistryFileScope unreadable(settings);
  const std::string question = "设置文件“" + settings + "”第 3 行格式不正确：含有控制字符。\n"
                               "保存数据库路径需要新建设置文件，原来的文件将改名（名称后加“.bad”）保留在同一文件夹中。\n"
                               "是否新建设置文件？";
  String shown = "not shown";
  TestClock().OnWait([&] { shown = fmSetDatabase->edtFile->Text(); });
  Dialogs->MessageAnswers.push_back(mrNo);
  EXPECT_EQ(Choose(Db.Path()), mrCancel);
  EXPECT_EQ(shown, "");
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, question);
  EXPECT_EQ(Dialogs->Messages[0].Buttons, MsgDlgBit(mbYes) | MsgDlgBit(mbNo));
  EXPECT_EQ(FileText(settings), bytes);
  EXPECT_FALSE(std::filesystem::exists(settings + ".bad"));

  Dialogs->MessageAnswers.push_back(mrYes);
  EXPECT_EQ(Choose(Db.Path()), mrOk);
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1].Msg, question);
  EXPECT_EQ(FileText(settings + ".bad"), bytes);
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  EXPECT_TRUE(MessageBoxes().Shown.empty());
}

}  // namespace
