// The replaceable services: desktop, message box, cursors and the boundary exception sink.
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>

#include "graphics/Metrics.h"
#include "windows/Layer_p.h"
#include "windows/ServiceSlot.h"

namespace {

// The screens as Qt reports them, the first the primary one, and the frames the window manager
// reports.
class TScreenDesktop : public TDesktopService {
 public:
  TRect ScreenRect() const override { return Geometry(QGuiApplication::primaryScreen(), false); }
  TRect WorkArea() const override { return Geometry(QGuiApplication::primaryScreen(), true); }
  TRect MonitorRectAt(TPoint P) const override { return Geometry(ScreenAt(P), false); }
  TRect WorkAreaAt(TPoint P) const override { return Geometry(ScreenAt(P), true); }
  std::optional<TWindowFrame> WindowFrameOf(HWND Wnd) const override {
    const TWindowRecord* rec = Windows().Find(Wnd);
    return rec ? NativeFrameOf(*rec) : std::nullopt;
  }

 private:
  // Monitors are taken in Qt's order. With no screens, MonitorIndexAt answers 0, which is out of
  // range, so the primary screen is used.
  static QScreen* ScreenAt(TPoint P) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<TRect> monitors;
    for (QScreen* screen : screens) monitors.push_back(Geometry(screen, false));
    const size_t at = MonitorIndexAt(monitors, P);
    return at < size_t(screens.size()) ? screens[qsizetype(at)] : QGuiApplication::primaryScreen();
  }
  static TRect Geometry(QScreen* Screen, bool Available) {
    // Without a screen, a fixed 1024 by 768 rectangle at the origin stands in.
    if (!Screen) return TRect{0, 0, 1024, 768};
    const QRect r = Available ? Screen->availableGeometry() : Screen->geometry();
    return Bounds(r.x(), r.y(), r.width(), r.height());
  }
};

// Qt's message box, run as a native modal loop.
class TQtMessageBox : public TMessageBoxService {
 public:
  // The low four bits of Flags pick the buttons and the next four pick the icon. Each button keeps
  // its id as a property, so the button clicked maps back to its id. A box closed without a button
  // answers IDCANCEL. The owner is not used.
  int Show(HWND, const String& Text, const String& Caption, UINT Flags) override {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(Caption));
    box.setText(QString::fromStdString(Text));
    box.setIcon(IconOf(Flags));
    const auto buttons = ButtonsOf(Flags & 0xF);
    for (const auto& [id, role] : buttons) box.addButton(QString::fromUtf8(Label(id)), role)->setProperty("id", id);
    TNativeModalScope scope;
    box.exec();
    return box.clickedButton() ? box.clickedButton()->property("id").toInt() : IDCANCEL;
  }

 private:
  static QMessageBox::Icon IconOf(UINT Flags) {
    // MB_ICONSTOP and MB_ICONEXCLAMATION share values with MB_ICONERROR and MB_ICONWARNING, so
    // they map alike.
    switch (Flags & 0xF0) {
      case MB_ICONERROR: return QMessageBox::Critical;
      case MB_ICONQUESTION: return QMessageBox::Question;
      case MB_ICONWARNING: return QMessageBox::Warning;
      case MB_ICONINFORMATION: return QMessageBox::Information;
      default: return QMessageBox::NoIcon;
    }
  }
  static std::vector<std::pair<int, QMessageBox::ButtonRole>> ButtonsOf(UINT Kind) {
    switch (Kind) {
      case MB_OKCANCEL: return {{IDOK, QMessageBox::AcceptRole}, {IDCANCEL, QMessageBox::RejectRole}};
      case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::RejectRole}, {IDRETRY, QMessageBox::AcceptRole}, {IDIGNORE, QMessageBox::AcceptRole}};
      case MB_YESNOCANCEL:
        return {{IDYES, QMessageBox::YesRole}, {IDNO, QMessageBox::NoRole}, {IDCANCEL, QMessageBox::RejectRole}};
      case MB_YESNO: return {{IDYES, QMessageBox::YesRole}, {IDNO, QMessageBox::NoRole}};
      case MB_RETRYCANCEL: return {{IDRETRY, QMessageBox::AcceptRole}, {IDCANCEL, QMessageBox::RejectRole}};
      // MB_OK and any unknown kind get the OK button alone.
      default: return {{IDOK, QMessageBox::AcceptRole}};
    }
  }
  static const char* Label(int Id) {
    switch (Id) {
      case IDOK: return "确定";
      case IDCANCEL: return "取消";
      case IDABORT: return "终止";
      case IDRETRY: return "重试";
      case IDIGNORE: return "忽略";
      case IDYES: return "是";
      // The default serves IDNO and any other id.
      default: return "否";
    }
  }
};

TServiceSlot<TDesktopService>& DesktopSlot() {
  static TServiceSlot<TDesktopService> slot;
  return slot;
}

// The screen's metrics follow the desktop installed at the time (a test's fixed one, or the
// program's screen), from the start of any program that has this layer.
[[maybe_unused]] const bool ScreenMetricsFollowDesktop = [] {
  // The source reads Desktop() at each call instead of keeping one desktop. A later SetDesktop
  // therefore takes effect, and the first call creates the screen desktop if none is installed.
  SetScreenSizeSource([] {
    const TRect screen = Desktop().ScreenRect();
    return TSize{screen.Width(), screen.Height()};
  });
  return true;
}();

TServiceSlot<TMessageBoxService>& MessageBoxSlot() {
  static TServiceSlot<TMessageBoxService> slot;
  return slot;
}

// The hook starts as ApplyNativeCursor and the sink starts empty.
struct TCursorState {
  TCursorHook Hook = ApplyNativeCursor;
  TExceptionSink Sink;
};

TCursorState& Services() {
  static TCursorState state;
  return state;
}

}  // namespace

// The distance on each axis is 0 inside the rectangle. Right and Bottom are exclusive, hence the -
// 1. On a tie the earlier monitor wins, so the primary one comes first. For example, with monitors
// at x 0..1919 and 1920..3839 and heights 0..1079, the point (2000, 1200) is 81, 121 from the
// first and 0, 121 from the second, so the second is answered.
size_t MonitorIndexAt(const std::vector<TRect>& Monitors, TPoint Point) {
  size_t nearest = 0;
  long long best = -1;
  for (size_t i = 0; i < Monitors.size(); ++i) {
    const TRect& m = Monitors[i];
    const long long dx = std::max({m.Left - Point.X, 0, Point.X - (m.Right - 1)});
    const long long dy = std::max({m.Top - Point.Y, 0, Point.Y - (m.Bottom - 1)});
    if (best < 0 || dx * dx + dy * dy < best) {
      best = dx * dx + dy * dy;
      nearest = i;
    }
  }
  return nearest;
}

// FMonitors must hold at least one monitor, because the index answered for an empty list is 0.
const TFixedDesktop::TMonitor& TFixedDesktop::MonitorAt(TPoint P) const {
  std::vector<TRect> screens;
  for (const TMonitor& m : FMonitors) screens.push_back(m.Screen);
  return FMonitors[MonitorIndexAt(screens, P)];
}

// When no desktop is installed, the first call creates the screen desktop.
TDesktopService& Desktop() {
  return DesktopSlot().Get([] { return std::make_unique<TScreenDesktop>(); });
}

std::unique_ptr<TDesktopService> SetDesktop(std::unique_ptr<TDesktopService> NewDesktop) {
  return DesktopSlot().Replace(std::move(NewDesktop));
}

std::unique_ptr<TMessageBoxService> SetMessageBoxService(std::unique_ptr<TMessageBoxService> Service) {
  return MessageBoxSlot().Replace(std::move(Service));
}

int MessageBox(HWND Owner, const String& Text, const String& Caption, UINT Flags) {
  return MessageBoxSlot().Get([] { return std::make_unique<TQtMessageBox>(); }).Show(Owner, Text, Caption, Flags);
}

HCURSOR LoadCursor(HCURSOR StandardId) { return StandardId; }

// The cursor is stored before the hook runs. The hook runs only when the cursor changes.
HCURSOR SetCursor(HCURSOR Cursor) {
  const HCURSOR previous = State().Cursor;
  State().Cursor = Cursor;
  if (Cursor != previous && Services().Hook) Services().Hook(Cursor);
  return previous;
}

HCURSOR GetCursor() { return State().Cursor; }

TCursorHook SetCursorHook(TCursorHook Hook) { return std::exchange(Services().Hook, std::move(Hook)); }

TExceptionSink SetExceptionSink(TExceptionSink Sink) { return std::exchange(Services().Sink, std::move(Sink)); }

// A sink that throws has its own exception reported in place of the original. Any std::exception
// is written with its what() text.
void HandleBoundaryException(std::exception_ptr Error) {
  if (Services().Sink) {
    try {
      Services().Sink(Error);
      return;
    } catch (...) {
      Error = std::current_exception();
    }
  }
  try {
    std::rethrow_exception(Error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorin: unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quorin: unhandled exception\n");
  }
}
