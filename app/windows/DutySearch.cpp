// The attendance search window: its kinds, and its command.
#include "app/windows/DutySearch.h"

#include "app/data/ComponentKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"

TfmDutySearch* fmDutySearch = nullptr;

// The shared pointer is cleared only when it still names this window.
TfmDutySearch::~TfmDutySearch() {
  if (fmDutySearch == this) fmDutySearch = nullptr;
}

void TfmDutySearch::Loaded() {
  TfmRecordSearch::Loaded();
  BindComponent(this, cbbDutyType, "cbbDutyType");
}

// The duty table is opened fresh, so the box lists the names stored now, in the table's order, and
// it is closed again afterwards.
void TfmDutySearch::FillConditionBox() {
  TADOTable* duty = dmGym->adtDuty;
  duty->Close();
  duty->Open();
  for (duty->First(); !duty->Eof(); duty->Next()) cbbDutyType->Items()->Add(duty->FieldByName("Fd_Name")->AsString());
  duty->Close();
}

TModalResult ShowDutySearch() { return HeldForm(fmDutySearch)->ShowModal(); }
