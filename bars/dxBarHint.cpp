// The bars' hint: the shared window, its placement in the work area, and the state of the delay,
// the auto-hide and the grace time after a hint went.
#include "bars/dxBarHint.h"

#include <memory>

#include "bars/dxBarControl.h"
#include "bars/dxBarItem.h"
#include "bars/dxBarItemControl.h"
#include "bars/dxBarManager.h"
#include "bars/dxBarUtils.h"
#include "controls/ActnList.h"
#include "controls/ShortCut.h"
#include "graphics/Gdi.h"
#include "graphics/SystemFonts.h"
#include "windows/Input.h"
#include "windows/MessageQueue.h"

namespace {

// The point below the cursor where a hint goes, and how far above it one moves near the bottom.
constexpr int kBelowCursor = 20;
constexpr int kAboveHintPoint = 50;

// One state serves every manager: Manager names the one whose hint is pending or shown, ShowTimer
// runs first the show delay and then the auto-hide, and RecentlyHidden stays set while GraceTimer
// runs, so a hint asked for then shows at once.
struct THintState {
  std::unique_ptr<TdxBarHintWindow> Window;
  TdxBarThreadTimer ShowTimer;
  TdxBarThreadTimer GraceTimer;
  bool RecentlyHidden = false;
  bool Shown = false;
  TdxBarManager* Manager = nullptr;
  String ExplicitText;
};

bool HintVisible();
void HideHintWindow();

THintState& State() {
  static THintState state;
  // A modal window opening covers the item under the mouse: its hint goes, shown or pending.
  static const bool watching = (AddModalOpeningHandler([] {
                                  StopHintShowTimer();
                                  HideHintWindow();
                                }),
                                true);
  (void)watching;
  return state;
}

bool HintVisible() { return State().Window && State().Window->Visible(); }

void HideHintWindow() {
  if (HintVisible()) State().Window->SetVisible(false);
  State().Shown = false;
}

// The selected control of Manager, when its bar window is not in menu mode.
TdxBarItemControl* HintControl(TdxBarManager* Manager) {
  TdxBarItemControl* control = Manager->SelectedItemControl();
  if (!control || !control->Parent() || control->Parent()->MenuMode()) return nullptr;
  return control;
}

bool ManagerUsable(const TdxBarManager* Manager) { return Manager && !Manager->IsDestroying(); }

void ShowDelayExpired() {
  // The timer is stopped before showing, since ShowHintNow starts it again for the auto-hide.
  TdxBarManager* manager = State().Manager;
  if (!ManagerUsable(manager)) return;
  StopHintShowTimer();
  ShowHintNow(manager);
}

void AutoHideExpired() {
  TdxBarManager* manager = State().Manager;
  if (!ManagerUsable(manager)) return;
  StopHintShowTimer();
  // Asking with Show false hides the window without starting the grace time.
  UpdateHint(manager, false, String());
}

// The item's hint before "|", passed through its action's hint step; empty when refused.
bool ItemHintText(TdxBarItemControl* Control, String& Text) {
  // For example "Open|Opens a file" gives "Open"; with no "|", find returns npos and the whole
  // hint is kept.
  const String hint = Control->GetHint();
  Text = hint.substr(0, hint.find('|'));
  // An action's DoHint may change the text, and its answer decides whether the hint shows; an item
  // without an action passes.
  if (auto* action = dynamic_cast<TAction*>(Control->Item() ? Control->Item()->Action() : nullptr))
    return action->DoHint(Text);
  return true;
}

}  // namespace

// --- the window -----------------------------------------------------------------------------------

TdxBarHintWindow::TdxBarHintWindow() : TCustomControl(nullptr) {
  SetVisible(false);
  SetColor(clInfoBk);
}

// A disabled top-most tool window that never takes the activation.
void TdxBarHintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_DISABLED;
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  Params.ClassStyle |= CS_SAVEBITS;
}

void TdxBarHintWindow::ActivateHint(TPoint Point, const String& Text, TdxBarManager* Manager) {
  SetCaption(Text);
  if (!Manager || Manager->UseSystemFont()) {
    Font()->SetHandle(CreateFontIndirect(GetSystemFonts().Status));
  } else {
    Font()->Assign(Manager->Font());
  }
  Font()->SetColor(clInfoText);
  const TRect area = GetWorkAreaAtPoint(Point);
  TCanvas& canvas = ScreenCanvas();
  canvas.SetFont(Font());
  // The text is measured against the work area's full width, so a line breaks only when it is
  // wider than the area; 6 pixels are added for the edge and margins that Paint draws.
  TRect r{0, 0, area.Width(), 0};
  DrawText(canvas.Handle(), Text, -1, r, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
  const int width = r.Width() + 6, height = r.Height() + 6;
  int x = Point.X, y = Point.Y;
  // For example, a work area ending at 1000 and a hint 200 wide at x 900 moves it to x 800; near
  // the bottom the hint goes 50 above the point, which is 20 below the cursor, so 30 above the
  // cursor.
  if (x + width > area.Right) x = area.Right - width;
  if (y + height > area.Bottom) y = Point.Y - kAboveHintPoint;
  x = std::max(x, area.Left);
  y = std::max(y, area.Top);
  SetBounds(x, y, width, height);
  HandleNeeded();
  Invalidate();
  SetWindowPos(Handle(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetVisible(true);
}

void TdxBarHintWindow::Paint() {
  HDC dc = Canvas()->Handle();
  TRect r = ClientRect();
  FillRect(dc, r, GetSysColorBrush(COLOR_INFOBK));
  DrawEdge(dc, r, BDR_RAISEDOUTER, BF_RECT);
  InflateRect(r, -1, -1);
  r.Left += 2;
  r.Top += 2;
  Canvas()->SetFont(Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  DrawText(dc, Caption(), -1, r, DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK);
}

TdxBarHintWindow* BarHintWindow() { return State().Window.get(); }

void CreateBarHintWindow() {
  if (!State().Window) State().Window = std::make_unique<TdxBarHintWindow>();
}

void FreeBarHintWindow() {
  StopHintShowTimer();
  StopHintGraceTimer();
  State().Window.reset();
  State().Manager = nullptr;
  State().Shown = false;
}

void ReleaseBarHint(TdxBarManager* Manager) {
  // A manager that does not hold the hint is ignored, so releasing one manager leaves another's
  // hint alone.
  if (State().Manager != Manager) return;
  StopHintShowTimer();
  HideHintWindow();
  StopHintGraceTimer();
  State().Manager = nullptr;
}

// --- the state ------------------------------------------------------------------------------------

void StopHintShowTimer() { State().ShowTimer.Stop(); }

void StopHintGraceTimer() {
  State().GraceTimer.Stop();
  State().RecentlyHidden = false;
}

void UpdateHint(TdxBarManager* Manager, bool Show, const String& Text) {
  // A manager that is customizing, or that has hints off, changes nothing, not even the pending
  // timer.
  if (!Manager || Manager->IsCustomizing() || !Manager->ShowHint()) return;
  THintState& state = State();
  state.ExplicitText = Text;
  state.Shown = false;
  // With a target, the first hint waits dxBarHintDelay; one asked for while a hint is visible, or
  // within the grace time after one hid, shows at once, so moving along a bar swaps hints without
  // a new delay.
  if (Show && (HintControl(Manager) || !Text.empty())) {
    StopHintShowTimer();
    if (!HintVisible() && !state.RecentlyHidden) {
      state.Manager = Manager;
      state.ShowTimer.Start(dxBarHintDelay, ShowDelayExpired);
    } else {
      ShowHintNow(Manager);
    }
    return;
  }
  StopHintShowTimer();
  if (!HintVisible()) return;
  HideHintWindow();
  // Only a hide with Show still true starts the grace time; a hide asked with Show false ends the
  // hint without it.
  if (!Show) return;
  state.RecentlyHidden = true;
  state.GraceTimer.Start(dxBarHintGrace, StopHintGraceTimer);
}

void ShowHintNow(TdxBarManager* Manager) {
  THintState& state = State();
  const String explicitText = state.ExplicitText;
  TdxBarItemControl* control = HintControl(Manager);
  if (explicitText.empty() && !control) return;
  TPoint cursor;
  GetCursorPos(cursor);
  // An item's own hint needs the cursor still on that control; explicit text shows wherever the
  // cursor is.
  if (explicitText.empty() && control->Parent()->ControlAtPoint(control->Parent()->ScreenToClient(cursor)) != control)
    return;
  String text = explicitText;
  if (text.empty() && !ItemHintText(control, text)) {
    UpdateHint(Manager, false, String());
    return;
  }
  const bool disabledRefused = explicitText.empty() && !control->IsEnabled() && !Manager->ShowHintForDisabledItems();
  if (text.empty() || disabledRefused) {
    UpdateHint(Manager, false, String());
    return;
  }
  if (explicitText.empty() && Manager->ShowShortCutInHint()) {
    const String shortCut = ShortCutToText(control->GetShortCut());
    // For example, "Save" with the shortcut Ctrl+S shows "Save (Ctrl+S)"; explicit text never gets
    // a shortcut.
    if (!shortCut.empty()) text += " (" + shortCut + ")";
  }
  CreateBarHintWindow();
  state.Window->ActivateHint(TPoint{cursor.X, cursor.Y + kBelowCursor}, text, Manager);
  state.Shown = true;
  state.Manager = Manager;
  // The show timer is reused here: it now ends the hint after dxBarHintHideAfter through
  // AutoHideExpired.
  state.ShowTimer.Start(dxBarHintHideAfter, AutoHideExpired);
}
