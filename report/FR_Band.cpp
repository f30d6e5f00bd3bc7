// The runtime band's life: its record sources, the settings taken from its band object, its links
// and the counters a new pass starts from.
#include "report/FR_Band.h"

#include <algorithm>

#include "report/FR_BandView.h"
#include "report/FR_Class.h"
#include "report/FR_DSet.h"
#include "report/FR_Globals.h"
#include "report/FR_Memo.h"
#include "report/FR_Names.h"
#include "report/FR_State.h"
#include "rtl/Text.h"

TfrBand::TfrBand(TfrBandType ATyp, TfrPage* AParent) : Parent(AParent), Typ(ATyp) {}

// The data sets are exited, and the engine's active-band and aggregate-owner pointers are cleared
// if they point at this band, so they do not outlive it.
TfrBand::~TfrBand() {
  Next.reset();
  ReleaseDataSet();
  if (CrossDataSet) CrossDataSet->Exit();
  TfrEngineState& state = frState();
  if (state.ActiveBand == this) state.ActiveBand = nullptr;
  if (state.AggregateOwner == this) state.AggregateOwner = nullptr;
}

// The current data set is exited before the owned one is released.
void TfrBand::ReleaseDataSet() {
  if (DataSet) DataSet->Exit();
  DataSet = nullptr;
  FOwnedDataSet.reset();
}

void TfrBand::SetDataSource(const String& Text) {
  // For a group header, the text is a condition compiled to postfix, and the data set is left
  // untouched.
  if (Typ == btGroupHeader) {
    GroupCondition = frParser().GetPostfix(Text);
    return;
  }
  ReleaseDataSet();
  // A text containing ';' is not looked up, so DataSet stays null unless the fallback below
  // applies. FindDataset may fill FOwnedDataSet.
  if (Text.find(';') == String::npos) DataSet = FindDataset(Text, FOwnedDataSet);
  const TfrReport* report = frState().ActiveReport;
  // Master data in a simple report falls back to the report's own data set and initialises it.
  if (!DataSet && Typ == btMasterData && report && report->ReportType() == rtSimple) {
    DataSet = report->Dataset();
    if (DataSet) DataSet->Init();
  }
}

void TfrBand::SetCrossDataSource(const String& SourceName) {
  if (CrossDataSet) CrossDataSet->Exit();
  CrossDataSet = nullptr;
  FOwnedCrossDataSet.reset();
  CrossDataSet = FindDataset(SourceName, FOwnedCrossDataSet);
}

void TfrBand::TakeView(TfrBandView* AView, bool OnSubReportPage) {
  View = AView;
  AView->Band = this;
  Memo.Assign(&AView->Memo);
  // The script is compiled once per view and then shared through the view.
  if (!AView->ScriptCompiled) AView->CompileScript();
  Script.Assign(&AView->CompiledScript);
  Flags = AView->Flags;
  Stretched = Flags & flStretched;
  // Page breaks, breaking and keeping together are turned off on a subreport page.
  FormNewPage = (Flags & flBandFormNewPage) && !OnSubReportPage;
  PrintIfSubsetEmpty = Flags & flBandPrintIfSubsetEmpty;
  Breaked = (Flags & flBandBreaked) && !OnSubReportPage;
  PrintChildIfInvisible = Flags & flBandPrintChildIfInvisible;
  KeepTogether = (Flags & flBandKeepTogether) && !OnSubReportPage;
  Visible = AView->Visible;
  Name = AView->Name;
}

bool TfrBand::IsPresent() const { return View || (Typ == btNone && !Objects.empty()); }

bool TfrBand::SetChild(TfrBand* Band) {
  std::vector<const TfrBand*> seen;
  // Walks the chain that would start at Band and refuses any chain that reaches this band or
  // repeats a band, so no cycle can form. On refusal, Child is left unchanged.
  for (const TfrBand* b = Band; b; b = b->Child) {
    if (b == this || std::find(seen.begin(), seen.end(), b) != seen.end()) return false;
    seen.push_back(b);
  }
  Child = Band;
  return true;
}

void TfrBand::ResetState() {
  LineNo = LineThroughNo = 1;
  LastGroupValue = Variant();
  Repeating = KeepPosition = ScriptDone = false;
  // A CalcHeight of -1 means the height has not been calculated yet.
  CalcHeight = -1;
  ColumnNo = 1;
  MaxColumns = 0;
  SubDone = true;
  for (int i = 0; i < FAggregates.Count(); ++i) ResetItem(i);
}

void TfrBand::ClearLastValues() {
  for (TfrView* view : Objects)
    if (auto* memo = dynamic_cast<TfrMemoView*>(view)) memo->LastValue.clear();
}

bool TfrBand::HasCrossObjects() const {
  // True when any object belongs to a band other than this one.
  return std::any_of(Objects.begin(), Objects.end(), [this](const TfrView* v) { return v->ParentBand != this; });
}

TfrAggregateBand* TfrBand::AggrBandFor(const String& DataBandName) const {
  // Names are matched case-insensitively; an empty name or no match falls back to AggrBand().
  if (!DataBandName.empty())
    for (TfrBand* band : FAggrBands)
      if (SameText(band->Name, DataBandName)) return band;
  return AggrBand();
}

void TfrBand::SetAggrBand(TfrAggregateBand* Band) {
  auto* band = dynamic_cast<TfrBand*>(Band);
  // Erasing first keeps each band listed once and moves it to the end. A failed cast erases null
  // entries and adds nothing.
  std::erase(FAggrBands, band);
  if (band) FAggrBands.push_back(band);
}
