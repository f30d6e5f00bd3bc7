// Filling list controls with the school's classes and grades, in the school's order (KvStatements.h),
// the grade of a class, and whether a class a write names is still there.
#include "app/data/KvData.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"

namespace {

// An empty table leaves the list as it was.
void ReplaceLines(TStrings* Items, const std::vector<String>& Lines) {
  if (Lines.empty()) return;
  Items->Clear();
  for (const String& line : Lines) Items->Add(line);
}

}  // namespace

// Opens Sql on adqLogin and calls Row once per record, with adqLogin positioned on it, so Row
// reads its fields straight from adqLogin and must not reopen that query itself. The closer closes
// the query on return and on a throw.
void TdmGym::ReadRows(const String& Sql, const std::function<void()>& Row) {
  TCloseAfter closer(adqLogin);
  OpenSql(adqLogin, Sql);
  for (adqLogin->First(); !adqLogin->Eof(); adqLogin->Next()) Row();
}

// The classes come in the school's order, because AllClassesSql ends with ClassOrderBy.
void TdmGym::ForEachClass(const std::function<void(const String& ClassName, const String& Grade)>& Class) {
  ReadRows(AllClassesSql, [&] {
    Class(adqLogin->FieldByName("Fd_Class")->AsString(), adqLogin->FieldByName("Fd_Grade")->AsString());
  });
}

void TdmGym::FillClassList(TStrings* Items) {
  // Rows are gathered into a vector first, so Items is changed only after the whole read succeeds.
  // A throw while reading leaves the old lines in place.
  std::vector<String> classes;
  ForEachClass([&](const String& ClassName, const String&) { classes.push_back(ClassName); });
  ReplaceLines(Items, classes);
}

void TdmGym::FillClassGradeList(TStrings* Items) {
  std::vector<std::pair<String, String>> classes;
  ForEachClass([&](const String& ClassName, const String& Grade) { classes.emplace_back(ClassName, Grade); });
  // An empty read keeps the old lines and their objects. Otherwise the old TGradeInfo objects go
  // through FreeClassGradeList before the new lines are added.
  if (classes.empty()) return;
  FreeClassGradeList(Items);
  // Each line owns a new TGradeInfo. It must later be freed through FreeClassGradeList or
  // DropClassLine.
  for (const auto& [name, grade] : classes) Items->AddObject(name, new TGradeInfo(name, grade));
}

void TdmGym::FillGradeList(TStrings* Items) {
  std::vector<String> grades;
  ReadRows(GradesSql, [&] { grades.push_back(adqLogin->FieldByName("Fd_Grade")->AsString()); });
  ReplaceLines(Items, grades);
}

String TdmGym::GetClassGrade(const String& ClassName) {
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, ClassGradeSql, {{"AClass", ClassName}});
  // Empty text when no class has this name; otherwise the first column of the first row found.
  return adqExecSql->IsEmpty() ? String() : adqExecSql->Fields()[0]->AsString();
}

bool TdmGym::ClassExists(const String& ClassName) {
  const TCloseAfter closer(adqExecSql);
  OpenSql(adqExecSql, ClassCountSql, {{"AClass", ClassName}});
  // A count query always yields one row, so Fields()[0] exists even when the class is gone.
  return adqExecSql->Fields()[0]->AsInteger() > 0;
}

void TdmGym::RequireClass(const String& ClassName, const String& Advice) {
  if (ClassExists(ClassName)) return;
  // The connection is told a change was found before EClassGone is thrown. The message has Advice
  // appended to it.
  adcConnect->NoteChangeFound();
  throw EClassGone(ClassName, Format("班级“%s”已不存在，可能已被其他老师删除或改名。", {ClassName}) + Advice);
}

// Reads the log-in's in-memory ClassList, not the database. It gives empty text when the class is
// absent or its object is not a TGradeInfo.
String TdmGym::GradeOfClass(const String& ClassName) const {
  const int index = LogUserInfo->ClassList->IndexOf(ClassName);
  const auto* info = index < 0 ? nullptr : dynamic_cast<const TGradeInfo*>(LogUserInfo->ClassList->Objects(index));
  return info ? info->Grade : String();
}

void FreeClassGradeList(TStrings* Items) { FreeItemObjects(Items); }

void DropClassLine(TStrings* Items, const String& ClassName) {
  const int index = Items->IndexOf(ClassName);
  if (index < 0) return;
  // The owned object is deleted before its line is removed; a name not in the list changes
  // nothing.
  delete Items->Objects(index);
  Items->Delete(index);
}
