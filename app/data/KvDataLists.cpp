// Filling list controls with the school's classes and grades, in the school's order (KvStatements.h),
// and the grade of a class.
#include "app/data/KvData.h"

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/data/KvStatements.h"

namespace {

// An empty table leaves the list as it was.
void ReplaceLines(TStrings* Items, const std::vector<String>& Lines) {
  if (Lines.empty()) return;
  Items->Clear();
  for (const String& line : Lines) Items->Add(line);
}

}  // namespace

void TdmGym::ReadRows(const String& Sql, const std::function<void()>& Row) {
  TCloseAfter closer(adqLogin);
  OpenSql(adqLogin, Sql);
  for (adqLogin->First(); !adqLogin->Eof(); adqLogin->Next()) Row();
}

void TdmGym::ForEachClass(const std::function<void(const String& ClassName, const String& Grade)>& Class) {
  ReadRows(AllClassesSql, [&] {
    Class(adqLogin->FieldByName("Fd_Class")->AsString(), adqLogin->FieldByName("Fd_Grade")->AsString());
  });
}

void TdmGym::FillClassList(TStrings* Items) {
  std::vector<String> classes;
  ForEachClass([&](const String& ClassName, const String&) { classes.push_back(ClassName); });
  ReplaceLines(Items, classes);
}

void TdmGym::FillClassGradeList(TStrings* Items) {
  std::vector<std::pair<String, String>> classes;
  ForEachClass([&](const String& ClassName, const String& Grade) { classes.emplace_back(ClassName, Grade); });
  if (classes.empty()) return;
  FreeClassGradeList(Items);
  for (const auto& [name, grade] : classes) Items->AddObject(name, new TGradeInfo(name, grade));
}

void TdmGym::FillGradeList(TStrings* Items) {
  std::vector<String> grades;
  ReadRows(GradesSql, [&] { grades.push_back(adqLogin->FieldByName("Fd_Grade")->AsString()); });
  ReplaceLines(Items, grades);
}

String TdmGym::GetClassGrade(const String& ClassName) {
  if (!adtClass->Active()) adtClass->Open();
  if (!adtClass->Locate("Fd_Class", Variant(ClassName))) return String();
  return adtClass->FieldByName("Fd_Grade")->AsString();
}

String TdmGym::GradeOfClass(const String& ClassName) const {
  const int index = LogUserInfo->ClassList->IndexOf(ClassName);
  const auto* info = index < 0 ? nullptr : dynamic_cast<const TGradeInfo*>(LogUserInfo->ClassList->Objects(index));
  return info ? info->Grade : String();
}

void FreeClassGradeList(TStrings* Items) { FreeItemObjects(Items); }
