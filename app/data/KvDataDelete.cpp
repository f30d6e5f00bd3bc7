// Deleting a student or a teacher with the rows of other tables that belong to them, in one
// transaction each; the list that showed the row lets it go only once the deletion is committed.
#include "app/data/DataSetKit.h"
#include "app/data/KvData.h"
#include "app/data/KvDataSql_p.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"

namespace {

const TdmGym::TListedRows ListedStudents{"Tb_Students", "Fd_StuNo", "学生编号"};
const TdmGym::TListedRows ListedTeachers{"Tb_Teachers", "Fd_LogID", "登录号"};

// Why the file no longer holds, under Key, the row the list read with the name Name; empty when it
// still does. Names are compared as stored: the name is what the user chose the row by.
String StaleRowReason(TADOQuery* Query, const TdmGym::TListedRows& Rows, const Variant& Key, const String& Name) {
  TCloseAfter closer(Query);
  OpenSql(Query, ListedNameSql(Rows.Table, Rows.KeyField), {{"AKey", Key}});
  const String key = Key.AsString();
  if (Query->IsEmpty())
    return Format("“%s”（%s %s）已不在数据库中，可能已被其他老师删除或改了%s。", {Name, Rows.KeyCaption, key, Rows.KeyCaption});
  const String stored = Query->Fields()[0]->AsString();
  if (stored == Name) return String();
  return Format("%s %s 现在属于“%s”，不再是列表中的“%s”，可能已被其他老师修改。", {Rows.KeyCaption, key, stored, Name});
}

// The list reads its rows again without the deleted one, and the row after it takes its place (the
// one before, when it was the last), as when the list deletes a row itself. Reading again rather
// than dropping the record keeps the list out of the deletion until the file has it.
void DropDeletedRow(TDataSet* List, const String& KeyField) {
  TDisabledControls quiet(List);
  if (List->MoveBy(1) == 0) List->MoveBy(-1);
  const Variant successor = List->FieldValue(KeyField);
  List->Requery();
  if (!List->IsEmpty()) List->Locate(KeyField, successor);
}

}  // namespace

void TdmGym::DeleteListRow(TADOQuery* List, const TListedRows& Rows, const std::function<void(const Variant&)>& Work) {
  const Variant key = List->FieldValue(Rows.KeyField);
  const String name = List->FieldByName("Fd_Name")->AsString();
  String stale;
  RunInTransaction([&] {
    stale = StaleRowReason(adqExecSql, Rows, key, name);
    if (stale.empty()) Work(key);
  });
  if (!stale.empty()) {
    List->Refresh();
    throw Exception(stale + "没有删除任何记录，列表已按数据库重新读取。");
  }
  DropDeletedRow(List, Rows.KeyField);
}

void TdmGym::DeleteCurrentStudent() {
  DeleteListRow(adqStudents, ListedStudents, [this](const Variant& StuNo) {
    for (const char* table : StudentTables)
      RunSql(adqExecSql, DeleteStudentRowsSql(table), {{"AStuNo", StuNo}});
  });
}

void TdmGym::DeleteCurrentTeacher() {
  DeleteListRow(adqTeachers, ListedTeachers, [this](const Variant& LogID) {
    for (const char* table : TeacherTables) RunSql(adqExecSql, DeleteTeacherRowsSql(table), {{"ALogID", LogID}});
  });
}
