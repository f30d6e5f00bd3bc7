// Look-ups in the constant tables that guard their index.
#include "app/data/KvConst.h"

#include <algorithm>
#include <map>

#include "rtl/Convert.h"
#include "rtl/Text.h"

String RightsName(int Rights) {
  // RightsNames has two entries, so any stored value outside 0 and 1, such as 5 or -1, is turned
  // into its digits, "5" or "-1", instead of indexing past the array.
  if (Rights < 0 || Rights >= static_cast<int>(RightsNames.size())) return IntToStr(Rights);
  return RightsNames[static_cast<size_t>(Rights)];
}

int GradePosition(const String& Grade) {
  const auto found = std::find(GradeNames.begin(), GradeNames.end(), Grade);
  // The iterator difference is the zero-based index, so "高二" gives 1; an exact match is needed,
  // since std::find compares whole strings.
  return found == GradeNames.end() ? -1 : static_cast<int>(found - GradeNames.begin());
}

bool IsLaterGrade(const String& From, const String& To) {
  const int from = GradePosition(From), to = GradePosition(To);
  // The from >= 0 test matters: an unknown From is -1, so without it any known To, even index 0,
  // would count as later. An unknown To is -1 and never exceeds a known From.
  return from >= 0 && to > from;
}

String ColumnLabel(const String& Column) {
  // Keys are all lower case; the static map is built once, on the first call.
  static const std::map<String, const char*> labels = {
      {"fd_stuno", "学生编号"},     {"fd_name", "姓名"},             {"fd_sex", "性别"},
      {"fd_class", "班级"},         {"fd_classes", "班级"},          {"fd_grade", "年级"},
      {"fd_inschool", "入校时间"},  {"fd_birthday", "出生年月"},     {"fd_freesign", "免体标志"},
      {"fd_freereason", "免体原因"}, {"fd_freedate", "免修时间"},     {"fd_remark", "备注"},
      {"fd_testdate", "考试日期"},  {"fd_achieve", "考试成绩"},      {"fd_fenval", "考试得分"},
      {"fd_testpart", "考核部分"},  {"fd_termtype", "学期"},         {"fd_termid", "学期编号"},
      {"fd_termname", "学期名称"},  {"fd_startdate", "开学日期"},    {"fd_enddate", "放假日期"},
      {"fd_duty", "出勤情况"},      {"fd_progno", "项目编号"},       {"fd_progid", "项目编号"},
      {"fd_progname", "项目名称"},  {"fd_nutric", "单位"},           {"fd_progtype", "所属项目大类"},
      {"fd_examno", "考核项目编号"}, {"fd_uptono", "达标项目编号"},  {"fd_orderno", "排列顺序"},
      {"fd_logid", "登录号"},       {"fd_password", "密码"},         {"fd_rights", "职务"},
      {"fd_phone", "联系电话"},     {"fd_zip", "邮政编码"},          {"fd_address", "联系地址"},
      {"fd_schoolname", "学校名称"}, {"fd_manager", "负责人"},        {"fd_introduce", "学校简介"}};
  // Lowering the name lets "Fd_Birthday" match its key, and lets "Fd_Fen05" pass the prefix test
  // below, giving "5分" because StrToInt drops the leading zero.
  const String column = LowerCase(Column);
  if (const auto found = labels.find(column); found != labels.end()) return found->second;
  // The 21 thresholds of a standards row, Fd_Fen00 to Fd_Fen100, headed by their score.
  if (column.size() > 6 && column.compare(0, 6, "fd_fen") == 0 &&
      column.find_first_not_of("0123456789", 6) == String::npos)
    return IntToStr(StrToInt(column.substr(6))) + "分";
  // A bare "fd_fen" or a suffix with non-digits, such as "fd_fenx", ends here.
  return String();
}
