// Deleting a student or a teacher with the rows of other tables that belong to them, in one
// transaction each; the list that showed the row lets it go only once the deletion is committed.
#include "app/data/DataSetKit.h"
#include "app/data/KvData.h"
#include "app/data/KvDataSql_p.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"

namespace {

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

String TdmGym::DeleteListRow(TADOQuery* List, const TListedRows& Rows, const std::function<void(const Variant&)>& Work) {
  const TPersonRef listed = PersonAsRead(List, Rows);
  TPersonOnFile now;
  RunInTransaction([&] {
    now = PersonOfRow(Rows, listed);
    if (now.Found) Work(now.Key);
  });
  const String key = listed.Key.AsString();
  if (!now.Found) {
    List->Refresh();
    throw Exception(Format("“%s”（%s %s）在列表读出之后已被删除，或已被修改得无法确认是同一个人，没有删除任何记录；列表已按数据库重新读取。",
                           {listed.Name, Rows.KeyCaption, key}));
  }
  DropDeletedRow(List, Rows.KeyField);
  if (key == now.Key.AsString()) return String();
  return Format("列表中的“%s”（%s %s）已被其他老师改为“%s”（%s %s），已按现在的%s删除。",
                {listed.Name, Rows.KeyCaption, key, now.Name, Rows.KeyCaption, now.Key.AsString(), Rows.KeyCaption});
}

String TdmGym::DeleteCurrentStudent() {
  return DeleteListRow(adqStudents, ListedStudents, [this](const Variant& StuNo) {
    for (const char* table : StudentTables)
      RunSql(adqExecSql, DeleteStudentRowsSql(table), {{"AStuNo", StuNo}});
  });
}

String TdmGym::DeleteCurrentTeacher() {
  return DeleteListRow(adqTeachers, ListedTeachers, [this](const Variant& LogID) {
    for (const char* table : TeacherTables) RunSql(adqExecSql, DeleteTeacherRowsSql(table), {{"ALogID", LogID}});
  });
}
