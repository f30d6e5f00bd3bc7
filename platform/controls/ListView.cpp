// The list view in report style: header and rows, selection by mouse and keys, scrolling.
#include <algorithm>

#include "controls/ListView.h"
#include "graphics/Gdi.h"
#include "rtl/Text.h"
#include "windows/Paint.h"
#include "windows/Scrolling.h"

TCustomListView::TCustomListView(TComponent* AOwner)
    : TCustomControl(AOwner), FColumns(std::make_unique<TCollectionOf<TListColumn>>(this)),
      FItems(std::make_unique<TListItems>(*this)) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  FColumns->OnUpdate = [this] { Invalidate(); };
}

TCustomListView::~TCustomListView() {
  // The handlers are dropped before the items are cleared, so clearing them cannot call back into
  // application code while the view is being torn down.
  FColumns->OnUpdate = nullptr;
  OnSelectItem = nullptr;
  OnChange = nullptr;
  FItems->Clear();
}

void TCustomListView::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // The vertical scroll bar style is always set; its range and position come from SetListScrollBar
  // in Changed.
  Params.Style |= WS_VSCROLL;
  Params.ExStyle |= BorderExStyle(FBorderStyle);
}

void TCustomListView::CreateWnd() {
  TCustomControl::CreateWnd();
  // Changed runs again once the window exists, because before HandleAllocated it could not set the
  // scroll bar.
  Changed();
}

void TCustomListView::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // The border is an extended window style read in CreateParams, so only a new window picks it up.
  RecreateWnd();
}

// The rows or the room for them changed: the top row stays in range and the scroll bar follows.
void TCustomListView::Changed() {
  // While an update is open (FUpdateCount above zero) nothing is clamped, sized or invalidated;
  // the top row stays unchecked until a later call to Changed.
  if (FUpdateCount > 0) return;
  // Example: 10 items and 4 visible rows give LastTopIndex 6, so a top index of 8 left over after
  // deletions becomes 6.
  FTopIndex = std::clamp(FTopIndex, 0, LastTopIndex());
  if (HandleAllocated()) SetListScrollBar(Handle(), FItems->Count(), VisibleRowCount(), FTopIndex);
  Invalidate();
}

void TCustomListView::ItemChanged(TListItem* Item, TItemChange Change) {
  // Nothing reaches OnChange once the component is being destroyed, but the view still re-clamps
  // and invalidates.
  if (OnChange && !(ComponentState() & csDestroying)) OnChange(this, Item, Change);
  Changed();
}

void TCustomListView::ItemSelected(TListItem* Item, bool Value) {
  if (!(ComponentState() & csDestroying)) {
    if (OnChange) OnChange(this, Item, ctState);
    if (OnSelectItem) OnSelectItem(this, Item, Value);
  }
  Changed();
}

void TCustomListView::ItemRemoved(TListItem*) {}

TListItem* TCustomListView::Selected() const {
  for (int i = 0; i < FItems->Count(); ++i)
    if (FItems->Item(i)->Selected()) return FItems->Item(i);
  return nullptr;
}

void TCustomListView::SelectOnly(TListItem* Item) {
  // Every other item is cleared first and Item is selected last; a null Item leaves nothing
  // selected.
  for (int i = 0; i < FItems->Count(); ++i)
    if (FItems->Item(i) != Item) FItems->Item(i)->SetSelected(false);
  if (Item) Item->SetSelected(true);
}

void TCustomListView::SetSelected(TListItem* Value) { SelectOnly(Value); }

int TCustomListView::SelCount() const {
  int n = 0;
  for (int i = 0; i < FItems->Count(); ++i) n += FItems->Item(i)->Selected();
  return n;
}

TListItem* TCustomListView::ItemFocused() const {
  for (int i = 0; i < FItems->Count(); ++i)
    if (FItems->Item(i)->Focused()) return FItems->Item(i);
  return nullptr;
}

TListItem* TCustomListView::FindCaption(int StartIndex, const String& Value, bool Partial, bool Inclusive, bool Wrap) const {
  const int count = FItems->Count();
  // Example: 5 items, StartIndex 3, Inclusive false: first is 4. Without Wrap only item 4 is
  // checked, since i reaches 5. With Wrap, i runs 4 to 8 and i % count visits 4, 0, 1, 2, 3, so
  // StartIndex is tried last. An empty list returns null.
  const int first = std::max(0, Inclusive ? StartIndex : StartIndex + 1);
  const String wanted = AnsiUpperCase(Value);
  for (int step = 0; step < count; ++step) {
    const int i = first + step;
    if (i >= count && !Wrap) break;
    TListItem* item = FItems->Item(i % count);
    const String caption = AnsiUpperCase(item->Caption());
    // With Partial, rfind at position 0 tests for a prefix; otherwise the whole caption must
    // match. Both sides are upper-cased first.
    if (Partial ? caption.rfind(wanted, 0) == 0 : caption == wanted) return item;
  }
  return nullptr;
}

int TCustomListView::RowHeight() const {
  // The device context is fetched and released on every call, so each paint of a row measures the
  // font again.
  HDC dc = GetDC(HWND());
  dc->SetFont(Font());
  const int h = dc->TextHeight("0") + 3;
  ReleaseDC(HWND(), dc);
  return h;
}

int TCustomListView::StringWidth(const String& Text) const {
  HDC dc = GetDC(HWND());
  dc->SetFont(Font());
  const int width = dc->TextWidth(Text);
  ReleaseDC(HWND(), dc);
  return width;
}

namespace {

// The part of a cell its text is drawn in: 2 pixels off each side, and further 2 on the left of
// a caption, 4 of a sub-item.
TRect CellTextRect(TRect Cell, int Column) {
  InflateRect(Cell, -2, 0);
  Cell.Left += Column == 0 ? 2 : 4;
  return Cell;
}

}  // namespace

int TCustomListView::CellTextWidth(int Column) const {
  // Example: a column of width 50 leaves 50 - 4 - 2 = 44 pixels for a caption and 42 for a
  // sub-item. With no columns the client width is used.
  const int width = FColumns->Count() ? FColumns->Items(Column)->Width() : ClientWidth();
  return CellTextRect({0, 0, width, 0}, Column).Width();
}

// The header exists only in report style with headers shown. It is 4 pixels taller than a row.
int TCustomListView::HeaderHeight() const { return FShowColumnHeaders && FViewStyle == vsReport ? RowHeight() + 4 : 0; }

TRect TCustomListView::ListArea() const {
  TRect r = ClientRect();
  r.Top += HeaderHeight();
  return r;
}

// A partial row is not counted: 100 pixels of list with 16-pixel rows give 6. The result is at
// least 1, so paging keys and LastTopIndex still move when the list is shorter than one row.
int TCustomListView::VisibleRowCount() const { return std::max(1, ListArea().Height() / RowHeight()); }

TListItem* TCustomListView::TopItem() const { return FTopIndex < FItems->Count() ? FItems->Item(FTopIndex) : nullptr; }

int TCustomListView::LastTopIndex() const { return std::max(0, FItems->Count() - VisibleRowCount()); }

void TCustomListView::Scroll(int, int DY) {
  FTopIndex = std::clamp(FTopIndex + DY, 0, LastTopIndex());
  Changed();
}

TRect TCustomListView::ItemRect(int Index) const {
  const TRect area = ListArea();
  // Rows above the top index get a negative offset and fall above the list area.
  return Bounds(area.Left, area.Top + (Index - FTopIndex) * RowHeight(), area.Width(), RowHeight());
}

TListItem* TCustomListView::GetItemAt(int X, int Y) const {
  const TRect area = ListArea();
  if (!PtInRect(area, {X, Y})) return nullptr;
  // Rows are found by integer division from the top of the list area. A point below the last item
  // answers null.
  const int index = FTopIndex + (Y - area.Top) / RowHeight();
  return index < FItems->Count() ? FItems->Item(index) : nullptr;
}

void TCustomListView::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  canvas->SetFont(Font());
  TRect area = ListArea();
  if (HeaderHeight() > 0) PaintHeader(canvas, {area.Left, area.Top - HeaderHeight(), area.Right, area.Top});
  // The clip keeps rows from painting over the header. The loop stops at the first row that starts
  // below the area, and the clip is removed afterwards.
  IntersectClipRect(canvas->Handle(), area.Left, area.Top, area.Right, area.Bottom);
  for (int i = FTopIndex; i < FItems->Count(); ++i) {
    const TRect row = ItemRect(i);
    if (row.Top >= area.Bottom) break;
    PaintItem(canvas, i, row);
  }
  SelectClipRgn(canvas->Handle(), nullptr);
}

void TCustomListView::PaintHeader(TCanvas* Canvas, const TRect& Area) {
  // The table is indexed by the column's Alignment value, in the order left, right, centre.
  static constexpr unsigned Align[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  int x = Area.Left;
  for (int c = 0; c < FColumns->Count() && x < Area.Right; ++c) {
    const TListColumn* column = FColumns->Items(c);
    // The cell is cut at the right edge, but x advances by the full width. Columns starting past
    // the edge are not drawn, and any space left is filled with a blank header face.
    TRect cell{x, Area.Top, std::min(x + column->Width(), Area.Right), Area.Bottom};
    TRect face = cell;
    DrawFrameControl(Canvas->Handle(), face, DFC_BUTTON, DFCS_BUTTONPUSH);
    InflateRect(cell, -6, 0);
    DrawCaption(Canvas, column->Caption(), cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | Align[column->Alignment()],
                Enabled());
    x += column->Width();
  }
  if (x < Area.Right) {
    TRect rest{x, Area.Top, Area.Right, Area.Bottom};
    DrawFrameControl(Canvas->Handle(), rest, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
}

// With RowSelect the whole row shows the selection; otherwise the caption's cell only.
void TCustomListView::PaintItem(TCanvas* Canvas, int Index, const TRect& Row) {
  static constexpr unsigned Align[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  const TListItem* item = FItems->Item(Index);
  // With HideSelection, selected items look plain while the control lacks focus. Without it, they
  // are shown in clBtnFace.
  const bool showSelection = item->Selected() && (Focused() || !FHideSelection);
  int x = Row.Left;
  // At least one pass is made, so without columns the caption fills the whole row.
  for (int c = 0; c < std::max(1, FColumns->Count()); ++c) {
    const int width = FColumns->Count() ? FColumns->Items(c)->Width() : Row.Width();
    const TRect cell{x, Row.Top, x + width, Row.Bottom};
    const bool highlight = showSelection && (FRowSelect || c == 0);
    Canvas->Brush()->SetColor(highlight ? (Focused() ? clHighlight : clBtnFace) : Color());
    Canvas->FillRect(cell);
    // Column c shows sub-item c - 1. Columns beyond the item's sub-items stay blank.
    const String text = c == 0 ? item->Caption() : (c - 1 < item->SubItems()->Count() ? (*item->SubItems())[c - 1] : String());
    Canvas->Font()->SetColor(highlight && Focused() ? clHighlightText : Font()->Color());
    TRect textRect = CellTextRect(cell, c);
    const unsigned align = FColumns->Count() ? Align[FColumns->Items(c)->Alignment()] : DT_LEFT;
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    DrawText(Canvas->Handle(), text, -1, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | align);
    if (FGridLines) {
      Canvas->Brush()->SetColor(clBtnFace);
      Canvas->FillRect({cell.Right - 1, cell.Top, cell.Right, cell.Bottom});
      Canvas->FillRect({cell.Left, cell.Bottom - 1, cell.Right, cell.Bottom});
    }
    x += width;
  }
  if (item->Focused() && Focused()) {
    TRect focus = Row;
    if (!FRowSelect && FColumns->Count()) focus.Right = Row.Left + FColumns->Items(0)->Width();
    Canvas->DrawFocusRect(focus);
  }
}

void TCustomListView::Dispatch(TMessage& Message) {
  static constexpr TMessageEntry<TCustomListView> Handlers[] = {
      {WM_GETDLGCODE, &TCustomListView::WMGetDlgCode}, {WM_VSCROLL, &TCustomListView::WMVScroll},
      {WM_MOUSEWHEEL, &TCustomListView::WMMouseWheel}, {CM_ENTER, &TCustomListView::CMRepaint},
      {CM_EXIT, &TCustomListView::CMRepaint},          {CM_ENABLEDCHANGED, &TCustomListView::CMRepaint},
      {CM_FONTCHANGED, &TCustomListView::CMRepaint},   {WM_SIZE, &TCustomListView::CMRepaint},
  };
  if (!DispatchTo(this, Message, Handlers)) TCustomControl::Dispatch(Message);
}

// The arrows and characters are claimed so that a dialog does not use them to move the focus.
void TCustomListView::WMGetDlgCode(TMessage& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TCustomListView::WMVScroll(TMessage& Message) {
  // ListScrollTarget answers a new top index. Scroll takes the difference and clamps again.
  Scroll(0, ListScrollTarget(Handle(), Message.WParam, FTopIndex, VisibleRowCount()) - FTopIndex);
}

void TCustomListView::WMMouseWheel(TMessage& Message) {
  Scroll(0, ListWheelTarget(Message.WParam, FTopIndex) - FTopIndex);
  Message.Result = 1;
}

void TCustomListView::CMRepaint(TMessage& Message) {
  // Focus, enabling, font and size changes go to the base handler first. Changed then re-clamps
  // the top row and resizes the scroll bar, since the font and size set how many rows fit.
  TCustomControl::Dispatch(Message);
  Changed();
}

void TCustomListView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The view takes the focus before anything else.
  FocusOnPress(this);
  const TRect area = ListArea();
  // A left press in the header strip reports the column under it; x advances in the loop's step by
  // each column's width.
  if (Button == mbLeft && FColumnClick && Y < area.Top && Y >= area.Top - HeaderHeight()) {
    int x = area.Left;
    for (int c = 0; c < FColumns->Count(); x += FColumns->Items(c++)->Width())
      if (X >= x && X < x + FColumns->Items(c)->Width() && OnColumnClick) OnColumnClick(this, FColumns->Items(c));
  } else if (TListItem* item = GetItemAt(X, Y)) {
    // Ctrl with MultiSelect toggles one item and keeps the rest. Any other press on an item
    // selects only it, and the pressed item always takes the focus.
    if (FMultiSelect && (Shift & ssCtrl)) item->SetSelected(!item->Selected());
    else SelectOnly(item);
    item->SetFocused(true);
  } else if (Button == mbLeft && !FMultiSelect) {
    SelectOnly(nullptr);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListView::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int count = FItems->Count();
  if (count == 0) return;
  const TListItem* focused = ItemFocused();
  // With no focused item current is -1: Down goes to item 0, and Up's -2 is clamped to 0.
  const int current = focused ? focused->Index() : -1;
  int target = -1;
  switch (Key) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    // Paging moves one less than a page, so the old edge row stays in view. Example: 6 visible
    // rows from item 10 give 15 for Next and 5 for Prior, clamped to the list.
    case VK_PRIOR: target = current - VisibleRowCount() + 1; break;
    case VK_NEXT: target = current + VisibleRowCount() - 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return;
  }
  TListItem* item = FItems->Item(std::clamp(target, 0, count - 1));
  // Keys always leave exactly one selected item. It takes the focus and is scrolled into view.
  SelectOnly(item);
  item->SetFocused(true);
  item->MakeVisible(false);
}
