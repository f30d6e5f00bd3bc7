// The constant tables of the records application: sex, rights and grade names, the numerals
// used in texts and the support links of the help menu. Indexed from 0 and never changed.
#pragma once

#include <array>

#include "rtl/Types.h"

// Index 0 is male.
inline constexpr std::array<const char*, 2> SexNames = {"男", "女"};
// The name of Fd_Rights 0 and 1.
inline constexpr std::array<const char*, 2> RightsNames = {"体育老师", "教研室主任"};
inline constexpr std::array<const char*, 3> GradeNames = {"高一", "高二", "高三"};
// The index of Grade in GradeNames; -1 for a grade none of the three.
int GradePosition(const String& Grade);
// A promotion goes from an earlier to a later grade of the grade names, so a student in To has
// left From behind; a grade outside them has no place in that order and allows no promotion.
bool IsLaterGrade(const String& From, const String& To);
// The longest student number, for the width of what shows one: ten digits (the year of entry,
// the class and the seat), each as wide as any digit.
inline constexpr const char* WidestStudentNo = "8888888888";
inline constexpr std::array<const char*, 5> Numerals = {"一", "二", "三", "四", "五"};
// The support page, the update page and the mail address of the help menu, by button tag.
inline constexpr std::array<const char*, 3> SupportLinks = {
    "https://quorin.example.org/support", "https://quorin.example.org/updates", "mailto:support@quorin.example.org"};

// The rights name of a stored Fd_Rights; a value the table has no name for shows as its number,
// so that a stray value in the database never reads outside the table.
String RightsName(int Rights);

// The name a teacher knows a column of the database by (Fd_Birthday: 出生年月): the caption of the
// grid column or the label of the box a window shows it in, without the blanks and the colon that
// lay the label out; where windows caption a column differently, the caption that names it outside
// any one window (Fd_ProgNo: 项目编号, not 编号). Empty for a column no window shows. The data module's
// connection gives it to every field (TADOConnection::SetColumnLabels), so that a message about a
// field names it so.
String ColumnLabel(const String& Column);
