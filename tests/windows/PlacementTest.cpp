// Where top-level windows with the window manager's frame go: kept whole on the monitor where the
// program first shows them, and left where they are put afterwards, partly off the screen or not.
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
