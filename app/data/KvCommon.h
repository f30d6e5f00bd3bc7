// The records application's domain types and common routines: the logged-in user with the classes
// they work with, item units, the database path kept in the settings store, the application
// message box and the display text of a performance.
#pragma once

#include <cstdint>
#include <memory>

#include "rtl/Exceptions.h"
#include "rtl/Object.h"
#include "rtl/StringList.h"

// A class with its grade: the object of the user's class list and of class lists with grades.
class TGradeInfo : public TObject {
 public:
  TGradeInfo(String AClass, String AGrade) : Class(std::move(AClass)), Grade(std::move(AGrade)) {}
  String Class;
  String Grade;
};

// An item and its unit ("秒", "米", "次" or "个"): the object of the item-unit list.
class TBasicNutric : public TObject {
 public:
  TBasicNutric(String AProgNo, String ANutric) : ProgNo(std::move(AProgNo)), Nutric(std::move(ANutric)) {}
  String ProgNo;
  String Nutric;
};

// Bits of TLogUserInfo::Flags.
enum : uint8_t {
  lfNoSchoolInfo = 1,  // the school information row is missing
  lfNoClasses = 2,     // the user has no classes
};

// The logged-in user. Rights is -1 until the first log-in, then 0 (PE teacher) or 1
// (administrator). ClassList holds one line per class the user works with, each owning its
// TGradeInfo.
class TLogUserInfo {
 public:
  TLogUserInfo();
  TLogUserInfo(const TLogUserInfo&) = delete;
  TLogUserInfo& operator=(const TLogUserInfo&) = delete;

  void AddClass(const String& ClassName, const String& Grade);
  void ClearClasses();

  uint8_t Flags = 0;
  String LogID;
  String Name;
  String SchoolName;
  String Manager;
  int Rights = -1;
  const std::unique_ptr<TStringList> ClassList;
};

// The program file, and its folder with a trailing "/".
String ApplicationExeName();
String ApplicationFolder();
// The help file beside the program: its name with the extension ".chm".
String HelpFile();
// The program's folder, ending in "/", as the main window fixes it when it is made; the report
// templates are looked for below it.
extern String AppPath;

// The settings key of the database path: "Software\Tolvik", sub-key "Database", value "DataFile".
// The default is the program's folder, "Data/", then the program's name with ".db".
String DefaultDatabaseFile();
// The stored path, or the default when none is stored or the key cannot be made. A settings file
// that cannot be read names no path: ERegistryFileUnreadable, with the file and the reason.
String GetDatabaseFile();
void SetDatabaseFile(const String& Path);

// Every connection of the program logs on as this user with this password; the database file
// itself has no password, and the connection accepts and ignores both.
inline constexpr const char* DatabaseUser = "admin";
inline constexpr const char* DatabasePassword = "mantle_qe_rop";
// The path is quoted, so that a file name holding ";" or quotes names that file.
String DatabaseConnectionString(const String& Path, const String& User, const String& Password);

// What a window raises when storing failed: Lead, what could not be done, and on the next line
// the failure's own sentence, which says why (busy, read-only, disk full, the file moved away, a
// value refused), so that no failure is told as another. A failure that is no Exception of the
// system's has no sentence: Lead alone is shown, and the failure goes to the log.
Exception StoreFailure(const String& Lead, const std::exception& Cause);

// A typed performance the scoring can take: not negative, and its thousandths fit a 32-bit
// integer, the form in which the standards compare it.
bool AchieveInRange(double Value);

// A performance as shown: times in seconds as minutes'seconds"hundredths (minutes left out
// below a minute, the hundredths in two digits), metres with two decimals and counts as whole
// numbers (all three empty unless positive, so -1, the unset mark, is empty too); empty for any
// other unit.
String FormatAchieve(const String& Unit, double Value);
