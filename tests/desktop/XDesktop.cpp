// Xlib reads of the window system's state and XTest input. The stacking a person sees is the
// order of the root window's children (window-manager frames and unmanaged pop-ups), so stacking
// questions are answered from it rather than from what the window manager says it did.
#include "XDesktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// Frees an image from XGetImage. XGetImage gives null when it fails, so Pixels and SaveScreen test
// the pointer before reading, and the deleter skips a null one.
struct XImageDeleter {
  void operator()(XImage* Image) const {
    if (Image) XDestroyImage(Image);
  }
};
using XImagePtr = std::unique_ptr<XImage, XImageDeleter>;

// Frees what Xlib allocates with XFree; here that is the atom name from XGetAtomName, which may be
// null.
struct XFreeDeleter {
  void operator()(void* p) const {
    if (p) XFree(p);
  }
};

// A property of 32-bit items (windows, atoms) as a list.
std::vector<unsigned long> ListProperty(Display* D, Window W, const char* Name, Atom Type) {
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* raw = nullptr;
  std::vector<unsigned long> items;
  // Asks for at most 4096 items from offset 0, without deleting the property; the length counts
  // 32-bit units. A missing property, another type or another format leaves the list empty.
  if (XGetWindowProperty(D, W, XInternAtom(D, Name, False), 0, 4096, False, Type, &actual, &format, &count, &after, &raw) == Success &&
      raw && format == 32) {
    // Xlib hands format-32 data to the client as an array of long, one per item, so each item is
    // read as an unsigned long.
    const auto* values = reinterpret_cast<const unsigned long*>(raw);
    items.assign(values, values + count);
  }
  if (raw) XFree(raw);
  return items;
}

// Errors about windows that vanished between two requests are expected while the program opens
// and closes windows; they must not end the test program.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::vector<XWindowId> XDesktop::Clients() {
  // Installed before each walk, because a listed window can be destroyed before IsShown asks about
  // it.
  XSetErrorHandler(IgnoreErrors);
  std::vector<XWindowId> clients;
  // The window manager keeps this list bottom to top, and the result keeps that order. Windows
  // that are listed but not viewable are dropped.
  for (unsigned long w : ListProperty(FDisplay, DefaultRootWindow(FDisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
    if (IsShown(w)) clients.push_back(w);
  return clients;
}

XWindowId XDesktop::FindClient(const std::string& Title) {
  XWindowId found = 0;
  // Keeps the last match. Clients runs bottom first, so this is the topmost window with the title,
  // and lower windows with the same title are passed over.
  for (XWindowId w : Clients())
    if (this->Title(w) == Title) found = w;
  return found;
}

std::string XDesktop::Title(XWindowId Wnd) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* raw = nullptr;
  std::string title;
  // Reads up to 1024 units (4096 bytes) of _NET_WM_NAME as UTF8_STRING only. A window that sets
  // nothing else but WM_NAME gets an empty title.
  if (XGetWindowProperty(FDisplay, Wnd, XInternAtom(FDisplay, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(FDisplay, "UTF8_STRING", False), &type, &format, &count, &after, &raw) == Success && raw)
    title.assign(reinterpret_cast<const char*>(raw), count);
  if (raw) XFree(raw);
  return title;
}

XWindowId XDesktop::TransientFor(XWindowId Wnd) {
  Window owner = 0;
  return XGetTransientForHint(FDisplay, Wnd, &owner) ? owner : 0;
}

XWindowId XDesktop::ActiveWindow() {
  const auto active = ListProperty(FDisplay, DefaultRootWindow(FDisplay), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  // An empty list, when the property is unset, gives 0.
  return active.empty() ? 0 : active.front();
}

bool XDesktop::IsShown(XWindowId Wnd) {
  XSetErrorHandler(IgnoreErrors);
  XWindowAttributes a{};
  // A vanished window fails XGetWindowAttributes, its error is swallowed, and it counts as not
  // shown. A mapped window under an unmapped parent is not viewable either.
  return XGetWindowAttributes(FDisplay, Wnd, &a) && a.map_state == IsViewable;
}

XRect XDesktop::Geometry(XWindowId Wnd) {
  XWindowAttributes a{};
  // A window that cannot be read gives an all-zero rectangle.
  if (!XGetWindowAttributes(FDisplay, Wnd, &a)) return {};
  int x = 0, y = 0;
  Window child = 0;
  // Translates the window's own origin to root coordinates, so the position is on the screen
  // however the window is nested under frames. Width and height are the client's own.
  XTranslateCoordinates(FDisplay, Wnd, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
  return XRect{x, y, a.width, a.height};
}

// The atoms of a list property whose names start with Prefix, without it.
std::vector<std::string> XDesktop::AtomNames(XWindowId Wnd, const char* Property, const std::string& Prefix) {
  std::vector<std::string> names;
  for (unsigned long atom : ListProperty(FDisplay, Wnd, Property, XA_ATOM)) {
    std::unique_ptr<char, XFreeDeleter> name(XGetAtomName(FDisplay, atom));
    std::string text = name ? name.get() : "";
    // Names without the prefix are left out. For example, "_NET_WM_STATE_ABOVE" with the prefix
    // "_NET_WM_STATE_" becomes "ABOVE".
    if (text.starts_with(Prefix)) names.push_back(text.substr(Prefix.size()));
  }
  return names;
}

std::vector<std::string> XDesktop::AllowedActions(XWindowId Wnd) {
  return AtomNames(Wnd, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_");
}

std::string XDesktop::WindowType(XWindowId Wnd) {
  const std::vector<std::string> types = AtomNames(Wnd, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_");
  return types.empty() ? std::string() : types.front();
}

std::vector<std::string> XDesktop::WmState(XWindowId Wnd) { return AtomNames(Wnd, "_NET_WM_STATE", "_NET_WM_STATE_"); }

XRect XDesktop::FrameGeometry(XWindowId Wnd) {
  const XRect client = Geometry(Wnd);
  const std::vector<unsigned long> e = ListProperty(FDisplay, Wnd, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  // Without four extents the client rectangle stands for the frame.
  if (e.size() != 4) return client;  // left, right, top, bottom
  // With extents left 2, right 2, top 20 and bottom 4, a client at (100,120) of 300x200 gives a
  // frame at (98,100) of 304x224.
  return XRect{client.X - int(e[0]), client.Y - int(e[2]), client.Width + int(e[0] + e[1]), client.Height + int(e[2] + e[3])};
}

XWindowId XDesktop::TopLevelOf(XWindowId Wnd) {
  const Window root = DefaultRootWindow(FDisplay);
  // Climbs parent by parent. The window whose parent is the root takes part in the root's
  // stacking; for a managed window that is its frame.
  for (Window w = Wnd;;) {
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // A window that has gone gives 0, and IsAbove and WindowAt then find it nowhere in the
    // stacking.
    if (!XQueryTree(FDisplay, w, &rootReturn, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root || !parent) return w;
    w = parent;
  }
}

std::vector<XWindowId> XDesktop::ScreenStacking() {
  Window rootReturn = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<XWindowId> order;
  // XQueryTree lists the root's children bottom first, the order in which the server stacks them.
  if (XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &rootReturn, &parent, &children, &count) && children)
    order.assign(children, children + count);
  if (children) XFree(children);
  return order;
}

bool XDesktop::IsAbove(XWindowId A, XWindowId B) {
  const std::vector<XWindowId> order = ScreenStacking();
  const auto a = std::find(order.begin(), order.end(), TopLevelOf(A));
  const auto b = std::find(order.begin(), order.end(), TopLevelOf(B));
  // A later position is higher in the stacking. If either window is missing from the root's
  // children, the answer is false.
  return a != order.end() && b != order.end() && a > b;
}

XWindowId XDesktop::WindowAt(int X, int Y) {
  const std::vector<XWindowId> order = ScreenStacking();
  // Walks from the top down, so the first shown window that contains the point is the one drawn
  // there.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (!IsShown(*it) || !Geometry(*it).Contains(X, Y)) continue;
    // A frame is mapped back to the client it holds. An override-redirect window has no client, so
    // it is returned itself.
    for (XWindowId client : Clients())
      if (TopLevelOf(client) == *it) return client;
    return *it;
  }
  return 0;
}

std::vector<XWindowId> XDesktop::UnmanagedWindows() {
  std::vector<XWindowId> windows;
  for (XWindowId w : ScreenStacking()) {
    XWindowAttributes a{};
    // override_redirect marks windows mapped past the window manager, such as menus and tooltips.
    if (XGetWindowAttributes(FDisplay, w, &a) && a.map_state == IsViewable && a.override_redirect) windows.push_back(w);
  }
  return windows;
}

XColour XDesktop::Pixel(int X, int Y) {
  const std::vector<XColour> pixel = Pixels(XRect{X, Y, 1, 1});
  return pixel.empty() ? XColour{} : pixel.front();
}

std::vector<XColour> XDesktop::Pixels(const XRect& Area) {
  std::vector<XColour> pixels;
  // Reads from the root window, so the capture is what the screen shows, overlapping windows
  // included.
  const XImagePtr image(
      XGetImage(FDisplay, DefaultRootWindow(FDisplay), Area.X, Area.Y, Area.Width, Area.Height, AllPlanes, ZPixmap));
  if (!image) return pixels;
  pixels.reserve(static_cast<size_t>(Area.Width) * Area.Height);
  for (int y = 0; y < Area.Height; ++y)
    for (int x = 0; x < Area.Width; ++x) {
      const unsigned long p = XGetPixel(image.get(), x, y);
      // Splits each pixel as 0xRRGGBB, the layout of the 24-bit screen the session runs.
      pixels.push_back(XColour{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
    }
  return pixels;
}

bool XDesktop::HasPixel(const XRect& Area, XColour Colour) {
  const std::vector<XColour> pixels = Pixels(Area);
  return std::find(pixels.begin(), pixels.end(), Colour) != pixels.end();
}

void XDesktop::SaveScreen(const std::string& Path) {
  const int w = XSession::kScreenWidth, h = XSession::kScreenHeight;
  const XImagePtr image(XGetImage(FDisplay, DefaultRootWindow(FDisplay), 0, 0, w, h, AllPlanes, ZPixmap));
  // The file is closed when it goes out of scope, also on the early return.
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(Path.c_str(), "wb"), fclose);
  if (!image || !file) return;
  // Binary PPM: a header with the width, the height and 255 as the top value, then three bytes per
  // pixel, row by row.
  fprintf(file.get(), "P6\n%d %d\n255\n", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned long p = XGetPixel(image.get(), x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      fwrite(rgb, 1, 3, file.get());
    }
}

// --- input ---------------------------------------------------------------------------------------

void XDesktop::Flush() { XSync(FDisplay, False); }

void XDesktop::MoveTo(int X, int Y) {
  // Screen -1 moves the pointer on the current screen. Flush syncs, so the server has taken the
  // move before the call returns and a later read sees it.
  XTestFakeMotionEvent(FDisplay, -1, X, Y, CurrentTime);
  Flush();
}

void XDesktop::ButtonDown(int X, int Y) {
  MoveTo(X, Y);
  // Button 1 stays down until ButtonUp, so a drag can run between the two calls.
  XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
  Flush();
}

void XDesktop::ButtonUp() {
  XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
  Flush();
}

void XDesktop::Click(int X, int Y) {
  ButtonDown(X, Y);
  ButtonUp();
}

void XDesktop::RightClick(int X, int Y) {
  MoveTo(X, Y);
  XTestFakeButtonEvent(FDisplay, 3, True, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 3, False, CurrentTime);
  Flush();
}

void XDesktop::Glide(int ToX, int ToY, int Steps) {
  Window root = 0, child = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  XQueryPointer(FDisplay, DefaultRootWindow(FDisplay), &root, &child, &x, &y, &wx, &wy, &mask);
  for (int i = 1; i <= Steps; ++i) {
    // Moves in straight steps from the current pointer position. From (100,100) to (400,400) in 10
    // steps, the first move goes to (130,130), and the last, with i equal to Steps, lands exactly
    // on the target. With 0 steps nothing moves.
    MoveTo(x + (ToX - x) * i / Steps, y + (ToY - y) * i / Steps);
    // The pause between moves lets the program handle each motion as part of a hand's movement.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

namespace {

// The key code of a key symbol and whether Shift types it.
std::pair<KeyCode, bool> KeyOf(Display* D, KeySym Sym) {
  const KeyCode code = XKeysymToKeycode(D, Sym);
  // Shift is needed when the key's first level holds another symbol and its second level holds
  // this one, as for an upper-case letter on a key whose first level is lower-case.
  return {code, code && XkbKeycodeToKeysym(D, code, 0, 0) != Sym && XkbKeycodeToKeysym(D, code, 0, 1) == Sym};
}

void PressKey(Display* D, KeySym Sym, std::vector<KeySym> Modifiers) {
  const auto [code, shifted] = KeyOf(D, Sym);
  if (shifted) Modifiers.push_back(XK_Shift_L);
  // Modifiers go down in order before the key and come up in reverse order after it.
  for (KeySym m : Modifiers) XTestFakeKeyEvent(D, XKeysymToKeycode(D, m), True, CurrentTime);
  XTestFakeKeyEvent(D, code, True, CurrentTime);
  XTestFakeKeyEvent(D, code, False, CurrentTime);
  for (auto it = Modifiers.rbegin(); it != Modifiers.rend(); ++it) XTestFakeKeyEvent(D, XKeysymToKeycode(D, *it), False, CurrentTime);
  XSync(D, False);
}

}  // namespace

void XDesktop::Key(const std::string& Combo) {
  std::vector<KeySym> modifiers;
  std::stringstream parts(Combo);
  std::string part, key;
  // Splits on '+'. Each part before the last is a modifier and the last is the key, so "alt+Down"
  // gives Alt_L and the key "Down".
  while (std::getline(parts, part, '+')) {
    if (!key.empty()) {
      // Any modifier name other than ctrl or alt is taken as Shift.
      modifiers.push_back(key == "ctrl" ? XK_Control_L : key == "alt" ? XK_Alt_L : XK_Shift_L);
    }
    key = part;
  }
  PressKey(FDisplay, XStringToKeysym(key.c_str()), modifiers);
}

void XDesktop::Type(const std::string& Text) {
  // Printable ASCII characters have key symbols equal to their codes, so each byte is used
  // directly as its key symbol.
  for (const char c : Text) PressKey(FDisplay, static_cast<KeySym>(static_cast<unsigned char>(c)), {});
}
