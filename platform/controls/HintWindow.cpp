// The hint window and the timing of the application's hints on the layer's clock.
#include "controls/HintWindow.h"

#include "controls/Application.h"
#include "graphics/Gdi.h"
#include "windows/MessageQueue.h"
#include "windows/Paint.h"
#include "windows/Timers.h"

namespace {

struct THintState {
  TControl* Control = nullptr;  // the control whose hint is waiting or showing
  THintWindow* Window = nullptr;
  UINT_PTR ShowTimer = 0;
  UINT_PTR HideTimer = 0;
};

// The function-local static gives every caller one shared hint state, and the first call also
// registers a modal-opening handler exactly once, through the static bool's initializer. That
// handler passes nullptr to ApplicationHintMouseChanged, which hides any hint, stops its timers
// and forgets the control.
THintState& Hints() {
  static THintState state;
  // A hint belongs to the window under the mouse, which a modal window opening covers.
  static const bool watching = (AddModalOpeningHandler([] { ApplicationHintMouseChanged(nullptr); }), true);
  (void)watching;
  return state;
}

// Killing only a nonzero id and then zeroing it makes a second call harmless, so callers may stop
// a timer that never started.
void StopTimer(UINT_PTR& Timer) {
  if (Timer) KillTimer(HWND(), Timer);
  Timer = 0;
}

// Only the window's handle is destroyed; the THintWindow object stays in the shared state and is
// reused by the next ShowHintNow.
void HideHint() {
  THintState& s = Hints();
  StopTimer(s.HideTimer);
  if (s.Window) s.Window->ReleaseHandle();
}

bool WantsHint(const TControl* Control) {
  return Control && Application && Application->ShowHint() && Control->ShowHint() && !GetShortHint(Control->Hint()).empty();
}

// Below the cursor, as the original shows it, kept on the screen.
void ShowHintNow() {
  THintState& s = Hints();
  StopTimer(s.ShowTimer);
  // The show timer can fire after the mouse has moved on, so the stored control is checked again
  // against the control now under the mouse.
  if (!Application || Application->MouseControl() != s.Control || !WantsHint(s.Control)) return;
  if (!s.Window) s.Window = new THintWindow(Application);
  const String text = GetShortHint(s.Control->Hint());
  TRect r = s.Window->CalcHintRect(300, text);
  TPoint at;
  GetCursorPos(at);
  // The measured rectangle starts at 0,0, so this moves it under the cursor: cursor (100,50) and a
  // 86x18 rectangle give 100,70 to 186,88.
  OffsetRect(r, at.X, at.Y + 20);
  s.Window->ActivateHint(r, text);
  s.HideTimer = SetTimer(HWND(), 0, HintHidePause, [](HWND, UINT, UINT_PTR, DWORD) { HideHint(); });
}

}  // namespace

// "Save|Saves the file" gives the short hint "Save" and the long hint "Saves the file"; without a
// bar, both are the whole string.
String GetShortHint(const String& Hint) {
  const size_t bar = Hint.find('|');
  return bar == String::npos ? Hint : Hint.substr(0, bar);
}

String GetLongHint(const String& Hint) {
  const size_t bar = Hint.find('|');
  return bar == String::npos ? Hint : Hint.substr(bar + 1);
}

// Every change of control restarts the timing: any showing hint is hidden, the long hint goes to
// the application, and a show timer is armed only when the new control wants a hint.
void ApplicationHintMouseChanged(TControl* Control) {
  THintState& s = Hints();
  StopTimer(s.ShowTimer);
  HideHint();
  s.Control = Control;
  if (Application) Application->SetHint(Control ? GetLongHint(Control->Hint()) : String());
  if (WantsHint(Control)) s.ShowTimer = SetTimer(HWND(), 0, HintPause, [](HWND, UINT, UINT_PTR, DWORD) { ShowHintNow(); });
}

THintWindow* ApplicationHintWindow() {
  const THintState& s = Hints();
  return s.Window && s.Window->HandleAllocated() && s.Window->Visible() ? s.Window : nullptr;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  SetVisible(false);
  SetParentColor(false);
  SetColor(clInfoBk);
  Font()->SetColor(clInfoText);
  FControlStyle = csOpaque;
}

// The shared state is cleared only when it points at this window, so a later ShowHintNow makes a
// new window instead of using this one.
THintWindow::~THintWindow() {
  THintState& s = Hints();
  if (s.Window == this) {
    StopTimer(s.HideTimer);
    StopTimer(s.ShowTimer);
    s.Window = nullptr;
    s.Control = nullptr;
  }
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_BORDER;
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  Params.WndParent = HWND();
}

TRect THintWindow::CalcHintRect(int MaxWidth, const String& Hint) {
  HDC dc = GetDC(HWND());
  dc->SetFont(Font());
  TRect r{0, 0, MaxWidth, 0};
  // DT_CALCRECT keeps the width within MaxWidth and sets Bottom to the wrapped text's height; the
  // added 6 and 2 leave room for Paint's one-pixel frame on each side and its two-pixel left
  // inset.
  DrawText(dc, Hint, -1, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  ReleaseDC(HWND(), dc);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect Rect, const String& Hint) {
  SetCaption(Hint);
  const TRect screen = Desktop().ScreenRect();
  // Only the right and bottom edges are pulled back onto the screen, by shifting the whole
  // rectangle left or up.
  if (Rect.Right > screen.Right) OffsetRect(Rect, screen.Right - Rect.Right, 0);
  if (Rect.Bottom > screen.Bottom) OffsetRect(Rect, 0, screen.Bottom - Rect.Bottom);
  SetBoundsRect(Rect);
  SetVisible(true);
  Invalidate();
}

void THintWindow::ReleaseHandle() {
  SetVisible(false);
  DestroyHandle();
}

void THintWindow::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  canvas->Brush()->SetColor(clWindowFrame);
  canvas->FrameRect(r);
  InflateRect(r, -1, -1);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  r.Left += 2;
  canvas->SetFont(Font());
  canvas->Brush()->SetStyle(TBrushStyle::bsClear);
  DrawText(canvas->Handle(), Caption(), -1, r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

// A hint never takes the mouse's activation.
void THintWindow::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEACTIVATE) {
    Message.Result = MA_NOACTIVATE;
    return;
  }
  // HTTRANSPARENT passes mouse messages to the window beneath the hint.
  if (Message.Msg == WM_NCHITTEST) {
    Message.Result = HTTRANSPARENT;
    return;
  }
  TCustomControl::Dispatch(Message);
}
