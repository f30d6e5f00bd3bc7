// The common routines of the records application: performance texts, the range of a typed
// performance, the rights names, the fields' names in messages against the windows' captions, and
// the database path in the settings store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "app/data/KvCommon.h"
#include "app/data/KvConst.h"
#include "app/data/KvScore.h"
#include "classes/LayoutText.h"
#include "rtl/Text.h"
#include "settings/Registry.h"

namespace {

struct TAchieveCase {
  const char* Unit;
  double Value;
  const char* Text;
};

// Times keep two digits of hundredths, so that 7"05 (7.05 s) and 7"50 (7.5 s) read back as the
// hundredths box reads them; no time (0, the unset -1) is empty as in every other unit.
TEST(FormatAchieve, ShowsEachUnitItsWay) {
  const TAchieveCase cases[] = {
      {"秒", 7.05, "7\"05"},      {"秒", 7.5, "7\"50"},      {"秒", 65.05, "1'5\"05"},  {"秒", 12.5, "12\"50"},
      {"秒", 230, "3'50\"00"},    {"秒", 280.99, "4'40\"99"}, {"秒", 59.99, "59\"99"},   {"秒", 60, "1'0\"00"},
      {"秒", 3725.07, "62'5\"07"}, {"秒", 0.01, "0\"01"},     {"秒", 0, ""},             {"秒", -1, ""},
      {"秒", 0.004, ""},
      {"米", 0, ""},              {"米", 2.456, "2.46"},     {"米", -3, ""},           {"次", -1, ""},
      {"次", 12.7, "12"},         {"个", 30, "30"},          {"个", 0, ""},            {"分", 12, ""},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAchieve(c.Unit, c.Value), c.Text) << c.Unit << " " << c.Value;
}

// A time as shown, typed back into the entry window's minute, second and hundredths boxes, is the
// same time.
TEST(FormatAchieve, ATimeShownReadsBackAsTheSameTime) {
  for (double seconds : {7.05, 7.5, 65.05, 280.99, 0.01, 600.1}) {
    const String text = FormatAchieve("秒", seconds);
    const size_t apostrophe = text.find('\''), quote = text.find('"');
    ASSERT_NE(quote, String::npos) << text;
    const size_t second = apostrophe == String::npos ? 0 : apostrophe + 1;
    TAchieveEdits edits;
    edits.NumericVisible = false;
    edits.Minute = second > 0 ? text.substr(0, apostrophe) : String();
    edits.Second = text.substr(second, quote - second);
    edits.Million = text.substr(quote + 1);
    EXPECT_NEAR(ReadAchieveFromEdits(edits), seconds, 1e-9) << text;
  }
}

TEST(FormatAchieve, AValueNoIntegerHoldsFallsBackToTwoDecimals) {
  // 1e30 seconds or times have no hundredths or whole number that fits an integer: the plain
  // number is shown.
  EXPECT_EQ(FormatAchieve("秒", 1e30), "1000000000000000000000000000000.00");
  EXPECT_EQ(FormatAchieve("次", 1e30), "1000000000000000000000000000000.00");
}

TEST(AchieveInRange, TakesWhatTheScoringCanHoldInThousandths) {
  EXPECT_TRUE(AchieveInRange(0));
  EXPECT_TRUE(AchieveInRange(2147483.647));
  EXPECT_FALSE(AchieveInRange(2147483.648));
  EXPECT_FALSE(AchieveInRange(-0.5));
  EXPECT_FALSE(AchieveInRange(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(AchieveInRange(std::nan("")));
}

TEST(RightsName, NamesTheTwoRightsAndShowsAnyOtherValueAsItsNumber) {
  EXPECT_EQ(RightsName(0), "体育老师");
  EXPECT_EQ(RightsName(1), "教研室主任");
  EXPECT_EQ(RightsName(2), "2");
  EXPECT_EQ(RightsName(-1), "-1");
}

// A caption as a window lays it out ("负 责 人", "联系电话："), without the blanks and the colon.
String BareCaption(String Caption) {
  for (const char* blank : {" ", "\u3000"})
    for (size_t at; (at = Caption.find(blank)) != String::npos;) Caption.erase(at, std::strlen(blank));
  for (const char* colon : {"：", ":"})
    if (Caption.ends_with(colon)) Caption.resize(Caption.size() - std::strlen(colon));
  return Caption;
}

const TLayoutValue* PropertyValue(const TLayoutObject& Object, const char* Name) {
  for (const TLayoutProperty& property : Object.Properties)
    if (property.Name == Name) return &property.Value;
  return nullptr;
}

void AddObjects(const TLayoutObject& Object, std::map<String, const TLayoutObject*>& Objects) {
  Objects[Object.Name] = &Object;
  for (const TLayoutObject& child : Object.Children) AddObjects(child, Objects);
}

// The boxes a window fills from a field itself rather than through a data source, by layout and box.
const std::map<String, String> FilledBoxes = {
    {"SetSchoolInfo.edtName", "fd_schoolname"}, {"SetSchoolInfo.edtManager", "fd_manager"},
    {"SetSchoolInfo.edtPhone", "fd_phone"},     {"SetSchoolInfo.edtZip", "fd_zip"},
    {"SetSchoolInfo.edtAddress", "fd_address"}, {"SetSchoolInfo.memIntroduce", "fd_introduce"}};

// The captions the stored layouts show each field (in lower case) by: a data-aware column's or
// check box's own, and that of the label of a box that shows a field.
std::map<String, std::set<String>> WindowCaptions() {
  std::map<String, std::set<String>> captions;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUORIN_APP_README).parent_path() / "layouts")) {
    std::stringstream text;
    text << std::ifstream(file.path()).rdbuf();
    const TLayoutObject root = ParseLayout(text.str());
    std::map<String, const TLayoutObject*> objects;
    AddObjects(root, objects);
    const String layout = file.path().stem().string();
    const auto fieldOf = [&](const TLayoutObject& Box) -> String {
      for (const char* name : {"FieldName", "DataField"})
        if (const TLayoutValue* field = PropertyValue(Box, name)) return LowerCase(field->Text);
      const auto filled = FilledBoxes.find(layout + "." + Box.Name);
      return filled == FilledBoxes.end() ? String() : filled->second;
    };
    for (const auto& [name, object] : objects) {
      const TLayoutValue* caption = PropertyValue(*object, "Caption");
      if (!caption) continue;
      const TLayoutValue* focus = PropertyValue(*object, "FocusControl");
      const auto box = focus ? objects.find(focus->Text) : objects.find(name);
      if (box == objects.end()) continue;
      if (const String field = fieldOf(*box->second); !field.empty()) captions[field].insert(BareCaption(caption->Text));
    }
  }
  return captions;
}

// A message about a field names it as a window shows it: every field a window shows, by one of the
// captions the windows give it.
TEST(ColumnLabel, NamesEveryFieldAsTheWindowsShowIt) {
  const std::map<String, std::set<String>> shown = WindowCaptions();
  ASSERT_TRUE(shown.contains("fd_birthday") && shown.contains("fd_manager"));
  for (const auto& [field, captions] : shown)
    EXPECT_TRUE(captions.contains(ColumnLabel(field))) << field << " is named “" << ColumnLabel(field) << "”";
}

TEST(DatabaseFile, DefaultsBesideTheProgramAndFollowsTheStoredPath) {
  TRegistry().DeleteKey("\\Software\\Tolvik");
  const String expected = ApplicationFolder() + "Data/test_app.db";
  EXPECT_EQ(DefaultDatabaseFile(), expected);
  EXPECT_EQ(GetDatabaseFile(), expected);
  SetDatabaseFile("/srv/学校/体育.db");
  EXPECT_EQ(GetDatabaseFile(), "/srv/学校/体育.db");
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("\\Software\\Tolvik\\Database", false));
  EXPECT_EQ(registry.ReadString("DataFile"), "/srv/学校/体育.db");
  TRegistry().DeleteKey("\\Software\\Tolvik");
}

}  // namespace
