// The print options window: filling the item lists from the standards, moving items between the
// lists of a page, and loading and saving the selections of a family.
#include "app/windows/SetPrintOption.h"

#include <algorithm>

#include "app/data/ComponentKit.h"
#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "controls/Application.h"

// Cleared by FormClose as well as by the destructor, because the form frees itself when closed.
TfmSetPrintOption* fmSetPrintOption = nullptr;

namespace {

// Each entry's object is expected to be a TPrintConfig. For any other object the dynamic_cast
// yields null.
TPrintConfig* ItemOf(const TListBox* List, int Index) { return dynamic_cast<TPrintConfig*>(List->Items()->Objects(Index)); }

// The entry text is the item's ProgName, which LoadPrintOptions matches stored names against.
void AddItem(TListBox* List, TPrintConfig* Item) { List->Items()->AddObject(Item->ProgName, Item); }

// The entry leaves the list; its item goes with it to the caller.
TPrintConfig* TakeItem(TListBox* List, int Index) {
  // The item is read before Delete, because once the entry is gone its object pointer is lost. The
  // list does not free the item, so the caller owns it.
  TPrintConfig* item = ItemOf(List, Index);
  List->Items()->Delete(Index);
  return item;
}

void ClearList(TListBox* List) {
  // Items are deleted before Clear, since the list holds pointers it does not free itself.
  for (int i = 0; i < List->Items()->Count(); ++i) delete ItemOf(List, i);
  List->Items()->Clear();
}

}  // namespace

TfmSetPrintOption::~TfmSetPrintOption() {
  if (fmSetPrintOption == this) fmSetPrintOption = nullptr;
}

void TfmSetPrintOption::Publish(TClassBuilder<TfmSetPrintOption>& c) {
  c.Method("FormCreate", &TfmSetPrintOption::FormCreate);
  c.Method("FormClose", &TfmSetPrintOption::FormClose);
  c.Method("FormDestroy", &TfmSetPrintOption::FormDestroy);
  c.Method("rbUptoProgClick", &TfmSetPrintOption::rbUptoProgClick);
  c.Method("btnOkClick", &TfmSetPrintOption::btnOkClick);
  c.Method("ActSelectExecute", &TfmSetPrintOption::ActSelectExecute);
  c.Method("ActUnSelectExecute", &TfmSetPrintOption::ActUnSelectExecute);
  c.Method("ActClearExecute", &TfmSetPrintOption::ActClearExecute);
  c.Method("ActSelectUpdate", &TfmSetPrintOption::ActSelectUpdate);
  c.Method("ActUnSelectUpdate", &TfmSetPrintOption::ActUnSelectUpdate);
}

void TfmSetPrintOption::Loaded() {
  TForm::Loaded();
  BindComponent(this, rbExamProg, "rbExamProg");
  BindComponent(this, rbUptoProg, "rbUptoProg");
  BindComponent(this, pcGrade, "pcGrade");
  BindComponent(this, ActSelect, "ActSelect");
  BindComponent(this, ActUnSelect, "ActUnSelect");
  BindComponent(this, ActClear, "ActClear");
  BindComponent(this, adqStarnd, "adqStarnd");
}

// The lists are kept by page; the query goes through the program's one connection, which a
// layout cannot name.
void TfmSetPrintOption::FormCreate(TObject*) {
  // Names are indexed by page: slot i is bound to lbUnSelect(i+1) and lbSelect(i+1).
  const char* const unSelect[] = {"lbUnSelect1", "lbUnSelect2", "lbUnSelect3"};
  const char* const select[] = {"lbSelect1", "lbSelect2", "lbSelect3"};
  for (size_t i = 0; i < UnSelectLists.size(); ++i) {
    BindComponent(this, UnSelectLists[i], unSelect[i]);
    BindComponent(this, SelectLists[i], select[i]);
  }
  ConnectDataSets(this);
}

void TfmSetPrintOption::FormClose(TObject*, TCloseAction& Action) {
  adqStarnd->Close();
  // caFree frees the form after closing. Clearing the global lets the next ShowSetPrintOption
  // create a fresh form.
  Action = caFree;
  if (fmSetPrintOption == this) fmSetPrintOption = nullptr;
}

// ClearItemLists skips null slots, so this runs even when a list was never bound.
void TfmSetPrintOption::FormDestroy(TObject*) { ClearItemLists(); }

void TfmSetPrintOption::ClearItemLists() {
  for (size_t i = 0; i < UnSelectLists.size(); ++i) {
    if (UnSelectLists[i]) ClearList(UnSelectLists[i]);
    if (SelectLists[i]) ClearList(SelectLists[i]);
  }
}

void TfmSetPrintOption::FillUptoItems() { FillItems(UptoPrintItemsSql, true); }

void TfmSetPrintOption::FillExamItems() { FillItems(ExamPrintItemsSql, false); }

void TfmSetPrintOption::FillItems(const String& Sql, bool Upto) {
  // All six lists are cleared, so selections of the previous family are freed too.
  // LoadPrintOptions must follow to restore this family's selections.
  ClearItemLists();
  TScreenCursorScope hourglass(crHourGlass);
  OpenSql(adqStarnd, Sql);
  for (adqStarnd->First(); !adqStarnd->Eof(); adqStarnd->Next()) {
    // GradePosition turns the grade text into a page index. Rows whose grade gives a negative
    // position are skipped.
    const int page = GradePosition(adqStarnd->FieldByName("Fd_Grade")->AsString());
    if (page < 0) continue;
    // Exam rows take the fixed ExamProgType, because their Fd_ProgType is not read. Upto rows take
    // their own type.
    AddItem(UnSelectLists[size_t(page)],
            new TPrintConfig(Upto ? adqStarnd->FieldByName("Fd_ProgType")->AsString() : String(ExamProgType),
                             adqStarnd->FieldByName("Fd_ProgName")->AsString(),
                             adqStarnd->FieldByName("Fd_ProgID")->AsString(),
                             adqStarnd->FieldByName("Fd_FenField")->AsString()));
  }
}

// A stored item keeps the type, number and score column it was stored with.
void TfmSetPrintOption::LoadPrintOptions(const TPrintConfigNames& Names) {
  TScreenCursorScope hourglass(crHourGlass);
  // One stored text per page, in the same order as the lists.
  const std::array<String, 3> texts = ReadPrintConfig(Names);
  for (size_t page = 0; page < texts.size(); ++page) {
    ClearList(SelectLists[page]);
    TListBox* available = UnSelectLists[page];
    for (const TPrintConfig& stored : ParsePrintConfig(texts[page])) {
      // The stored copy is selected and the matching available item is deleted. A name stored
      // twice is therefore selected only once, unless the available list also holds it twice.
      const int match = available->Items()->IndexOf(stored.ProgName);
      if (match < 0) continue;
      AddItem(SelectLists[page], new TPrintConfig(stored));
      delete TakeItem(available, match);
    }
  }
}

void TfmSetPrintOption::SavePrintOptions(const TPrintConfigNames& Names) {
  std::array<String, 3> texts;
  for (size_t page = 0; page < texts.size(); ++page) {
    std::vector<const TPrintConfig*> items;
    // Items are written in list order, so the stored order is the order of selection.
    for (int i = 0; i < SelectLists[page]->Items()->Count(); ++i) items.push_back(ItemOf(SelectLists[page], i));
    texts[page] = FormatPrintConfig(items);
  }
  WritePrintConfig(Names, texts);
}

// ActivePageIndex can be negative when no page is active; that case is clamped to page 0.
int TfmSetPrintOption::Page() const { return std::max(pcGrade->ActivePageIndex(), 0); }

void TfmSetPrintOption::rbUptoProgClick(TObject* Sender) {
  // Both radio buttons share this handler. Tag 0 picks the exam family; any other tag picks the
  // upto family.
  if (static_cast<TComponent*>(Sender)->Tag() == 0) {
    FillExamItems();
    LoadPrintOptions(ExamConfigNames);
  } else {
    FillUptoItems();
    LoadPrintOptions(UptoConfigNames);
  }
}

void TfmSetPrintOption::btnOkClick(TObject*) {
  // When neither button is checked, nothing is saved.
  if (rbExamProg->Checked())
    SavePrintOptions(ExamConfigNames);
  else if (rbUptoProg->Checked())
    SavePrintOptions(UptoConfigNames);
}

void TfmSetPrintOption::ActSelectExecute(TObject*) {
  TListBox* available = UnSelectLists[size_t(Page())];
  if (available->Items()->Count() == 0 || available->ItemIndex() < 0) return;
  // The item moves with its ownership and is appended at the end, so the selected list keeps the
  // order of selection.
  AddItem(SelectLists[size_t(Page())], TakeItem(available, available->ItemIndex()));
}

void TfmSetPrintOption::ActUnSelectExecute(TObject*) {
  TListBox* selected = SelectLists[size_t(Page())];
  if (selected->Items()->Count() == 0 || selected->ItemIndex() < 0) return;
  // The item returns to the end of the available list, not to its former place.
  AddItem(UnSelectLists[size_t(Page())], TakeItem(selected, selected->ItemIndex()));
}

void TfmSetPrintOption::ActClearExecute(TObject*) {
  TListBox* selected = SelectLists[size_t(Page())];
  while (selected->Items()->Count() > 0) AddItem(UnSelectLists[size_t(Page())], TakeItem(selected, 0));
}

void TfmSetPrintOption::ActSelectUpdate(TObject*) {
  // Enabled when the page offers any item, even if none is highlighted; ActSelectExecute then does
  // nothing.
  ActSelect->SetEnabled(UnSelectLists[size_t(Page())]->Items()->Count() > 0);
}

// ActUnSelect and ActClear share the rule: the page has selected items.
void TfmSetPrintOption::ActUnSelectUpdate(TObject* Sender) {
  static_cast<TAction*>(Sender)->SetEnabled(SelectLists[size_t(Page())]->Items()->Count() > 0);
}

void ShowSetPrintOption() {
  // Because FormClose clears the global, each opening after a close creates a new form, and
  // FormCreate binds its lists again.
  if (!fmSetPrintOption) fmSetPrintOption = TCustomForm::Create<TfmSetPrintOption>(Application);
  fmSetPrintOption->ShowModal();
}
