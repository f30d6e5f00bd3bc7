// Opening a connection on a database file of this system: the data module's own connection (on
// the file the settings name, or none when they cannot be read), and the trial connection of the
// database dialog; the windows' data sets on the data module's.
#include "app/data/KvData.h"

#include "app/data/KvStatements.h"
#include "settings/Registry.h"

namespace {

EDatabaseError NotThisSystems(const String& Path, const char* Kind, const char* Name) {
  return EDatabaseError("“" + Path + "”不是本系统的数据库（缺少" + Kind + " " + Name + "）。");
}

// The connection names the file's tables only; a view is looked up in the file's schema.
bool HasView(TADOQuery* Query, const char* Name) {
  OpenSql(Query, ViewCountSql, {{"AName", String(Name)}});
  return Query->Fields()[0]->AsInteger() > 0;
}

void CheckSystemSchema(TADOConnection& Connection, const String& Path) {
  TStringList tables;
  Connection.GetTableNames(&tables);
  for (const char* table : SystemTables)
    if (tables.IndexOf(table) < 0) throw NotThisSystems(Path, "表", table);
  TComponentPtr<TADOQuery> schema = MakeComponent<TADOQuery>();
  schema->SetConnection(&Connection);
  for (const char* view : SystemViews)
    if (!HasView(schema.get(), view)) throw NotThisSystems(Path, "视图", view);
}

}  // namespace

void OpenSystemDatabase(TADOConnection& Connection, const String& Path, const String& User, const String& Password) {
  if (Connection.Connected()) Connection.Close();
  Connection.SetConnectionString(DatabaseConnectionString(Path, User, Password));
  Connection.Open();
  try {
    CheckSystemSchema(Connection, Path);
  } catch (...) {
    Connection.Close();
    throw;
  }
}

String TdmGym::ConnectDatabase(const String& Path, const String& User, const String& Password) {
  FConnected = false;
  FBusy = false;
  FConnectError.clear();
  try {
    OpenSystemDatabase(*adcConnect, Path, User, Password);
    FConnected = true;
    return String();
  } catch (const EDatabaseError& e) {
    // A file another program holds is the right file: the user is asked to wait, not to choose.
    FBusy = e.Kind() == dekBusy;
    if (FBusy) return FConnectError = DatabaseBusyText;
  } catch (const std::exception&) {
  }
  // Missing, damaged, not a database or not this system's: the user is sent to choose the file,
  // whose dialog gives the reason.
  return FConnectError = "无法连接数据库，请设置数据库。";
}

// Without the settings the program cannot know which file is the school's, and the default beside
// the program may be another: nothing is connected until the user chooses the file.
String TdmGym::ConnectStoredDatabase() {
  String path;
  try {
    path = GetDatabaseFile();
  } catch (const ERegistryFileUnreadable& e) {
    adcConnect->Close();
    FConnected = false;
    FBusy = false;
    return FConnectError = e.Message() +
                           "。\n因此不知道该用哪个数据库，程序没有打开任何数据库。"
                           "请在登录窗口中点击“设置数据库”选择数据库文件。";
  }
  return ConnectDatabase(path, DatabaseUser, DatabasePassword);
}

String TdmGym::Reconnect() { return ConnectDatabase(adcConnect->DatabaseFile(), DatabaseUser, DatabasePassword); }

void ConnectDataSets(TComponent* Owner) {
  for (int i = 0; i < Owner->ComponentCount(); ++i)
    if (auto* dataSet = dynamic_cast<TCustomADODataSet*>(Owner->Components(i))) dataSet->SetConnection(dmGym->adcConnect);
}
