// Start-up and shut-down of the records application, and the start-up's question when another
// program holds the database file.
#include "app/Startup.h"

#include "app/data/KvCommon.h"
#include "app/data/KvData.h"
#include "app/kits/FormKit.h"
#include "app/windows/KvMain.h"
#include "app/windows/About.h"
#include "app/windows/BasicInput.h"
#include "app/windows/ChgPwd.h"
#include "app/windows/DutyInput.h"
#include "app/windows/DutySearch.h"
#include "app/windows/EditExamAchieve.h"
#include "app/windows/EditExamStandard.h"
#include "app/windows/EditStudent.h"
#include "app/windows/EditTeacher.h"
#include "app/windows/EditUptoAchieve.h"
#include "app/windows/EditUptoStandard.h"
#include "app/windows/ExamHistorySearch.h"
#include "app/windows/ExamInput.h"
#include "app/kits/InputAchieve.h"
#include "app/windows/LessonInput.h"
#include "app/windows/Logon.h"
#include "app/kits/MoveStudents.h"
#include "app/windows/MultCondition.h"
#include "app/windows/NewStudents.h"
#include "app/windows/NewTeachers.h"
#include "app/kits/ProgList.h"
#include "app/windows/ProgRelation.h"
#include "app/windows/ProgressTask.h"
#include "app/windows/RptPreview.h"
#include "app/windows/SeperateClass.h"
#include "app/windows/SetClass.h"
#include "app/windows/SetClassOrder.h"
#include "app/windows/SetDatabase.h"
#include "app/windows/SetExamProgType.h"
#include "app/windows/SetPrintOption.h"
#include "app/windows/SetSchoolInfo.h"
#include "app/windows/SetTeacherRights.h"
#include "app/windows/SetTeacherTask.h"
#include "app/windows/SetTermType.h"
#include "app/windows/SetUptoProg.h"
#include "app/kits/ShowStarnd.h"
#include "app/windows/Splash.h"
#include "app/windows/TechInput.h"
#include "app/windows/UpGrade.h"
#include "app/windows/uptoHistorySearch.h"
#include "app/windows/UptoInput.h"
#include "bars/dxBarClasses.h"
#include "controls/Application.h"
#include "controls/ControlClasses.h"
#include "controls/Dialogs.h"
#include "grid/dxDBGridClasses.h"
#include "report/FR_Register.h"
#include "report/FR_ScriptDlg.h"
#include "sidebar/SideBarClasses.h"

namespace {

// The INPUT and MESSAGEBOX functions of report scripts show the program's own dialogs.
class TAppScriptDialogs : public TfrScriptDialogs {
 public:
  // INPUT in a report script opens the program's own input box with the script's caption, prompt
  // and default, and returns the typed text to the script.
  String InputBox(const String& Caption, const String& Prompt, const String& Default) override {
    return ::InputBox(Caption, Prompt, Default);
  }
  // The script's flags are passed to the message box as its style bits, and the pressed button's
  // code is returned to the script as its result.
  int MessageBox(const String& Text, const String& Caption, int Flags) override {
    return ::MessageBox(Text, Caption, static_cast<UINT>(Flags));
  }
};

// Another program holds the database file at start: the user may wait and try again, or go on to
// the log-on, which tries the file again.
bool AskRetryBusyDatabase(const String& ErrorText) {
  // Only the Retry button counts as yes. Cancel, or closing the box without a choice, returns
  // false and ends the retry loop in CreateDataModule.
  return ShowMsgBox(ErrorText, "警告", mtWarning, MsgDlgBit(mbRetry) | MsgDlgBit(mbCancel)) == mrRetry;
}

// The data module on the file the settings name. Waiting for another program's lock takes seconds:
// the hourglass shows it. A busy file is tried again for as long as the user asks; any other
// failure is told, and the log-on lets the user choose the file.
void CreateDataModule() {
  // The module lives on only in a local pointer. Create is given Application, so the pointer is
  // needed only for the checks below.
  TdmGym* module = nullptr;
  {
    // The braces end the hourglass scope before the retry question below, so the cursor shows only
    // while the file is being opened.
    TScreenCursorScope hourglass(crHourGlass);
    module = TdmGym::Create(Application);
  }
  // ConnectionBusy is tested first, so the question is asked only about a busy file. A file that
  // fails for another reason skips the loop entirely. After Cancel the module stays busy and
  // unconnected.
  while (module->ConnectionBusy() && AskRetryBusyDatabase(module->ConnectError())) {
    TScreenCursorScope hourglass(crHourGlass);
    // Each retry gets its own hourglass scope, which ends before the question is asked again.
    module->Reconnect();
  }
  // This line has three outcomes. If the module is connected, nothing is shown. If the file is
  // still busy after Cancel, nothing is shown either. Any other failure is shown as an error, and
  // start-up still goes on to the main window.
  if (!module->Connected() && !module->ConnectionBusy()) Application->ShowException(Exception(module->ConnectError()));
}

// The splash appears before the data module is made, so it stays on screen while the file opens.
// Update paints it at once, because the message loop only starts in Application->Run.
void ShowSplash() {
  fmSplash = TCustomForm::Create<TfmSplash>(Application);
  fmSplash->Show();
  fmSplash->Update();
}

// After Free, fmSplash still holds the address of the freed form, so nothing may use it after this
// call.
void FreeSplash() {
  fmSplash->Hide();
  fmSplash->Free();
}

}  // namespace

// RunApplication calls this before InitApplication and before any form is made. In this list each
// base class is registered before the classes derived from it, e.g. TfmTrainingEntry, then
// TfmResultEntry, then TfmUptoInput.
void RegisterAppClasses() {
  RegisterControlsClasses();
  RegisterGridClasses();
  RegisterReportClasses();
  RegisterBarsClasses();
  RegisterSideBarClasses();
  // TdmGym, the data module made in CreateDataModule, is registered under TComponent rather than
  // TForm.
  RegisterClass<TdmGym, TComponent>("TdmGym");
  RegisterClass<TfmSplash, TForm>("TfmSplash");
  RegisterClass<TfmKvMain, TForm>("TfmKvMain");
  RegisterClass<TfmLogon, TForm>("TfmLogon");
  RegisterClass<TfmSetDatabase, TForm>("TfmSetDatabase");
  RegisterClass<TfmChgPwd, TForm>("TfmChgPwd");
  RegisterClass<TAboutBox, TForm>("TAboutBox");
  RegisterClass<TProgressTask, TForm>("TProgressTask");
  RegisterClass<TfmInputAchieveBox, TForm>("TfmInputAchieveBox");
  RegisterClass<TfmShowStarnd, TForm>("TfmShowStarnd");
  RegisterClass<TfmRptPreview, TForm>("TfmRptPreview");
  RegisterClass<TfmSetPrintOption, TForm>("TfmSetPrintOption");
  RegisterClass<TfmTrainingEntry, TForm>("TfmTrainingEntry");
  RegisterClass<TfmResultEntry, TfmTrainingEntry>("TfmResultEntry");
  RegisterClass<TfmUptoInput, TfmResultEntry>("TfmUptoInput");
  RegisterClass<TfmExamInput, TfmResultEntry>("TfmExamInput");
  RegisterClass<TfmTechInput, TfmTrainingEntry>("TfmTechInput");
  RegisterClass<TfmPartScoreInput, TForm>("TfmPartScoreInput");
  RegisterClass<TfmDutyInput, TfmPartScoreInput>("TfmDutyInput");
  RegisterClass<TfmBasicInput, TfmPartScoreInput>("TfmBasicInput");
  RegisterClass<TfmLessonInput, TForm>("TfmLessonInput");
  RegisterClass<TfmEditAchieve, TForm>("TfmEditAchieve");
  RegisterClass<TfmEditUptoAchieve, TfmEditAchieve>("TfmEditUptoAchieve");
  RegisterClass<TfmEditExamAchieve, TfmEditAchieve>("TfmEditExamAchieve");
  RegisterClass<TfmSetSchoolInfo, TForm>("TfmSetSchoolInfo");
  RegisterClass<TfmSetClass, TForm>("TfmSetClass");
  RegisterClass<TfmSetClassOrder, TForm>("TfmSetClassOrder");
  RegisterClass<TfmMoveStudents, TForm>("TfmMoveStudents");
  RegisterClass<TfmSeperatorClass, TfmMoveStudents>("TfmSeperatorClass");
  RegisterClass<TfmUpGrade, TfmMoveStudents>("TfmUpGrade");
  RegisterClass<TfmNewTeacher, TForm>("TfmNewTeacher");
  RegisterClass<TfmEditTeacher, TForm>("TfmEditTeacher");
  RegisterClass<TfmSetTeacherTask, TForm>("TfmSetTeacherTask");
  RegisterClass<TfmSetTeacherRights, TForm>("TfmSetTeacherRights");
  RegisterClass<TfmNewStudents, TForm>("TfmNewStudents");
  RegisterClass<TfmEditStudent, TForm>("TfmEditStudent");
  RegisterClass<TfmRecordSearch, TForm>("TfmRecordSearch");
  RegisterClass<TfmHistorySearch, TfmRecordSearch>("TfmHistorySearch");
  RegisterClass<TfmUptoHistorySearch, TfmHistorySearch>("TfmUptoHistorySearch");
  RegisterClass<TfmExamHistorySearch, TfmHistorySearch>("TfmExamHistorySearch");
  RegisterClass<TfmDutySearch, TfmRecordSearch>("TfmDutySearch");
  RegisterClass<TfmMultCondition, TForm>("TfmMultCondition");
  RegisterClass<TfmSetTermType, TForm>("TfmSetTermType");
  RegisterClass<TfmEditStarnd, TForm>("TfmEditStarnd");
  RegisterClass<TfmEditExamStarnd, TfmEditStarnd>("TfmEditExamStarnd");
  RegisterClass<TfmEditUptoStarnd, TfmEditStarnd>("TfmEditUptoStarnd");
  RegisterClass<TfmSetProgList, TForm>("TfmSetProgList");
  RegisterClass<TfmSetExamProg, TfmSetProgList>("TfmSetExamProg");
  RegisterClass<TfmSetUptoProg, TfmSetProgList>("TfmSetUptoProg");
  RegisterClass<TfmProgRelation, TForm>("TfmProgRelation");
}

// The order matters: script dialogs are set first, the splash comes before the data module, and
// the main form is made after the module.
void StartApplication() {
  SetScriptDialogs(std::make_unique<TAppScriptDialogs>());
  Application->SetTitle("Quorin");
  ShowSplash();
  CreateDataModule();
  // The main form is made only once the data module exists, whether or not it is connected.
  Application->CreateForm(fmKvMain);
  // The splash is freed only after the main form is made, so it covers both slow steps of
  // start-up.
  FreeSplash();
}

// Nothing is saved on the way out: the application frees its forms and the data module, whose
// connection closes with it.
int RunApplication() {
  RegisterAppClasses();
  InitApplication();
  StartApplication();
  // Run returns only when the application ends, so everything after it is shut-down.
  Application->Run();
  // The script dialogs are cleared before DoneApplication frees the forms and the data module.
  SetScriptDialogs(nullptr);
  DoneApplication();
  // The exit code is always 0, whether or not the database was ever reached.
  return 0;
}
