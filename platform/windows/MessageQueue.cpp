// The message queue: posting (from any thread), sending, retrieving with filters, waiting, the
// characters of key-downs, and dispatching to window procedures.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include "rtl/ScopeExit.h"
#include "windows/Layer_p.h"
#include "windows/NativeInput_p.h"

namespace {

// Both bounds 0 mean no filter; otherwise the range is inclusive, so Min = WM_KEYFIRST and Max =
// WM_KEYLAST match 0x0100 through 0x0108.
bool InRange(UINT Msg, UINT Min, UINT Max) { return (Min == 0 && Max == 0) || (Msg >= Min && Msg <= Max); }

// Raw keyboard input has no window yet, so it is judged by the window it would reach now. A filter
// matches that window or any of its descendants. An item with no target (no focus, no active
// window) never matches a non-empty filter.
bool MatchesWindow(const TQueuedMessage& Item, HWND Filter) {
  if (!Filter) return true;
  const bool keyInput = Item.Input && Item.Msg.message >= WM_KEYFIRST && Item.Msg.message <= WM_KEYLAST;
  const HWND target = keyInput ? KeyboardTarget() : Item.Msg.hwnd;
  return target && IsInside(target, Filter);
}

// Runs inside a native modal loop and dispatches everything queued. A WM_QUIT met here is posted
// again and draining stops, so the layer's own outer GetMessage loop still receives it.
void DrainFromNativeLoop() {
  MSG msg;
  while (PeekMessage(msg, HWND(), 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
}

// Wakes the GUI thread's dispatcher so a wait for input returns. During a native modal loop it
// also queues one drain onto that loop. DrainScheduled, tested and set under the mutex, lets many
// posts share one drain. The drain clears it before running, so a post made while it runs
// schedules the next one.
void Wake(TMessageQueueData& q) {
  if (!QCoreApplication::instance()) return;
  if (auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) dispatcher->wakeUp();
  bool drain = false;
  {
    std::lock_guard lock(q.Mutex);
    drain = q.NativeModalDepth > 0 && !q.DrainScheduled;
    if (drain) q.DrainScheduled = true;
  }
  if (drain) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          {
            std::lock_guard lock(Queue().Mutex);
            Queue().DrainScheduled = false;
          }
          RunGuarded(DrainFromNativeLoop);
        },
        Qt::QueuedConnection);
  }
}

// Takes the first queued message that matches, a posted one before any other, or copies it
// without removing it.
bool TakeQueued(MSG& Out, bool& Input, HWND Wnd, UINT Min, UINT Max, bool Remove) {
  TMessageQueueData& q = Queue();
  std::lock_guard lock(q.Mutex);
  // Two passes: posted messages only, then everything. A matching posted message therefore wins
  // over earlier input. For example, with the queue [key-down (input), WM_CHAR (posted)], the
  // WM_CHAR is taken first.
  for (const bool postedOnly : {true, false}) {
    for (auto it = q.Items.begin(); it != q.Items.end(); ++it) {
      if ((postedOnly && !it->Posted()) || !InRange(it->Msg.message, Min, Max) || !MatchesWindow(*it, Wnd)) continue;
      Out = it->Msg;
      Input = it->Input;
      if (Remove) q.Items.erase(it);
      return true;
    }
  }
  return false;
}

// Only removal updates the message time; a peek without PM_REMOVE leaves GetMessageTime unchanged.
void Retrieved(const MSG& Msg) {
  State().MessageTime = Msg.time;
}

// Characters a key-down types, as the character messages carry them (code points).
std::vector<char32_t> CharactersOf(const MSG& Msg, const String& Text) {
  // Ctrl without Alt gives control codes regardless of the text: Ctrl+A to Ctrl+Z give 1 to 26,
  // Ctrl+Enter gives 10, Ctrl+Backspace gives 127, and VK_OEM_4/5/6 give 27/28/29. Other Ctrl keys
  // type nothing. Ctrl together with Alt falls through to the text.
  const int vk = static_cast<int>(Msg.wParam);
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  if (ctrl && !alt) {
    if (vk >= 'A' && vk <= 'Z') return {static_cast<char32_t>(vk - 'A' + 1)};
    if (vk == VK_RETURN) return {10};
    if (vk == VK_BACK) return {127};
    if (vk == VK_OEM_4) return {27};
    if (vk == VK_OEM_5) return {28};
    if (vk == VK_OEM_6) return {29};
    return {};
  }
  std::vector<char32_t> chars;
  const std::u32string text = QString::fromStdString(Text).toStdU32String();
  // Keeps printable code points except 127, and of the control codes only 8, 9, 13 and 27.
  for (char32_t c : text)
    if (c >= 32 ? c != 127 : (c == 8 || c == 9 || c == 13 || c == 27)) chars.push_back(c);
  // Only when the native event carried no text at all do these keys still type their character,
  // e.g. VK_RETURN yields 13.
  if (text.empty()) {
    switch (vk) {
      case VK_RETURN: chars.push_back(13); break;
      case VK_BACK: chars.push_back(8); break;
      case VK_TAB: chars.push_back(9); break;
      case VK_ESCAPE: chars.push_back(27); break;
      case VK_SPACE: chars.push_back(32); break;
      default: break;
    }
  }
  return chars;
}

}  // namespace

TMessageQueueData& Queue() {
  static TMessageQueueData queue;
  return queue;
}

// Before an application instance exists, every thread counts as the GUI thread.
bool IsGuiThread() {
  return !QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread();
}

void Enqueue(TQueuedMessage Message, bool AtFront) {
  TMessageQueueData& q = Queue();
  {
    std::lock_guard lock(q.Mutex);
    if (AtFront) {
      q.Items.push_front(std::move(Message));
    } else {
      q.Items.push_back(std::move(Message));
    }
  }
  Wake(q);
}

// A linear scan under the lock; a queued WM_TIMER matches on both window and timer id.
bool IsTimerMessagePending(HWND Wnd, UINT_PTR Id) {
  TMessageQueueData& q = Queue();
  std::lock_guard lock(q.Mutex);
  for (const TQueuedMessage& item : q.Items)
    if (item.Msg.message == WM_TIMER && item.Msg.hwnd == Wnd && item.Msg.wParam == Id) return true;
  return false;
}

// An empty queue still counts as pending while some window has something to paint.
bool HasPendingMessages() {
  {
    std::lock_guard lock(Queue().Mutex);
    if (!Queue().Items.empty()) return true;
  }
  return static_cast<bool>(NextWindowToPaint(HWND()));
}

bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Window validity is checked only on the GUI thread. From another thread the message is queued
  // unchecked, and its time and pt stay 0.
  if (Wnd && IsGuiThread() && !IsWindow(Wnd)) return false;
  TQueuedMessage item;
  item.Msg.hwnd = Wnd;
  item.Msg.message = Msg;
  item.Msg.wParam = WParam;
  item.Msg.lParam = LParam;
  if (IsGuiThread()) {
    item.Msg.time = GetTickCount();
    item.Msg.pt = State().CursorPos;
  }
  Enqueue(std::move(item));
  return true;
}

void PostQuitMessage(int ExitCode) {
  TQueuedMessage item;
  item.Msg.message = WM_QUIT;
  item.Msg.wParam = static_cast<WPARAM>(ExitCode);
  // InInputOrder keeps WM_QUIT behind input that arrived before it, instead of letting it jump
  // ahead as a posted message would.
  item.InInputOrder = true;
  Enqueue(std::move(item));
}

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return 0;
  // A hook may destroy the window, so the record is looked up again before the procedure is taken.
  if (HasHooks(WH_CALLWNDPROC)) {
    CWPSTRUCT cwp{LParam, WParam, Msg, Wnd};
    CallHooks(WH_CALLWNDPROC, HC_ACTION, 1, reinterpret_cast<LPARAM>(&cwp));
    if (!(rec = Windows().Find(Wnd))) return 0;
  }
  const WNDPROC proc = rec->Proc;  // a copy: the window may be destroyed by its own procedure
  // A sent message has no native event behind it: CurrentNative is null for this call.
  TValueScope<std::shared_ptr<const TNativeInput>> native(State().CurrentNative, nullptr);
  return proc(Wnd, Msg, WParam, LParam);
}

bool PeekMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveFlags) {
  const bool remove = (RemoveFlags & PM_REMOVE) != 0;
  bool input = false;
  // With removal, input that PrepareInput swallows is dropped and the next candidate is tried.
  // With a plain peek, the message stays queued and the answer is false.
  while (TakeQueued(Msg, input, Wnd, Min, Max, remove)) {
    if (input && !PrepareInput(Msg, remove)) {
      if (remove) continue;
      return false;
    }
    if (remove) Retrieved(Msg);
    return true;
  }
  // WM_PAINT is never queued. It is made here only when the range admits it and no queued message
  // matched.
  if (!InRange(WM_PAINT, Min, Max)) return false;
  const HWND paint = NextWindowToPaint(Wnd);
  if (!paint) return false;
  Msg = MSG{};
  Msg.hwnd = paint;
  Msg.message = WM_PAINT;
  Msg.time = GetTickCount();
  Msg.pt = State().CursorPos;
  if (remove) Retrieved(Msg);
  return true;
}

void WaitMessage() {
  if (HasPendingMessages()) return;
  Clock().WaitForInput();
}

bool GetMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max) {
  while (!PeekMessage(Msg, Wnd, Min, Max, PM_REMOVE)) Clock().WaitForInput();
  return Msg.message != WM_QUIT;
}

bool TranslateMessage(const MSG& Msg) {
  if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN) return false;
  const String text = Msg.Native ? NativeInputText(*Msg.Native) : String();
  const std::vector<char32_t> chars = CharactersOf(Msg, text);
  // Alt held with Ctrl gives WM_CHAR rather than WM_SYSCHAR.
  const bool sys = Msg.message == WM_SYSKEYDOWN && GetKeyState(VK_CONTROL) >= 0;
  // Queued at the front in reverse, so that they come next and in order.
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
    TQueuedMessage item;
    item.Msg = Msg;
    item.Msg.message = sys ? WM_SYSCHAR : WM_CHAR;
    item.Msg.wParam = *it;
    Enqueue(std::move(item), true);
  }
  return !chars.empty();
}

LRESULT DispatchMessage(const MSG& Msg) {
  // A non-zero lParam sends the tick to the timer's callback instead of a window procedure. The
  // answer is 0 either way.
  if (Msg.message == WM_TIMER && Msg.lParam != 0) {
    DispatchTimerCallback(Msg);
    return 0;
  }
  TWindowRecord* rec = Windows().Find(Msg.hwnd);
  if (!rec) return 0;
  if (Msg.message == WM_KEYDOWN) State().BackspaceDown = HWND();  // a key a handler uses up deletes nothing
  const WNDPROC proc = rec->Proc;
  // A snapshot taken before the call, compared below to find a paint handler that left the invalid
  // region untouched.
  const QRegion before = rec->Invalid;
  LRESULT result = 0;
  {
    // The message's native event is visible to DefWindowProc during the call, so it can be
    // replayed to a native editor.
    TValueScope<std::shared_ptr<const TNativeInput>> native(State().CurrentNative, Msg.Native);
    result = proc(Msg.hwnd, Msg.message, Msg.wParam, Msg.lParam);
  }
  // A paint handler that neither painted nor validated would be asked again for ever.
  if (Msg.message == WM_PAINT)
    if (TWindowRecord* after = Windows().Find(Msg.hwnd); after && after->Invalid == before) {
      ValidateRect(Msg.hwnd, nullptr);
      after->FrameNeeded = false;
    }
  return result;
}

DWORD GetMessageTime() { return State().MessageTime; }

namespace {

std::vector<std::function<void()>>& ModalOpeningHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

}  // namespace

void AddModalOpeningHandler(std::function<void()> Handler) { ModalOpeningHandlers().push_back(std::move(Handler)); }

// A handler may add another while they run (a hint's state is made on first use): the list is
// run from a copy, and one added now runs from the next opening on.
void NotifyModalOpening() {
  const std::vector<std::function<void()>> handlers = ModalOpeningHandlers();
  for (const auto& handler : handlers) handler();
}

// FModalWindow is built from the active window first; the handlers then run outside the queue
// lock.
TNativeModalScope::TNativeModalScope() : FModalWindow(GetActiveWindow()) {
  NotifyModalOpening();
  // From here on, each Enqueue also schedules a drain from inside the native loop.
  std::lock_guard lock(Queue().Mutex);
  ++Queue().NativeModalDepth;
}

TNativeModalScope::~TNativeModalScope() {
  std::lock_guard lock(Queue().Mutex);
  --Queue().NativeModalDepth;
}
