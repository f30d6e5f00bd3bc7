// The standards view: filling its list, its place beside the entry window, and opening, refilling
// and closing the one view.
#include "app/kits/ShowStarnd.h"

#include "app/data/ComponentKit.h"
#include "app/data/KvCommon.h"
#include "app/data/KvConst.h"
#include "controls/Application.h"
#include "rtl/Convert.h"

TfmShowStarnd* fmShowStarnd = nullptr;

// The destructor clears the global only while it still names this window, so freeing an older view
// never forgets a newer one.
TfmShowStarnd::~TfmShowStarnd() {
  if (fmShowStarnd == this) fmShowStarnd = nullptr;
}

void TfmShowStarnd::Publish(TClassBuilder<TfmShowStarnd>& c) { c.Method("FormClose", &TfmShowStarnd::FormClose); }

void TfmShowStarnd::Loaded() {
  TForm::Loaded();
  BindComponent(this, lvStarnd, "lvStarnd");
}

// The window is freed once the messages now waiting are handled; the next open makes a new one.
void TfmShowStarnd::FormClose(TObject*, TCloseAction& Action) {
  // The global is cleared here rather than when the window is freed, so a standards button pressed
  // before the free opens a new view instead of closing this one again.
  Action = caFree;
  if (fmShowStarnd == this) fmShowStarnd = nullptr;
}

void TfmShowStarnd::ShowStandard(const String& Unit, const TStandardThresholds& Male,
                                 const TStandardThresholds& Female) {
  TListItems* items = lvStarnd->Items();
  // Between BeginUpdate and EndUpdate the list repaints once, not once per row.
  items->BeginUpdate();
  items->Clear();
  // Male and Female are read with the same index as ScoreLevels, so each needs as many thresholds
  // as there are levels.
  for (size_t i = 0; i < ScoreLevels.size(); ++i) {
    TListItem* item = items->Add();
    item->SetCaption(IntToStr(ScoreLevels[i]));
    item->SubItems()->Add(FormatAchieve(Unit, Male[i]));
    item->SubItems()->Add(FormatAchieve(Unit, Female[i]));
  }
  items->EndUpdate();
}

void TfmShowStarnd::PlaceBeside(const TCustomForm* Entry) {
  // For example, an entry window at left 700, 500 wide, gives 1204; a 200-wide view on a 1024
  // screen would overflow, so it goes to 820 and overlaps the entry window.
  int left = Entry->Left() + Entry->Width() + 4;
  if (left + Width() > Screen->Width()) left = Screen->Width() - Width() - 4;
  // The top is the entry window's bottom less the view's height: with top 50 and height 400 for
  // the entry window and a 300-high view, the view's top is 150.
  SetBounds(left, Entry->Top() + Entry->Height() - Height(), Width(), Height());
}

namespace {

void FillStandardView(const String& Unit, const TStandardSet& Standards) {
  // The first of SexNames fills the boys' column, the second the girls'.
  fmShowStarnd->ShowStandard(Unit, Standards.Thresholds(SexNames[0]), Standards.Thresholds(SexNames[1]));
}

}  // namespace

void ToggleStandardView(const TCustomForm* Entry, const String& Unit, const TStandardSet& Standards) {
  // An open view is closed whichever window or item opened it.
  if (fmShowStarnd) {
    CloseStandardView();
    return;
  }
  fmShowStarnd = TCustomForm::Create<TfmShowStarnd>(Application);
  // The view is placed before Show so it first appears beside the entry window.
  fmShowStarnd->PlaceBeside(Entry);
  FillStandardView(Unit, Standards);
  fmShowStarnd->Show();
  fmShowStarnd->Repaint();
}

void RefreshStandardView(const String& Unit, const TStandardSet& Standards) {
  if (fmShowStarnd) FillStandardView(Unit, Standards);
}

void CloseStandardView() {
  if (fmShowStarnd) fmShowStarnd->Close();
}
