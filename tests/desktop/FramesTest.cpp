// The window manager's frames: the main window's whole frame on the screen, the preview
// maximised by the window manager with minimise and maximise on its frame.
#include <algorithm>

#include "DesktopFixture.h"

namespace {

bool Has(const std::vector<std::string>& Names, const std::string& Name) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

bool OnScreen(const XRect& R) {
  return R.X >= 0 && R.Y >= 0 && R.X + R.Width <= XSession::kScreenWidth && R.Y + R.Height <= XSession::kScreenHeight;
}

std::string Text(const XRect& R) {
  return std::to_string(R.X) + "," + std::to_string(R.Y) + " " + std::to_string(R.Width) + "x" + std::to_string(R.Height);
}

// The main window fills the screen with its frame, title bar included.
TEST_F(DesktopTest, TheMainWindowsWholeFrameIsOnTheScreen) {
  WaitForWindow("操作者登录");
  const XRect frame = Settled<XRect>([&] { return X.FrameGeometry(MainWindow); });
  EXPECT_TRUE(OnScreen(frame)) << Text(frame);
  EXPECT_LT(X.Geometry(MainWindow).Y, frame.Y + 40) << "no room left above the frame";
  EXPECT_GT(frame.Width * frame.Height, XSession::kScreenWidth * XSession::kScreenHeight * 9 / 10);
}

// A report's preview is maximised by the window manager, its frame on the screen, and offers
// minimising and maximising like any main window.
TEST_F(DesktopTest, ThePreviewStartsMaximisedWithMinimiseAndMaximiseOnItsFrame) {
  LogOn();
  RunMenuCommand("p", 3);
  const XWindowId preview = WaitForWindow("报表预览");
  ASSERT_NE(preview, 0u);
  Shot("preview-maximised");
  EXPECT_EQ(X.TransientFor(preview), MainWindow);
  const std::vector<std::string> state = X.WmState(preview);
  EXPECT_TRUE(Has(state, "MAXIMIZED_VERT") && Has(state, "MAXIMIZED_HORZ")) << "not maximised";
  const XRect frame = Settled<XRect>([&] { return X.FrameGeometry(preview); });
  EXPECT_TRUE(OnScreen(frame)) << Text(frame);
  const std::vector<std::string> actions = X.AllowedActions(preview);
  EXPECT_TRUE(Has(actions, "MINIMIZE"));
  EXPECT_TRUE(Has(actions, "MAXIMIZE_HORZ") && Has(actions, "MAXIMIZE_VERT"));
  X.Key("Escape");
  EXPECT_TRUE(WaitForNoWindow("报表预览"));
}

}  // namespace
