// The list box: geometry of rows and columns, painting, scrolling, and selection by mouse and keys.
#include "controls/ListBox.h"

#include <algorithm>

#include "graphics/Gdi.h"
#include "rtl/Text.h"
#include "windows/Paint.h"
#include "windows/Scrolling.h"

// The three callbacks keep FSelected, the caret and the scroll position in step with every change
// to FItems.
TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomControl(AOwner), FItems(std::make_unique<TItemStrings>()) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  FItems->OnInserted = [this](int i) { ItemsInserted(i); };
  FItems->OnDeleted = [this](int i) { ItemsDeleted(i); };
  FItems->OnChanged = [this] { Invalidate(); };
}

// FItems is destroyed after this body runs, so its callbacks are cleared first and cannot call
// into a list box that is being torn down.
TCustomListBox::~TCustomListBox() {
  FItems->OnInserted = nullptr;
  FItems->OnDeleted = nullptr;
  FItems->OnChanged = nullptr;
}

// In a multi-select list the item index is the caret, the item with the focus rectangle: the first
// item has it until another is chosen, and deleting items keeps it on an item while there are any.
void TCustomListBox::ItemsInserted(int Index) {
  // FSelected holds one flag per item at the item's index, and a new item starts unselected. With
  // the caret at 3, an insert at 2 or at 3 moves it to 4, so it stays on the same item.
  FSelected.insert(FSelected.begin() + Index, false);
  if (FItemIndex >= Index) ++FItemIndex;
  if (FMultiSelect && FItemIndex < 0) FItemIndex = 0;
  UpdateScrollBar();
}

void TCustomListBox::ItemsDeleted(int Index) {
  // A negative index means the whole list was cleared.
  if (Index < 0) {
    FSelected.clear();
    FItemIndex = FAnchor = -1;
    FTopIndex = 0;
    UpdateScrollBar();
    return;
  }
  FSelected.erase(FSelected.begin() + Index);
  if (FMultiSelect) {
    if (FItemIndex > Index) --FItemIndex;
    // With 3 items and the caret at 2, deleting item 2 leaves the caret at 2, and the min brings
    // it to 1. Deleting the last item gives -1.
    FItemIndex = std::min(FItemIndex, FItems->Count() - 1);
  } else if (FItemIndex == Index) {
    FItemIndex = -1;
  } else if (FItemIndex > Index) {
    --FItemIndex;
  }
  SetTopIndex(FTopIndex);
}

// An FItemHeight of 0 means the current font's height of "0".
int TCustomListBox::ItemHeight() const {
  if (FItemHeight > 0) return FItemHeight;
  HDC dc = GetDC(HWND());
  dc->SetFont(Font());
  const int h = dc->TextHeight("0");
  ReleaseDC(HWND(), dc);
  return h;
}

void TCustomListBox::SetItemHeight(int Value) {
  FItemHeight = std::max(0, Value);
  SetTopIndex(FTopIndex);
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  FStyle = Value;
  Invalidate();
}

void TCustomListBox::SetColumns(int Value) {
  FColumns = std::max(0, Value);
  SetTopIndex(FTopIndex);
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool Value) {
  FMultiSelect = Value;
  ClearSelection();
  if (FMultiSelect && FItemIndex < 0 && FItems->Count() > 0) FItemIndex = 0;
}

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
  Params.ExStyle |= BorderExStyle(FBorderStyle);
}

void TCustomListBox::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateScrollBar();
}

// At least one row is always reported, even when the client area is shorter than an item.
int TCustomListBox::RowsPerPage() const { return std::max(1, ClientRect().Height() / ItemHeight()); }

void TCustomListBox::UpdateScrollBar() {
  // In column mode the range is 0, so the vertical scroll bar has nothing to scroll.
  if (HandleAllocated()) SetListScrollBar(Handle(), FColumns > 0 ? 0 : FItems->Count(), RowsPerPage(), FTopIndex);
}

// Columns fill top to bottom, then left to right, counted from FTopIndex: with 5 rows and top 0,
// item 7 is in column 1, row 2.
TRect TCustomListBox::ItemRect(int Index) const {
  const TRect area = ClientRect();
  const int h = ItemHeight();
  if (FColumns > 0) {
    const int rows = RowsPerPage();
    const int width = area.Width() / FColumns;
    const int column = (Index - FTopIndex) / rows;
    const int row = (Index - FTopIndex) % rows;
    return Bounds(area.Left + column * width, area.Top + row * h, width, h);
  }
  return Bounds(area.Left, area.Top + (Index - FTopIndex) * h, area.Width(), h);
}

// When Existing is true, a point on no item answers -1; otherwise it answers Count, the place
// after the last item.
int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const {
  const TRect area = ClientRect();
  if (!PtInRect(area, Pos)) return Existing ? -1 : FItems->Count();
  const int row = (Pos.Y - area.Top) / ItemHeight();
  if (FColumns > 0 && row >= RowsPerPage()) return Existing ? -1 : FItems->Count();
  int index = FTopIndex + row;
  // With a client width of 200 and 2 columns, x=150 falls in column 1, which adds one page of rows
  // to the index.
  if (FColumns > 0) index += ((Pos.X - area.Left) / std::max(1, area.Width() / FColumns)) * RowsPerPage();
  if (index < FItems->Count()) return index;
  return Existing ? -1 : FItems->Count();
}

int TCustomListBox::SelectString(int StartAfter, const String& Prefix) {
  const int count = FItems->Count();
  const int length = Length(Prefix);
  for (int n = 1; n <= count; ++n) {
    // The search wraps around and starts after StartAfter: with 5 items and StartAfter 3 it tries
    // 4, 0, 1, 2, 3. A negative StartAfter starts at 0, and an empty list answers -1.
    const int i = ((StartAfter < 0 ? -1 : StartAfter) + n) % count;
    if (!AnsiSameText(Copy((*FItems)[i], 1, length), Prefix)) continue;
    SetItemIndex(i);
    return i;
  }
  return -1;
}

bool TCustomListBox::Selected(int Index) const {
  if (Index < 0 || Index >= FItems->Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  // In single selection an item counts as selected only when it is the item index.
  return FMultiSelect ? static_cast<bool>(FSelected[static_cast<size_t>(Index)]) : Index == FItemIndex;
}

void TCustomListBox::SetSelected(int Index, bool Value) {
  if (Index < 0 || Index >= FItems->Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  if (!FMultiSelect) {
    if (Value) SetItemIndex(Index);
    else if (Index == FItemIndex) SetItemIndex(-1);
    return;
  }
  FSelected[static_cast<size_t>(Index)] = Value;
  Invalidate();
}

int TCustomListBox::SelCount() const {
  if (!FMultiSelect) return -1;
  return static_cast<int>(std::count(FSelected.begin(), FSelected.end(), true));
}

void TCustomListBox::ClearSelection() {
  std::fill(FSelected.begin(), FSelected.end(), false);
  // In multi-selection the caret stays where it is.
  if (!FMultiSelect) FItemIndex = -1;
  Invalidate();
}

void TCustomListBox::SelectAll() {
  if (!FMultiSelect) return;
  std::fill(FSelected.begin(), FSelected.end(), true);
  Invalidate();
}

void TCustomListBox::SetItemIndex(int Value) {
  if (Value < -1 || Value >= FItems->Count()) Value = -1;
  FItemIndex = Value;
  if (FMultiSelect && Value >= 0) {
    std::fill(FSelected.begin(), FSelected.end(), false);
    FSelected[static_cast<size_t>(Value)] = true;
  }
  // The anchor follows the item index, so a later Shift-press selects the range from here.
  FAnchor = Value;
  if (Value >= 0) MakeVisible(Value);
  Invalidate();
}

void TCustomListBox::SetTopIndex(int Value) {
  const int rows = RowsPerPage();
  // In a single column the top stops at the last full page: 10 items and 4 rows allow a top of at
  // most 6. In columns the top may go to the last item.
  const int last = FColumns > 0 ? std::max(0, FItems->Count() - 1) : std::max(0, FItems->Count() - rows);
  FTopIndex = std::clamp(Value, 0, last);
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::MakeVisible(int Index) {
  const int visible = FColumns > 0 ? RowsPerPage() * FColumns : RowsPerPage();
  // In columns the list scrolls by whole columns. With 4 rows, 3 columns and top 0, item 13 gives
  // a top of 13-1-8 = 4, which puts 13 in the last column.
  if (Index < FTopIndex) SetTopIndex(FColumns > 0 ? Index - Index % RowsPerPage() : Index);
  else if (Index >= FTopIndex + visible) SetTopIndex(FColumns > 0 ? Index - Index % RowsPerPage() - (FColumns - 1) * RowsPerPage() : Index - visible + 1);
}

void TCustomListBox::Paint() {
  TCanvas* canvas = Canvas();
  const TRect area = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(area);
  for (int i = FTopIndex; i < FItems->Count(); ++i) {
    const TRect r = ItemRect(i);
    // Painting stops at the bottom of the client area, or once the next column would lie past the
    // last one.
    if (r.Top >= area.Bottom || (FColumns > 0 && (i - FTopIndex) / RowsPerPage() >= FColumns)) break;
    TOwnerDrawState state = 0;
    if (Selected(i)) state |= odSelected;
    if (i == FItemIndex && Focused()) state |= odFocused;
    if (!Enabled()) state |= odDisabled;
    DrawItem(i, r, state);
  }
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  canvas->Brush()->SetColor(State & odSelected ? clHighlight : Color());
  if (State & odSelected) canvas->Font()->SetColor(clHighlightText);
  canvas->FillRect(Rect);
  // The item's background is already filled before the owner-draw handler runs.
  if (FStyle == lbOwnerDrawFixed && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
  } else {
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->TextOut(Rect.Left + 2, Rect.Top, (*FItems)[Index]);
  }
  if (State & odFocused) canvas->DrawFocusRect(Rect);
}

void TCustomListBox::Dispatch(TMessage& Message) {
  static constexpr TMessageEntry<TCustomListBox> Handlers[] = {
      {WM_GETDLGCODE, &TCustomListBox::WMGetDlgCode},  {WM_VSCROLL, &TCustomListBox::WMVScroll},
      {WM_MOUSEWHEEL, &TCustomListBox::WMMouseWheel},  {CM_ENTER, &TCustomListBox::CMRepaint},
      {CM_EXIT, &TCustomListBox::CMRepaint},           {CM_ENABLEDCHANGED, &TCustomListBox::CMRepaint},
      {CM_FONTCHANGED, &TCustomListBox::CMRepaint},    {WM_SIZE, &TCustomListBox::CMRepaint},
  };
  if (!DispatchTo(this, Message, Handlers)) TCustomControl::Dispatch(Message);
}

void TCustomListBox::WMGetDlgCode(TMessage& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TCustomListBox::WMVScroll(TMessage& Message) {
  // A vertical scroll is ignored in column mode.
  if (FColumns == 0) SetTopIndex(ListScrollTarget(Handle(), Message.WParam, FTopIndex, RowsPerPage()));
}

void TCustomListBox::WMMouseWheel(TMessage& Message) {
  SetTopIndex(ListWheelTarget(Message.WParam, FTopIndex));
  Message.Result = 1;
}

// The rows that fit may have changed: the top row and the scroll bar follow.
void TCustomListBox::CMRepaint(TMessage& Message) {
  // Default handling runs first, and then the top row is clamped again against the new size or
  // font.
  TCustomControl::Dispatch(Message);
  SetTopIndex(FTopIndex);
}

// Extended selection: a plain press selects one item, Ctrl toggles, Shift selects from the
// anchor. Simple multi-selection: a press toggles. Single selection: a press selects.
void TCustomListBox::SelectByUser(int Index, TShiftState Shift, bool Toggle) {
  if (Index < 0 || Index >= FItems->Count()) return;
  if (!FMultiSelect) {
    SetItemIndex(Index);
    return;
  }
  if (!FExtendedSelect) {
    // In simple multi-selection only a press toggles; keys, which pass Toggle false, just move the
    // caret.
    if (Toggle) FSelected[static_cast<size_t>(Index)] = !FSelected[static_cast<size_t>(Index)];
  } else if (Shift & ssShift) {
    // Without an anchor the range is the item alone. With Ctrl also held, the range is added to
    // the existing selection.
    const int anchor = FAnchor >= 0 ? FAnchor : Index;
    if (!(Shift & ssCtrl)) std::fill(FSelected.begin(), FSelected.end(), false);
    for (int i = std::min(anchor, Index); i <= std::max(anchor, Index); ++i) FSelected[static_cast<size_t>(i)] = true;
  } else if (Shift & ssCtrl) {
    if (Toggle) FSelected[static_cast<size_t>(Index)] = !FSelected[static_cast<size_t>(Index)];
    FAnchor = Index;
  } else {
    std::fill(FSelected.begin(), FSelected.end(), false);
    FSelected[static_cast<size_t>(Index)] = true;
    FAnchor = Index;
  }
  FItemIndex = Index;
  MakeVisible(Index);
  Invalidate();
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FocusOnPress(this);
  if (Button == mbLeft) {
    // Because Existing is true, a press below the last item selects nothing and fires no Click.
    const int index = ItemAtPos({X, Y}, true);
    if (index >= 0) {
      SelectByUser(index, Shift, true);
      Click();
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int count = FItems->Count();
  if (count == 0) return;
  const int rows = RowsPerPage();
  // With no caret the list behaves as if the caret were on item 0, and Down goes to 0 rather than
  // to 1.
  const int current = FItemIndex < 0 ? 0 : FItemIndex;
  int target = -1;
  switch (Key) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = FItemIndex < 0 ? 0 : current + 1; break;
    case VK_LEFT: target = FColumns > 0 ? current - rows : current - 1; break;
    case VK_RIGHT: target = FColumns > 0 ? current + rows : current + 1; break;
    // A page move keeps one item of overlap: with 10 rows, PageDown goes 9 items further.
    case VK_PRIOR: target = current - rows + 1; break;
    case VK_NEXT: target = current + rows - 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_SPACE:
      if (FMultiSelect) {
        // Space toggles the caret item through the Ctrl path, which also sets the anchor there.
        SelectByUser(current, Shift | ssCtrl, true);
        Click();
      }
      return;
    default: return;
  }
  // The target is clamped to the list, so Up on item 0 stays on 0.
  SelectByUser(std::clamp(target, 0, count - 1), Shift, false);
  Click();
}
