// Dialogs, messages and pop-ups of the main window on a real desktop: the log-on dialog is
// painted on the screen, a modal dialog stays in front when its disabled owner is clicked, a
// message stays in front of the dialog it came from, a dialog opened again from the toolbar shows
// in front and takes the keys, the calendar and a popup menu show above the window they belong
// to; a toolbar hint goes when its button opens a dialog; an entry window's close button does
// nothing under its question; and the promotion window's move button is enabled once both
// classes are chosen.
#include "DesktopFixture.h"

#include <algorithm>

namespace {

class Dialogs : public DesktopTest {
 protected:
  // The window is what a person sees at its centre and it has the keyboard.
  void ExpectInFront(XWindowId Wnd) {
    const XRect box = X.Geometry(Wnd);
    EXPECT_TRUE(WaitUntil([&] { return X.WindowAt(box.CentreX(), box.CentreY()) == Wnd; })) << X.Title(Wnd) << " is hidden";
    EXPECT_TRUE(WaitForActive(Wnd)) << X.Title(Wnd) << " is not active";
  }
  void Click(XWindowId Wnd, int ClientX, int ClientY) {
    const auto [x, y] = At(Wnd, ClientX, ClientY);
    X.Click(x, y);
  }
  // A hint of the program on the screen, whether the window manager manages it or not.
  bool HintShown() {
    std::vector<XWindowId> windows = X.Clients();
    const std::vector<XWindowId> unmanaged = X.UnmanagedWindows();
    windows.insert(windows.end(), unmanaged.begin(), unmanaged.end());
    return std::any_of(windows.begin(), windows.end(), [&](XWindowId w) { return IsHint(w); });
  }
  // The pixels of a window's client area that are near black: text drawn there, not greyed.
  int DarkPixels(XWindowId Wnd, XRect Client) {
    const std::vector<XColour> pixels = X.Pixels(Area(Wnd, Client));
    return int(std::count_if(pixels.begin(), pixels.end(), [](XColour c) { return c.R < 64 && c.G < 64 && c.B < 64; }));
  }
};

// 学校班级设置 over the main window; a click on the disabled main window leaves the dialog in
// front; "该班级已经存在。" over the dialog stays in front when the dialog is clicked.
TEST_F(Dialogs, ModalWindowsStayInFrontWhenTheWindowsBehindThemAreClicked) {
  LogOn();
  RunMenuCommand("o", 2);
  const XWindowId dialog = WaitForWindow("班级设置");
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(X.TransientFor(dialog), MainWindow);
  ExpectInFront(dialog);
  X.Click(1100, 800);
  ExpectInFront(dialog);

  X.Key("Tab");  // from the grade to the class numeral: its first numeral, added twice
  X.Key("Down");
  const auto [addX, addY] = At(dialog, 252, 38);
  ClickUntil(addX, addY, [&] { return X.FindClient("信息提示") != 0; });
  const XWindowId message = WaitForWindow("信息提示");
  ASSERT_NE(message, 0u) << "no message for the existing class";
  EXPECT_EQ(X.TransientFor(message), dialog);
  ExpectInFront(message);
  Click(dialog, 180, 200);
  ExpectInFront(message);
  X.Key("Return");
  EXPECT_TRUE(WaitForNoWindow("信息提示"));
  EXPECT_TRUE(WaitForActive(dialog));
}

// The keypad's Enter is Return: typed in the log-on dialog's boxes it moves the focus on and logs
// nobody on, so the dialog waits for 登录 with the password in its own box.
TEST_F(Dialogs, TheKeypadsEnterInTheLogOnBoxesMovesOnAsReturnDoes) {
  const XWindowId logon = WaitForWindow("操作者登录");
  ASSERT_NE(logon, 0u) << "no log-on dialog";
  ASSERT_TRUE(WaitForActive(logon));
  X.Type("admin");
  X.Key("KP_Enter");
  X.Type("quorin");
  X.Key("KP_Enter");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_NE(X.FindClient("操作者登录"), 0u) << "the keypad's Enter logged on";
  const std::vector<XWindowId> before = X.Clients();
  const auto [x, y] = At(logon, 233, 188);
  EXPECT_TRUE(ClickUntil(x, y, [&] { return X.Clients() != before; })) << "登录 did not answer";
  EXPECT_TRUE(WaitForNoWindow("操作者登录")) << "the log-on failed";
}

// The log-on dialog, opened modally while the main window is still being shown and activated,
// shows its face, its empty log-in name box and its labels on the screen, not only its frame.
TEST_F(Dialogs, TheLogOnDialogIsPaintedOnTheScreen) {
  const XWindowId logon = WaitForWindow("操作者登录");
  ASSERT_NE(logon, 0u) << "no log-on dialog";
  ASSERT_TRUE(WaitForActive(logon));
  const XColour face{192, 192, 192}, white{255, 255, 255};
  const auto share = [&](XRect Client, XColour Colour) {
    const std::vector<XColour> pixels = X.Pixels(Area(logon, Client));
    return pixels.empty() ? 0.0 : double(std::count(pixels.begin(), pixels.end(), Colour)) / double(pixels.size());
  };
  EXPECT_TRUE(WaitUntil([&] { return share(XRect{12, 150, 100, 10}, face) == 1.0; })) << "no face below the boxes";
  EXPECT_TRUE(WaitUntil([&] { return share(XRect{150, 95, 120, 10}, white) == 1.0; })) << "no log-in name box";
  // 登录账号: dark text on the face.
  EXPECT_GT(share(XRect{60, 88, 65, 24}, face), 0.5) << "no face behind 登录账号";
  EXPECT_GT(DarkPixels(logon, XRect{60, 88, 65, 24}), 20) << "no 登录账号 label";
  Shot("logon-dialog");
}

// 教师资料修改 from the toolbar, cancelled after typing an address, then opened again: the
// dialog shows in front of the main window each time, and the grid shows the stored row again.
TEST_F(Dialogs, TheTeacherDialogOpensInFrontAgainAfterACancelledEdit) {
  LogOn();
  // The side bar's 教师资料: its radio buttons show at the top right.
  const auto [teachersX, teachersY] = At(MainWindow, 48, 180);
  ASSERT_TRUE(ClickUntil(teachersX, teachersY,
                         [&] { return X.HasPixel(Area(MainWindow, XRect{985, 62, 20, 16}), XColour{255, 255, 255}); }));
  // admin's 联系地址 cell, inside its lines: empty, in the selected row's colour.
  const XRect address = Area(MainWindow, XRect{892, 124, 300, 12});
  const auto addressShown = [&] {
    const std::vector<XColour> cell = X.Pixels(address);
    return !std::all_of(cell.begin(), cell.end(), [](XColour c) { return c == XColour{102, 171, 213}; });
  };
  const auto openFromToolbar = [&] {
    const auto [buttonX, buttonY] = At(MainWindow, 116, 37);
    ClickUntil(buttonX, buttonY, [&] { return X.FindClient("教师信息设置") != 0; });
    return WaitForWindow("教师信息设置");
  };
  const XWindowId first = openFromToolbar();
  ASSERT_NE(first, 0u);
  ExpectInFront(first);
  Click(first, 128, 125);  // 联系地址
  const auto [boxX, boxY] = At(first, 110, 112);
  SettledPixels(XRect{boxX, boxY, 280, 30});  // the box has taken the focus
  X.Type("abc");
  X.Key("shift+Tab");  // leaving the box hands the address to the row
  EXPECT_TRUE(WaitUntil(addressShown)) << "the grid did not show the edit";
  Click(first, 357, 272);  // 取消
  ASSERT_TRUE(WaitForNoWindow("教师信息设置"));
  EXPECT_TRUE(WaitUntil([&] { return !addressShown(); })) << "the grid kept the cancelled edit";
  const XWindowId again = openFromToolbar();
  ASSERT_NE(again, 0u);
  EXPECT_EQ(X.TransientFor(again), MainWindow);
  ExpectInFront(again);
  Shot("teacher-dialog-again");
}

// The test-date box focused by a click, after a click in the 学生 box, takes typing: Home and
// digits overwrite the year.
TEST_F(Dialogs, TheDateBoxTakesTypingAfterAClick) {
  LogOn();
  RunMenuCommand("s", 3);
  const XWindowId entry = WaitForWindow("达标成绩录入");
  ASSERT_NE(entry, 0u);
  const auto [x, y] = At(entry, 300, 28);
  Click(entry, 330, 66);  // 学生
  SettledPixels(XRect{x, y, 110, 20});  // the window manager has let the click through
  Click(entry, 400, 38);  // 考试日期, right of its text
  SettledPixels(XRect{x, y, 110, 20});  // the box has the focus and shows it
  X.Key("Home");
  const XRect yearEnd{x + 16, y + 2, 18, 16};  // the year's last two digits, clear of the caret's places
  const std::vector<XColour> before = SettledPixels(yearEnd);
  X.Type("2019");
  EXPECT_TRUE(SettledPixels(yearEnd) != before) << "the date box ignored the keys";
  Shot("date-typed");  // 2019-12-11
}

// The students grid draws its selected row in the colour its layout stores (red 102, green 171,
// blue 213).
TEST_F(Dialogs, TheSelectedRowHasItsLayoutsColour) {
  LogOn();
  const XRect firstRow = Area(MainWindow, XRect{560, 124, 60, 10});
  EXPECT_TRUE(WaitUntil([&] { return X.HasPixel(firstRow, XColour{102, 171, 213}); }));
  EXPECT_FALSE(X.HasPixel(firstRow, XColour{102, 147, 213}));
}

// The test-date box's calendar, by its button and by Alt+Down, and the students grid's popup
// menu: each above the window it belongs to, where a person sees it.
TEST_F(Dialogs, TheCalendarAndThePopupMenuShowAboveTheirWindows) {
  LogOn();
  RunMenuCommand("s", 3);
  const XWindowId entry = WaitForWindow("达标成绩录入");
  ASSERT_NE(entry, 0u);
  const auto expectPopupOver = [&](XWindowId Owner, const char* Shot_) {
    SCOPED_TRACE(Shot_);
    const XWindowId popup = WaitForNewWindow({MainWindow, entry});
    ASSERT_NE(popup, 0u) << "nothing dropped down";
    Shot(Shot_);
    EXPECT_EQ(X.TransientFor(popup), Owner);
    EXPECT_TRUE(WaitUntil([&] {
      const XRect box = X.Geometry(popup);
      return X.WindowAt(box.CentreX(), box.CentreY()) == popup;
    })) << "the pop-up is hidden";
    X.Key("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !X.IsShown(popup); }));
  };
  Click(entry, 418, 38);  // the date box's button
  expectPopupOver(entry, "calendar");
  // Alt+Down in the date box, once the click has put the focus there and the entry window is
  // active again after the calendar.
  ASSERT_TRUE(WaitForActive(entry));
  Click(entry, 330, 38);
  const auto [boxX, boxY] = At(entry, 300, 28);
  SettledPixels(XRect{boxX, boxY, 110, 20});
  const auto dropped = [&] {
    const std::vector<XWindowId> clients = X.Clients();
    return std::count_if(clients.begin(), clients.end(), [&](XWindowId w) { return !IsHint(w); }) > 2;
  };
  for (int i = 0; i < 5 && !dropped(); ++i) {
    X.Key("alt+Down");
    WaitUntil(dropped, std::chrono::seconds(2));
  }
  expectPopupOver(entry, "calendar-by-keys");

  X.Click(600, 200);
  ASSERT_TRUE(WaitForActive(MainWindow));
  X.RightClick(600, 130);
  expectPopupOver(MainWindow, "popup-menu");
}

// The hint of the toolbar button under the pointer goes when the button opens its modal dialog,
// long before the hint's own time is up, and stays away once the dialog is closed by Escape. The
// click comes at moments around the hint's showing too: a window manager still taking up the hint
// when it is hidden again (xfwm4) must not leave it on the screen.
TEST_F(Dialogs, TheToolbarsHintGoesWhenItsButtonOpensAModalDialog) {
  LogOn();
  const std::pair<int, int> button = At(MainWindow, 341, 37);  // 学校班级设置
  const int x = button.first, y = button.second;
  const auto openAndClose = [&](const std::string& When, std::chrono::milliseconds AfterEscape) {
    const XWindowId dialog = WaitForWindow("班级设置");
    ASSERT_NE(dialog, 0u) << When;
    EXPECT_TRUE(WaitUntil([&] { return !HintShown(); }, std::chrono::seconds(3))) << "the hint stayed over the dialog " << When;
    X.Key("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !X.IsShown(dialog); })) << When;
    EXPECT_FALSE(WaitUntil([&] { return HintShown(); }, AfterEscape)) << "the hint came back after Escape " << When;
  };
  const auto rest = [&] {
    X.MoveTo(x + 200, y + 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the hint's grace time
    X.MoveTo(x - 3, y);
    X.MoveTo(x, y);
  };
  rest();
  ASSERT_TRUE(WaitUntil([&] { return HintShown(); })) << "no hint";
  X.Click(x, y);
  openAndClose("once it showed", std::chrono::seconds(1));
  Shot("dialog-without-hint");
  // The hint shows 1 s after pointing; the window manager takes it up within some 50 ms after.
  for (int ms = 960; ms <= 1100 && !HasFailure(); ms += 10) {
    rest();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    X.Click(x, y);
    openAndClose(std::to_string(ms) + " ms after pointing", std::chrono::milliseconds(400));
  }
}

// 达标成绩录入 with a result pending asks about the exempt student it moves on to: while that
// question is up, the entry window's close button does nothing (no close question stacks over it,
// the window stays), and the program lives on once the question is answered. Afterwards the close
// button asks "数据已更改，需要保存吗？", whose default 是 keeps the window.
TEST_F(Dialogs, TheEntryWindowsCloseButtonDoesNothingWhileItsQuestionIsUp) {
  LogOn();
  const XWindowId entry = OpenEntryWithAResult();
  const XWindowId question = X.FindClient("信息提示");
  ASSERT_TRUE(entry && question);
  // The close button: the rightmost button of the title bar the window manager draws.
  const XRect frame = X.FrameGeometry(entry);
  const int closeX = frame.X + frame.Width - 12, closeY = (frame.Y + X.Geometry(entry).Y) / 2;
  const std::vector<XWindowId> before = X.Clients();
  X.Click(closeX, closeY);
  EXPECT_FALSE(WaitUntil([&] { return X.Clients() != before; }, std::chrono::seconds(3)))
      << "the close button acted under the question";
  Shot("entry-close-under-question");
  EXPECT_TRUE(X.IsShown(entry));
  EXPECT_TRUE(X.IsShown(question));
  X.Key("Return");  // skips 李二; the program lives on (the fixture fails a test whose program ended)
  ASSERT_TRUE(WaitUntil([&] { return !X.IsShown(question); }));
  ASSERT_TRUE(WaitForActive(entry));

  ASSERT_TRUE(ClickUntil(closeX, closeY, [&] { return X.FindClient("信息提示") != 0; })) << "the close button asked nothing";
  ASSERT_TRUE(WaitForActive(WaitForWindow("信息提示")));
  Shot("entry-close-question");
  X.Key("Return");
  EXPECT_TRUE(WaitForNoWindow("信息提示"));
  EXPECT_TRUE(X.IsShown(entry)) << "是 closed the window";
}

// The promotion window's move button is enabled, and looks it, as soon as both classes are
// chosen: the first student has the list's caret.
TEST_F(Dialogs, ThePromotionWindowsMoveButtonLooksEnabledOnceBothClassesAreChosen) {
  LogOn();
  RunMenuCommand("o", 5);
  const XWindowId window = WaitForWindow("学生升级");
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(WaitForActive(window));
  // A class from a class list's drop-down, by keys once it has dropped down.
  const auto choose = [&](int ClientX, int Downs) {
    Click(window, ClientX, 22);
    const XWindowId list = WaitForNewWindow({MainWindow, window});
    ASSERT_NE(list, 0u) << "the class list did not drop down";
    for (int i = 0; i < Downs; ++i) X.Key("Down");
    X.Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return !X.IsShown(list); }));
  };
  choose(80, 1);   // 从 高一(1)
  choose(250, 2);  // 升级到 another class
  EXPECT_TRUE(WaitUntil([&] { return DarkPixels(window, XRect{206, 76, 28, 16}) > 3; }, std::chrono::seconds(5)))
      << "> looks disabled";
  Shot("promotion-classes-chosen");
}

}  // namespace
