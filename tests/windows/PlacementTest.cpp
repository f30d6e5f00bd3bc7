// Where top-level windows with the window manager's frame go on a desktop of two monitors: kept
// whole on the monitor where the program first shows them, maximised into that monitor's work
// area, and left where they are put afterwards, partly off the screen or not; and which monitor a
// point belongs to.
#include <QCoreApplication>

#include "WindowTestKit.h"
#include "windows/Layer_p.h"

namespace {

class Placement : public TGuiTest {
 protected:
  void SetUp() override {
    TGuiTest::SetUp();
    SetDesktop(TTwoMonitors::Desktop());
  }
  // A framed top-level window, shown for the first time: where it ends up.
  TRect ShownAt(TRect Bounds) {
    window = std::make_unique<TLoggingWindow>(HWND(), Bounds, 0, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    ShowWindow(window->Handle, SW_SHOWNORMAL);
    return WindowRect();
  }
  TRect WindowRect() {
    TRect r;
    GetWindowRect(window->Handle, r);
    return r;
  }
  std::unique_ptr<TLoggingWindow> window;
};

// The place the program gives a window is kept, frame and all, on the monitor that holds it:
// the second monitor's window stays there, and moves in only as far as its own work area asks.
TEST_F(Placement, AWindowFirstShownIsKeptWholeOnItsMonitor) {
  const TWindowFrame f = TTwoMonitors::Frame;
  const TRect second = TTwoMonitors::SecondWorkArea;
  const struct {
    const char* Name;
    TRect Created, Shown;
  } cases[] = {
      {"inside the second monitor", Bounds(1300, 200, 400, 300), Bounds(1300, 200, 400, 300)},
      {"past the second monitor's corner", Bounds(2200, 900, 400, 300),
       Bounds(second.Right - f.Right - 400, second.Bottom - f.Bottom - 300, 400, 300)},
      {"over the first monitor's top left", Bounds(-50, 0, 300, 200), Bounds(f.Left, f.Top, 300, 200)},
      {"taller than the first monitor", Bounds(100, 100, 300, 900), Bounds(100, f.Top, 300, 738 - f.Top - f.Bottom)},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownAt(c.Created), c.Shown) << c.Name;
}

// The monitor of a point: each edge column and row belongs to its own monitor, and a point off
// both monitors goes to the nearer one, to the primary one when they are as near. Both sides of
// the desktop are asked, the monitors' screens and their work areas.
TEST_F(Placement, APointBelongsToItsMonitorOrTheNearestOne) {
  const TFixedDesktop::TMonitor first{{0, 0, 1024, 768}, {0, 0, 1024, 738}};
  const TFixedDesktop::TMonitor second{{1024, 0, 2304, 1024}, TTwoMonitors::SecondWorkArea};
  const struct {
    const char* Name;
    TPoint Point;
    const TFixedDesktop::TMonitor& Monitor;
  } cases[] = {
      {"the first monitor's top left pixel", {0, 0}, first},
      {"the first monitor's last column", {1023, 300}, first},
      {"the second monitor's first column", {1024, 300}, second},
      {"the first monitor's bottom row", {500, 767}, first},
      {"the row below the first monitor", {500, 768}, first},
      {"the second monitor's bottom right pixel", {2303, 1023}, second},
      {"the row below the second monitor", {1500, 1024}, second},
      {"below the first monitor's corner, beside the second's column", {1023, 768}, first},
      {"as near the first monitor's bottom as the second's left", {1000, 791}, first},
      {"a row nearer the second monitor", {1000, 792}, second},
      {"left of both", {-100, 300}, first},
      {"right of and above both", {3000, -50}, second},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonitorRectAtPoint(c.Point), c.Monitor.Screen) << c.Name;
    EXPECT_EQ(WorkAreaAtPoint(c.Point), c.Monitor.WorkArea) << c.Name;
  }
}

// A window maximised takes the work area of the monitor that holds it, and restored goes back
// where it was.
TEST_F(Placement, AMaximisedWindowFillsTheWorkAreaOfItsOwnMonitor) {
  const struct {
    const char* Name;
    TRect Shown, Maximised;
  } cases[] = {
      {"on the first monitor", Bounds(100, 100, 300, 200), TRect{0, 0, 1024, 738}},
      {"on the second monitor", Bounds(1300, 200, 400, 300), TTwoMonitors::SecondWorkArea},
  };
  for (const auto& c : cases) {
    ShownAt(c.Shown);
    SendMessage(window->Handle, WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_EQ(WindowRect(), c.Maximised) << c.Name;
    SendMessage(window->Handle, WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(WindowRect(), c.Shown) << c.Name;
  }
}

// A window the user drags partly off the screen (the window system moves its widget, and the
// layer follows) stays there when it is brought to the top, made top-most and back, hidden and
// shown again.
TEST_F(Placement, AWindowDraggedPartlyOffTheScreenStaysThere) {
  ShownAt(Bounds(100, 100, 300, 200));
  Windows().Find(window->Handle)->Widget->setGeometry(-150, 600, 300, 200);
  QCoreApplication::processEvents();
  const TRect dragged = WindowRect();
  ASSERT_TRUE(dragged.Left < 0 && dragged.Bottom > 738) << "the layer did not follow the widget";
  const HWND w = window->Handle;
  const UINT still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  const struct {
    const char* Name;
    std::function<void()> Do;
  } steps[] = {
      {"brought to the top", [&] { BringWindowToTop(w); }},
      {"made top-most", [&] { SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, still); }},
      {"made not top-most", [&] { SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, still); }},
      {"hidden", [&] { ShowWindow(w, SW_HIDE); }},
      {"shown again", [&] { ShowWindow(w, SW_SHOW); }},
  };
  for (const auto& step : steps) {
    step.Do();
    Pump();
    EXPECT_EQ(WindowRect(), dragged) << step.Name;
  }
}

}  // namespace
