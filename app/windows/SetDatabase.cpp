// The database dialog: browsing for the file, the checks in their order, the trial connection
// and storing the path, over a settings file that cannot be read only when the user agrees.
#include "app/windows/SetDatabase.h"

#include <filesystem>

#include "app/data/ComponentKit.h"
#include "app/data/KvCommon.h"
#include "app/data/KvData.h"
#include "app/kits/FormKit.h"
#include "controls/Application.h"
#include "settings/Registry.h"

TfmSetDatabase* fmSetDatabase = nullptr;

TfmSetDatabase::~TfmSetDatabase() {
  if (fmSetDatabase == this) fmSetDatabase = nullptr;
}

void TfmSetDatabase::Publish(TClassBuilder<TfmSetDatabase>& c) {
  c.Method("FormShow", &TfmSetDatabase::FormShow);
  c.Method("FormCloseQuery", &TfmSetDatabase::FormCloseQuery);
  c.Method("btnBrowseClick", &TfmSetDatabase::btnBrowseClick);
  c.Method("btnOkClick", &TfmSetDatabase::btnOkClick);
  c.Method("btnCancelClick", &TfmSetDatabase::btnCancelClick);
}

void TfmSetDatabase::Loaded() {
  TForm::Loaded();
  BindComponent(this, edtFile, "edtFile");
  BindComponent(this, dlgOpen, "dlgOpen");
  BindComponent(this, adcTest, "adcTest");
}

namespace {

// A settings file that cannot be read names no file: the edit starts empty.
String StoredPath() {
  try {
    return GetDatabaseFile();
  } catch (const ERegistryFileUnreadable&) {
    return String();
  }
}

// Storing the path means a new settings file in place of one that cannot be read: the user says
// whether, knowing the name the old file is kept under.
bool AskReplaceUnreadableSettings(const String& Reason, const String& AsideName) {
  return ShowMsgBox(Reason + "。\n保存数据库路径需要新建设置文件，原来的文件将改名为“" + AsideName +
                        "”保留。\n是否新建设置文件？",
                    "警告", mtWarning, MsgDlgBit(mbYes) | MsgDlgBit(mbNo)) == mrYes;
}

}  // namespace

void TfmSetDatabase::FormShow(TObject*) {
  FCanClose = false;
  edtFile->SetText(StoredPath());
  dlgOpen->Filter = "库文件(*.db)|*.db|所有文件(*.*)|*.*";
}

void TfmSetDatabase::FormCloseQuery(TObject*, bool& CanClose) { CanClose = FCanClose; }

void TfmSetDatabase::btnBrowseClick(TObject*) {
  dlgOpen->FileName = edtFile->Text();
  if (dlgOpen->Execute()) edtFile->SetText(dlgOpen->FileName);
}

String TfmSetDatabase::CheckFile(const String& Path) {
  if (Path.empty()) return "请输入数据库文件。";
  std::error_code error;
  if (!std::filesystem::is_regular_file(Path, error)) return "找不到指定的数据库文件。";
  if (const String reason = TryConnect(Path); !reason.empty()) return "系统无法连接指定数据库。\n" + reason;
  return String();
}

void TfmSetDatabase::btnOkClick(TObject*) {
  FCanClose = false;
  const String path = edtFile->Text();
  if (const String warning = CheckFile(path); !warning.empty()) {
    ShowMsgBox(warning, "警告", mtWarning, MsgDlgBit(mbOK));
    return;
  }
  FCanClose = StorePath(path);  // a path that cannot be stored keeps the dialog open
}

bool TfmSetDatabase::StorePath(const String& Path) {
  try {
    SetDatabaseFile(Path);
    return true;
  } catch (const ERegistryFileUnreadable& e) {
    // The name asked about is the one the file is kept under: it is not chosen again afterwards.
    const String aside = RegistryFileAsideName();
    if (!AskReplaceUnreadableSettings(e.Message(), aside)) return false;
    SetAsideRegistryFile(aside);
  }
  SetDatabaseFile(Path);
  return true;
}

void TfmSetDatabase::btnCancelClick(TObject*) { FCanClose = true; }

String TfmSetDatabase::TryConnect(const String& Path) {
  TScreenCursorScope cursor(crHourGlass);
  try {
    OpenSystemDatabase(*adcTest, Path, DatabaseUser, DatabasePassword);
    adcTest->Close();
    return String();
  } catch (const std::exception& e) {
    return e.what();
  }
}

TModalResult ShowSetDatabase() {
  if (!fmSetDatabase) fmSetDatabase = TCustomForm::Create<TfmSetDatabase>(Application);
  return fmSetDatabase->ShowModal();
}
