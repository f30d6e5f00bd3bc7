// The window manager's frames: the main window's whole frame on the screen, the preview
// maximised by the window manager with minimise and maximise on its frame, a window the user
// dragged partly off the screen left there.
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

// The stay-on-top entry window, dragged by its title bar until its lower part is off the
// screen, stays there while a message opens over it and after it closes (the program takes its
// stay-on-top state away and gives it back meanwhile).
TEST_F(DesktopTest, AWindowDraggedPartlyOffTheScreenStaysThere) {
  LogOn();
  RunMenuCommand("s", 3);
  const XWindowId entry = WaitForWindow("达标成绩录入");
  ASSERT_NE(entry, 0u);
  const XRect before = X.Geometry(entry);
  const int titleY = (X.FrameGeometry(entry).Y + before.Y) / 2;
  X.MoveTo(before.X + 60, titleY);
  X.ButtonDown(before.X + 60, titleY);
  X.Glide(before.X + 60, titleY + XSession::kScreenHeight - 160 - before.Y);
  X.ButtonUp();
  const XRect dragged = Settled<XRect>([&] { return X.Geometry(entry); });
  ASSERT_GT(dragged.Y + dragged.Height, XSession::kScreenHeight) << "the drag did not move the window: " << Text(dragged);
  // A result without its item: Return raises a message.
  const std::pair<int, int> item = At(entry, 330, 94);
  const int x = item.first, y = item.second;  // plain names: a lambda captures them
  ASSERT_TRUE(ClickUntil(x, y, [&] {
    X.Type("10");
    return WaitUntil([&] { return X.HasPixel(XRect{x - 20, y - 6, 40, 12}, XColour{0, 0, 0}); }, std::chrono::seconds(2));
  }));
  X.Key("Return");
  const XWindowId message = WaitForWindow("Quorin", MainWindow);
  ASSERT_NE(message, 0u) << "no message for the missing item";
  const auto entryPlace = [&] { return Text(Settled<XRect>([&] { return X.Geometry(entry); })); };
  EXPECT_EQ(entryPlace(), Text(dragged)) << "moved when the message opened";
  X.Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return !X.IsShown(message); }));
  EXPECT_EQ(entryPlace(), Text(dragged)) << "moved when the message closed";
}

}  // namespace
