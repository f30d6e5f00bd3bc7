// Keyboard and mouse on bars through the bars' hooks: Alt and F10 open the main menu, short cuts
// and accelerators, keys in menu mode, clicks outside open menus, hot tracking, the click path of
// item controls, and edit items ending with Enter or Esc.
#include "BarsTestKit.h"
#include "controls/ActnList.h"
#include "windows/Focus.h"
#include "windows/Window.h"
#include "windows/MessageQueue.h"

namespace {

// Tests how bars react to keyboard and mouse input that reaches them through the manager's hooks.
// A lone Alt or F10 enters menu mode on the main menu bar. Short cuts and accelerators run or
// select links. Clicks and mouse messages outside the active chain close menus or are dropped.
// Edit items commit on Enter and drop their text on Esc. The BarInput fixture docks a four-button
// main menu. EditInput adds an edit link to it, and MainMenuChord types Alt chords at the
// program's own bars. Most checks compare the active bar control, the keyboard-mode bar control
// and the selected control after each key.
class BarInput : public TBarsTest {
 protected:
  // Sizes the form and adds a box that the tests expect to hold the focus whenever no menu has it.
  // The four links are drawn by caption only, and the bar becomes the main menu before it is
  // docked and the form shown.
  void SetUp() override {
    TBarsTest::SetUp();
    Form->SetClientWidth(400);
    Form->SetClientHeight(200);
    Box = AddBox("box");
    Box->SetBounds(10, 120, 80, 24);
    Menus = SizedBar("Menus", {{40, 22}, {40, 22}, {40, 22}, {40, 22}});
    // O and P each begin one caption and S begins two, so the tests can try both a unique and a
    // duplicate accelerator.
    const char* captions[] = {"&Open", "&Print", "&Save", "&Sort"};
    for (int i = 0; i < 4; ++i) {
      auto* item = static_cast<TSizedItem*>(Menus->ItemLinks()->Items(i)->Item());
      item->SetCaption(captions[i]);
      item->SetPaintStyle(psCaption);
    }
    Menus->SetIsMainMenu(true);
    Dock(Menus, dsTop);
    ShowForm();
  }
  TSizedItem* ItemOf(int Index) const { return static_cast<TSizedItem*>(Menus->ItemLinks()->Items(Index)->Item()); }
  TdxBarItemControl* ControlOf(int Index) const { return Menus->ItemLinks()->Items(Index)->Control(); }
  TdxBarControl* MainWindow() const { return Menus->Control(); }
  // A menu of the first link's sub item opened from the main menu in menu mode, as a menu would
  // open, with one button in it.
  TCustomdxBarControl* OpenMenu(TSizedItem*& Button) {
    auto* file = AddItem<TdxBarSubItem>("bsFile", "&File");
    TdxBarItemLink* fileLink = Link(Menus->ItemLinks(), file);
    Button = AddItem<TSizedItem>("bbClose", "&Close");
    Link(file->ItemLinks(), Button);
    // Menu mode is entered on the main bar with the File link's control selected before the
    // submenu is built. The submenu is then parented to the main bar and put in menu mode, so it
    // joins the active chain as a submenu opened from File would.
    MainWindow()->EnterMenuMode(fileLink->Control());
    TCustomdxBarControl* menu = file->ItemLinks()->CreateBarControl(fileLink);
    menu->SetParentBar(MainWindow());
    menu->CreateControls();
    menu->SetMenuMode(true);
    return menu;
  }

  TTestBox* Box = nullptr;
  TdxBar* Menus = nullptr;
};

TEST_F(BarInput, AltAloneOpensTheMainMenuAndEscGivesTheFocusBack) {
  ASSERT_TRUE(Box->Focused());
  // A lone Alt selects the first link. Right moves one step, End jumps to the fourth link, and
  // Right from the last link wraps to the first.
  Press(VK_MENU);
  EXPECT_EQ(Manager->KeyboardModeBarControl(), MainWindow());
  EXPECT_EQ(ActiveBarControl(), MainWindow());
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(0));
  Press(VK_RIGHT);
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(1));
  Press(VK_END);
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(3));
  Press(VK_RIGHT);
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(0));
  // With no submenu open, Esc leaves menu mode entirely, clears the selection and gives focus back
  // to the box.
  Press(VK_ESCAPE);
  EXPECT_EQ(ActiveBarControl(), nullptr);
  EXPECT_EQ(Manager->KeyboardModeBarControl(), nullptr);
  EXPECT_EQ(MainWindow()->SelectedControl(), nullptr);
  EXPECT_TRUE(Box->Focused());

  // Alt held while a letter is typed is no lone Alt.
  KeyDown(VK_MENU);
  PressKey('X');
  KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(BarInput, F10OpensTheMainMenuOnlyAloneAndWhenTheManagerUsesIt) {
  struct TCase {
    bool UseF10;
    TShiftState Shift;
    bool Opens;
  };
  // F10 alone opens the menu when the manager uses it, Ctrl+F10 does not, and plain F10 does not
  // when the manager leaves F10 unused.
  for (const TCase& c : {TCase{true, 0, true}, TCase{true, ssCtrl, false}, TCase{false, 0, false}}) {
    Manager->SetUseF10ForMenu(c.UseF10);
    Press(VK_F10, c.Shift);
    EXPECT_EQ(ActiveBarControl() == MainWindow(), c.Opens) << c.UseF10 << c.Shift;
    // Closing after each case makes every case start outside menu mode.
    Manager->CloseActiveMenus();
  }
  // In menu mode F10 leaves it only when the manager uses F10; Alt always does.
  Manager->SetUseF10ForMenu(false);
  Press(VK_MENU);
  // With UseF10ForMenu off, F10 inside menu mode is ignored and the main menu stays active. The
  // next Alt leaves it.
  Press(VK_F10);
  EXPECT_EQ(ActiveBarControl(), MainWindow());
  Press(VK_MENU);
  EXPECT_EQ(ActiveBarControl(), nullptr);
  Manager->SetUseF10ForMenu(true);
  Press(VK_MENU);
  Press(VK_F10);
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(BarInput, AShortCutRunsTheBoundActionOnce) {
  auto* actions = new TActionList(Form);
  auto* action = new TAction(Form);
  action->SetActionList(actions);
  action->SetCaption("&Open");
  action->SetShortCut(scCtrl | 'O');
  int runs = 0;
  action->SetOnExecute([&](TObject*) { ++runs; });
  ItemOf(0)->SetAction(action);
  // Ctrl+O matches the action's short cut, so it runs the action exactly once and opens no menu,
  // even though O is also the first item's accelerator.
  Press('O', ssCtrl);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(BarInput, AcceleratorsRunAUniqueLinkAndSelectDuplicatesInTurn) {
  // Only one link starts with P, so Alt+P runs that item at once and no menu mode remains.
  Press('P', ssAlt);
  EXPECT_EQ(ItemOf(1)->Clicks, 1);
  EXPECT_EQ(ActiveBarControl(), nullptr);

  // Alt+S matches two links, so it only enters menu mode and selects the first of them. Plain S
  // then steps through the matches, wrapping from the fourth link back to the third, and runs
  // neither.
  Press('S', ssAlt);
  EXPECT_EQ(ActiveBarControl(), MainWindow());
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(2));
  Press('S');
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(3));
  Press('S');
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(2));
  EXPECT_EQ(ItemOf(2)->Clicks + ItemOf(3)->Clicks, 0);
  // In menu mode a unique letter activates its link as Enter would.
  Press('O');
  EXPECT_EQ(ItemOf(0)->Clicks, 1);
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(BarInput, ClicksOutsideTheOpenMenusCloseThemAndStrayReleasesGoNowhere) {
  TSizedItem* close = nullptr;
  // OpenMenu links a fifth item, File, to the main bar and leaves File's submenu as the active bar
  // control.
  TCustomdxBarControl* menu = OpenMenu(close);
  ASSERT_EQ(ActiveBarControl(), menu);
  int rightReleases = 0;
  Box->OnMouseUp = [&](TObject*, TMouseButton Button, TShiftState, int, int) { rightReleases += Button == mbRight; };
  // A right-button release with no press before it is swallowed. The box's handler never sees it
  // and the menu stays open.
  MouseUp(Box, TPoint{5, 5}, VK_RBUTTON);
  Pump();
  EXPECT_EQ(rightReleases, 0);
  EXPECT_EQ(ActiveBarControl(), menu);
  // A full click outside closes the menu and takes both the main bar and the submenu out of menu
  // mode.
  Click(Box, TPoint{5, 5});
  Pump();
  EXPECT_EQ(ActiveBarControl(), nullptr);
  EXPECT_FALSE(MainWindow()->MenuMode());
  EXPECT_FALSE(menu->MenuMode());
}

TEST_F(BarInput, MouseMessagesOfWindowsOutsideTheActiveChainAreDropped) {
  TdxBar* tools = SizedBar("Tools", {{40, 22}});
  Dock(tools, dsTop, 1, 0, true);
  Pump();
  Press(VK_MENU);
  ASSERT_EQ(ActiveBarControl(), MainWindow());
  const TPoint p = CentreOf(tools->ItemLinks()->Items(0)->Control());
  // The press and release go straight to the second bar's window while the main menu is in menu
  // mode. That bar is outside the active chain, so its button is not clicked and menu mode stays.
  tools->Control()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(p));
  tools->Control()->Perform(WM_LBUTTONUP, 0, PointToLParam(p));
  EXPECT_EQ(static_cast<TSizedItem*>(tools->ItemLinks()->Items(0)->Item())->Clicks, 0);
  EXPECT_EQ(ActiveBarControl(), MainWindow());
}

TEST_F(BarInput, CustomisingPastTheDisabledFormStillReachesTheBars) {
  // Customizing shows its own form and disables the main form. A click on a bar button still
  // reaches the bar, where it selects the button for customizing instead of clicking it.
  Manager->SetCustomizing(true);
  TdxBarCustomizingForm* customizing = CustomizingForm();
  ASSERT_NE(customizing, nullptr);
  customizing->SetBounds(600, 400, customizing->Width(), customizing->Height());
  Pump();
  ASSERT_FALSE(IsWindowEnabled(Form->Handle()));
  ASSERT_EQ(GetActiveWindow(), customizing->Handle());
  Click(MainWindow(), CentreOf(ControlOf(2)));
  Pump();
  EXPECT_EQ(Manager->SelectedItemControl(), ControlOf(2));
  EXPECT_EQ(ItemOf(2)->Clicks, 0);
  Manager->SetCustomizing(false);
  EXPECT_EQ(CustomizingForm(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
}

TEST_F(BarInput, AnUnmovedMouseKeepsTheSelection) {
  // The pointer already rests over the second button before Alt, yet Alt selects the first link.
  MouseMove(MainWindow(), CentreOf(ControlOf(1)));
  Pump();
  Press(VK_MENU);
  ASSERT_EQ(MainWindow()->SelectedControl(), ControlOf(0));
  // A window that appears under the pointer hears a move that is none.
  SendMessage(MainWindow()->Handle(), WM_MOUSEMOVE, 0, PointToLParam(CentreOf(ControlOf(1))));
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(0));
  // A real move onto the fourth button does change the selection and makes that button hot.
  MouseMove(MainWindow(), CentreOf(ControlOf(3)));
  Pump();
  EXPECT_EQ(MainWindow()->SelectedControl(), ControlOf(3));
  EXPECT_TRUE(ControlOf(3)->Hot());
}

TEST_F(BarInput, AClickOnAToolbarButtonRunsItsCommand) {
  // A press and release on the same button runs its item once, leaves no menu active and releases
  // the mouse capture.
  Click(MainWindow(), CentreOf(ControlOf(1)));
  Pump();
  EXPECT_EQ(ItemOf(1)->Clicks, 1);
  EXPECT_EQ(ActiveBarControl(), nullptr);
  EXPECT_EQ(GetCapture(), HWND());
  // Released elsewhere, the press runs nothing.
  MouseDown(MainWindow(), CentreOf(ControlOf(2)));
  // A point near the bar's right edge, past the four 40-pixel buttons, so the release lands off
  // the pressed third button.
  MouseMove(MainWindow(), TPoint{MainWindow()->ClientWidth() - 2, 2});
  MouseUp(MainWindow(), TPoint{MainWindow()->ClientWidth() - 2, 2});
  Pump();
  EXPECT_EQ(ItemOf(2)->Clicks, 0);
  EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST_F(BarInput, RecalcLayoutMessageLaysTheWindowOutAgain) {
  // SizedBar made the first button 40 wide. Setting its item's Size.cx to 70 should therefore
  // widen it by 30 once the layout runs again.
  const int width = ControlOf(0)->Parent()->GetItemRect(ControlOf(0)).Width();
  ItemOf(0)->Size.cx = 70;
  // The message is posted, so the relayout happens only when Pump runs the queue.
  PostMessage(MainWindow()->Handle(), WM_DXBAR_RECALCLAYOUT);
  Pump();
  EXPECT_EQ(MainWindow()->GetItemRect(ControlOf(0)).Width(), width + 30);
}

TEST_F(BarInput, TheClickPathSoundsCountsClosesThenRuns) {
  TSizedItem* close = nullptr;
  TCustomdxBarControl* menu = OpenMenu(close);
  TdxBarItemLink* link = close->Links(0);
  TdxBarItemLink* fileLink = Manager->FindItemByName("bsFile")->Links(0);
  const int uses = link->UseCount(), fileUses = fileLink->UseCount();
  // A click on a disabled item is ignored and the submenu stays active.
  close->SetEnabled(false);
  link->Control()->Click(false);
  EXPECT_EQ(ActiveBarControl(), menu);
  close->SetEnabled(true);
  bool closedFirst = false;
  // The handler records whether the menus were already closed when it ran, which shows that
  // closing comes before running.
  close->OnClick = [&](TObject*) { closedFirst = ActiveBarControl() == nullptr; };
  link->Control()->Click(false);
  EXPECT_TRUE(closedFirst);
  // Both the clicked link and the File link whose submenu held it count one more use.
  EXPECT_EQ(link->UseCount(), uses + 1);
  EXPECT_EQ(fileLink->UseCount(), fileUses + 1);
  ASSERT_FALSE(SystemCalls().Calls.empty());
  // The click leaves a MenuCommand system call as the last one recorded, and the control ends up
  // unpressed.
  EXPECT_EQ(SystemCalls().Calls.back().Text, "MenuCommand");
  EXPECT_FALSE(link->Control()->Pressed());
}

TEST_F(BarInput, AGeneratedLinkCountsItsUseForTheLinkItStandsFor) {
  TdxBarItemLink* source = Menus->ItemLinks()->Items(0);
  TdxBarItemLink* generated = Menus->ItemLinks()->Items(1);
  // The second link is made to stand for the first, so a click on it counts one use on each of the
  // two links.
  generated->SetSourceLink(source);
  const int sourceUses = source->UseCount(), uses = generated->UseCount();
  MainWindow()->EnterMenuMode(generated->Control());
  generated->Control()->Click(false);
  EXPECT_EQ(source->UseCount(), sourceUses + 1);
  EXPECT_EQ(generated->UseCount(), uses + 1);
}

// Adds an edit item holding "old" as another link of the main menu and counts its OnChange calls,
// so the tests can tell whether typed text was committed to the item.
class EditInput : public BarInput {
 protected:
  void SetUp() override {
    BarInput::SetUp();
    Edit = AddItem<TSizedEdit>("edFind", "Find");
    Edit->SetText("old");
    Edit->OnChange = [this](TObject*) { ++Changes; };
    Link(Menus->ItemLinks(), Edit);
    Pump();
  }
  TdxBarWinControl* EditControl() const { return static_cast<TdxBarWinControl*>(Edit->Links(0)->Control()); }
  // Clicks into the edit and replaces its text by typing.
  void TypeIntoEdit(const String& Text) {
    Click(MainWindow(), CentreOf(EditControl()));
    Pump();
    // The edit must own the focus and show the item's text before typing starts. Typing then
    // replaces the whole shown text, as the 300-character test confirms.
    ASSERT_TRUE(EditControl()->Focused());
    EXPECT_EQ(EditControl()->GetText(), Edit->Text());
    TypeText(Text);
    Pump();
  }
  TSizedEdit* Edit = nullptr;
  int Changes = 0;
};

TEST_F(EditInput, EnterKeepsTheTypedTextAndEscDropsIt) {
  TypeIntoEdit("new");
  // Esc drops the typed text without calling OnChange and returns focus to the box.
  Press(VK_ESCAPE);
  EXPECT_FALSE(EditControl()->Focused());
  EXPECT_EQ(Edit->Text(), "old");
  EXPECT_EQ(Changes, 0);
  EXPECT_TRUE(Box->Focused());

  TypeIntoEdit("new");
  // Enter commits the text, fires OnChange once and leaves menu mode.
  Press(VK_RETURN);
  EXPECT_EQ(Edit->Text(), "new");
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(ActiveBarControl(), nullptr);
  EXPECT_TRUE(Box->Focused());
}

TEST_F(EditInput, LeavingTheEditKeepsTheTextOnlyWithAlwaysSaveText) {
  TypeIntoEdit("lost");
  // Leaving by clicking elsewhere drops the typed text unless the manager's AlwaysSaveText is on.
  Click(Box, TPoint{5, 5});
  Pump();
  EXPECT_FALSE(EditControl()->Focused());
  EXPECT_EQ(Edit->Text(), "old");
  Manager->SetAlwaysSaveText(true);
  TypeIntoEdit("kept");
  Click(Box, TPoint{5, 5});
  Pump();
  EXPECT_EQ(Edit->Text(), "kept");
}

TEST_F(EditInput, TheWholeTextIsKeptAndMaxLengthLimitsTyping) {
  const String longText(300, 'x');
  Edit->SetText(longText);
  TypeIntoEdit("y");
  EXPECT_EQ(EditControl()->GetText(), "y");
  // The text is set straight into the control, one character past the 300 the item held. Enter
  // still commits all 301 characters.
  EditControl()->SetText(longText + "z");
  Press(VK_RETURN);
  EXPECT_EQ(Edit->Text(), longText + "z");
  Edit->SetText("");
  Edit->SetMaxLength(3);
  // The refresh lets the link's control take up MaxLength 3, so typing six letters keeps only the
  // first three.
  Edit->Links(0)->Links()->RefreshControls();
  TypeIntoEdit("abcdef");
  Press(VK_RETURN);
  EXPECT_EQ(Edit->Text(), "abc");
}

// The program's menu bar typed at with Alt+letter as one chord: Alt down, the letter down and up,
// Alt up.
class MainMenuChord : public TProgramBarsTest {
 protected:
  // Builds the program's bars and adds a submenu with two entries to its menu bar. The click test
  // shows that a clicked entry is recorded in Ran by its caption.
  void SetUp() override {
    TProgramBarsTest::SetUp();
    BuildBars();
    Students = Menu(Menus, "学生管理(&S)", {"学生查询(&Q)", "学生档案(&R)"});
    ShowForm();
  }
  // Null while the submenu is closed, since its links have no bar control then.
  TCustomdxBarControl* StudentsMenu() const { return Students->ItemLinks()->BarControl(); }
  // Typed by a hand, each key handled while it is still held, or queued all at once.
  void Chord(int Letter, bool AllAtOnce) {
    // With AllAtOnce false, a pump after each key handles that key while the others are still
    // held. With AllAtOnce true, all four keys are queued and handled by the single final pump.
    const std::pair<int, bool> keys[] = {{VK_MENU, true}, {Letter, true}, {Letter, false}, {VK_MENU, false}};
    for (const auto& [key, down] : keys) {
      if (down) {
        KeyDown(key);
      } else {
        KeyUp(key);
      }
      if (!AllAtOnce) Pump();
    }
    Pump();
  }
  TdxBarSubItem* Students = nullptr;
};

// The chord opens the menu of its letter from the menu bar in menu mode; Alt is up afterwards, so
// the letter alone opens nothing, and the menu takes Esc and clicks.
TEST_F(MainMenuChord, AltLetterOpensAMenuThatStillTakesEscAndClicks) {
  for (const bool allAtOnce : {false, true}) {
    // Both typing styles must give the same result, so Ran is cleared on each pass.
    Ran.clear();
    Chord('S', allAtOnce);
    ASSERT_NE(StudentsMenu(), nullptr) << allAtOnce;
    EXPECT_EQ(ActiveBarControl(), StudentsMenu());
    EXPECT_EQ(Manager->KeyboardModeBarControl(), Menus->Control());
    // GetKeyState is negative while a key is down, so a non-negative result shows the chord left
    // Alt released.
    EXPECT_GE(GetKeyState(VK_MENU), 0);
    Press(VK_ESCAPE);
    EXPECT_EQ(StudentsMenu(), nullptr);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    Press('S');
    EXPECT_EQ(ActiveBarControl(), nullptr);

    Chord('S', allAtOnce);
    TCustomdxBarControl* menu = StudentsMenu();
    ASSERT_NE(menu, nullptr);
    // A click on the second entry runs it and closes both the submenu and menu mode.
    Click(menu, CentreOf(Students->ItemLinks()->Items(1)->Control()));
    Pump();
    EXPECT_EQ(Ran, (std::vector<String>{"学生档案(&R)"}));
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_EQ(StudentsMenu(), nullptr);
  }
}

}  // namespace
