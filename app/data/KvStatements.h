// The tables and views of this system's database and the statements the program gives it whole
// or with a table's name put in: those of the data module, the windows and the reports. They live
// here, not beside their callers, so that the schema tests run these very texts against the
// database the build makes. Statements made from the items of a school (the card and statistics
// builds, the searches' optional conditions) are made where they are run, and run by their tests.
#pragma once

#include <vector>

#include "app/data/KvConst.h"
#include "rtl/Text.h"
#include "rtl/Types.h"

// --- the database of this system --------------------------------------------------------------
// The tables and views every database of this system has; a file without them is someone else's.
inline constexpr const char* SystemTables[] = {
    "Tb_SchoolInfo", "Tb_Grade", "Tb_Classes", "Tb_Students", "Tb_FreeStudent", "Tb_Teachers", "Tb_TeacherTask",
    "Tb_UptoProg", "Tb_ExamProg", "Tb_TechProg", "Tb_UptoStarnd", "Tb_ExamStarnd", "Tb_CountPoint", "Tb_TermType",
    "Tb_Duty", "Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess", "Tb_ExamHistory", "Tb_DutyProcess",
    "Tb_UptoCard", "Tb_ExamCard", "Tb_ClassesSum", "Tb_GradeSum", "Tb_SchoolSum"};
inline constexpr const char* SystemViews[] = {"Vw_Students", "Vw_UptoCard", "Vw_ExamProcess"};
// The connection names the file's tables only; a view is looked up in the file's schema.
inline constexpr const char* ViewCountSql =
    "select count(*) from sqlite_master where type = 'view' and name = :AName collate nocase";

// --- the school's order of classes and grades ----------------------------------------------------
// Every list of classes or grades a teacher reads, and the class and grade statistics, show them in
// the school's order, written here once, in SQL. The grade names are the program's constants,
// written into the statements, so that every statement holds its order whole.
// Grades: 高一, 高二, 高三 (the promotion's order, IsLaterGrade of KvConst), then any other by name.
inline String GradeRank(const String& GradeColumn) {
  String places;
  for (size_t i = 0; i < GradeNames.size(); ++i)
    places += " when '" + String(GradeNames[i]) + "' then " + std::to_string(i);
  return "case " + GradeColumn + places + " else " + std::to_string(GradeNames.size()) + " end";
}
inline String GradeOrderBy(const String& GradeColumn) { return GradeRank(GradeColumn) + ", " + GradeColumn; }

// Classes: as 班级排列顺序设置 placed them (Fd_OrderNo). A class it has not placed yet (added since)
// comes right after the last placed class of its grade, so the order window shows it where it
// belongs and storing that order moves nothing; a class of a grade with no placed class comes after
// every placed one. Unplaced classes go by grade, then by the number their name gives them after
// the grade (ClassNumber: 高一(2) before 高一(10), 高一二 before 高一十), then in the order they were
// added (the table's row order, which a later addition always extends): never by the character
// codes of their names.
// A place after every Fd_OrderNo (the largest integer SQLite holds).
inline constexpr const char* AfterEveryPlace = "9223372036854775807";
// A class's numerals in fields of three characters, so that the place where one is found gives its
// number: 一 to 九十九 in ClassNumerals, the stems 甲 to 癸 in ClassStems. A field holds no three
// blanks and no numeral starts with one, so a numeral padded to three is found only at the start
// of its own field.
inline String NumeralFields(const std::vector<String>& Numerals) {
  String fields;
  for (const String& numeral : Numerals) fields += numeral + String(static_cast<size_t>(3 - Length(numeral)), ' ');
  return fields;
}
inline const String& ClassNumerals() {
  static const String fields = [] {
    const char* digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::vector<String> numerals;
    for (int n = 1; n < 100; ++n)
      numerals.push_back(String(n < 20 ? "" : digits[n / 10]) + (n < 10 ? "" : "十") + digits[n % 10]);
    return NumeralFields(numerals);
  }();
  return fields;
}
inline const String& ClassStems() {
  static const String fields = NumeralFields({"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"});
  return fields;
}
// The number of a class's name after its grade (Name and Grade are SQL expressions): "(10)" or
// "10" ten, 十二 twelve, 二十一 twenty-one, the stems 甲, 乙 … one, two …; null for a name
// without one. The rest of the name after the grade (r) and its leading numeral padded to three
// (f) are each worked out once, in a subquery of their own: the statement stays short, since every
// list that orders classes pays for preparing it.
inline String ClassNumber(const String& Name, const String& Grade) {
  const String rest = "ltrim(case when substr(" + Name + ", 1, length(" + Grade + ")) = " + Grade +
                      " then substr(" + Name + ", length(" + Grade + ") + 1) else " + Name + " end, '(（')";
  const auto place = [](const String& Fields) { return "nullif((instr('" + Fields + "', f) + 2) / 3, 0)"; };
  return "(select case when r glob '[0-9]*' then cast(r as integer) else coalesce(" + place(ClassNumerals()) + ", " +
         place(ClassStems()) + ") end from (select r, substr(substr(r, 1, length(r) - length(ltrim(r, '" +
         "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸'))) || '   ', 1, 3) as f from (select " + rest + " as r)))";
}
// The ORDER BY terms of a row of Tb_Classes called Row. A placed class leaves the terms after the
// first empty, so that it comes before the unplaced classes that follow it and costs no more.
inline std::vector<String> ClassPlaceTerms(const String& Row) {
  const String unplaced = "case when " + Row + ".Fd_OrderNo is null then ";
  return {"coalesce(" + Row + ".Fd_OrderNo, (select max(p.Fd_OrderNo) from Tb_Classes p where p.Fd_Grade = " + Row +
              ".Fd_Grade), " + AfterEveryPlace + ")",
          unplaced + GradeRank(Row + ".Fd_Grade") + " end",
          unplaced + "coalesce(" + ClassNumber(Row + ".Fd_Class", Row + ".Fd_Grade") + ", " + AfterEveryPlace + ") end",
          Row + ".rowid"};
}
// The ORDER BY of rows of Tb_Classes called Row, as in a statement on the table or joined to it.
inline String ClassOrderBy(const String& Row) {
  String terms;
  for (const String& term : ClassPlaceTerms(Row)) terms += (terms.empty() ? "" : ", ") + term;
  return terms;
}
// The ORDER BY of rows of another table that name a class in ClassColumn, each looked up in
// Tb_Classes: for a statement that must read its own table alone. A class that no longer exists
// comes after every class that does; such classes go by the grade their name begins with (the
// longest of Tb_Grade's names that begins it; a name that none begins after the others), the
// number after it, as other classes do, then by name.
inline String ClassOrderByName(const String& ClassColumn) {
  const auto lookup = [&](const String& Term) {
    return "(select " + Term + " from Tb_Classes k where k.Fd_Class = " + ClassColumn + ")";
  };
  String terms = lookup("1") + " is null";
  for (const String& term : ClassPlaceTerms("k")) terms += ", " + lookup(term);
  const String grade = "(select g.Fd_Grade from Tb_Grade g where substr(" + ClassColumn +
                       ", 1, length(g.Fd_Grade)) = g.Fd_Grade order by length(g.Fd_Grade) desc limit 1)";
  return terms + ", " + grade + " is null, " + GradeOrderBy(grade) + ", coalesce(" + ClassNumber(ClassColumn, grade) +
         ", " + AfterEveryPlace + "), " + ClassColumn;
}

// --- log-in -----------------------------------------------------------------------------------
inline constexpr const char* LoginTeacherSql = "select * from Tb_Teachers where Fd_LogID=:ALogID";
inline constexpr const char* SchoolInfoSql = "select Fd_SchoolName,Fd_Manager from Tb_SchoolInfo";
inline const String GradesSql = "select Fd_Grade from Tb_Grade order by " + GradeOrderBy("Fd_Grade");
inline const String AllClassesSql = "select * from Tb_Classes c order by " + ClassOrderBy("c");
inline const String TeacherClassesSql =
    "select a.*,b.Fd_Grade from Tb_TeacherTask a,Tb_Classes b\n"
    "where a.Fd_Classes = b.Fd_Class and a.Fd_LogID=:ALogID\norder by " + ClassOrderBy("b");
inline constexpr const char* UptoNutricsSql = "select Fd_ProgNo,Fd_Nutric from Tb_UptoProg";
inline constexpr const char* ExamNutricsSql = "select Fd_ProgNo,Fd_Nutric from Tb_ExamProg";

// --- students in number order ----------------------------------------------------------------
// Every list and report of students shows them in student-number order, whatever order they were
// added in (a class's index holds its students in the order they were added): each statement that
// lists students ends with StudentOrderBy, given the table or alias that holds them.
inline String StudentOrderBy(const String& Table = String()) {
  return " order by " + (Table.empty() ? String() : Table + ".") + "Fd_StuNo";
}

// --- students and teachers --------------------------------------------------------------------
inline const String ClassStudentListSql = "select * from Tb_Students where Fd_Class=:AClass" + StudentOrderBy();
inline constexpr const char* ClassStudentCountSql = "select count(*) from Tb_Students where Fd_Class=:AClass";
// The student of a number.
inline constexpr const char* StudentNumberSql = "select Fd_StuNo from Tb_Students where Fd_StuNo=:AStuNo";
// The student of a number and a name in a class.
inline constexpr const char* ClassStudentNamedSql =
    "select Fd_StuNo from Tb_Students where Fd_StuNo=:AStuNo and Fd_Name=:AName and Fd_Class=:AClass";
// The student of a row of Tb_Students (the row a window read him from), with the grade of his class.
// A student's row, then the row of his number when that is another (a table rebuilt, its rows
// renumbered), each with the grade of its class.
inline constexpr const char* StudentOfRowSql =
    "select a.rowid as StudentRow,a.*,b.Fd_Grade from Tb_Students a left join Tb_Classes b on b.Fd_Class = a.Fd_Class"
    " where a.rowid=:ARow or a.Fd_StuNo=:AStuNo order by a.rowid<>:ARow";
// The classes of a name, as the table compares names: 0 once the class is deleted.
inline constexpr const char* ClassCountSql = "select count(*) from Tb_Classes where Fd_Class=:AClass";
inline constexpr const char* ClassGradeSql = "select Fd_Grade from Tb_Classes where Fd_Class=:AClass";
inline constexpr const char* TeachersSql = "select * from Tb_Teachers";
inline const String ClassOrderSql = "select Fd_OrderNo,Fd_Class from Tb_Classes c order by " + ClassOrderBy("c");
inline const String TeacherTasksSql = "select * from Tb_TeacherTask where Fd_LogID=:ALogID order by " +
                                      ClassOrderByName("Tb_TeacherTask.Fd_Classes");
inline constexpr const char* RenameTeacherTasksSql =
    "update Tb_TeacherTask set Fd_LogID=:ANewLogID where Fd_LogID=:AOldLogID";
// Every table with rows of one student, keyed by the student's number; the student's own row last.
inline constexpr const char* StudentTables[] = {"Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess",
                                                "Tb_ExamHistory", "Tb_FreeStudent", "Tb_DutyProcess",
                                                "Tb_UptoCard",    "Tb_ExamCard",    "Tb_Students"};
// The tables that keep rows under a student's number besides the student and the exemption.
inline constexpr const char* RenumberedStudentTables[] = {"Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess",
                                                          "Tb_ExamHistory", "Tb_DutyProcess", "Tb_UptoCard",
                                                          "Tb_ExamCard"};
inline constexpr const char* TeacherTables[] = {"Tb_TeacherTask", "Tb_Teachers"};
// What the file holds on a list's row (its row id), as a deletion finds the row.
inline String ListedRowSql(const String& Table) { return "select * from " + Table + " where rowid=:ARow"; }
inline String DeleteStudentRowsSql(const String& Table) { return "delete from " + Table + " where Fd_StuNo=:AStuNo"; }
inline String DeleteTeacherRowsSql(const String& Table) { return "delete from " + Table + " where Fd_LogID=:ALogID"; }
inline String RenumberStudentRowsSql(const String& Table) {
  return "update " + Table + " set Fd_StuNo=:ANewStuNo where Fd_StuNo=:AOldStuNo";
}

// --- promotion: a student's results go to the archive -----------------------------------------
inline constexpr const char* ArchiveExamSql =
    "Insert into Tb_ExamHistory (Fd_StuNo,Fd_TestPart, Fd_TestDate,Fd_TermType,Fd_ProgNo,Fd_Grade,Fd_Achieve,Fd_FenVal)\n"
    "select Fd_StuNo,Fd_TestPart, Fd_TestDate,Fd_TermType,Fd_ProgNo,Fd_Grade,Fd_Achieve,Fd_FenVal from Tb_ExamProcess\n"
    "Where Fd_StuNo=:AStuNo";
inline constexpr const char* DeleteExamSql = "delete from Tb_ExamProcess \nWhere Fd_StuNo=:AStuNo";
inline constexpr const char* ArchiveUptoSql =
    "Insert into Tb_UptoHistory (Fd_StuNo,Fd_TestDate,Fd_ProgNo,Fd_Grade,Fd_Achieve,Fd_FenVal)\n"
    "select Fd_StuNo,Fd_TestDate,Fd_ProgNo,Fd_Grade,Fd_Achieve,Fd_FenVal from Tb_UptoProcess\n"
    "Where Fd_StuNo=:AStuNo";
inline constexpr const char* DeleteUptoSql = "delete from Tb_UptoProcess \nWhere Fd_StuNo=:AStuNo";

// --- items, standards and results; Family is "Upto" (fitness) or "Exam" (examination) ------------
// In the order of TStandardFamily (KvScore.h).
inline constexpr const char* StandardFamilies[] = {"Upto", "Exam"};
inline constexpr const char* UptoItemsSql = "select * from Tb_UptoProg order by Fd_ProgType,Fd_ProgNo";
inline constexpr const char* ExamItemsSql = "select * from Tb_ExamProg order by Fd_ProgNo";
inline constexpr const char* TechItemsSql = "select Fd_ProgNo,Fd_ProgName from Tb_TechProg \nwhere Fd_Grade=:AGrade";
inline constexpr const char* TermsSql = "select * from Tb_TermType order by Fd_TermID";
inline constexpr const char* UptoStandardsSql =
    "select a.*,b.Fd_ProgName,b.Fd_Nutric,b.Fd_ProgType from Tb_UptoStarnd a,Tb_Uptoprog b "
    "where a.Fd_ProgID = b.Fd_ProgNo and a.Fd_Sex=:ASex and a.Fd_Grade =:AGrade";
inline constexpr const char* ExamStandardsSql =
    "select a.*,b.Fd_ProgName,b.Fd_Nutric from Tb_ExamStarnd a,Tb_ExamProg b "
    "where a.Fd_ProgID = b.Fd_ProgNo and a.Fd_Sex=:ASex and a.Fd_Grade =:AGrade";
inline String StandardRowSql(const String& Family) {
  return "select * from Tb_" + Family + "Starnd \nwhere Fd_Grade=:AGrade and Fd_Sex=:ASex and Fd_ProgID=:AProgID";
}
inline String GradeItemsSql(const String& Family) {
  return "select distinct a.Fd_ProgID,b.Fd_ProgName,b.Fd_Nutric \nfrom Tb_" + Family + "Starnd a,Tb_" + Family +
         "Prog b \nwhere a.Fd_ProgID = b.Fd_ProgNo and a.Fd_Grade=:AGrade\norder by a.Fd_ProgID";
}
inline constexpr const char* UptoPrintItemsSql =
    "select Distinct a.Fd_ProgID,a.Fd_Grade,b.Fd_ProgName,b.Fd_FenField,b.Fd_ProgType from Tb_UptoStarnd "
    "a,Tb_UptoProg b where a.Fd_ProgID=b.Fd_ProgNo ";
inline constexpr const char* ExamPrintItemsSql =
    "select Distinct a.Fd_ProgID,a.Fd_Grade,b.Fd_ProgName,b.Fd_FenField from Tb_ExamStarnd a,Tb_ExamProg b where "
    "a.Fd_ProgID=b.Fd_ProgNo ";
inline String ResultsToAppendSql(const String& Family) { return "select * from Tb_" + Family + "process"; }
// A family's history, where a promotion moves the results of the grade a student has left.
inline String ArchivedToAppendSql(const String& Family) { return "select * from Tb_" + Family + "History"; }
inline String StudentResultsSql(const String& Family) {
  return "select a.*,b.Fd_Progname,b.Fd_Nutric \nfrom Tb_" + Family + "Process a,Tb_" + Family +
         "Prog b \nwhere a.Fd_ProgNo = b.Fd_ProgNo and a.Fd_StuNo=:AStuNo";
}
inline String ResultsByProcSql(const String& Family) {
  return "select * from Tb_" + Family + "Process order by Fd_ProcID";
}

// --- cards and statistics: what the builds start from ---------------------------------------------
inline constexpr const char* UptoItemsByNumberSql = "select * from Tb_UptoProg order by Fd_ProgNo";
inline constexpr const char* ClearUptoCardSql = "delete from Tb_UptoCard";
inline constexpr const char* ClearExamCardSql = "delete from Tb_ExamCard";

// --- reports ------------------------------------------------------------------------------------
inline const String ExemptStudentsSql =
    "select a.*,b.Fd_Name,b.Fd_Class,b.Fd_Sex from Tb_FreeStudent a,Tb_Students b where a.Fd_StuNo = b.Fd_StuNo" +
    StudentOrderBy("a");
inline const String UntestedStudentsSql =
    "select a.* from Tb_Students a where not Exists(select b.Fd_StuNo from Tb_UptoProcess b where "
    "b.Fd_StuNo=a.Fd_StuNo) and Fd_Class=:AClass" +
    StudentOrderBy("a");
// The class and grade statistics in the order their build stored them, the school's (KvStats.cpp).
inline constexpr const char* ClassSumsSql = "Select * from Tb_ClassesSum order by rowid";
inline constexpr const char* GradeSumsSql = "Select * from Tb_GradeSum order by rowid";
inline constexpr const char* SchoolSumsSql = "Select * from Tb_SchoolSum";
// A score column of a card (a quoted name; the card is "a") as the card reports select it: as
// text, so that the score of an item or part never entered, which is empty, prints empty; the
// engine prints an empty number as 0, the score of one failed.
inline String CardScoreAsText(const String& Column) { return "cast(a." + Column + " as text) as " + Column; }
// The cards of the class (the examination cards of the school for an empty class): a card table
// rebuilt for the report holds no others, one last stored on a file that can only be read may.
inline String ExamCardPrintSql() {
  String parts;
  for (const char* part : {"Fd_TestFen", "Fd_TechFen", "Fd_ClassFen", "Fd_BasicFen"})
    parts += CardScoreAsText(part) + ",";
  return "select a.Fd_StuNo," + parts +
         "a.Fd_GernalFen,b.Fd_Name from Tb_ExamCard a, tb_Students b where a.Fd_StuNo = b.Fd_StuNo"
         " and b.Fd_Class is coalesce(nullif(:AClass, ''), b.Fd_Class)" +
         StudentOrderBy("a");
}
// Columns: the card's item columns to print, each followed by a comma.
inline String UptoCardPrintSql(const String& Columns) {
  return "select " + Columns +
         "a.Fd_StuNo,a.Fd_GernalFen,b.Fd_Name from Tb_UptoCard a,Tb_Students b where a.Fd_StuNo=b.Fd_StuNo"
         " and b.Fd_Class=:AClass" +
         StudentOrderBy("a");
}

// --- searches: the history and attendance queries before their optional conditions -------------
inline String HistorySearchSql(const String& Results, const String& Items) {
  return "select a.*,b.Fd_Nutric,b.Fd_ProgName from " + Results + " a," + Items + " b " +
         "where a.Fd_ProgNo = b.Fd_ProgNo and a.Fd_StuNo=:AStuNo";
}
inline constexpr const char* DutySearchSql = "select * from Tb_DutyProcess where  Fd_StuNo=:AStuNo";
