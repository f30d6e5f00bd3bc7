// The print configuration texts: splitting, parsing and writing them, and keeping them in the
// settings store.
#include "app/reports/PrintConfig.h"

#include <algorithm>

#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "settings/Registry.h"

namespace {

const char* const kSettingsKey = "\\Software\\Tolvik";
const char* const kConfigKey = "Config";

}  // namespace

void SplitString(const String& Text, const String& Separator, TStrings& List) {
  List.Clear();
  size_t start = 0;
  // The loop runs while start is at most the size, so a last piece with no separator after it is
  // still taken: "a||b" with "|" gives "a" (0 to 1), skips the empty run at 2, gives "b" (3 to 4),
  // then stops at 5.
  while (start <= Text.size()) {
    size_t end = Separator.empty() ? String::npos : Text.find(Separator, start);
    if (end == String::npos) end = Text.size();
    if (end > start) List.Add(Text.substr(start, end - start));
    // Steps past the separator found; with an empty separator the whole text is one piece, and
    // adding 1 ends the loop.
    start = end + std::max<size_t>(Separator.size(), 1);
  }
}

std::vector<TPrintConfig> ParsePrintConfig(const String& Text) {
  std::vector<TPrintConfig> items;
  TStringList records, fields;
  SplitString(Text, "|", records);
  for (int i = 0; i < records.Count(); ++i) {
    // Empty fields are dropped by the split, so "1;;a;b" leaves three fields and is not taken.
    SplitString(records[i], ";", fields);
    if (fields.Count() == 4) items.emplace_back(fields[0], fields[1], fields[2], fields[3]);
  }
  return items;
}

String FormatPrintConfig(const std::vector<const TPrintConfig*>& Items) {
  String text;
  for (const TPrintConfig* item : Items) {
    if (!text.empty()) text += "|";
    text += item->ProgType + ";" + item->ProgName + ";" + item->ProgNo + ";" + item->FenField;
  }
  return text;
}

// A configuration that cannot be read is no missing one: taken as none, it would send the teacher to
// choose items already chosen.
std::array<String, 3> ReadPrintConfig(const TPrintConfigNames& Names) {
  std::array<String, 3> texts;
  try {
    TRegistry registry;
    // Config is opened inside Software\Tolvik, the second key only after the first succeeded.
    if (!registry.OpenKey(kSettingsKey, false) || !registry.OpenKey(kConfigKey, false)) return texts;
    for (size_t i = 0; i < Names.size(); ++i) texts[i] = registry.ReadString(Names[i]);
  } catch (const ERegistryException& e) {
    // The cause is kept after the fixed message and a line break.
    throw ERegistryException("无法读取打印选项设置。\n" + e.Message());
  }
  return texts;
}

void WritePrintConfig(const TPrintConfigNames& Names, const std::array<String, 3>& Texts) {
  TRegistry registry;
  // Nothing is written when either key can neither be opened nor made.
  if (!registry.OpenKey(kSettingsKey, true) || !registry.OpenKey(kConfigKey, true)) return;
  for (size_t i = 0; i < Names.size(); ++i) registry.WriteString(Names[i], Texts[i]);
}

String GetUptoPrintConfig(const String& ClassName) {
  // Without a logged-in user, or for a negative grade position, the answer is empty and the
  // settings store is not read.
  const int grade = LogUserInfo ? GradePosition(dmGym->GradeOfClass(ClassName)) : -1;
  return grade < 0 ? String() : ReadPrintConfig(UptoConfigNames)[size_t(grade)];
}
