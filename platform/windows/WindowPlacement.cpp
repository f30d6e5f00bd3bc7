// Placing windows: position, size, z-order, showing and hiding, maximising, and enabling.
#include <algorithm>

#include "windows/Layer_p.h"
#include "windows/Mdi.h"
#include "windows/NonClient.h"

namespace {

// Answers a reference to the stored list, so edits change the real order. A child's list is its
// parent's Children; if the parent has no record, the top-level list is used.
std::vector<HWND>& SiblingsOf(TWindowRecord& Rec) {
  if (Rec.IsChild())
    if (TWindowRecord* parent = Windows().Find(Rec.Parent)) return parent->Children;
  return Windows().TopLevels();
}

// Top-level windows go through RestackTopLevel, which keeps the top-most grouping and ownership.
// Child windows are reordered in their plain sibling list.
void Reorder(TWindowRecord& Rec, HWND InsertAfter) {
  if (!Rec.IsChild()) {
    RestackTopLevel(Rec, InsertAfter);
    return;
  }
  std::vector<HWND>& siblings = SiblingsOf(Rec);
  // Removing the window first keeps it in the list only once, and lets the search below see only
  // the other windows.
  std::erase(siblings, Rec.Handle);
  // The list runs from bottom to top, so the front of the list is the bottom.
  if (InsertAfter == HWND_BOTTOM) {
    siblings.insert(siblings.begin(), Rec.Handle);
  } else if (InsertAfter == HWND_TOP || InsertAfter == HWND_TOPMOST || InsertAfter == HWND_NOTOPMOST) {
    // For children, HWND_TOP, HWND_TOPMOST and HWND_NOTOPMOST all mean the top, which is the end
    // of the list.
    siblings.push_back(Rec.Handle);
  } else {
    // Below InsertAfter: siblings run bottom to top.
    auto it = std::find(siblings.begin(), siblings.end(), InsertAfter);
    // Inserting at InsertAfter's position puts the window just below it. For example, with [A,B,C]
    // and InsertAfter B, window D gives [A,D,B,C]. An InsertAfter that is not a sibling yields
    // end(), which puts the window at the top.
    siblings.insert(it, Rec.Handle);
  }
  // Each widget is raised in list order from bottom to top, so the last one raised ends up on top.
  if (Rec.Widget) {
    // Qt stacks later siblings on top: replay the order.
    for (HWND h : siblings)
      if (TWindowRecord* s = Windows().Find(h); s && s->Widget) s->Widget->raise();
  }
}

// Follows the whole owner chain, so a window counts as owned by any window above it in that chain.
bool IsOwnedBy(const TWindowRecord& Rec, HWND Owner) {
  for (const TWindowRecord* r = &Rec; r && r->Owner; r = Windows().Find(r->Owner))
    if (r->Owner == Owner) return true;
  return false;
}

// A window owned by a top-most window is top-most too, so that it can stay above its owner.
bool IsInTopmostGroup(const TWindowRecord& Rec) {
  // The depth counter stops the walk along the owner chain after 64 steps.
  int depth = 0;
  for (const TWindowRecord* r = &Rec; r && depth < 64; r = r->Owner ? Windows().Find(r->Owner) : nullptr, ++depth)
    if (r->ExStyle & WS_EX_TOPMOST) return true;
  return false;
}

// Where Rec may go in the z-order of top-level windows: its group (top-most or not) and above
// its owner.
std::pair<size_t, size_t> AllowedRange(const TWindowRecord& Rec, const std::vector<HWND>& Tops) {
  // The list runs from bottom to top and top-most windows sit above the rest. firstTopmost is the
  // index of the lowest top-most window, or Tops.size() when there is none.
  size_t firstTopmost = Tops.size();
  for (size_t i = 0; i < Tops.size(); ++i)
    if (TWindowRecord* r = Windows().Find(Tops[i]); r && IsInTopmostGroup(*r)) {
      firstTopmost = i;
      break;
    }
  const bool topmost = IsInTopmostGroup(Rec);
  size_t low = topmost ? firstTopmost : 0;
  const size_t high = topmost ? Tops.size() : firstTopmost;
  const auto owner = std::find(Tops.begin(), Tops.end(), Rec.Owner);
  // The window must sit above its owner. For example, with Tops [A,B,T], where T is top-most, and
  // Rec normal and owned by A: firstTopmost is 2, the range starts as [0,2], and the owner at
  // index 0 raises low to 1.
  if (owner != Tops.end()) low = std::max(low, static_cast<size_t>(owner - Tops.begin()) + 1);
  // Taking the minimum keeps low no greater than high, which std::clamp in RestackTopLevel
  // requires.
  return {std::min(low, high), high};
}

// As the window system does, a disabled window is passed over: a modal form that hides activates
// nothing while the windows it disabled are still disabled, and the form that was active before
// it is activated, focus and all, once they are enabled again.
void ActivateAnotherWindow(HWND Hidden) {
  const auto canActivate = [](HWND Wnd) { return IsWindowVisible(Wnd) && IsWindowEnabled(Wnd); };
  TWindowRecord* rec = Windows().Find(Hidden);
  // The owner is preferred when it is visible and enabled. Otherwise the first enabled window in
  // GetTopLevelWindows is taken, and if none is found the empty handle is passed on.
  HWND next = rec && canActivate(rec->Owner) ? rec->Owner : HWND();
  if (!next)
    for (HWND top : GetTopLevelWindows())
      if (top != Hidden && IsWindowEnabled(top)) {
        next = top;
        break;
      }
  SetActiveWindow(next);
}

// Acts only on a real change: showing a hidden window or hiding a visible one. Any other
// combination of flags does nothing.
void ApplyVisibility(TWindowRecord& Rec, UINT Flags) {
  const bool wasVisible = (Rec.Style & WS_VISIBLE) != 0;
  if ((Flags & SWP_SHOWWINDOW) && !wasVisible) {
    Rec.Style |= WS_VISIBLE;
    // The whole client area is invalidated, and the erase and frame flags are set, so the first
    // paint after showing draws everything.
    Rec.Invalid = QRegion(0, 0, Rec.Client.Width(), Rec.Client.Height());
    Rec.EraseNeeded = Rec.FrameNeeded = true;
    ShowWidget(Rec, true, !(Flags & SWP_NOACTIVATE));
    // std::exchange answers the old value and sets it to true, so the frame is watched only on the
    // window's first showing.
    if (!std::exchange(Rec.ShownBefore, true)) WatchNativeFrame(Rec);
  } else if ((Flags & SWP_HIDEWINDOW) && wasVisible) {
    Rec.Style &= ~WS_VISIBLE;
    ShowWidget(Rec, false, false);
    WatchHidden(Rec.Handle);
  }
}

bool IsPlacedByFrame(const TWindowRecord& Rec) {
  // Maximised and minimised windows are left where the layer puts them.
  return Rec.Widget && HasNativeFrame(Rec) && !(Rec.Style & (WS_MAXIMIZE | WS_MINIMIZE));
}

// The client bounds that keep a top-level window whole, with the frame the desktop says its
// window manager adds, in the work area of the monitor holding the bounds' centre: it moves in,
// and shrinks where it would not fit. Unchanged for other windows, maximised or minimised ones,
// and where no frame is known.
TRect FitFrameOnScreen(const TWindowRecord& Rec, const TRect& Bounds) {
  if (!IsPlacedByFrame(Rec)) return Bounds;
  const std::optional<TWindowFrame> frame = Desktop().WindowFrameOf(Rec.Handle);
  if (!frame) return Bounds;
  // The monitor is chosen by the centre of the proposed bounds.
  const TRect area = Desktop().WorkAreaAt(TPoint{(Bounds.Left + Bounds.Right) / 2, (Bounds.Top + Bounds.Bottom) / 2});
  const int width = std::min(Bounds.Width(), area.Width() - frame->Left - frame->Right);
  const int height = std::min(Bounds.Height(), area.Height() - frame->Top - frame->Bottom);
  // Worked example with a work area of (0,0,1920,1040), frame extents of 1 left, 1 right, 30 top
  // and 1 bottom, and bounds of left -50, top 10, 800 by 600. The width stays 800 and the height
  // 600. left = clamp(-50, 1, 1119) = 1 and top = clamp(10, 30, 439) = 30. When the width shrinks
  // to fit, the lower and upper bounds meet, so the clamp stays valid.
  const int left = std::clamp(Bounds.Left, area.Left + frame->Left, area.Right - frame->Right - width);
  const int top = std::clamp(Bounds.Top, area.Top + frame->Top, area.Bottom - frame->Bottom - height);
  return ::Bounds(left, top, std::max(width, 0), std::max(height, 0));
}

}  // namespace

void KeepWindowOnScreen(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return;
  const TRect placed = FitFrameOnScreen(*rec, rec->Bounds);
  // Calls SetWindowPos only when the fit changed something, and then without changing the z-order
  // or activation.
  if (placed != rec->Bounds)
    SetWindowPos(Wnd, HWND(), placed.Left, placed.Top, placed.Width(), placed.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void RestackTopLevel(TWindowRecord& Rec, HWND InsertAfter) {
  // The extended style changes first, so IsInTopmostGroup below already sees the window in its new
  // group.
  if (InsertAfter == HWND_TOPMOST || InsertAfter == HWND_NOTOPMOST) {
    const DWORD ex = InsertAfter == HWND_TOPMOST ? Rec.ExStyle | WS_EX_TOPMOST : Rec.ExStyle & ~WS_EX_TOPMOST;
    if (ex != Rec.ExStyle) {
      Rec.ExStyle = ex;
      ApplyWidgetFlags(Rec);
    }
  }
  std::vector<HWND>& tops = Windows().TopLevels();
  std::erase(tops, Rec.Handle);
  // Windows it owns in the same group go along, keeping their order above it.
  std::vector<HWND> owned;
  // Owned windows in the same group are collected in their current order and then taken out, so
  // AllowedRange sees neither the window nor them.
  for (HWND h : tops)
    if (TWindowRecord* r = Windows().Find(h); r && IsOwnedBy(*r, Rec.Handle) && IsInTopmostGroup(*r) == IsInTopmostGroup(Rec))
      owned.push_back(h);
  for (HWND h : owned) std::erase(tops, h);
  const auto [low, high] = AllowedRange(Rec, tops);
  // The default is the top of the allowed range. This covers HWND_TOP, HWND_TOPMOST,
  // HWND_NOTOPMOST and an InsertAfter that is not in the list. A found InsertAfter gives its own
  // index, which places the window just below it.
  size_t at = high;
  if (InsertAfter == HWND_BOTTOM) {
    at = low;
  } else if (const auto it = std::find(tops.begin(), tops.end(), InsertAfter); it != tops.end()) {
    at = static_cast<size_t>(it - tops.begin());
  }
  // Clamping keeps the window inside its group and above its owner, whatever InsertAfter asked
  // for.
  at = std::clamp(at, low, high);
  tops.insert(tops.begin() + static_cast<std::ptrdiff_t>(at), Rec.Handle);
  // Owned windows go back directly above the window, in the order they had before.
  tops.insert(tops.begin() + static_cast<std::ptrdiff_t>(at) + 1, owned.begin(), owned.end());
}

bool SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return false;
  WINDOWPOS pos{Wnd, InsertAfter, X, Y, Width, Height, Flags};
  // SWP_NOMOVE and SWP_NOSIZE are filled in with the current values, so the WM_WINDOWPOSCHANGING
  // handler sees a full rectangle. Whatever the handler writes into pos is what gets applied
  // below.
  if (Flags & SWP_NOMOVE) pos.x = rec->Bounds.Left, pos.y = rec->Bounds.Top;
  if (Flags & SWP_NOSIZE) pos.cx = rec->Bounds.Width(), pos.cy = rec->Bounds.Height();
  SendMessage(Wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // The record is looked up again after each sent message because a handler may destroy the
  // window.
  if (!(rec = Windows().Find(Wnd))) return false;

  const TRect old = rec->Bounds;
  // Negative sizes become 0.
  const TRect placed = Bounds(pos.x, pos.y, std::max(pos.cx, 0), std::max(pos.cy, 0));
  pos.cx = placed.Width(), pos.cy = placed.Height();
  const bool moved = placed.TopLeft() != old.TopLeft();
  const bool sized = placed.Width() != old.Width() || placed.Height() != old.Height();
  // These flags come from the actual comparison with the old bounds, not from what the caller
  // passed.
  if (!moved) pos.flags |= SWP_NOMOVE;
  if (!sized) pos.flags |= SWP_NOSIZE;
  const TRect oldClient = rec->Client;
  // The client rectangle is recalculated only when the size or frame changed; a plain move keeps
  // the client's offset inside the window.
  if (sized || (pos.flags & SWP_FRAMECHANGED)) {
    CalcClient(*rec, placed, &pos);
    if (!(rec = Windows().Find(Wnd))) return false;
    if (rec->Client.TopLeft() != oldClient.TopLeft()) ApplyChildWidgetGeometry(*rec);
  }
  rec->Bounds = placed;
  // RestoreBounds follows the window only while it is neither maximised nor minimised.
  if (!(rec->Style & (WS_MAXIMIZE | WS_MINIMIZE))) rec->RestoreBounds = placed;
  ReplaceBackingImage(*rec);
  if (!(pos.flags & SWP_NOZORDER)) Reorder(*rec, pos.hwndInsertAfter);
  ApplyWidgetGeometry(*rec);
  const bool clientChanged = rec->Client.Width() != oldClient.Width() || rec->Client.Height() != oldClient.Height();
  // Compares the client's origin in the parent's coordinates, which is the window edge plus the
  // client offset. For example, a window moved from x 100 to x 120 with a client offset of 4 goes
  // from 104 to 124, so the client moved.
  const bool clientMoved = placed.Left + rec->Client.Left != old.Left + oldClient.Left ||
                           placed.Top + rec->Client.Top != old.Top + oldClient.Top;
  if (!clientChanged) pos.flags |= SWP_NOCLIENTSIZE;
  if (!clientMoved) pos.flags |= SWP_NOCLIENTMOVE;
  if ((clientChanged || (pos.flags & SWP_FRAMECHANGED)) && !(pos.flags & SWP_NOREDRAW)) {
    rec->Invalid = QRegion(0, 0, rec->Client.Width(), rec->Client.Height());
    rec->EraseNeeded = rec->FrameNeeded = true;
  }
  const bool wasVisible = (rec->Style & WS_VISIBLE) != 0;
  ApplyVisibility(*rec, pos.flags);
  const bool hidden = wasVisible && !(rec->Style & WS_VISIBLE);
  // Hiding the active top-level window passes activation on to another window.
  if (hidden && !rec->IsChild() && State().Active == Wnd) ActivateAnotherWindow(Wnd);
  // WM_WINDOWPOSCHANGED is sent only when something changed; a pure z-order change sends none.
  if (hidden || (pos.flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || moved || sized)
    SendMessage(Wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  // An MDI child that moved or changed size hears of it as of an activation.
  if ((moved || sized) && IsWindow(Wnd) && IsMDIChild(Wnd)) SendMessage(Wnd, WM_CHILDACTIVATE);
  // The styles are read again because handlers may have changed them. Only a visible top-level
  // window without SWP_NOACTIVATE, SWP_HIDEWINDOW or WS_EX_NOACTIVATE is activated.
  if (!(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && !(GetWindowLong(Wnd, GWL_STYLE) & WS_CHILD) &&
      !(GetWindowLong(Wnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE) && IsWindowVisible(Wnd))
    SetActiveWindow(Wnd);
  return true;
}

bool MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, bool Repaint) {
  // Keeps the z-order and activation. With Repaint false, SWP_NOREDRAW stops the client from being
  // invalidated.
  return SetWindowPos(Wnd, HWND(), X, Y, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0u : UINT(SWP_NOREDRAW)));
}

bool ShowWindow(HWND Wnd, int Cmd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return false;
  const bool wasVisible = (rec->Style & WS_VISIBLE) != 0;
  if (Cmd == SW_HIDE) {
    // Hiding a window that is already hidden does nothing.
    if (wasVisible) SetWindowPos(Wnd, HWND(), 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  // Whether to activate is decided from the command and the record before any message is sent.
  const bool activate = !rec->IsChild() && Cmd != SW_SHOWNA && Cmd != SW_SHOWNOACTIVATE && Cmd != SW_SHOWMINNOACTIVE &&
                        Cmd != SW_MINIMIZE && !(rec->ExStyle & WS_EX_NOACTIVATE);
  if (!wasVisible) SendMessage(Wnd, WM_SHOWWINDOW, 1);
  if (!(rec = Windows().Find(Wnd))) return wasVisible;
  // A maximised or minimised window starts from its RestoreBounds, and both state bits are cleared
  // so that each command sets its own state. This is how SW_SHOWNORMAL or SW_RESTORE restores a
  // window.
  TRect target = rec->Style & (WS_MAXIMIZE | WS_MINIMIZE) ? rec->RestoreBounds : rec->Bounds;
  rec->Style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
  // Shown for the first time, the window is where the program created it: kept on the screen.
  if (!rec->ShownBefore) target = FitFrameOnScreen(*rec, target);
  const bool mdiChild = IsMDIChild(Wnd);
  if (Cmd == SW_SHOWMAXIMIZED && mdiChild) {
    rec->RestoreBounds = target;
    rec->Style |= WS_MAXIMIZE;
    target = MDIMaximizedBounds(Wnd);
  } else if (Cmd == SW_SHOWMAXIMIZED && !rec->IsChild()) {
    rec->RestoreBounds = target;
    rec->Style |= WS_MAXIMIZE;
    // The defaults are passed through WM_GETMINMAXINFO, so the program can change the maximised
    // position and size.
    MINMAXINFO limits = DefaultMinMaxInfo(Wnd);
    SendMessage(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    if (!(rec = Windows().Find(Wnd))) return wasVisible;
    target = Bounds(limits.ptMaxPosition.X, limits.ptMaxPosition.Y, limits.ptMaxSize.X, limits.ptMaxSize.Y);
  } else if (Cmd == SW_MINIMIZE || Cmd == SW_SHOWMINIMIZED || Cmd == SW_SHOWMINNOACTIVE) {
    rec->RestoreBounds = target;
    // Minimising only sets the style bit; the target stays at the restored bounds.
    rec->Style |= WS_MINIMIZE;
  }
  // SWP_NOACTIVATE is passed here because activation follows separately, according to the command.
  SetWindowPos(Wnd, HWND(), target.Left, target.Top, target.Width(), target.Height(),
               SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
  if (activate && IsWindowVisible(Wnd)) SetActiveWindow(Wnd);
  // An MDI child shown (not just shown quietly) becomes its client's active child.
  const bool quietly = Cmd == SW_SHOWNA || Cmd == SW_SHOWNOACTIVATE || Cmd == SW_SHOWMINNOACTIVE || Cmd == SW_MINIMIZE;
  // Quiet commands leave the MDI client's active child as it was.
  if (mdiChild && !quietly && IsWindow(Wnd)) MDIChildShown(Wnd);
  return wasVisible;
}

bool IsWindowVisible(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return false;
  // Only the parent chain of child windows counts; a top-level window's owner does not affect its
  // visibility.
  for (; rec; rec = rec->IsChild() ? Windows().Find(rec->Parent) : nullptr)
    if (!(rec->Style & WS_VISIBLE)) return false;
  return true;
}

bool IsIconic(HWND Wnd) { return (GetWindowLong(Wnd, GWL_STYLE) & WS_MINIMIZE) != 0; }
bool IsZoomed(HWND Wnd) { return (GetWindowLong(Wnd, GWL_STYLE) & WS_MAXIMIZE) != 0; }

bool EnableWindow(HWND Wnd, bool Enable) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return false;
  const bool wasDisabled = (rec->Style & WS_DISABLED) != 0;
  // Asking for the current state changes nothing and sends no message.
  if (wasDisabled == !Enable) return wasDisabled;
  // WM_CANCELMODE goes out while the window is still enabled; the record is then looked up again,
  // since the handler may destroy the window.
  if (!Enable) SendMessage(Wnd, WM_CANCELMODE);
  if (!(rec = Windows().Find(Wnd))) return wasDisabled;
  rec->Style = Enable ? rec->Style & ~WS_DISABLED : rec->Style | WS_DISABLED;
  if (!Enable) {
    // Capture and focus held by the window, or by anything IsInside counts as within it, are taken
    // away.
    if (State().Capture && IsInside(State().Capture, Wnd)) ReleaseCapture();
    if (State().Focus && IsInside(State().Focus, Wnd)) SetFocus(HWND());
  }
  // WM_ENABLE is sent after the style bit changed, so the handler sees the new state.
  SendMessage(Wnd, WM_ENABLE, Enable);
  return wasDisabled;
}

bool IsWindowEnabled(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  return rec && !(rec->Style & WS_DISABLED);
}

bool BringWindowToTop(HWND Wnd) {
  // Because SWP_NOACTIVATE is not passed, a visible top-level window is also activated.
  return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
