// The logged-in user, the program's folder, the database path in the settings store, the
// sentence of a failed store and performance texts.
#include "app/data/KvCommon.h"

#include <filesystem>

#include "data/ADODB.h"
#include "rtl/Arith.h"
#include "rtl/Convert.h"
#include "rtl/Log.h"
#include "settings/Registry.h"

namespace {

const char* const kSettingsKey = "\\Software\\Tolvik\\Database";
const char* const kDataFileValue = "DataFile";

// Seconds as minutes'seconds"hundredths. The hundredths always take two digits, so that the text
// reads back as the hundredths box reads what is typed into it: 7"05 is 7.05 s, 7"50 is 7.5 s.
// No time (0, the unset mark -1, anything not above 0 in hundredths) is shown empty, as the other
// units show theirs, so that an empty card cell never reads as a recorded time.
String FormatSeconds(double Value) {
  const int64_t hundredths = Round(Value * 100);
  if (hundredths <= 0) return String();
  const int64_t seconds = hundredths / 100;
  const String minutes = seconds >= 60 ? IntToStr(seconds / 60) + "'" : String();
  return minutes + IntToStr(seconds % 60) + "\"" + FormatFloat("00", double(hundredths % 100));
}

String FormatMeasure(const String& Unit, double Value) {
  if (Unit == "秒") return FormatSeconds(Value);
  if (Unit == "米") return Value > 0 ? FormatFloat("0.00", Value) : String();
  if (Unit == "次" || Unit == "个") return Value > 0 ? IntToStr(Trunc(Value)) : String();
  return String();
}

}  // namespace

String AppPath;

TLogUserInfo::TLogUserInfo() : ClassList(std::make_unique<TStringList>(true)) {}

void TLogUserInfo::AddClass(const String& ClassName, const String& Grade) {
  ClassList->AddObject(ClassName, new TGradeInfo(ClassName, Grade));
}

void TLogUserInfo::ClearClasses() { ClassList->Clear(); }

String ApplicationExeName() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? String("quorin") : exe.string();
}

String ApplicationFolder() {
  String folder = std::filesystem::path(ApplicationExeName()).parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

String HelpFile() { return ApplicationFolder() + std::filesystem::path(ApplicationExeName()).stem().string() + ".chm"; }

String DefaultDatabaseFile() {
  const std::filesystem::path exe(ApplicationExeName());
  return ApplicationFolder() + "Data/" + exe.stem().string() + ".db";
}

String GetDatabaseFile() {
  try {
    TRegistry registry;
    if (registry.OpenKey(kSettingsKey, true) && registry.ValueExists(kDataFileValue))
      return registry.ReadString(kDataFileValue);
  } catch (const ERegistryFileUnreadable&) {
    throw;  // no path is known, and the default may be the wrong file: the user chooses
  } catch (const ERegistryException& e) {
    // A settings file that cannot be written (the key made) leaves the program on its default database.
    WriteLog(e.Message() + "; the default database is used");
  }
  return DefaultDatabaseFile();
}

void SetDatabaseFile(const String& Path) {
  TRegistry registry;
  if (!registry.OpenKey(kSettingsKey, true)) throw ERegistryException("无法保存数据库路径。");
  registry.WriteString(kDataFileValue, Path);
}

String DatabaseConnectionString(const String& Path, const String& User, const String& Password) {
  return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuotedConnectionValue(Path) + ";" + "User ID=" + User + ";" +
         "Jet OLEDB:Database Password=" + Password + ";" + "Persist Security Info=False";
}

Exception StoreFailure(const String& Lead, const std::exception& Cause) {
  if (const auto* known = dynamic_cast<const Exception*>(&Cause)) return Exception(Lead + "\n" + known->Message());
  WriteLog(Lead + " " + Cause.what());
  return Exception(Lead);
}

bool AchieveInRange(double Value) { return Value >= 0 && Value * 1000 <= 2147483647.0; }

String FormatAchieve(const String& Unit, double Value) {
  try {
    return FormatMeasure(Unit, Value);
  } catch (const Exception&) {
    return FormatFloat("0.00", Value);
  }
}
