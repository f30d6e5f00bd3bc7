// Owners of top-level windows: giving a window another owner, the stay-on-top windows that give
// way while a modal window is up, and what waits for a window to be under no modal window.
#include "windows/Ownership.h"

#include <vector>

#include "windows/Layer_p.h"
#include "windows/MessageQueue.h"

// Owner is first replaced by its root, so a window is only ever owned by a top-level window.
// Children get no owner and answer none. After the new owner is stored, the widget flags are
// applied again, and a visible window is shown again with them.
HWND SetWindowOwner(HWND Wnd, HWND Owner) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || rec->IsChild()) return HWND();
  const HWND old = rec->Owner;
  if (Owner) Owner = RootOf(Owner);
  // If the new owner's chain reaches Wnd, nothing changes and the old owner is answered. For
  // example, when A owns B, SetWindowOwner(A, B) finds A in B's chain.
  for (HWND w = Owner; w; w = GetWindow(w, GW_OWNER))
    if (w == Wnd) return old;
  rec->Owner = Owner;
  ApplyWidgetFlags(*rec);
  if (IsWindowVisible(Wnd)) ShowWidget(*rec, true, false);
  return old;
}

namespace {

// Depth counts the NormalizeTopMosts calls not yet paired with RestoreTopMosts. Normalized holds
// the windows that lost stay-on-top at the outermost call.
struct TTopMostNormalizing {
  int Depth = 0;
  std::vector<HWND> Normalized;
};

TTopMostNormalizing& Normalizing() {
  static TTopMostNormalizing state;
  return state;
}

}  // namespace

// WatchDeactivation runs on every call, even a nested one. Only the call that takes Depth from 0
// to 1 collects the stay-on-top windows that have the full WS_CAPTION bits and drops their state.
void NormalizeTopMosts() {
  WatchDeactivation();
  TTopMostNormalizing& n = Normalizing();
  if (n.Depth++ > 0) return;
  for (HWND top : GetTopLevelWindows()) {
    const TWindowRecord* rec = Windows().Find(top);
    if (rec && (rec->ExStyle & WS_EX_TOPMOST) && (rec->Style & WS_CAPTION) == WS_CAPTION) n.Normalized.push_back(top);
  }
  for (HWND top : n.Normalized) SetWindowPos(top, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void RestoreTopMosts() {
  TTopMostNormalizing& n = Normalizing();
  // An unpaired call at depth 0 changes nothing, and only the call that brings Depth back to 0
  // restores. Windows come back in reverse order, and those destroyed meanwhile are skipped.
  if (n.Depth == 0 || --n.Depth > 0) return;
  const std::vector<HWND> normalized = std::move(n.Normalized);
  n.Normalized.clear();
  for (auto it = normalized.rbegin(); it != normalized.rend(); ++it)
    if (IsWindow(*it)) SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

namespace {

struct TWaitingMessage {
  HWND Wnd;
  UINT Msg;
};

// Waiting holds messages that PostWhenNotUnderModalWindow held back, each for its window.
struct TModalWindows {
  std::vector<HWND> Owners;  // of the modal windows up, innermost last
  std::vector<TWaitingMessage> Waiting;
};

TModalWindows& ModalWindows() {
  static TModalWindows modal;
  return modal;
}

}  // namespace

TModalWindowScope::TModalWindowScope(HWND Owner) { ModalWindows().Owners.push_back(Owner); }

TModalWindowScope::~TModalWindowScope() {
  TModalWindows& modal = ModalWindows();
  modal.Owners.pop_back();  // scopes live on the stack: this one is the innermost
  std::vector<TWaitingMessage> ready;
  // A message is posted only once its window is under none of the modal windows still up. The
  // others keep waiting for an outer scope to end.
  std::erase_if(modal.Waiting, [&](const TWaitingMessage& w) {
    if (IsUnderModalWindow(w.Wnd)) return false;
    ready.push_back(w);
    return true;
  });
  for (const TWaitingMessage& w : ready) PostMessage(w.Wnd, w.Msg);
}

bool IsUnderModalWindow(HWND Wnd) {
  if (!Wnd) return false;
  // Wnd is under a modal window when it is that window's owner or in the owner's chain.
  for (const HWND owner : ModalWindows().Owners)
    for (HWND w = owner; w; w = GetWindow(w, GW_OWNER))
      if (w == Wnd) return true;
  return false;
}

void PostWhenNotUnderModalWindow(HWND Wnd, UINT Msg) {
  if (IsUnderModalWindow(Wnd)) {
    ModalWindows().Waiting.push_back({Wnd, Msg});
  } else {
    PostMessage(Wnd, Msg);
  }
}
