// Deleting a student or a teacher with the rows of other tables that belong to them, in one
// transaction each; the list that showed the row lets it go only once the deletion is committed.
#include "app/data/DataSetKit.h"
#include "app/data/KvData.h"
#include "app/data/KvDataSql_p.h"
#include "app/data/KvStatements.h"
#include "rtl/Convert.h"

namespace {

// A list's row as the file holds it now: its key and name; Found is false when the row is gone or
// is another person's than the one listed as Read.
struct TListedRowNow {
  bool Found = false;
  Variant Key;
  String Name;
};

TListedRowNow RowOnFile(TADOQuery* Query, const TdmGym::TListedRows& Rows, int64_t Row, const TRowValues& Read) {
  if (Row == 0) return {};
  TCloseAfter closer(Query);
  OpenSql(Query, ListedRowSql(Rows.Table), {{"ARow", Variant(Row)}});
  if (Query->IsEmpty() || !dmGym->SamePerson(Rows, Row, Read, ValuesAsRead(Query, Rows.Columns))) return {};
  return {true, Query->FieldValue(Rows.KeyField), Query->FieldByName("Fd_Name")->AsString()};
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

String TdmGym::DeleteListRow(TADOQuery* List, const TListedRows& Rows, const std::function<void(const Variant&)>& Work) {
  const Variant key = List->FieldValue(Rows.KeyField);
  const String name = List->FieldByName("Fd_Name")->AsString();
  const TRowValues listed = ValuesAsRead(List, Rows.Columns);
  TListedRowNow now;
  RunInTransaction([&] {
    now = RowOnFile(adqExecSql, Rows, List->RowId(), listed);
    if (now.Found) Work(now.Key);
  });
  if (!now.Found) {
    List->Refresh();
    throw Exception(Format("“%s”（%s %s）在列表读出之后已被删除，或已被修改得无法确认是同一个人，没有删除任何记录；列表已按数据库重新读取。",
                           {name, Rows.KeyCaption, key.AsString()}));
  }
  DropDeletedRow(List, Rows.KeyField);
  if (key.AsString() == now.Key.AsString()) return String();
  return Format("列表中的“%s”（%s %s）已被其他老师改为“%s”（%s %s），已按现在的%s删除。",
                {name, Rows.KeyCaption, key.AsString(), now.Name, Rows.KeyCaption, now.Key.AsString(), Rows.KeyCaption});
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

bool TdmGym::StillListed(const TListedRows& Rows, int64_t Row, const TRowValues& Read) {
  return RowOnFile(adqExecSql, Rows, Row, Read).Found;
}
