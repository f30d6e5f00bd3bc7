// Dragging the main window's toolbar with a real pointer: it floats under the pointer and goes on
// following it, docks at the top and floats again within the same drag; floated and docked again
// many times it is back in its row as it was, and floating it keeps its row's shape and leaves
// the keyboard focus with the main window.
#include <cstdlib>

#include "DesktopFixture.h"

namespace {

class ToolbarDrag : public DesktopTest {
 protected:
  // The one viewable window of the program besides the main window: the floating toolbar.
  XWindowId FloatingBar() {
    for (XWindowId w : X.Clients())
      if (w != MainWindow) return w;
    return 0;
  }
  bool WaitForBarNear(int X_, int Y_) {
    return WaitUntil([&] {
      const XWindowId bar = FloatingBar();
      const XRect r = bar ? X.Geometry(bar) : XRect{};
      return bar && std::abs(r.X - X_) < 40 && std::abs(r.Y - Y_) < 40;
    });
  }
  // Where the docked toolbar's drag handle lies (the second row of the top dock), on the screen.
  std::pair<int, int> Grip() { return At(MainWindow, 4, 37); }
  // Drags the docked toolbar by its handle to the point and lets go; the floating bar once it
  // has settled there (0 when it did not float).
  XWindowId FloatTo(int X_, int Y_) {
    const auto [x, y] = Grip();
    X.MoveTo(x, y);
    X.ButtonDown(x, y);
    X.Glide(X_, Y_);
    X.ButtonUp();
    XWindowId bar = 0;
    WaitUntil([&] { return (bar = FloatingBar()) != 0; });
    if (bar) WaitForSettledPlace(bar);
    return bar;
  }
  // Drags the floating bar by its caption back over the toolbar's row and lets go once it has
  // docked; whether it docked (no window of its own left on the screen).
  bool DockAgain(XWindowId Bar) {
    const XRect r = X.Geometry(Bar);
    const auto [x, y] = At(MainWindow, 300, 40);
    X.MoveTo(r.X + 30, r.Y + 8);
    X.ButtonDown(r.X + 30, r.Y + 8);
    X.Glide(x, y);
    const bool docked = WaitUntil([&] { return FloatingBar() == 0; });
    X.ButtonUp();
    return docked;
  }
  // Whether the toolbar's first button shows in colour: the program enables its commands once the
  // work that follows the log-on is done, and a disabled button is grey.
  bool WaitForCommands() {
    const std::pair<int, int> button = At(MainWindow, 10, 30);
    const int x = button.first, y = button.second;
    return WaitUntil([&] {
      for (const XColour& c : X.Pixels(XRect{x, y, 20, 20}))
        if (std::abs(c.R - c.B) > 60) return true;
      return false;
    });
  }
  // The menu bar's and the toolbar's rows on the screen.
  XRect BarRows() {
    const XRect main = X.Geometry(MainWindow);
    return XRect{main.X, main.Y, 640, 54};
  }
  // Moves the pointer off the bars, so that no button shows hot.
  void PointerAway() {
    const auto [x, y] = At(MainWindow, 640, 700);
    X.MoveTo(x, y);
  }
};

TEST_F(ToolbarDrag, AFloatedToolbarFollowsThePointerAndDocksAndFloatsAgainInOneDrag) {
  LogOn();
  const auto [gripX, gripY] = Grip();
  X.ButtonDown(gripX, gripY);
  X.Glide(400, 400);
  ASSERT_TRUE(WaitUntil([&] { return FloatingBar() != 0; })) << "the bar did not float";
  // The bar floats while the pointer glides on: its place once it has taken the queued moves.
  WaitForSettledPlace(FloatingBar());
  const XRect floated = X.Geometry(FloatingBar());
  X.Glide(600, 500);
  EXPECT_TRUE(WaitForBarNear(floated.X + 200, floated.Y + 100)) << "the floating bar stopped following the pointer";
  const XWindowId bar = FloatingBar();
  ASSERT_NE(bar, 0u);
  EXPECT_TRUE(X.IsAbove(bar, MainWindow)) << "the floating bar is under the main window";
  const XRect over = X.Geometry(bar);
  EXPECT_EQ(X.WindowAt(over.CentreX(), over.CentreY()), bar);

  // To the top dock: it docks once the docking wait is over, and floats again further down.
  const auto [topX, topY] = At(MainWindow, 300, 40);
  X.Glide(topX, topY);
  ASSERT_TRUE(WaitUntil([&] { return FloatingBar() == 0; })) << "the bar did not dock";
  X.Glide(500, 600);
  EXPECT_TRUE(WaitForBarNear(500 - (400 - floated.X), 600 - (400 - floated.Y)))
      << "the docked bar stopped following the pointer";
  X.ButtonUp();
}

// Each time the bar goes back into its dock as a child of it (never a window the window manager
// frames over the menu bar), with its handle and separators drawn as before.
TEST_F(ToolbarDrag, FloatedAndDockedAgainSixTimesTheToolbarIsBackInItsRowAsItWas) {
  LogOn();
  ASSERT_TRUE(WaitForCommands());
  PointerAway();
  const std::vector<XColour> rows = SettledPixels(BarRows());
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const XWindowId bar = FloatTo(400, 400);
    ASSERT_NE(bar, 0u) << "the bar did not float";
    ASSERT_TRUE(DockAgain(bar)) << "still a window of its own: " << X.Title(FloatingBar());
    PointerAway();
    // Laying the rows out again takes the program a while: until the rows are as they were.
    EXPECT_TRUE(WaitUntil([&] { return X.Pixels(BarRows()) == rows; })) << "the rows look different";
    EXPECT_EQ(FloatingBar(), 0u) << "a window of its own: " << X.Title(FloatingBar());
    Shot("toolbar-docked-again-" + std::to_string(round));
  }
}

// Floating, the bar is its docked row (not one button wide under a caption cut short), and a
// click on it leaves the main window active: it never takes the focus.
TEST_F(ToolbarDrag, AFloatingToolbarKeepsItsRowAndLeavesTheFocusToTheMainWindow) {
  LogOn();
  const XWindowId bar = FloatTo(400, 400);
  ASSERT_NE(bar, 0u) << "the bar did not float";
  Shot("toolbar-floating");
  const XRect r = X.Geometry(bar);
  EXPECT_GT(r.Width, 300) << r.Width << "x" << r.Height;
  EXPECT_LT(r.Height, 60) << r.Width << "x" << r.Height;
  EXPECT_TRUE(X.IsAbove(bar, MainWindow));
  EXPECT_EQ(X.TransientFor(bar), MainWindow);
  X.Click(r.X + r.Width / 2, r.Y + 8);
  SettledPixels(r);
  EXPECT_EQ(X.ActiveWindow(), MainWindow) << "the floating bar took the focus";
  EXPECT_EQ(FloatingBar(), bar);
}

}  // namespace
