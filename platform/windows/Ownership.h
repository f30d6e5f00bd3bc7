// Owners of top-level windows beyond their creation: a new owner, the stay-on-top windows that
// give way to a modal window, and the windows a modal window is up over. The window system keeps an
// owned window above its owner.
#pragma once

#include "windows/Messages.h"

// Gives a top-level window another owner (none: unowned), as the original's GWL_HWNDPARENT does;
// answers the previous owner. A window never comes to own itself through its owners.
HWND SetWindowOwner(HWND Wnd, HWND Owner);

// While a modal window is up, no stay-on-top window of the program may cover it: the visible
// stay-on-top windows with a caption lose the state (at the outermost of nested calls) and get it
// back when the last call is paired; the open pop-ups close.
void NormalizeTopMosts();
void RestoreTopMosts();

// Brackets a modal window that is up (a modal form, a native dialog) and the window it belongs to.
// While it is, that window and the windows owning it are under it: the code that opened it may
// still be running in one of them, and goes on with it once the modal window closes.
class TModalWindowScope {
 public:
  explicit TModalWindowScope(HWND Owner);
  // Posts the messages that waited for the window they are for to be under no modal window.
  ~TModalWindowScope();
  TModalWindowScope(const TModalWindowScope&) = delete;
  TModalWindowScope& operator=(const TModalWindowScope&) = delete;
};
// Whether a modal window is up over Wnd: it belongs to Wnd or to a window Wnd owns.
bool IsUnderModalWindow(HWND Wnd);
// Posts the message now or, while Wnd is under a modal window, once it is under none.
void PostWhenNotUnderModalWindow(HWND Wnd, UINT Msg);
