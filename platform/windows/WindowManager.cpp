// What the window manager is told and tells on X11, beyond what Qt says for a window: the owner of
// a normal window (WM_TRANSIENT_FOR), and the frame around a top-level window as the manager
// reports it (_NET_FRAME_EXTENTS), with the placing again of a window first shown before its
// frame was known (the layer places a window by its client area, the window manager adds its
// frame outside it).
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <map>

#include "windows/Layer_p.h"
#include "windows/NonClient_p.h"

namespace {

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* Connection) {
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom != XCB_ATOM_NONE) return atom;
  const char name[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, sizeof name - 1, name), nullptr);
  if (reply) atom = reply->atom;
  free(reply);
  return atom;
}

bool IsNativeWindow(const QWidget* Widget) { return Widget && Widget->testAttribute(Qt::WA_WState_Created); }

// What the window manager has said about the window's frame; none before it has framed it.
std::optional<TWindowFrame> ReportedFrame(const QWidget& Widget) {
  xcb_connection_t* connection = XConnection();
  if (!connection || !IsNativeWindow(&Widget)) return std::nullopt;
  const xcb_atom_t atom = FrameExtentsAtom(connection);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(Widget.winId());
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<TWindowFrame> frame;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    frame = TWindowFrame{int(v[0]), int(v[2]), int(v[1]), int(v[3])};  // left, right, top, bottom
  }
  free(reply);
  return frame;
}

// Windows of one kind (the same Qt flags) get the same frame: the last one reported stands for a
// window not framed yet, so that it is placed right from its first showing.
std::map<int, TWindowFrame>& FramesByKind() {
  static std::map<int, TWindowFrame> frames;
  return frames;
}

int KindOf(const QWidget& Widget) { return int(Widget.windowFlags()); }

}  // namespace

std::optional<TWindowFrame> NativeFrameOf(const TWindowRecord& Rec) {
  if (!Rec.Widget || !HasNativeFrame(Rec)) return std::nullopt;
  if (const std::optional<TWindowFrame> reported = ReportedFrame(*Rec.Widget)) {
    FramesByKind()[KindOf(*Rec.Widget)] = *reported;
    return reported;
  }
  const auto known = FramesByKind().find(KindOf(*Rec.Widget));
  if (known == FramesByKind().end()) return std::nullopt;
  return known->second;
}

// A window first shown before the window manager reported a frame of its kind is placed again
// once it has: the manager frames a window only when it maps it.
void PlaceAgainWhenFramed(HWND Wnd, int Tries) {
  QTimer::singleShot(20, [Wnd, Tries] {
    TWindowRecord* rec = Windows().Find(Wnd);
    if (!rec || !rec->Widget || !rec->Widget->isVisible()) return;
    if (!ReportedFrame(*rec->Widget)) {
      if (Tries > 1) PlaceAgainWhenFramed(Wnd, Tries - 1);
      return;
    }
    RunGuarded([&] { KeepWindowOnScreen(Wnd); });
  });
}

void WatchNativeFrame(TWindowRecord& Rec) {
  if (!Rec.Widget || !HasNativeFrame(Rec) || !XConnection()) return;
  PlaceAgainWhenFramed(Rec.Handle, 50);
}

// Qt tells the window manager the owner of dialogs and tool windows only; a normal window (one
// offering minimising or maximising) is told here.
void SetNativeOwner(QWidget* Widget, QWidget* Owner) {
  xcb_connection_t* connection = XConnection();
  if (!connection || !IsNativeWindow(Widget) || (Widget->windowFlags() & Qt::WindowType_Mask) != Qt::Window) return;
  const auto window = static_cast<xcb_window_t>(Widget->winId());
  if (IsNativeWindow(Owner)) {
    const auto owner = static_cast<xcb_window_t>(Owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
  } else {
    xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(connection);
}
