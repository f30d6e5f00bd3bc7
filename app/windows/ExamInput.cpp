// The examination result entry window and the command that opens it.
#include "app/windows/ExamInput.h"

#include "app/kits/FormKit.h"
#include "app/windows/ProgressTask.h"

TfmExamInput* fmExamInput = nullptr;

TfmExamInput::TfmExamInput(TComponent* AOwner) : TfmResultEntry(AOwner, sfExam, TestPart, RunProgressTask) {}

TfmExamInput::~TfmExamInput() {
  if (fmExamInput == this) fmExamInput = nullptr;
}

void ShowExamInput(const String& ClassName) {
  ShowResultEntry(HeldForm(fmExamInput), ClassName);
}
