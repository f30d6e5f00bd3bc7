// The log-on, database and password dialogs, driven as a user would through injected input:
// each failed attempt gives its message and keeps the dialog open, a good one closes it with OK.
#include <filesystem>
#include <fstream>

#include "AppTestKit.h"
#include "app/windows/ChgPwd.h"
#include "app/windows/Logon.h"
#include "app/windows/SetDatabase.h"
#include "windows/Focus.h"

namespace {

// Each test starts with the fixture database given the school's rows by AddSchool and a data
// module connected to that file; Dialogs records the message and file dialogs the windows raise,
// so tests can answer them and read them afterwards.
class LogonDialogsTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    AddSchool(Db);
    Module = MakeDataModule(Db.Path());
  }

  // The dynamic_cast yields nullptr when no component has the name or it is of another type, so
  // callers that click the result rely on the name being right.
  template <class T>
  T* Child(TComponent* Owner, const char* Name) {
    return dynamic_cast<T*>(Owner->FindComponent(Name));
  }
  // A log-on typed as a user does it: Enter in each box moves on, from the password box to the
  // log-on button (enabled once the typed name has been seen), which the next Enter presses.
  void TypeLogOn(const char* LogID, const char* Password) {
    TypeText(LogID);
    // Pumping between the name and Enter lets the dialog process the typed name before the key
    // moves the focus on.
    Pump();
    PressKey(VK_RETURN);
    TypeText(Password);
    PressKey(VK_RETURN);
  }
  DataFixture Db{DataFixture::Default};
  TdmGym* Module = nullptr;
  TScriptedDialogsScope Dialogs;
};

// Only text in the name box enables the log-on command: the same text in the password box, reached
// by Tab, leaves it disabled, while one letter in the name box enables it.
TEST_F(LogonDialogsTest, TheLogOnButtonWaitsForALogInName) {
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  logon->Show();
  Pump();
  EXPECT_EQ(logon->ActiveControl(), logon->edtLogon);
  EXPECT_FALSE(logon->actLogin->Enabled());
  EXPECT_TRUE(logon->actSetDatabase->Enabled());
  PressKey(VK_TAB);
  TypeText("quorin");
  Pump();
  EXPECT_FALSE(logon->actLogin->Enabled());
  EXPECT_EQ(logon->edtPassword->Text(), "quorin");
  logon->edtLogon->SetFocus();
  TypeText("a");
  Pump();
  EXPECT_TRUE(logon->actLogin->Enabled());
  EXPECT_TRUE(Errors().empty());
}

// Enter in either box moves on, also while the default button 登录 could take it.
TEST_F(LogonDialogsTest, EnterInTheBoxesMovesTheFocusOnAndLogsNobodyOn) {
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  auto* login = Child<TButton>(logon.get(), "btnLogin");
  // The body runs once ShowModal below waits for input, so the keys reach the modal dialog, and
  // the final Enter on the focused log-on button ends it with mrOk.
  TestClock().OnWait([&] {
    TypeText("admin");
    Pump();
    ASSERT_TRUE(logon->actLogin->Enabled());
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(logon->ActiveControl(), logon->edtPassword);
    TypeText("quorin");
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(logon->ActiveControl(), login);
    // Rights still -1 shows that neither Enter in the boxes logged anyone on; the failed log-ons
    // below leave the same value.
    EXPECT_EQ(LogUserInfo->Rights, -1);
    EXPECT_EQ(logon->edtLogon->Text(), "admin");
    EXPECT_EQ(logon->edtPassword->Text(), "quorin");
    PressKey(VK_RETURN);  // on the log-on button
  });
  EXPECT_EQ(logon->ShowModal(), mrOk);
  EXPECT_EQ(LogUserInfo->Name, "管理员");
  EXPECT_TRUE(Errors().empty());
}

// The keypad's Enter is Return: in the boxes it moves the focus on and logs nobody on.
TEST_F(LogonDialogsTest, TheKeypadsEnterInTheBoxesMovesTheFocusOnAsReturnDoes) {
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  // The keypad's Enter is sent straight to the box's window rather than through PressKey; pumping
  // afterwards lets the dialog handle it before the focus is checked.
  const auto keypadEnter = [&](TWinControl* Box) {
    SendNativeKeypadEnter(Box->Handle());
    Pump();
  };
  TestClock().OnWait([&] {
    TypeText("admin");
    Pump();
    keypadEnter(logon->edtLogon);
    EXPECT_EQ(logon->ActiveControl(), logon->edtPassword);
    TypeText("quorin");
    keypadEnter(logon->edtPassword);
    EXPECT_EQ(logon->ActiveControl(), Child<TButton>(logon.get(), "btnLogin"));
    EXPECT_EQ(LogUserInfo->Rights, -1);
    EXPECT_EQ(logon->edtPassword->Text(), "quorin");
    // Escape ends the modal loop with mrCancel, which the line below checks.
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(logon->ShowModal(), mrCancel);
}

// One row of the failure table: what is typed, and the message expected last among the shown
// errors.
struct TFailedLogon {
  const char* LogID;
  const char* Password;
  const char* Message;
};

TEST_F(LogonDialogsTest, EachFailedLogOnGivesItsMessageAndKeepsTheDialogOpenWithWhatWasTyped) {
  // The password match is case-sensitive (QUORIN fails) while the name match is not (ADMIN logs on
  // below); a lone quote and a quoted always-true condition are taken literally as names and
  // reported as unknown users.
  const TFailedLogon cases[] = {
      {"admin", "wrong", "密码不正确。"},
      {"admin", "QUORIN", "密码不正确。"},
      {"nobody", "quorin", "用户[nobody]不存在。"},
      {"'", "quorin", "用户[']不存在。"},
      {"' or '1'='1", "quorin", "用户[' or '1'='1]不存在。"},
  };
  for (const auto& c : cases) {
    TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
    // The three waits run in order: the first types the log-on, the second presses the focused
    // log-on button, the third checks that the dialog stayed open with the typing kept and then
    // cancels it.
    TestClock().OnWait([&] { TypeLogOn(c.LogID, c.Password); });
    TestClock().OnWait([&] { PressKey(VK_RETURN); });
    TestClock().OnWait([&] {
      EXPECT_TRUE(logon->Visible());
      EXPECT_EQ(logon->edtLogon->Text(), c.LogID);
      EXPECT_EQ(logon->edtPassword->Text(), c.Password);
      if (String(c.LogID) == "nobody") RenderWindowToPng(logon->Handle(), "logon.png");
      PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(logon->ShowModal(), mrCancel) << c.LogID;
    // The assertion comes before back(), which would be undefined on an empty vector.
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), c.Message);
    EXPECT_EQ(LogUserInfo->Rights, -1);
  }
  // Five cases and five errors in all: each failed attempt shows exactly one message.
  EXPECT_EQ(Errors().size(), std::size(cases));
}

TEST_F(LogonDialogsTest, TheAdministratorLogsOnAndTheItemUnitsAreLoaded) {
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  TestClock().OnWait([&] { TypeLogOn("admin", "quorin"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  EXPECT_EQ(logon->ShowModal(), mrOk);
  EXPECT_EQ(LogUserInfo->Name, "管理员");
  // A log-on that succeeds leaves the item units loaded in NutricList.
  EXPECT_GT(NutricList->Count(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LogonDialogsTest, WithoutAConnectionLogOnSaysSo) {
  // A non-empty result means the connection failed, so the log-on that follows has no connection
  // to use.
  ASSERT_FALSE(Module->ConnectDatabase(Db.Dir().File("gone.db"), DatabaseUser, DatabasePassword).empty());
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  TestClock().OnWait([&] { TypeLogOn("admin", "quorin"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  // The error keeps the dialog open, so the third wait cancels it by mouse.
  TestClock().OnWait([&] { Click(Child<TButton>(logon.get(), "btnCancel"), {5, 5}); });
  EXPECT_EQ(logon->ShowModal(), mrCancel);
  EXPECT_EQ(Errors(), (std::vector<String>{"数据库连接未初始化。"}));
}

// A file another program holds when it is connected is not one to choose again: the user is told
// to wait, and the log-on tries the file again.
TEST_F(LogonDialogsTest, AFileBusyWhenConnectedIsTriedAgainByTheLogOn) {
  // A command timeout of 1 makes the locked file fail fast; BEGIN EXCLUSIVE on the fixture's own
  // connection holds the file, so the module's connect gets the busy message and records itself as
  // busy.
  Module->adcConnect->SetCommandTimeout(1);
  Db.Connection()->Execute("BEGIN EXCLUSIVE");
  EXPECT_EQ(Module->ConnectDatabase(Db.Path(), DatabaseUser, DatabasePassword), "数据库正被另一个程序使用，请稍后再试。");
  EXPECT_TRUE(Module->ConnectionBusy());
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  TestClock().OnWait([&] { TypeLogOn("admin", "quorin"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });  // still held
  TestClock().OnWait([&] {
    EXPECT_TRUE(logon->Visible());
    // The COMMIT releases the file before the second Enter, and that attempt connects and logs on,
    // so only the first attempt's message is recorded.
    Db.Connection()->Execute("COMMIT");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(logon->ShowModal(), mrOk);
  EXPECT_EQ(Errors(), (std::vector<String>{"数据库正被另一个程序使用，请稍后再试。"}));
  EXPECT_TRUE(Module->Connected());
  EXPECT_FALSE(Module->ConnectionBusy());
  EXPECT_EQ(LogUserInfo->Name, "管理员");
}

// The database command of the log-on dialog: the file chosen in the database dialog is stored
// and connected, and the log-on goes on in the same dialog.
TEST_F(LogonDialogsTest, TheDatabaseCommandConnectsTheChosenFileAndTheLogOnGoesOn) {
  const std::string missing = Db.Dir().File("gone.db");
  // The missing path is stored first, so the database dialog opens showing it and the browse
  // request carries it as its starting file name.
  SetDatabaseFile(missing);
  ASSERT_FALSE(Module->ConnectDatabase(missing, DatabaseUser, DatabasePassword).empty());
  // Answering true with the fixture's path acts as choosing that file in the open dialog.
  Dialogs->OnFileDialog = [&](TFileDialogRequest& Request) {
    Request.FileName = Db.Path();
    return true;
  };
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  TestClock().OnWait([&] { Click(Child<TButton>(logon.get(), "btnSetDatabase"), {5, 5}); });
  TestClock().OnWait([&] {
    ASSERT_NE(fmSetDatabase, nullptr);
    EXPECT_EQ(fmSetDatabase->edtFile->Text(), missing);
    Click(Child<TButton>(fmSetDatabase, "btnBrowse"), {5, 5});
  });
  TestClock().OnWait([&] {
    EXPECT_EQ(fmSetDatabase->edtFile->Text(), Db.Path());
    RenderWindowToPng(fmSetDatabase->Handle(), "database.png");
    Click(Child<TButton>(fmSetDatabase, "btnOk"), {5, 5});
  });
  TestClock().OnWait([&] {
    EXPECT_TRUE(logon->Visible());
    EXPECT_TRUE(Module->Connected());
    // After the database dialog closes, the focus must be back in the name box so the typed log-on
    // lands there.
    EXPECT_EQ(GetFocus(), logon->edtLogon->Handle()) << "the focus stayed on the database button";
    TypeLogOn("admin", "quorin");
  });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  EXPECT_EQ(logon->ShowModal(), mrOk);
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  ASSERT_EQ(Dialogs->FileRequests.size(), 1u);
  EXPECT_EQ(Dialogs->FileRequests[0].Filter, "库文件(*.db)|*.db|所有文件(*.*)|*.*");
  EXPECT_EQ(Dialogs->FileRequests[0].FileName, missing);
  EXPECT_TRUE(Errors().empty());
}

struct TRefusedFile {
  std::string Path;
  const char* Warning;
};

// Empty text, a missing file, a folder, a text file and a database without the program's tables
// are each tried in one showing of the dialog; each gives one warning and keeps the dialog open,
// and Escape finally cancels it.
TEST_F(LogonDialogsTest, TheDatabaseDialogRefusesWhatItCannotOpenStoresNothingAndCreatesNothing) {
  const std::string notes = NotADatabase(Db);
  const std::string noTables = ForeignDatabase(Db);
  const std::string missing = Db.Dir().File("missing.db");
  const TRefusedFile cases[] = {
      {"", "请输入数据库文件。"},
      {missing, "找不到指定的数据库文件。"},
      {Db.Dir().Path().string(), "找不到指定的数据库文件。"},
      {notes, "系统无法连接指定数据库。"},
      {noTables, "系统无法连接指定数据库。"},
  };
  SetDatabaseFile(Db.Path());
  // The folder's entries are counted before, to show afterwards that trying the missing path left
  // no new file behind.
  const auto filesBefore = std::distance(std::filesystem::directory_iterator(Db.Dir().Path()), {});
  // The dialog is created once here and reused: the second ShowSetDatabase below shows this same
  // instance.
  fmSetDatabase = TCustomForm::Create<TfmSetDatabase>(Application);
  // Each path is its own wait, so each Enter and its warning are handled before the next path is
  // typed.
  for (const auto& c : cases)
    TestClock().OnWait([&] {
      fmSetDatabase->edtFile->SetText(c.Path);
      PressKey(VK_RETURN);
    });
  TestClock().OnWait([&] { PressKey(VK_ESCAPE); });
  EXPECT_EQ(ShowSetDatabase(), mrCancel);
  ASSERT_EQ(Dialogs->Messages.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Only the warning's first line is compared.
    EXPECT_EQ(FirstLine(Dialogs->Messages[i].Msg), cases[i].Warning) << cases[i].Path;
    EXPECT_EQ(Dialogs->Messages[i].Caption, "警告");
    EXPECT_EQ(Dialogs->Messages[i].DlgType, mtWarning);
    EXPECT_EQ(Dialogs->Messages[i].Buttons, MsgDlgBit(mbOK));
  }
  EXPECT_EQ(GetDatabaseFile(), Db.Path());
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Db.Dir().Path()), {}), filesBefore);
  // The text file must keep its content: failing to open it wrote nothing into it.
  std::ifstream in(notes);
  EXPECT_EQ(String(std::istreambuf_iterator<char>(in), {}), "这不是数据库\n");

  // The dialog is kept; shown again it starts from the stored path, and a good file is stored.
  const std::string copy = Db.Dir().File("copy.db");
  std::filesystem::copy_file(Db.Path(), copy);
  TestClock().OnWait([&] {
    EXPECT_EQ(fmSetDatabase->edtFile->Text(), Db.Path());
    fmSetDatabase->edtFile->SetText(copy);
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(ShowSetDatabase(), mrOk);
  EXPECT_EQ(GetDatabaseFile(), copy);
  // Choosing a file stores it for later, while the running module stays connected to the file it
  // had.
  EXPECT_EQ(Module->adcConnect->DatabaseFile(), Db.Path());  // the program keeps its file
}

class PasswordDialogTest : public LogonDialogsTest {
 protected:
  // A fresh dialog is made for each showing: after it closes it frees itself and fmChgPwd is null
  // again.
  TModalResult ShowPasswordDialog() {
    fmChgPwd = TCustomForm::Create<TfmChgPwd>(Application);
    return fmChgPwd->ShowModal();
  }
  // Starts typing in the focused box, taken to be the new password; Tab moves on to the
  // confirmation.
  void TypePasswords(const char* New, const char* Confirmation) {
    TypeText(New);
    PressKey(VK_TAB);
    TypeText(Confirmation);
  }
};

TEST_F(PasswordDialogTest, DifferentEntriesAreRefusedAndTheNewPasswordIsWhatTheNextLogOnNeeds) {
  // Logging on here sets the user whose password the dialog changes.
  ASSERT_EQ(Module->Login("ADMIN", "quorin"), "");  // the row is found whatever the case typed
  TestClock().OnWait([&] {
    // A tool window with the system menu, whose minimise box the tool window leaves out.
    const auto style = static_cast<DWORD>(GetWindowLong(fmChgPwd->Handle(), GWL_STYLE));
    // Of the three style bits, only WS_SYSMENU may be set.
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), DWORD(WS_SYSMENU));
    TypePasswords("new1", "new2");
  });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  TestClock().OnWait([&] {
    EXPECT_TRUE(fmChgPwd->Visible());
    RenderWindowToPng(fmChgPwd->Handle(), "password.png");
    // Fixing only the confirmation box to match the new password is enough for the next Enter to
    // store it and close with mrOk.
    fmChgPwd->edtRefPwd->SetText("new1");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(ShowPasswordDialog(), mrOk);
  Pump();
  EXPECT_EQ(fmChgPwd, nullptr);  // freed itself
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, "密码不正确。");
  EXPECT_EQ(Dialogs->Messages[0].Caption, "错误提示");
  EXPECT_EQ(Module->Login("admin", "quorin"), "密码不正确。");
  EXPECT_EQ(Module->Login("admin", "new1"), "");
  EXPECT_EQ(Db.Value("SELECT Fd_Password FROM Tb_Teachers WHERE Fd_LogID = 'admin'"), "new1");
}

// Two empty entries count as matching, and the user's password becomes empty.
TEST_F(PasswordDialogTest, TwoEmptyEntriesStoreAnEmptyPassword) {
  ASSERT_EQ(Module->Login("zhang", "Abc1"), "");
  TestClock().OnWait([&] { TypePasswords("", ""); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  EXPECT_EQ(ShowPasswordDialog(), mrOk);
  EXPECT_EQ(Module->Login("zhang", ""), "");
  EXPECT_EQ(Module->Login("admin", "quorin"), "");  // other users keep theirs
}

// A file that can only be read is told of at log-on; the program goes on showing its data, and a
// change says in one sentence why it cannot be stored and what to do.
TEST_F(PasswordDialogTest, OnAReadOnlyFileTheLogOnSaysSoAndAChangeSaysWhatToDo) {
  const std::string readOnly = Db.Dir().File("read-only.db");
  std::filesystem::copy_file(Db.Path(), readOnly);
  // The copy is made read-only on disk; connecting still succeeds with no message, and the module
  // records that it is read-only.
  DataFixture::MakeReadOnly(readOnly);
  ASSERT_EQ(Module->ConnectDatabase(readOnly, DatabaseUser, DatabasePassword), "");
  EXPECT_TRUE(Module->ReadOnly());
  TComponentPtr<TfmLogon> logon(TCustomForm::Create<TfmLogon>(Application));
  TestClock().OnWait([&] { TypeLogOn("admin", "quorin"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  EXPECT_EQ(logon->ShowModal(), mrOk);
  EXPECT_EQ(MessageTexts(*Dialogs),
            std::vector<String>{"数据库文件是只读的，程序只能查看数据；如需修改数据，请取得该文件的写入权限。"});
  EXPECT_EQ(Dialogs->Messages[0].Caption, "信息提示");
  EXPECT_GT(NutricList->Count(), 0);

  TestClock().OnWait([&] { TypePasswords("new1", "new1"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  TestClock().OnWait([&] {
    EXPECT_TRUE(fmChgPwd->Visible());
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(ShowPasswordDialog(), mrCancel);
  // The refused change leaves the stored password as it was, so the old one still logs on.
  EXPECT_EQ(Errors(), std::vector<String>{"数据库文件是只读的，不能保存更改，请取得该文件的写入权限。"});
  EXPECT_EQ(Module->Login("admin", "quorin"), "");
}

// li logs on and is then deleted from the table underneath the session, so the change finds no row
// for the user, says so, and the dialog stays open until Escape.
TEST_F(PasswordDialogTest, AUserNoLongerInTheTableIsReportedAndCancelChangesNothing) {
  ASSERT_EQ(Module->Login("li", "pw"), "");
  Db.Connection()->Execute("DELETE FROM Tb_Teachers WHERE Fd_LogID = 'li'");
  TestClock().OnWait([&] { TypePasswords("x", "x"); });
  TestClock().OnWait([&] { PressKey(VK_RETURN); });
  TestClock().OnWait([&] {
    EXPECT_TRUE(fmChgPwd->Visible());
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(ShowPasswordDialog(), mrCancel);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, "用户[li]不存在。");
  EXPECT_EQ(Dialogs->Messages[0].Caption, "错误提示");
  EXPECT_EQ(Module->Login("admin", "quorin"), "");
}

}  // namespace
