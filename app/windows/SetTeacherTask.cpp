// The classes-taught dialog: the teacher's classes read into the list, classes added and removed
// in the list, and on OK the removed rows deleted and the added ones appended.
#include "app/windows/SetTeacherTask.h"

#include <new>

#include "app/data/ComponentKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"

TfmSetTeacherTask* fmSetTeacherTask = nullptr;

namespace {

String TaskLine(const String& ClassName) { return ClassName + "班"; }

std::vector<Variant> TaskKey(const String& LogID, const String& ClassName) { return {LogID, ClassName}; }

}  // namespace

TfmSetTeacherTask::~TfmSetTeacherTask() {
  if (fmSetTeacherTask == this) fmSetTeacherTask = nullptr;
}

void TfmSetTeacherTask::Publish(TClassBuilder<TfmSetTeacherTask>& c) {
  c.Method("FormCreate", &TfmSetTeacherTask::FormCreate);
  c.Method("FormShow", &TfmSetTeacherTask::FormShow);
  c.Method("FormClose", &TfmSetTeacherTask::FormClose);
  c.Method("FormDestroy", &TfmSetTeacherTask::FormDestroy);
  c.Method("sbAppendClick", &TfmSetTeacherTask::sbAppendClick);
  c.Method("sbRemoveClick", &TfmSetTeacherTask::sbRemoveClick);
  c.Method("btnOkClick", &TfmSetTeacherTask::btnOkClick);
}

void TfmSetTeacherTask::Loaded() {
  TForm::Loaded();
  BindComponent(this, edtTeacher, "edtTeacher");
  BindComponent(this, cbClass, "cbClass");
  BindComponent(this, lbTask, "lbTask");
  BindComponent(this, adqTask, "adqTask");
}

void TfmSetTeacherTask::FormCreate(TObject*) { ConnectDataSets(this); }

// The teacher is taken as read, not as an edit of his row begun in the teacher dialog has typed
// him: his classes are read under the log-in he had then, and a write finds him by what was read.
void TfmSetTeacherTask::FormShow(TObject*) {
  FTeacher = PersonAsRead(dmGym->adqTeachers, ListedTeachers);
  edtTeacher->SetText(FTeacher.Key.AsString() + "[" + FTeacher.Name + "]");
  dmGym->FillClassList(cbClass->Items());
  if (cbClass->Items()->Count() > 0) cbClass->SetItemIndex(0);
  TScreenCursorScope cursor(crHourGlass);
  OpenTeacherTasks(FLogID);
  for (adqTask->First(); !adqTask->Eof(); adqTask->Next()) {
    const String name = adqTask->FieldByName("Fd_Classes")->AsString();
    lbTask->Items()->AddObject(TaskLine(name), new TTaskClass(1, name));
  }
}

void TfmSetTeacherTask::OpenTeacherTasks(const String& LogID) {
  OpenSql(adqTask, TeacherTasksSql, {{"ALogID", LogID}});
}

void TfmSetTeacherTask::FormClose(TObject*, TCloseAction& Action) {
  TScreenCursorScope cursor(crHourGlass);
  adqTask->Close();
  Action = caFree;
}

void TfmSetTeacherTask::FormDestroy(TObject*) { FreeItemObjects(lbTask->Items()); }

void TfmSetTeacherTask::sbAppendClick(TObject*) {
  if (cbClass->ItemIndex() < 0) return;
  const String name = cbClass->Text();
  if (lbTask->Items()->IndexOf(TaskLine(name)) >= 0) return;
  TTaskClass* added = nullptr;
  try {
    added = new TTaskClass(0, name);
  } catch (const std::bad_alloc&) {
    throw Exception("引用内存出错。");
  }
  lbTask->Items()->AddObject(TaskLine(name), added);
}

// A stored class is remembered for deletion on OK; one added in the dialog simply goes.
void TfmSetTeacherTask::sbRemoveClick(TObject*) {
  const int index = lbTask->ItemIndex();
  if (index < 0) return;
  std::unique_ptr<TTaskClass> entry(static_cast<TTaskClass*>(lbTask->Items()->Objects(index)));
  lbTask->Items()->Delete(index);
  if (entry->Stored) FRemoved.push_back(std::move(entry));
}

// A teacher or a class a colleague deleted since the dialog read them refuses the whole store and
// the dialog keeps the list as typed; a class gone is no longer offered, and the list keeps it for
// the teacher to take off.
void TfmSetTeacherTask::btnOkClick(TObject*) {
  KeepOpenOnFailure(this, [this] {
    TScreenCursorScope cursor(crHourGlass);
    try {
      dmGym->RunInTransaction([this] { StoreTasks(); });
    } catch (const EClassGone& e) {
      DropClassLine(cbClass->Items(), e.Class);
      throw;
    }
  });
  FRemoved.clear();
}

// The classes go to the teacher shown under the log-in he has now: a colleague may have renamed
// him meanwhile, his classes with him. A teacher deleted, or whose row another teacher took, gets
// none, nor does the other teacher. A class removed and added again is deleted, then appended: the
// table ends as it began.
void TfmSetTeacherTask::StoreTasks() {
  const TPersonOnFile teacher = dmGym->PersonOfRow(ListedTeachers, FTeacher);
  if (!teacher.Found)
    throw Exception(PersonNamed("教师", ListedTeachers, FTeacher.Name, FTeacher.Key.AsString()) +
                    "在读出之后已被删除，或已被修改得无法确认是同一个人，任课班级没有保存。"
                    "请关闭窗口，在教师列表中重新选择教师后再设置。");
  const String logID = teacher.Key.AsString();
  OpenTeacherTasks(logID);
  for (const auto& removed : FRemoved)
    if (adqTask->Locate("Fd_LogID;Fd_Classes", TaskKey(logID, removed->Class))) adqTask->Delete();
  for (int i = 0; i < lbTask->Items()->Count(); ++i) {
    const auto* entry = static_cast<const TTaskClass*>(lbTask->Items()->Objects(i));
    if (entry->Stored || adqTask->Locate("Fd_LogID;Fd_Classes", TaskKey(logID, entry->Class))) continue;
    dmGym->RequireClass(entry->Class, "任课设置没有保存，请把它从任课班级中移去后再确定。");
    adqTask->Append();
    adqTask->FieldByName("Fd_LogID")->SetAsString(logID);
    adqTask->FieldByName("Fd_Classes")->SetAsString(entry->Class);
    adqTask->Post();
  }
}

TModalResult ShowSetTeacherTask(const String& LogID) {
  HeldForm(fmSetTeacherTask)->SetTeacherLogID(LogID);
  return fmSetTeacherTask->ShowModal();
}
