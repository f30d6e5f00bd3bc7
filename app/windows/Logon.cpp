// The log-on dialog: the log-on and cancel actions (a file that can only be read told of after the
// log-on), the database command, and the close query that keeps the dialog open until one of them
// allows it to close.
#include "app/windows/Logon.h"

#include "app/data/ComponentKit.h"
#include "app/data/KvData.h"
#include "app/kits/FormKit.h"
#include "app/windows/SetDatabase.h"
#include "controls/Application.h"
#include "rtl/ScopeExit.h"

namespace {

// The connected file can only be read, so the program shows its data and no change can be stored:
// said at log-on rather than at the first change that fails.
void ShowReadOnlyNote() {
  TScreenCursorScope normal(crDefault);
  ShowMsgBox("数据库文件是只读的，程序只能查看数据；如需修改数据，请取得该文件的写入权限。", "信息提示", mtInformation,
             MsgDlgBit(mbOK));
}

}  // namespace

void TfmLogon::Publish(TClassBuilder<TfmLogon>& c) {
  c.Method("FormCreate", &TfmLogon::FormCreate);
  c.Method("FormCloseQuery", &TfmLogon::FormCloseQuery);
  c.Method("actLoginUpdate", &TfmLogon::actLoginUpdate);
  c.Method("actLoginExecute", &TfmLogon::actLoginExecute);
  c.Method("actunLoginExecute", &TfmLogon::actunLoginExecute);
  c.Method("actSetDatabaseExecute", &TfmLogon::actSetDatabaseExecute);
}

void TfmLogon::Loaded() {
  TForm::Loaded();
  BindComponent(this, edtLogon, "edtLogon");
  BindComponent(this, edtPassword, "edtPassword");
  BindComponent(this, actSetDatabase, "actSetDatabase");
  BindComponent(this, actLogin, "actLogin");
  BindComponent(this, actunLogin, "actunLogin");
}

void TfmLogon::FormCreate(TObject*) {
  edtLogon->Clear();
  edtPassword->Clear();
  FCanClose = false;
}

void TfmLogon::FormCloseQuery(TObject*, bool& CanClose) { CanClose = FCanClose; }

void TfmLogon::actLoginUpdate(TObject*) { actLogin->SetEnabled(!edtLogon->Text().empty()); }

void TfmLogon::actLoginExecute(TObject*) {
  TScreenCursorScope cursor(crHourGlass);
  FCanClose = false;
  const String error = dmGym->Login(edtLogon->Text(), edtPassword->Text());
  if (!error.empty()) throw Exception(error);
  dmGym->LoadNutricList();
  FCanClose = true;
  if (dmGym->ReadOnly()) ShowReadOnlyNote();
}

void TfmLogon::actunLoginExecute(TObject*) { FCanClose = true; }

// The dialog stays open either way, so that the user can log on to the file just chosen.
// Whatever the database dialog ends with, the log-on goes on in the name box.
void TfmLogon::actSetDatabaseExecute(TObject*) {
  const auto backToName = ScopeExit([this] {
    if (edtLogon->CanFocus()) edtLogon->SetFocus();
  });
  if (ShowSetDatabase() != mrOk) return;
  const String error = dmGym->ConnectStoredDatabase();
  if (!error.empty()) throw Exception(error);
}
