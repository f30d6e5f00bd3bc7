// TApplication: the message loop with the controls' key pre-processing, idle processing, the
// control under the mouse, and the exception handler; TScreen: screen, forms, focus, cursors.
#include "controls/Application.h"

#include "controls/ActnList.h"
#include "controls/HintWindow.h"
#include "controls/DBCtrls.h"
#include "controls/Dialogs.h"
#include "controls/Menus.h"
#include "windows/Cursors.h"
#include "windows/Focus.h"
#include "windows/Input.h"
#include "windows/MessageQueue.h"
#include "windows/Session.h"

// Both stay null before InitApplication and after DoneApplication; the holders below own the
// objects.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

TComponentPtr<TApplication>& ApplicationHolder() {
  static TComponentPtr<TApplication> holder;
  return holder;
}

TComponentPtr<TScreen>& ScreenHolder() {
  static TComponentPtr<TScreen> holder;
  return holder;
}

bool IsMouseMessage(UINT Msg) { return Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST; }

}  // namespace

void InitApplication() {
  SetPopupMenuHandler(PopupMenuHandler);
  InstallDialogMessageBox();
  // A second call keeps the existing Screen and Application but installs the sinks again.
  if (!ScreenHolder()) {
    ScreenHolder() = MakeComponent<TScreen>();
    Screen = ScreenHolder().get();
  }
  if (!ApplicationHolder()) {
    ApplicationHolder() = MakeComponent<TApplication>();
    Application = ApplicationHolder().get();
    // Every idle pass of the application then updates the action lists.
    Application->ActionIdle = UpdateActionLists;
  }
  SetExceptionSink([](std::exception_ptr error) {
    if (Application) Application->HandleException(Application, error);
  });
  // Without an application the session may end.
  SetEndSessionQuery([] { return !Application || Application->QueryEndSession(); });
}

void DoneApplication() {
  // The hooks are removed before the objects go, so no callback reaches a destroyed application;
  // the Application goes before the Screen.
  SetEndSessionQuery(nullptr);
  SetExceptionSink(nullptr);
  ApplicationHolder().reset();
  Application = nullptr;
  ScreenHolder().reset();
  Screen = nullptr;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
  FMouseControl = nullptr;
  DestroyComponents();
}

bool TApplication::Active() const { return static_cast<bool>(GetActiveWindow()); }

bool TApplication::QueryEndSession() {
  // Without a main form the session may end; otherwise a nonzero answer from the main form lets it
  // end.
  return !FMainForm || FMainForm->Perform(WM_QUERYENDSESSION, 0, 0) != 0;
}

void TApplication::Terminate() {
  FTerminated = true;
  // Run also stops when ProcessMessage takes the WM_QUIT this posts.
  PostQuitMessage(0);
}

void TApplication::Run() {
  FTerminated = false;
  if (FMainForm) FMainForm->Show();
  do {
    try {
      HandleMessage();
    } catch (...) {
      // An exception from one message is handled there, and the loop goes on to the next message.
      HandleException(this, std::current_exception());
    }
  } while (!FTerminated);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  // Idle work runs only when the queue is empty. If OnIdle leaves Done true, WaitMessage blocks
  // until a message arrives; if it sets Done false, Run calls again at once, so idle work repeats.
  if (!ProcessMessage(msg) && DoIdle()) WaitMessage();
}

// Key messages go to their control as CN_ notifications first: a control that uses the key up
// there (dialog keys) keeps it from being translated and dispatched.
bool TApplication::IsKeyMsg(MSG& Msg) {
  if (Msg.message < WM_KEYFIRST || Msg.message > WM_KEYLAST) return false;
  // While the mouse is captured by a window that is not a control, key messages get no CN_ pass.
  // Otherwise the nearest ancestor window with a control receives the notification, or the
  // message's own window when there is none.
  HWND wnd = GetCapture();
  if (!wnd) {
    wnd = Msg.hwnd;
    while (wnd && !FindControl(wnd)) wnd = GetParent(wnd);
    if (!wnd) wnd = Msg.hwnd;
  } else if (!FindControl(wnd)) {
    return false;
  }
  return SendMessage(wnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

bool TApplication::ProcessMessage(MSG& Msg) {
  if (!PeekMessage(Msg, HWND(), 0, 0, PM_REMOVE)) return false;
  // WM_QUIT is consumed without being dispatched and still counts as a message taken.
  if (Msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  // The control under the mouse is updated before a mouse message is dispatched, so enter and
  // leave reach the controls first.
  if (IsMouseMessage(Msg.message)) UpdateMouseControl();
  if (!IsKeyMsg(Msg)) {
    TranslateMessage(Msg);
    DispatchMessage(Msg);
  }
  return true;
}

bool TApplication::DoIdle() {
  UpdateMouseControl();
  bool done = true;
  if (OnIdle) OnIdle(this, done);
  // The action lists are updated on every idle pass, whatever OnIdle answered.
  if (ActionIdle) ActionIdle();
  return done;
}

// CM_MOUSELEAVE to the control the mouse left, CM_MOUSEENTER to the one it is over now.
void TApplication::UpdateMouseControl() {
  TPoint at;
  GetCursorPos(at);
  TControl* now = FindDragTarget(at, true);
  if (now == FMouseControl) return;
  TControl* old = FMouseControl;
  FMouseControl = now;
  if (old) old->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(old));
  // The leave handler may run code that changes FMouseControl again; enter and the hint change
  // follow only if this control is still the one under the mouse.
  if (now && FMouseControl == now) now->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(now));
  if (FMouseControl == now) ApplicationHintMouseChanged(now);
}

void TApplication::ControlDestroyed(TControl* Control) {
  if (FMouseControl == Control) {
    FMouseControl = nullptr;
    ApplicationHintMouseChanged(nullptr);
  }
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr Error) {
  // The captured window is sent WM_CANCELMODE before any message box appears. EAbort is dropped
  // silently, a std::exception is wrapped in an Exception, and exceptions of any other type leave
  // this method.
  if (const HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE);
  try {
    std::rethrow_exception(Error);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    if (OnException) {
      OnException(Sender, e);
    } else {
      ShowException(e);
    }
  } catch (const std::exception& e) {
    const Exception wrapped(e.what());
    if (OnException) {
      OnException(Sender, wrapped);
    } else {
      ShowException(wrapped);
    }
  }
}

// The message as it is: the system's messages are whole sentences already.
void TApplication::ShowException(const Exception& E) {
  // The box is owned by the active window.
  const HWND owner = GetActiveWindow();
  MessageBox(owner, E.Message(), FTitle, MB_OK | MB_ICONSTOP);
}

void TApplication::SetHint(const String& Value) {
  if (FHint == Value) return;
  FHint = Value;
  // OnHint fires only when the text really changes.
  if (OnHint) OnHint(this);
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  // crDefault and crArrow share the arrow shape, and crNoDrop and crNo share IDC_NO.
  const std::pair<TCursor, HCURSOR> standard[] = {
      {crDefault, IDC_ARROW},   {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},       {crIBeam, IDC_IBEAM},
      {crSizeNESW, IDC_SIZENESW}, {crSizeNS, IDC_SIZENS},   {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},
      {crUpArrow, IDC_UPARROW}, {crHourGlass, IDC_WAIT},    {crDrag, IDC_DRAG},         {crNoDrop, IDC_NO},
      {crHSplit, IDC_HSPLIT},   {crVSplit, IDC_VSPLIT},     {crMultiDrag, IDC_MULTIDRAG}, {crSQLWait, IDC_SQLWAIT},
      {crNo, IDC_NO},           {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},      {crHandPoint, IDC_HAND},
      {crSizeAll, IDC_SIZEALL},
  };
  for (const auto& [cursor, shape] : standard) FCursors[cursor] = LoadCursor(shape);
}

int TScreen::Width() const { return Desktop().ScreenRect().Width(); }
int TScreen::Height() const { return Desktop().ScreenRect().Height(); }

HCURSOR TScreen::Cursors(TCursor Index) const {
  const auto it = FCursors.find(Index);
  // A cursor index that was never set falls back to crDefault's handle.
  return it == FCursors.end() ? FCursors.at(crDefault) : it->second;
}

void TScreen::SetCursors(TCursor Index, HCURSOR Cursor) { FCursors[Index] = Cursor; }

void TScreen::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  if (Value != crDefault) {
    ::SetCursor(Cursors(Value));
    return;
  }
  // Back to the controls' own cursors: the window under the mouse chooses again.
  TPoint at;
  GetCursorPos(at);
  if (const HWND under = WindowFromPoint(at)) {
    // WM_SETCURSOR is sent as for a mouse move over the client area, so the window picks its
    // cursor as it would on a move.
    SendMessage(under, WM_SETCURSOR, under.AsWParam(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  } else {
    ::SetCursor(Cursors(crDefault));
  }
}

void TScreen::RemoveForm(TCustomForm* Form) {
  std::erase(FForms, Form);
  if (FActiveForm == Form) FActiveForm = nullptr;
  if (FFocusedForm == Form) FFocusedForm = nullptr;
  // Every reference the screen holds to the form or its controls is cleared, so none outlives the
  // form.
  if (FActiveControl && GetParentForm(FActiveControl) == Form) FActiveControl = nullptr;
}

TScreenCursorScope::TScreenCursorScope(TCursor Cursor) : FSaved(Screen->Cursor()) { Screen->SetCursor(Cursor); }
TScreenCursorScope::~TScreenCursorScope() {
  // The saved cursor is put back only while a Screen still exists, since DoneApplication may have
  // destroyed it during the scope.
  if (Screen) Screen->SetCursor(FSaved);
}
