// The class-order dialog: the classes read in their stored order, the moves, and the positions
// written as one batch.
#include "app/windows/SetClassOrder.h"

#include "app/data/ComponentKit.h"
#include "app/kits/FormKit.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"

// The dialog kept between uses; the destructor below clears it only when it still names this
// instance, so another instance held there is not forgotten.
TfmSetClassOrder* fmSetClassOrder = nullptr;

TfmSetClassOrder::~TfmSetClassOrder() {
  if (fmSetClassOrder == this) fmSetClassOrder = nullptr;
}

void TfmSetClassOrder::Publish(TClassBuilder<TfmSetClassOrder>& c) {
  c.Method("FormCreate", &TfmSetClassOrder::FormCreate);
  c.Method("FormShow", &TfmSetClassOrder::FormShow);
  c.Method("FormClose", &TfmSetClassOrder::FormClose);
  c.Method("actMoveUpdate", &TfmSetClassOrder::actMoveUpdate);
  c.Method("actMoveUpExecute", &TfmSetClassOrder::actMoveUpExecute);
  c.Method("actMovedownExecute", &TfmSetClassOrder::actMovedownExecute);
  c.Method("actUpdateUpdate", &TfmSetClassOrder::actUpdateUpdate);
  c.Method("actUpdateExecute", &TfmSetClassOrder::actUpdateExecute);
}

void TfmSetClassOrder::Loaded() {
  TForm::Loaded();
  BindComponent(this, lbClass, "lbClass");
  BindComponent(this, actMoveUp, "actMoveUp");
  BindComponent(this, actMovedown, "actMovedown");
  BindComponent(this, actUpdate, "actUpdate");
  BindComponent(this, adqClass, "adqClass");
}

void TfmSetClassOrder::FormCreate(TObject*) { ConnectDataSets(this); }

// The query stays open: OK writes the positions through it.
void TfmSetClassOrder::FormShow(TObject*) {
  // Cleared on every showing, so OK stays disabled until a move is made in this showing.
  FModified = false;
  TScreenCursorScope cursor(crHourGlass);
  lbClass->Clear();
  // The list is filled in the query's row order. The positions written on OK are indexes into this
  // list, so the list and the open query must hold the same classes.
  OpenSql(adqClass, ClassOrderSql);
  for (adqClass->First(); !adqClass->Eof(); adqClass->Next())
    lbClass->Items()->Add(adqClass->FieldByName("Fd_Class")->AsString());
}

void TfmSetClassOrder::FormClose(TObject*, TCloseAction&) {
  TScreenCursorScope cursor(crHourGlass);
  // Closing here means the next FormShow reopens the query and reads the stored order afresh.
  adqClass->Close();
}

void TfmSetClassOrder::actMoveUpdate(TObject* Sender) {
  // Enabled whenever a class is selected. A move past either end is left to MoveSelected to
  // refuse.
  static_cast<TAction*>(Sender)->SetEnabled(lbClass->Items()->Count() > 0 && lbClass->ItemIndex() >= 0);
}

void TfmSetClassOrder::MoveSelected(int Step) {
  // Set before the bounds check, so even a refused move, such as moving the top class up, enables
  // OK.
  FModified = true;
  const int index = lbClass->ItemIndex();
  const int other = index + Step;
  // With 4 classes and the last one (index 3) selected, moving down gives other = 4, which equals
  // Count, so nothing is exchanged.
  if (index < 0 || other < 0 || other >= lbClass->Items()->Count()) return;
  lbClass->Items()->Exchange(index, other);
  // The selection follows the moved class, so repeated presses keep moving the same class.
  lbClass->SetItemIndex(other);
}

void TfmSetClassOrder::actMoveUpExecute(TObject*) { MoveSelected(-1); }

void TfmSetClassOrder::actMovedownExecute(TObject*) { MoveSelected(1); }

void TfmSetClassOrder::actUpdateUpdate(TObject*) {
  // OK also needs the query to be open, because the positions are written through it. After
  // FormClose closes the query, OK stays disabled.
  actUpdate->SetEnabled(FModified && lbClass->Items()->Count() > 0 && adqClass->Active());
}

// A class the list does not hold (added by someone else meanwhile) gets -1.
void TfmSetClassOrder::actUpdateExecute(TObject*) {
  TScreenCursorScope cursor(crHourGlass);
  // Each row's Fd_OrderNo becomes the 0-based list position of its class name. For example, the
  // list A, C, B gives C the number 1. With duplicate names, IndexOf returns the first match, so
  // those rows share a number.
  for (adqClass->First(); !adqClass->Eof(); adqClass->Next()) {
    adqClass->Edit();
    adqClass->FieldByName("Fd_OrderNo")->SetAsInteger(lbClass->Items()->IndexOf(adqClass->FieldByName("Fd_Class")->AsString()));
    adqClass->Post();
  }
  // Each Post above only records the row's edit. UpdateBatch then sends all the rows together,
  // called through KeepOpenOnStaleRecord with this form.
  KeepOpenOnStaleRecord(this, [this] { adqClass->UpdateBatch(); });
}

TModalResult ShowSetClassOrder() {
  return HeldForm(fmSetClassOrder)->ShowModal();
}
