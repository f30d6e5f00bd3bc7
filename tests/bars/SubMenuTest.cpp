// Menus: opening from the menu bar by mouse and keyboard, the hover delay of sub items, where a
// menu goes in the work area, the opening animation, buttons with drop-down menus, and combos.
#include "BarsTestKit.h"
#include "bars/dxBarHint.h"
#include "bars/dxBarSubMenu.h"
#include "bars/dxBarUtils.h"
#include "controls/ListBox.h"
#include "windows/Input.h"
#include "windows/MessageQueue.h"

namespace {

// Fixture for the menu tests: each test starts with the bars built and the form shown, and the
// helpers reach the menu bar, its item controls, its sub items and the menu window a sub item has
// open.
class SubMenu : public TProgramBarsTest {
 protected:
  void SetUp() override {
    TProgramBarsTest::SetUp();
    BuildBars();
    ShowForm();
  }
  TdxBarControl* MenuBar() const { return Menus->Control(); }
  TdxBarItemControl* MenuBarControl(int Index) const { return Menus->ItemLinks()->Items(Index)->Control(); }
  // Gives the sub-menu window now showing Item's links, or null when their bar control is missing
  // or is not a sub-menu control, so the tests read null as "this menu is closed".
  static TdxBarSubMenuControl* OpenMenuOf(const TCustomdxBarSubItem* Item) {
    return dynamic_cast<TdxBarSubMenuControl*>(Item->ItemLinks()->BarControl());
  }
  // The static_cast assumes the menu bar's link at Index holds a sub item; nothing is checked.
  TCustomdxBarSubItem* MenuItem(int Index) const {
    return static_cast<TCustomdxBarSubItem*>(Menus->ItemLinks()->Items(Index)->Item());
  }
  // The pointer rests on the toolbar's Index-th item.
  void HoverToolbarItem(int Index) {
    // The point is the centre of the item's control in toolbar client coordinates, and the Pump
    // lets the move be handled before a test starts counting time with Advance.
    MouseMove(Toolbar->Control(), CentreOf(Toolbar->ItemLinks()->Items(Index)->Control()));
    Pump();
  }
  // A hint counts as shown only when the hint window exists and is visible, so the pointer is
  // checked before Visible is read.
  static bool HintShown() { return BarHintWindow() && BarHintWindow()->Visible(); }
};

TEST_F(SubMenu, TheMouseOpensMenusBelowTheMenuBarAndSwitchesThemWithoutDelay) {
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->Visible());
  const TRect r = MenuBar()->GetItemRect(MenuBarControl(0));
  // The menu's top-left corner in screen coordinates must equal the bottom-left corner of the
  // item's rect on the bar, so the menu opens flush below its item.
  EXPECT_EQ((TPoint{file->Left(), file->Top()}), MenuBar()->ClientToScreen(TPoint{r.Left, r.Bottom}));

  // No click and no Advance here: with a menu open, resting on the next item of the menu bar
  // switches menus at once.
  MouseMove(MenuBar(), CentreOf(MenuBarControl(1)));
  Pump();
  EXPECT_EQ(OpenMenuOf(File), nullptr);
  ASSERT_NE(OpenMenuOf(MenuItem(1)), nullptr);

  // A command of the open menu runs on its click, and every menu closes.
  TdxBarSubMenuControl* edit = OpenMenuOf(MenuItem(1));
  // Link 1 of the second menu is the command the expectation below names "&Paste".
  TdxBarItemControl* paste = edit->ItemLinks()->Items(1)->Control();
  // The pointer enters the item before the click, in the same order a real pointer produces.
  MouseMove(edit, CentreOf(paste));
  Click(edit, CentreOf(paste));
  Pump();
  EXPECT_EQ(Ran, std::vector<String>{"&Paste"});
  EXPECT_EQ(OpenMenuOf(MenuItem(1)), nullptr);
  // A null active bar control means no bar is left in menu mode after the command.
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(SubMenu, EveryCommandIsReachableFromTheKeyboard) {
  // Alt, then Down opens the first menu with its first command selected; Enter runs the one chosen.
  Press(VK_MENU);
  Press(VK_DOWN);
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  // Alt then Down selects link 0 of the File menu; one more Down moves to link 1, whose command is
  // "&Save".
  EXPECT_EQ(file->SelectedControl(), file->ItemLinks()->Items(0)->Control());
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(Ran, std::vector<String>{"&Save"});
  EXPECT_EQ(ActiveBarControl(), nullptr);

  // Right moves to the next menu; Esc closes it and the menu bar gives the keyboard back.
  Press(VK_MENU);
  Press(VK_DOWN);
  // Right from the File menu closes it and opens the menu of the menu bar's link 1.
  Press(VK_RIGHT);
  EXPECT_EQ(OpenMenuOf(File), nullptr);
  ASSERT_NE(OpenMenuOf(MenuItem(1)), nullptr);
  Press(VK_ESCAPE);
  EXPECT_EQ(OpenMenuOf(MenuItem(1)), nullptr);
  EXPECT_EQ(ActiveBarControl(), nullptr);

  // Accelerators: Alt+H opens Help, A runs its command.
  Press(VK_MENU);
  // 'H' opens the menu bar's link 2; inside it 'A' runs "&About...", and Ran.back() is read
  // because Ran already holds "&Save" from earlier in this test.
  Press('H');
  ASSERT_NE(OpenMenuOf(MenuItem(2)), nullptr);
  Press('A');
  EXPECT_EQ(Ran.back(), "&About...");
  EXPECT_EQ(OpenMenuOf(MenuItem(2)), nullptr);
}

// Every command of the menu bar, a nested menu "&Insert" in Edit's menu among them, is reached in
// each of the three ways a user has: the mouse, Alt with the arrows and Enter, and accelerators.
class EveryCommand : public SubMenu {
 protected:
  // One command reachable from the menu bar: Menu is the menu bar link it starts from, Path the
  // link indexes down to it, and Caption the text its click appends to Ran.
  struct TCommand {
    int Menu;
    std::vector<int> Path;  // link indexes from the menu down to the command
    String Caption;
  };
  // The nested item is linked before Collect walks the menus, so Commands includes its two
  // commands; the count of 8 fixes the command set every test below loops over.
  void SetUp() override {
    SubMenu::SetUp();
    auto* insert = AddItem<TdxBarSubItem>("mInsert", "&Insert");
    for (const char* caption : {"&Date", "&Time"}) {
      // caption[1] is the letter after '&', so "&Date" gives the name "cD" and "&Time" gives "cT".
      auto* item = AddItem(String("c") + caption[1], caption);
      item->OnClick = [this, item](TObject*) { Ran.push_back(item->Caption()); };
      Link(insert->ItemLinks(), item);
    }
    // "&Insert" is appended to the second menu as its link 2, the index the Esc and Left test
    // relies on.
    Link(MenuItem(1)->ItemLinks(), insert, true);
    for (int menu = 0; menu < Menus->ItemLinks()->Count(); ++menu) Collect(menu, MenuItem(menu), {});
    ASSERT_EQ(Commands.size(), 8u);
  }
  // Depth-first walk: a sub item is not itself a command, so its links are walked with the path
  // extended, and each other item is recorded in link order. Example: "&Date" is recorded as {1,
  // {2, 0}, "&Date"}.
  void Collect(int Menu, const TCustomdxBarSubItem* Sub, const std::vector<int>& Path) {
    for (int i = 0; i < Sub->ItemLinks()->Count(); ++i) {
      std::vector<int> path = Path;
      path.push_back(i);
      TdxBarItem* item = Sub->ItemLinks()->Items(i)->Item();
      if (auto* nested = dynamic_cast<TCustomdxBarSubItem*>(item)) {
        Collect(Menu, nested, path);
      } else {
        Commands.push_back({Menu, path, item->Caption()});
      }
    }
  }
  // Takes the letter after the first '&' and uppercases it, so "E&xit" gives 'X' and "T&hree"
  // gives 'H'.
  static char Accelerator(const String& Caption) { return static_cast<char>(toupper(Caption[Caption.find('&') + 1])); }
  // The captions of the sub items on the way to a command: the menu's, then the nested ones.
  std::vector<String> CaptionsOnTheWay(const TCommand& Command) const {
    // The last path entry is the command itself, so the loop stops one short; for "&Date" with
    // path {2, 0} the result is the second menu's caption, then "&Insert".
    std::vector<String> captions{MenuItem(Command.Menu)->Caption()};
    const TCustomdxBarSubItem* sub = MenuItem(Command.Menu);
    for (size_t i = 0; i + 1 < Command.Path.size(); ++i) {
      // The static_cast holds because Collect extends a path only through sub items.
      sub = static_cast<TCustomdxBarSubItem*>(sub->ItemLinks()->Items(Command.Path[i])->Item());
      captions.push_back(sub->Caption());
    }
    return captions;
  }
  void ExpectRanAndClosed(const TCommand& Command, const char* How) {
    // ASSERT rather than EXPECT, so Ran.back() is never read from an empty vector; How tells which
    // route failed.
    ASSERT_FALSE(Ran.empty()) << How << " " << Command.Caption;
    EXPECT_EQ(Ran.back(), Command.Caption) << How;
    EXPECT_EQ(ActiveBarControl(), nullptr) << How << " " << Command.Caption;
    // Ran is cleared so the next command's check sees only its own run.
    Ran.clear();
  }
  std::vector<TCommand> Commands;
};

TEST_F(EveryCommand, RunsFromTheMouse) {
  for (const TCommand& c : Commands) {
    // Each command starts from a closed menu bar, since the previous command's run closed every
    // menu.
    Click(MenuBar(), CentreOf(MenuBarControl(c.Menu)));
    Pump();
    const TCustomdxBarSubItem* sub = MenuItem(c.Menu);
    for (int index : c.Path) {
      TdxBarSubMenuControl* menu = OpenMenuOf(sub);
      ASSERT_NE(menu, nullptr) << c.Caption;
      TdxBarItemControl* control = menu->ItemLinks()->Items(index)->Control();
      // At the last path entry the item is a command, so sub becomes null; the loop ends before it
      // would be used.
      sub = dynamic_cast<TCustomdxBarSubItem*>(control->Item());
      MouseMove(menu, CentreOf(control));
      Click(menu, CentreOf(control));
      Pump();
    }
    ExpectRanAndClosed(c, "mouse");
  }
}

TEST_F(EveryCommand, RunsFromAltTheArrowsAndEnter) {
  for (const TCommand& c : Commands) {
    Press(VK_MENU);
    // Right is pressed Menu times to reach the menu; for "&Date" the keys are Alt, Right, Down,
    // Down, Down, Right, then Return.
    for (int i = 0; i < c.Menu; ++i) Press(VK_RIGHT);
    Press(VK_DOWN);  // opens the menu with its first command selected
    for (size_t level = 0; level < c.Path.size(); ++level) {
      // Each menu opens with link 0 selected, so Path[level] presses of Down reach the link at
      // that index.
      for (int i = 0; i < c.Path[level]; ++i) Press(VK_DOWN);
      if (level + 1 < c.Path.size()) Press(VK_RIGHT);  // into the nested menu, its first command selected
    }
    Press(VK_RETURN);
    ExpectRanAndClosed(c, "arrows");
  }
}

TEST_F(EveryCommand, RunsFromItsAccelerators) {
  for (const TCommand& c : Commands) {
    Press(VK_MENU);
    // For "&Date" this presses Alt, the letter of the second menu's caption, 'I', then 'D'.
    for (const String& caption : CaptionsOnTheWay(c)) Press(Accelerator(caption));
    Press(Accelerator(c.Caption));
    ExpectRanAndClosed(c, "accelerators");
  }
}

TEST_F(EveryCommand, EscAndLeftStepBackOneMenuAtATime) {
  Press(VK_MENU);
  Press(VK_RIGHT);
  // This opens the second menu with link 0 selected; the two Downs below select link 2, "&Insert",
  // and Right opens its menu.
  Press(VK_DOWN);
  TdxBarSubMenuControl* edit = OpenMenuOf(MenuItem(1));
  ASSERT_NE(edit, nullptr);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RIGHT);
  auto* insert = static_cast<TCustomdxBarSubItem*>(edit->ItemLinks()->Items(2)->Item());
  ASSERT_NE(OpenMenuOf(insert), nullptr);
  // Left closes the nested menu only; Right opens it again; Esc closes it only.
  Press(VK_LEFT);
  EXPECT_EQ(OpenMenuOf(insert), nullptr);
  EXPECT_EQ(OpenMenuOf(MenuItem(1)), edit);
  // After Left the nested item is still the selection in its parent menu, so Right can reopen it
  // at once.
  EXPECT_EQ(edit->SelectedControl(), edit->ItemLinks()->Items(2)->Control());
  Press(VK_RIGHT);
  ASSERT_NE(OpenMenuOf(insert), nullptr);
  Press(VK_ESCAPE);
  EXPECT_EQ(OpenMenuOf(insert), nullptr);
  EXPECT_EQ(OpenMenuOf(MenuItem(1)), edit);
  // Left in a menu opened from the menu bar moves to the neighbouring menu.
  Press(VK_LEFT);
  EXPECT_EQ(OpenMenuOf(MenuItem(1)), nullptr);
  ASSERT_NE(OpenMenuOf(File), nullptr);
  Press(VK_ESCAPE);
  EXPECT_EQ(OpenMenuOf(File), nullptr);
  EXPECT_EQ(ActiveBarControl(), nullptr);
  // None of these keys may run a command.
  EXPECT_TRUE(Ran.empty());
}

// A menu of three sub items, each with one command, opened from File.
class SubMenuDelay : public SubMenu {
 protected:
  // Three sub items, each with one "Inner" command, are appended after File's three links, so sub
  // i sits at link 3 + i; File's menu is then opened by a click and Menu may be null, which the
  // tests assert.
  void SetUp() override {
    SubMenu::SetUp();
    for (const char* caption : {"&One", "&Two", "T&hree"}) {
      // The number is taken before push_back, so the names run "sub0", "sub1", "sub2" and "inner0"
      // to "inner2".
      const String number = std::to_string(Subs.size());
      auto* sub = AddItem<TdxBarSubItem>("sub" + number, caption);
      Link(sub->ItemLinks(), AddItem("inner" + number, "Inner"));
      Subs.push_back(sub);
      Link(File->ItemLinks(), sub);
    }
    Click(MenuBar(), CentreOf(MenuBarControl(0)));
    Pump();
    Menu = OpenMenuOf(File);
  }
  void HoverSub(int Index) {
    // The offset 3 counts File's links placed before the sub items.
    MouseMove(Menu, CentreOf(Menu->ItemLinks()->Items(3 + Index)->Control()));
    Pump();
  }
  std::vector<TdxBarSubItem*> Subs;
  TdxBarSubMenuControl* Menu = nullptr;
};

TEST_F(SubMenuDelay, OnlyTheLastOfSubItemsCrossedQuicklyOpens) {
  ASSERT_NE(Menu, nullptr);
  // Each sub item is hovered for only 100 ms; the third, hovered last, is still closed 100 ms
  // after its hover but open 400 ms after it, while the first two never open.
  for (int i = 0; i < 3; ++i) {
    HoverSub(i);
    Advance(100);
  }
  EXPECT_EQ(OpenMenuOf(Subs[2]), nullptr);
  Advance(300);
  EXPECT_EQ(OpenMenuOf(Subs[0]), nullptr);
  EXPECT_EQ(OpenMenuOf(Subs[1]), nullptr);
  TdxBarSubMenuControl* third = OpenMenuOf(Subs[2]);
  ASSERT_NE(third, nullptr);
  // Beside its item, clear of the menu's frame.
  const TRect r = Menu->GetItemRect(Menu->ItemLinks()->Items(5)->Control());
  EXPECT_EQ(third->Left(), Menu->ClientToScreen(TPoint{r.Right, 0}).X);
}

// Opened after 400 ms; 200 ms on the command above keeps it open, returning keeps it open for 600
// ms more, and 400 ms away closes it, so closing waits more than 200 ms but no more than 400.
TEST_F(SubMenuDelay, LeavingASubItemClosesItsMenuAfterTheDelayUnlessThePointerComesBack) {
  HoverSub(0);
  Advance(400);
  ASSERT_NE(OpenMenuOf(Subs[0]), nullptr);
  MouseMove(Menu, CentreOf(Menu->ItemLinks()->Items(0)->Control()));
  Pump();
  Advance(200);
  EXPECT_NE(OpenMenuOf(Subs[0]), nullptr);
  HoverSub(0);
  Advance(600);
  EXPECT_NE(OpenMenuOf(Subs[0]), nullptr);
  MouseMove(Menu, CentreOf(Menu->ItemLinks()->Items(0)->Control()));
  Pump();
  Advance(400);
  EXPECT_EQ(OpenMenuOf(Subs[0]), nullptr);
}

// --- recent links first and tall menus ----------------------------------------------------------

class RecentMenu : public SubMenu {
 protected:
  // File's menu with the usage of Open and Save counted, Exit never used: it shows two of three.
  void SetUp() override {
    SubMenu::SetUp();
    // Each of File's links gets a stored position and use count (Open 20, Save 25, Exit 0) before
    // the usage is applied; two of the three then count as recent, and the tests below find Exit
    // is the one left out.
    Manager->SetStyle(bmsEnhanced);
    TdxBarItemLinks* links = File->ItemLinks();
    const int counts[] = {20, 25, 0}, positions[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) links->Items(i)->SetStoredUsage(positions[i], counts[i]);
    links->ApplyStoredUsage(false);
    ASSERT_EQ(links->CalcRecentItemCount(), 2);
  }
};

TEST_F(RecentMenu, AMenuShowsItsRecentLinksAndCtrlDownExpandsIt) {
  Press(VK_MENU);
  Press(VK_DOWN);
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->HasMark());
  EXPECT_EQ(file->ItemLinks()->ShownItemCount(), 2);
  EXPECT_FALSE(IsRectEmpty(file->ExpandButtonRect()));
  // The animation is finished and the messages pumped so the saved image shows the menu's final
  // frame.
  file->FinishAnimation();
  Pump();
  RenderWindowToPng(file->Handle(), "bars_recent_menu.png");
  // Ctrl+Down expands the menu; the open menu is fetched again rather than reused from the pointer
  // read before.
  Press(VK_DOWN, ssCtrl);
  file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->HasMark());
  EXPECT_EQ(file->ItemLinks()->ShownItemCount(), 3);
  // Exit, shown only after expanding, is marked rarely used.
  EXPECT_TRUE(file->ItemLinks()->Items(2)->Control()->RarelyUsed());
  file->FinishAnimation();
  Pump();
  EXPECT_FALSE(file->BottomArrowShown());
  RenderWindowToPng(file->Handle(), "bars_expanded_menu.png");
}

TEST_F(RecentMenu, DownOnTheLastRecentLinkExpandsAndMovesOn) {
  Press(VK_MENU);
  Press(VK_DOWN);
  // The second Down selects link 1, the last recent link; one more Down both expands the menu and
  // selects link 2, Exit.
  Press(VK_DOWN);
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_TRUE(file && file->HasMark());
  EXPECT_EQ(file->SelectedControl(), file->ItemLinks()->Items(1)->Control());
  Press(VK_DOWN);
  file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->HasMark());
  EXPECT_EQ(file->SelectedControl(), file->ItemLinks()->Items(2)->Control());
  Press(VK_RETURN);
  EXPECT_EQ(Ran, std::vector<String>{"E&xit"});
}

TEST_F(RecentMenu, RestingOnTheExpandButtonExpandsAfterASecond) {
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_TRUE(file && file->HasMark());
  const TRect button = file->ExpandButtonRect();
  // The pointer rests on the centre of the expand button; the menu is still collapsed after 900 ms
  // and expanded by 1000 ms.
  MouseMove(file, TPoint{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  Pump();
  Advance(900);
  EXPECT_TRUE(OpenMenuOf(File)->HasMark());
  Advance(100);
  ASSERT_NE(OpenMenuOf(File), nullptr);
  EXPECT_FALSE(OpenMenuOf(File)->HasMark());
}

TEST_F(RecentMenu, AMenuLeftOpenExpandsAfterFourSeconds) {
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  ASSERT_NE(OpenMenuOf(File), nullptr);
  ASSERT_TRUE(OpenMenuOf(File)->HasMark());
  // With no input the menu stays collapsed at 3900 ms and is expanded by 4100 ms.
  Advance(3900);
  EXPECT_TRUE(OpenMenuOf(File)->HasMark());
  Advance(200);
  ASSERT_NE(OpenMenuOf(File), nullptr);
  EXPECT_FALSE(OpenMenuOf(File)->HasMark());
}

TEST_F(SubMenu, AMenuTallerThanTheScreenScrollsEvery80ms) {
  // Sixty more links make the second menu taller than the screen, so it opens with only the bottom
  // scroll arrow.
  for (int i = 0; i < 60; ++i) Link(MenuItem(1)->ItemLinks(), AddItem("tall" + std::to_string(i), "Line " + std::to_string(i)));
  Click(MenuBar(), CentreOf(MenuBarControl(1)));
  Pump();
  TdxBarSubMenuControl* menu = OpenMenuOf(MenuItem(1));
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->BottomArrowShown());
  EXPECT_FALSE(menu->TopArrowShown());
  const TRect arrow = menu->BottomArrowRect();
  MouseMove(menu, TPoint{(arrow.Left + arrow.Right) / 2, (arrow.Top + arrow.Bottom) / 2});
  Pump();
  // With the pointer on the bottom arrow, each 80 ms scrolls one line: TopIndex is 1 after 80 ms
  // and 3 after 240 ms, and the top arrow appears once the menu has scrolled.
  Advance(80);
  EXPECT_EQ(menu->TopIndex(), 1);
  Advance(160);
  EXPECT_EQ(menu->TopIndex(), 3);
  EXPECT_TRUE(menu->TopArrowShown());
}

// --- placement and animation ---------------------------------------------------------------------

TEST(MenuPlacement, MenusStayInsideTheWorkArea) {
  const TRect area{0, 0, 800, 600};
  // Pos and Size are the menu's requested place and size, ExtentH and ExtentV the values passed
  // beside them, and Bounds with the two flags the expected result.
  struct TCase {
    const char* What;
    TPoint Pos;
    TSize Size;
    int ExtentH, ExtentV;
    TRect Bounds;
    bool FlippedH, FlippedV;
  };
  // Worked cases in the 800 by 600 area: at x 700 a 150-wide menu would end at 850, so it moves to
  // 650..800; at y 500 a 200-tall one would end at 700, so it goes above, ending at 500 - 20 =
  // 480; beside an item at the right edge it ends at 700 - 120 = 580; a 900-tall one is cut to
  // 20..600.
  const TCase cases[] = {
      {"fits", {100, 100}, {150, 200}, 0, 20, {100, 100, 250, 300}, false, false},
      {"below a bar at the right edge moves left", {700, 100}, {150, 200}, 0, 20, {650, 100, 800, 300}, false, false},
      {"below a bar near the bottom opens above it", {100, 500}, {150, 200}, 0, 20, {100, 280, 250, 480}, false, true},
      {"beside an item at the right edge flips left", {700, 100}, {150, 200}, 120, 0, {430, 100, 580, 300}, true, false},
      {"beside an item near the bottom moves up", {100, 500}, {150, 200}, 120, 0, {100, 400, 250, 600}, false, false},
      {"taller than the screen is shortened", {100, 20}, {150, 900}, 0, 20, {100, 20, 250, 600}, false, false},
  };
  for (const TCase& c : cases) {
    const TdxBarMenuPlacement p = CalcMenuPlacement(c.Pos, c.Size, c.ExtentH, c.ExtentV, false, false, area);
    EXPECT_EQ(p.Bounds, c.Bounds) << c.What;
    EXPECT_EQ(p.FlippedH, c.FlippedH) << c.What;
    EXPECT_EQ(p.FlippedV, c.FlippedV) << c.What;
  }
}

TEST(MenuPlacement, AnimationFramesGrowToTheFullMenu) {
  // A slide of 20 frames grows in steps of 340 / 20 = 17 pixels, from 17 high to the full 340.
  const std::vector<TRect> slide = MenuAnimationFrames(maSlide, 120, 340, false, false);
  ASSERT_EQ(slide.size(), 20u);
  EXPECT_EQ(slide.front(), (TRect{0, 0, 120, 17}));
  EXPECT_EQ(slide.back(), (TRect{0, 0, 120, 340}));
  // Growing upwards keeps the bottom edge.
  EXPECT_EQ(MenuAnimationFrames(maSlide, 120, 340, false, true).front(), (TRect{0, 323, 120, 340}));
  // An unfold grows both sides so that they arrive together.
  const std::vector<TRect> unfold = MenuAnimationFrames(maUnfold, 120, 200, false, false);
  // The unfold takes 15 frames, and its first width is 120 / 15 = 8.
  ASSERT_EQ(unfold.size(), 15u);
  EXPECT_EQ(unfold.front(), (TRect{0, 0, 8, 88}));
  EXPECT_EQ(unfold.back(), (TRect{0, 0, 120, 200}));
}

TEST_F(SubMenu, AKeyEndsTheOpeningAnimationAtTheFinalPlace) {
  Manager->SetMenuAnimations(maSlide);
  Press(VK_MENU);
  Press(VK_DOWN);
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Animating());
  // The full height is computed from the menu's client size the same way as in the next test.
  const int fullHeight = file->CalcClientSize().cy + 2;
  EXPECT_LT(file->Height(), fullHeight);
  Press(VK_DOWN);
  // A key press during the opening animation ends it, leaving the menu at its full height.
  EXPECT_FALSE(file->Animating());
  EXPECT_EQ(file->Height(), fullHeight);
}

TEST_F(SubMenu, TheAnimationRunsOnTheClockToTheFinalPlace) {
  Manager->SetMenuAnimations(maSlide);
  Press(VK_MENU);
  Press(VK_DOWN);
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_TRUE(file && file->Animating());
  // Without input, 500 ms of the clock is enough to finish the slide.
  Advance(500);
  EXPECT_FALSE(file->Animating());
  EXPECT_EQ(file->Height(), file->CalcClientSize().cy + 2);
}

// --- buttons in menus and drop-down buttons --------------------------------------------------------

TEST_F(SubMenu, AButtonThatDoesNotCloseTheMenuLeavesItOpen) {
  // Link 0 of File's menu is the "&Open..." button, told not to close the menu when clicked.
  auto* toggle = static_cast<TdxBarButton*>(File->ItemLinks()->Items(0)->Item());
  toggle->SetCloseSubMenuOnClick(false);
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  TdxBarItemControl* open = file->ItemLinks()->Items(0)->Control();
  MouseMove(file, CentreOf(open));
  Click(file, CentreOf(open));
  Pump();
  EXPECT_EQ(Ran, std::vector<String>{"&Open..."});
  // The command ran, yet the same menu window is still open.
  EXPECT_EQ(OpenMenuOf(File), file);
}

TEST_F(SubMenu, ADropDownButtonOpensItsMenuOnlyFromTheArrow) {
  // A one-line popup menu becomes the drop-down menu of the toolbar's first button, whose clicks
  // are counted.
  auto* popup = new TdxBarPopupMenu(Form);
  popup->SetBarManager(Manager);
  Link(popup->ItemLinks(), AddItem("pOne", "One"));
  auto* button = static_cast<TdxBarButton*>(Toolbar->ItemLinks()->Items(0)->Item());
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  button->SetButtonStyle(bsDropDown);
  button->SetDropDownMenu(popup);
  Pump();
  auto* control = static_cast<TdxBarButtonControl*>(Toolbar->ItemLinks()->Items(0)->Control());
  TdxBarControl* bar = Toolbar->Control();
  const TRect arrow = control->ArrowRect();
  ASSERT_FALSE(IsRectEmpty(arrow));
  const TRect face = bar->GetItemRect(control);
  // A click 3 pixels in from the left of the button's face runs OnClick and opens no menu.
  Click(bar, TPoint{face.Left + 3, face.Top + 5});
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(popup->ItemLinks()->BarControl(), nullptr);
  // Pressing on the arrow opens the menu without a click, and the menu's top is the screen y of
  // the button's bottom edge.
  MouseDown(bar, TPoint{arrow.Left + 2, arrow.Top + 5});
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(control->IsDroppedDown());
  ASSERT_NE(popup->ItemLinks()->BarControl(), nullptr);
  EXPECT_EQ(popup->ItemLinks()->BarControl()->Top(), bar->ClientToScreen(TPoint{0, face.Bottom}).Y);
  MouseUp(bar, TPoint{arrow.Left + 2, arrow.Top + 5});
  // Releasing the button and pressing Esc closes the dropped menu before the test ends.
  Press(VK_ESCAPE);
}

// --- list items ------------------------------------------------------------------------------------

// A list item "Recent" of two files in File's menu before Exit, whose data is asked for each time.
class ListInMenu : public SubMenu {
 protected:
  // The list link is placed at index 2, between Save and Exit, so File's links read Open, Save,
  // Recent, Exit; OnGetData counts the times the data is asked for, and OnClick records the
  // current line index.
  void SetUp() override {
    SubMenu::SetUp();
    Files = AddItem<TdxBarListItem>("liRecent", "Recent");
    Files->Items()->Add("a.txt");
    Files->Items()->Add("b.txt");
    Files->OnGetData = [this](TObject*) { ++Asked; };
    Files->OnClick = [this](TObject*) { Ran.push_back("Recent " + std::to_string(Files->ItemIndex())); };
    File->ItemLinks()->Items(2)->SetIndex(3);
    Link(File->ItemLinks(), Files)->SetIndex(2);
  }
  TdxBarListItem* Files = nullptr;
  int Asked = 0;
};

TEST_F(ListInMenu, ItsLinesStandInItsPlaceWhileTheMenuIsOpen) {
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  TdxBarSubMenuControl* file = OpenMenuOf(File);
  ASSERT_NE(file, nullptr);
  TdxBarItemLinks* links = File->ItemLinks();
  std::vector<String> shown;
  // While the menu is open the list link's place is taken by its lines, numbered with
  // accelerators: "&1 a.txt" and "&2 b.txt", the first of them beginning a group.
  for (int i = 0; i < links->ShownItemCount(); ++i) shown.push_back(links->ShownItems(i)->Caption());
  EXPECT_EQ(shown, (std::vector<String>{"&Open...", "&Save", "&1 a.txt", "&2 b.txt", "E&xit"}));
  EXPECT_TRUE(links->ShownItems(2)->BeginGroup());
  EXPECT_EQ(Asked, 1);
  // Its accelerator runs a line: the list item takes its index and reports the click.
  Press('2');
  EXPECT_EQ(Ran, std::vector<String>{"Recent 1"});
  EXPECT_EQ(OpenMenuOf(File), nullptr);
  EXPECT_EQ(links->Count(), 4);
  EXPECT_FALSE(links->Items(2)->Expanded());
  // The next opening asks for the data again.
  Click(MenuBar(), CentreOf(MenuBarControl(0)));
  Pump();
  // Each opening calls OnGetData again, and the lines are shown again, giving five shown links.
  EXPECT_EQ(Asked, 2);
  EXPECT_EQ(File->ItemLinks()->ShownItemCount(), 5);
  Press(VK_ESCAPE);
}

TEST_F(ListInMenu, OnAToolbarItsLinkOpensAMenuOfItsLines) {
  // The list item becomes the toolbar's link 4, after its four buttons.
  Link(Toolbar->ItemLinks(), Files);
  Pump();
  TdxBarItemControl* control = Toolbar->ItemLinks()->Items(4)->Control();
  Click(Toolbar->Control(), CentreOf(control));
  Pump();
  TdxBarSubMenuControl* menu = OpenMenuOf(Files);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Files->ItemLinks()->ShownItemCount(), 2);
  TdxBarItemControl* second = Files->ItemLinks()->Items(1)->Control();
  MouseMove(menu, CentreOf(second));
  Click(menu, CentreOf(second));
  Pump();
  // Opening a sub item's menu reports a click of the item too, before any line is chosen.
  EXPECT_EQ(Ran, (std::vector<String>{"Recent -1", "Recent 1"}));
  EXPECT_EQ(OpenMenuOf(Files), nullptr);
  // Once its menu closes the list item has no links left.
  EXPECT_EQ(Files->ItemLinks()->Count(), 0);
}

// --- combos ---------------------------------------------------------------------------------------

TEST(ComboDropDown, TheDropDownWindowStaysInsideTheWorkArea) {
  const TRect area{0, 0, 800, 600};
  const TRect opener{700, 500, 790, 522};
  // A 150 by 120 list at (700, 522) would end at 850 and 642, so it moves left to 650 and goes
  // above the opener, to 500 - 120 = 380.
  EXPECT_EQ(CalcComboDropDownPos({700, 522}, {150, 120}, opener, false, area), (TPoint{650, 380}));
  EXPECT_EQ(CalcComboDropDownPos({100, 22}, {150, 120}, TRect{100, 0, 190, 22}, false, area), (TPoint{100, 22}));
  EXPECT_EQ(CalcComboDropDownPos({790, 500}, {150, 120}, opener, true, area), (TPoint{550, 480}));
  // A list starting at x -20 is moved right to the area's left edge.
  EXPECT_EQ(CalcComboDropDownPos({-20, 10}, {150, 120}, TRect{-20, -5, 0, 10}, false, area), (TPoint{0, 10}));
}

// A combo "Size" with three lines on the toolbar, the line ItemIndex current, being typed in.
class ComboOnToolbar : public SubMenu {
 protected:
  // Adds the combo as the toolbar's link 4 and clicks inside its edit field so it has the focus;
  // call it once per test, since each call adds the item again.
  void Edit(int ItemIndex) {
    Combo = AddItem<TdxBarCombo>("cbSize", "Size");
    for (const char* line : {"Small", "Medium", "Large"}) Combo->Items()->Add(line);
    Combo->SetItemIndex(ItemIndex);
    Link(Toolbar->ItemLinks(), Combo);
    Pump();
    Control = static_cast<TdxBarComboControl*>(Toolbar->ItemLinks()->Items(4)->Control());
    const TRect edit = Control->GetEditRect();
    Click(Toolbar->Control(), TPoint{edit.Left + 3, edit.Top + 3});
    Pump();
  }
  TdxBarCombo* Combo = nullptr;
  TdxBarComboControl* Control = nullptr;
};

TEST_F(ComboOnToolbar, DownShowsTheNextLineAndEnterCommitsIt) {
  Edit(1);
  TdxBarCombo* combo = Combo;
  TdxBarComboControl* control = Control;
  ASSERT_TRUE(control->Focused());
  // Down shows the next line, "Large", in the field, but ItemIndex stays 1 until Enter commits it
  // as 2.
  Press(VK_DOWN);
  EXPECT_EQ(control->GetText(), "Large");
  EXPECT_EQ(combo->ItemIndex(), 1);
  Press(VK_RETURN);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "Large");
}

TEST_F(ComboOnToolbar, F4DropsTheListWhoseLinesPreviewAndAReleaseChooses) {
  Edit(0);
  TdxBarCombo* combo = Combo;
  TdxBarComboControl* control = Control;
  TdxBarControl* bar = Toolbar->Control();
  const TRect edit = control->GetEditRect();
  Press(VK_F4);
  ASSERT_TRUE(control->DroppedDown());
  TWinControl* list = combo->GetDropDownWindow();
  ASSERT_TRUE(list->Visible());
  // Below the field, left of it the caption.
  const TPoint below = bar->ClientToScreen(TPoint{edit.Left, bar->GetItemRect(control).Bottom});
  EXPECT_EQ(list->Top(), below.Y);
  RenderWindowToPng(list->Handle(), "bars_combo_list.png");
  // In the open list Down previews "Medium" in the field without changing ItemIndex from 0.
  Press(VK_DOWN);
  EXPECT_EQ(control->GetText(), "Medium");
  EXPECT_EQ(combo->ItemIndex(), 0);
  Press(VK_F4);
  EXPECT_FALSE(control->DroppedDown());
  EXPECT_FALSE(list->Visible());
  // The mouse: the line under a release is chosen and the list closes.
  const TRect button = control->DropButtonRect();
  Click(bar, TPoint{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  Pump();
  ASSERT_TRUE(control->DroppedDown());
  auto* box = static_cast<TCustomListBox*>(list);
  const TRect third = box->ItemRect(2);
  Click(box, TPoint{third.Left + 5, third.Top + 2});
  Pump();
  EXPECT_FALSE(control->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 2);
}

// --- hints ----------------------------------------------------------------------------------------

TEST_F(SubMenu, HintsShowAfterTheDelayHideLaterAndFollowAtOnceWithinTheGrace) {
  // With shortcuts shown, the hint is the text before '|' plus the shortcut, "Print the card
  // (Ctrl+P)"; item 0's hint is emptied so resting on it shows none.
  Manager->SetShowShortCutInHint(true);
  auto* print = static_cast<TdxBarButton*>(Toolbar->ItemLinks()->Items(2)->Item());
  print->SetHint("Print the card|Prints the card of the student");
  print->SetShortCut(ShortCut('P', ssCtrl));
  static_cast<TdxBarButton*>(Toolbar->ItemLinks()->Items(1)->Item())->SetHint("Bold");
  Toolbar->ItemLinks()->Items(0)->Item()->SetHint(String());
  TdxBarControl* bar = Toolbar->Control();
  const auto hover = [&](int Index) { HoverToolbarItem(Index); };
  const auto hintShown = [] { return HintShown(); };
  hover(2);
  // The hint waits 1000 ms: not shown at 900, shown at 1000.
  Advance(900);
  EXPECT_FALSE(hintShown());
  Advance(100);
  ASSERT_TRUE(hintShown());
  EXPECT_EQ(BarHintWindow()->Caption(), "Print the card (Ctrl+P)");
  // Below the pointer.
  TPoint cursor;
  GetCursorPos(cursor);
  EXPECT_EQ(BarHintWindow()->Top(), cursor.Y + 20);
  // After 10000 ms more the hint hides by itself.
  Advance(10000);
  EXPECT_FALSE(hintShown());

  // Moving from one hint to the next, or on within 400 ms after a hint went, shows it at once.
  hover(0);
  Advance(1000);
  hover(2);
  Advance(1000);
  ASSERT_TRUE(hintShown());
  hover(1);
  // With a hint up, moving to the next item shows its hint with no Advance at all.
  EXPECT_TRUE(hintShown());
  EXPECT_EQ(BarHintWindow()->Caption(), "Bold");
  const TRect gap = bar->GetItemRect(Toolbar->ItemLinks()->Items(2)->Control());
  // 3 pixels left of item 2's rect, a point the test treats as the gap between items.
  MouseMove(bar, TPoint{gap.Left - 3, gap.Top + 5});
  Pump();
  EXPECT_FALSE(hintShown());
  // 200 ms after the hint went is within the 400 ms grace, so resting on item 2 shows its hint at
  // once.
  Advance(200);
  hover(2);
  EXPECT_TRUE(hintShown());
  // After the grace the delay holds again.
  MouseMove(bar, TPoint{gap.Left - 3, gap.Top + 5});
  Pump();
  // After 400 ms the grace is over, and item 2's hint again waits its 1000 ms.
  Advance(400);
  hover(2);
  EXPECT_FALSE(hintShown());
  Advance(1000);
  EXPECT_TRUE(hintShown());
}

// A modal window opening (here a native dialog) covers the toolbar: the hint on screen goes, and
// one about to show does not show.
TEST_F(SubMenu, AModalWindowOpeningTakesTheHintAway) {
  static_cast<TdxBarButton*>(Toolbar->ItemLinks()->Items(1)->Item())->SetHint("Bold");
  static_cast<TdxBarButton*>(Toolbar->ItemLinks()->Items(2)->Item())->SetHint("Print");
  HoverToolbarItem(2);
  Advance(1000);
  ASSERT_TRUE(HintShown());
  {
    // Opening a native modal dialog takes the hint on screen away.
    TNativeModalScope dialog;
    EXPECT_FALSE(HintShown());
  }
  HoverToolbarItem(1);
  {
    TNativeModalScope dialog;
    // The item-1 hint was pending; the full delay passes while the dialog is up and the hint still
    // does not show.
    Advance(1000);
    EXPECT_FALSE(HintShown()) << "the pending hint showed";
  }
}

TEST_F(SubMenu, AHintNearTheWorkAreasEdgesStaysInside) {
  // The hint window is created directly so it exists without any hovering.
  CreateBarHintWindow();
  TdxBarHintWindow* hint = BarHintWindow();
  const TRect area = GetWorkAreaAtPoint(TPoint{100, 100});
  // Near the bottom its top goes 50 pixels above the hint point (30 above the cursor); near the
  // right edge it ends at the edge.
  hint->ActivateHint(TPoint{area.Right - 5, area.Bottom - 5}, "Print the card", Manager);
  EXPECT_EQ(hint->Top(), area.Bottom - 5 - 50);
  EXPECT_EQ(hint->Left() + hint->Width(), area.Right);
  // Near the top-left corner it fits, so its top-left is the point itself.
  hint->ActivateHint(TPoint{area.Left + 10, area.Top + 10}, "Print the card", Manager);
  EXPECT_EQ((TPoint{hint->Left(), hint->Top()}), (TPoint{area.Left + 10, area.Top + 10}));
}

}  // namespace
