// Scrolling: the scroll-bar codes, bars that follow what fits, painted pixels moved for short
// distances, the middle-button full-scroll mode, and the one-pixel border of the flat looks.
#include "graphics/Metrics.h"
#include "support/TreeListFixture.h"
#include "windows/Focus.h"
#include "windows/Paint.h"
#include "windows/Scrolling.h"
#include "windows/Window.h"

namespace {

// Tests scroll the list through its own window messages and read the bars back from the window.
class ScrollingTest : public TInputTreeListTest {
 protected:
  void VScroll(int Code) {
    // The message is sent with no thumb position; the pump lets the scroll and any repaint finish.
    SendMessage(List->Handle(), WM_VSCROLL, WPARAM(Code));
    Pump();
  }
  DWORD Style() { return DWORD(GetWindowLong(List->Handle(), GWL_STYLE)); }
  // Returns the bounds of the pending update region and then validates the window, so the next
  // call sees only what was invalidated since; nothing pending gives an empty rectangle.
  TRect TakeUpdateRect() {
    TRect r;
    const bool any = GetUpdateRect(List->Handle(), &r, false);
    ValidateRect(List->Handle(), nullptr);
    return any ? r : TRect{};
  }
};

TEST_F(ScrollingTest, VerticalCodesMoveTheTopRowAndKeepTheLastPageFull) {
  ShowList(20);
  // Five rows fit fully in the client area with 20 rows shown.
  const int page = List->FullyVisibleRowCount();
  ASSERT_EQ(page, 5);
  const std::pair<int, int> cases[] = {
      {SB_LINEDOWN, 1}, {SB_PAGEDOWN, 6}, {SB_LINEUP, 5},  {SB_BOTTOM, 15}, {SB_PAGEDOWN, 15},
      {SB_PAGEUP, 10},  {SB_TOP, 0},      {SB_LINEUP, 0},  {SB_ENDSCROLL, 0},
  };
  for (const auto& [code, top] : cases) {
    VScroll(code);
    EXPECT_EQ(List->GetTopIndex(), top) << code;
  }
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(List->Handle(), SB_VERT, info);
  // The bar's range covers rows 0 to 19 with a page of 5.
  EXPECT_EQ(info.nMax, 19);
  EXPECT_EQ(int(info.nPage), 5);
}

TEST_F(ScrollingTest, TheHorizontalThumbGoesInStepsOfFour) {
  ShowList();
  // Without auto width the 200-pixel columns keep their widths and overflow, which brings the
  // horizontal bar.
  List->SetOptions(List->GetOptions() & ~tloAutoWidth);
  for (int c = 0; c < 3; ++c) List->Columns(c)->SetWidth(200);
  Pump();
  ASSERT_TRUE(Style() & WS_HSCROLL);
  const int total = List->GetScrollableBandsWidth(), visible = List->GetScrollableClientWidth();
  // Thumb positions round down to a multiple of 4 (37 to 36), except one pixel short of the end,
  // which reaches the full scroll range.
  const std::pair<int, int> cases[] = {{37, 36}, {0, 0}, {total - visible - 1, total - visible}};
  for (const auto& [thumb, left] : cases) {
    SetScrollPos(List->Handle(), SB_HORZ, thumb, false);
    SendMessage(List->Handle(), WM_HSCROLL, SB_THUMBTRACK);
    EXPECT_EQ(List->LeftCoord(), left) << thumb;
  }
  SendMessage(List->Handle(), WM_HSCROLL, SB_LINELEFT);
  // A line left from the end moves by the control's horizontal step.
  EXPECT_EQ(List->LeftCoord(), total - visible - List->Metrics().HorzStep);
}

TEST_F(ScrollingTest, BothBarsGoWhenEverythingFits) {
  ShowList(8);
  List->SetOptions(List->GetOptions() & ~tloAutoWidth);
  // Three 120-pixel columns and 8 rows need both bars at the starting size; the 400 x 300 bounds
  // fit everything, so both go.
  for (int c = 0; c < 3; ++c) List->Columns(c)->SetWidth(120);
  Pump();
  ASSERT_TRUE((Style() & WS_HSCROLL) && (Style() & WS_VSCROLL));
  List->SetBounds(0, 0, 400, 300);
  Pump();
  EXPECT_FALSE(Style() & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(ScrollingTest, AShortScrollMovesThePaintedRows) {
  ShowList(20);
  TakeUpdateRect();
  const TRect rows = List->GetRowsRect();
  const int row = List->GetNodeRect(Row(0)).Height();
  // Looked at before the queue paints it.
  SendMessage(List->Handle(), WM_VSCROLL, SB_LINEDOWN);
  // One line down moves the painted rows up, so only the uncovered bottom row is invalidated, from
  // x 0 across to the rows' right edge.
  EXPECT_EQ(TakeUpdateRect(), (TRect{0, rows.Bottom - row, rows.Right, rows.Bottom}))
      << "only the uncovered row is painted, with the indicator's column";
  SendMessage(List->Handle(), WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(TakeUpdateRect(), List->ClientRect()) << "more than a page paints everything";
}

TEST_F(ScrollingTest, TheWheelScrollsByLines) {
  ShowList(20);
  // One notch down (-120) scrolls three lines.
  Wheel(List, {50, 50}, -120);
  Pump();
  EXPECT_EQ(List->GetTopIndex(), 3);
}

// --- the full-scroll mode ------------------------------------------------------------------------

class FullScrollTest : public ScrollingTest {
 protected:
  void SetUp() override {
    ScrollingTest::SetUp();
    ShowList(40);
    // The centre is fixed in screen coordinates at client point 100, 60, where the mode's
    // indicator appears.
    Centre = List->ClientToScreen({100, 60});
    // Each change of the top row records the test clock's time, giving the interval between scroll
    // steps.
    List->OnChangeTopVisibleNode = [this](TObject*) { Steps.push_back(TestClock().Now()); };
  }
  // Runs the mode from a middle press at the centre; Script acts while it waits for input.
  void RunMode(const std::vector<std::function<void()>>& Script) {
    // Each action is queued to run while the mode waits for input, one per wait, in order.
    for (const auto& action : Script) TestClock().OnWait(action);
    MouseAt(TMouseInput::Move, Centre);
    MouseAt(TMouseInput::Press, Centre, VK_MBUTTON);
    Pump();
  }
  TPoint Centre;
  std::vector<DWORD> Steps;
};

TEST_F(FullScrollTest, TheDistanceBelowTheIndicatorSetsTheSpeed) {
  // 40 pixels below the centre of the 32-pixel indicator: speed (40 - 16) / 5 + 1 = 5, a line every
  // 13 - 5 = 8 ticks of 20 ms.
  List->OnChangeTopVisibleNode = [this](TObject*) {
    Steps.push_back(TestClock().Now());
    // Escape after the second step ends the mode, so exactly two steps are recorded.
    if (Steps.size() == 2) KeyDown(VK_ESCAPE);
  };
  // Releasing the middle button keeps the mode running; the move 40 pixels down then sets the
  // speed.
  RunMode({[&] { MouseAt(TMouseInput::Release, Centre, VK_MBUTTON); },
           [&] { MouseAt(TMouseInput::Move, {Centre.X, Centre.Y + 40}); }});
  ASSERT_EQ(Steps.size(), 2u);
  // 8 ticks of 20 ms give 160 ms between the two steps.
  EXPECT_EQ(Steps[1] - Steps[0], 160u);
  EXPECT_EQ(List->GetTopIndex(), 2);
  EXPECT_NE(GetCapture(), List->Handle()) << "the mode ended";
  // The Escape key is released so it is not left down for later input.
  KeyUp(VK_ESCAPE);
  Pump();
}

TEST_F(FullScrollTest, AnotherButtonOrALostCaptureEndsTheMode) {
  const std::vector<std::function<void()>> endings[] = {
      {[&] { MouseAt(TMouseInput::Press, Centre, VK_LBUTTON); }},
      {[&] { ReleaseCapture(); }},
      // Released after moving out: the mode ends with the release.
      {[&] { MouseAt(TMouseInput::Move, {Centre.X, Centre.Y - 30}); },
       [&] { MouseAt(TMouseInput::Move, Centre); },
       [&] { MouseAt(TMouseInput::Release, Centre, VK_MBUTTON); }},
  };
  for (const auto& ending : endings) {
    RunMode(ending);
    EXPECT_NE(GetCapture(), List->Handle());
    // The left button is released after each ending so the next run starts with no button held.
    MouseAt(TMouseInput::Release, Centre, VK_LBUTTON);
    Pump();
  }
  // The only move left the indicator and came back before any step, so no ending scrolled.
  EXPECT_EQ(List->GetTopIndex(), 0) << "back inside the indicator nothing scrolled";
}

// With both bars the pointer's side of the indicator picks the direction and its cursor; a quit
// request ends the mode and is passed on to the program's loop.
TEST_F(FullScrollTest, TheCursorFollowsTheDirectionAndAQuitRequestIsPassedOn) {
  List->SetOptions(List->GetOptions() & ~tloAutoWidth);
  for (int c = 0; c < 3; ++c) List->Columns(c)->SetWidth(200);
  Pump();
  ASSERT_TRUE(Style() & WS_HSCROLL);
  // The cursor follows the larger part of the offset: 40, 10 points right, 10, -40 up, while small
  // offsets such as 5, 5 stay inside the indicator and show the full-scroll cursor.
  const std::pair<TPoint, TCursor> moves[] = {{{0, 0}, crdxTLFullScroll},     {{40, 10}, crdxTLRightScroll},
                                              {{-40, -10}, crdxTLLeftScroll}, {{10, -40}, crdxTLUpScroll},
                                              {{-10, 40}, crdxTLDownScroll},  {{5, 5}, crdxTLFullScroll}};
  std::vector<std::function<void()>> script;
  for (const auto& [offset, cursor] : moves) {
    const TPoint at{Centre.X + offset.X, Centre.Y + offset.Y};
    const TCursor expected = cursor;
    // at and expected are captured by value because each action runs after the loop has ended.
    script.push_back([&, at] { MouseAt(TMouseInput::Move, at); });
    script.push_back([&, at, expected] { EXPECT_EQ(GetCursor(), Screen->Cursors(expected)) << at.X << "," << at.Y; });
  }
  // A quit request posted during the mode must end it and still reach the program's loop.
  script.push_back([] { PostQuitMessage(0); });
  RunMode(script);
  EXPECT_NE(GetCapture(), List->Handle());
  EXPECT_TRUE(Application->Terminated()) << "the quit request reached the loop after the mode";
}

// --- the border of the flat looks ------------------------------------------------------------------

TEST_F(ScrollingTest, TheFlatLooksDrawAOnePixelBorder) {
  ShowList(20);
  TRect window;
  GetWindowRect(List->Handle(), window);
  List->SetLookAndFeel(lfStandard);
  Pump();
  // The standard look's client width is the baseline the flat looks must differ from.
  const int standardClient = List->ClientWidth();
  const std::pair<TdxLookAndFeel, TColor> looks[] = {{lfUltraFlat, clBtnShadow}, {lfFlat, clBtnShadow}};
  for (const auto& [look, topLeft] : looks) {
    List->SetLookAndFeel(look);
    Pump();
    // The flat looks leave a one-pixel border on each side, so the client width is the window's
    // width less 2 and less the vertical bar.
    EXPECT_EQ(List->ClientWidth(), window.Width() - 2 - GetSystemMetrics(SM_CXVSCROLL)) << look;
    EXPECT_NE(List->ClientWidth(), standardClient);
    HDC dc = GetWindowDC(List->Handle());
    // The border's left column in the window's own device context is drawn in the button-shadow
    // colour.
    EXPECT_EQ(GetPixel(dc, 0, 5), ColorToRGB(topLeft)) << look;
    ReleaseDC(List->Handle(), dc);
  }
  VScroll(SB_PAGEDOWN);
  List->SetLookAndFeel(lfUltraFlat);
  List->SetBorderStyle(bsSingle);
  Pump();
  // Both flat borders are also rendered to images after scrolling a page, for looking at by eye.
  RenderWindowToPng(Form->Handle(), "treelist_ultraflat_border.png");
  List->SetLookAndFeel(lfFlat);
  Pump();
  RenderWindowToPng(Form->Handle(), "treelist_flat_border.png");
}

}  // namespace
