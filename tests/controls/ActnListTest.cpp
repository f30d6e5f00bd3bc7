// Actions: bound controls follow the action, updates run when the application goes idle, a click
// or a short cut runs the action, and layouts bind controls to the actions of their form.
#include "ControlsTestKit.h"
#include "classes/Filer.h"
#include "controls/ActnList.h"

namespace {

// Each test starts with a fresh action list and a save action, both created with Form as their
// owner; the action joins the list through SetActionList, so freeing either one can be tested on
// its own.
class Actions : public TControlsTest {
 protected:
  void SetUp() override {
    TControlsTest::SetUp();
    List = new TActionList(Form);
    Action = new TAction(Form);
    Action->SetName("actSave");
    Action->SetActionList(List);
    Action->SetCaption("保存");
    Action->SetHint("保存记录");
  }
  // Binds the new button to Action at once, so the button starts out with the action's caption and
  // hint without any further call.
  TTestButton* AddButton(const String& Name) {
    auto* button = new TTestButton(Form);
    button->SetName(Name);
    button->SetParent(Form);
    button->SetAction(Action);
    return button;
  }
  TActionList* List = nullptr;
  TAction* Action = nullptr;
};

TEST_F(Actions, BoundControlsFollowCaptionHintEnabledAndVisible) {
  TTestButton* a = AddButton("a");
  TTestButton* b = AddButton("b");
  EXPECT_EQ(a->Caption(), "保存");
  EXPECT_EQ(b->Hint(), "保存记录");
  Action->SetCaption("关闭");
  Action->SetEnabled(false);
  Action->SetVisible(false);
  for (TTestButton* button : {a, b}) {
    EXPECT_EQ(button->Caption(), "关闭");
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->Visible());
  }
  // Once b is unbound it stops following: the next caption reaches a alone, and b keeps the
  // caption it last took.
  b->SetAction(nullptr);
  Action->SetCaption("取消");
  EXPECT_EQ(a->Caption(), "取消");
  EXPECT_EQ(b->Caption(), "关闭");
}

TEST_F(Actions, UpdatesRunWhenIdleAndEnableOrDisableTheBoundButtons) {
  TTestButton* button = AddButton("btnSave");
  bool canSave = false;
  int updates = 0;
  // The handler counts its runs and sets Enabled from canSave, so the button's state shows whether
  // an update ran after canSave changed.
  Action->OnUpdate = [&](TObject*) {
    ++updates;
    Action->SetEnabled(canSave);
  };
  ShowForm();
  // Showing the form is enough for at least one update to run, which leaves the button disabled
  // while canSave is false.
  EXPECT_GT(updates, 0);
  EXPECT_FALSE(button->Enabled());
  canSave = true;
  Pump();
  EXPECT_TRUE(button->Enabled());

  // The actions of a form that is not showing are left alone.
  Form->Hide();
  // This first pump lets any update already queued run, so the count taken next covers only what a
  // hidden form triggers.
  Pump();
  const int before = updates;
  Pump();
  EXPECT_EQ(updates, before);
}

TEST_F(Actions, AClickRunsTheActionOnlyWhileItIsEnabled) {
  TTestButton* button = AddButton("btnSave");
  std::vector<TComponent*> runs;
  Action->SetOnExecute([&](TObject*) { runs.push_back(Action->ActionComponent()); });
  ShowForm();
  Click(button, {5, 5});
  Pump();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], button);
  // ActionComponent names the clicked button only while OnExecute runs, and is cleared once it
  // returns.
  EXPECT_EQ(Action->ActionComponent(), nullptr);

  // Disabled by its update at the moment it runs: nothing happens.
  Action->OnUpdate = [&](TObject*) { Action->SetEnabled(false); };
  // Execute runs the update first, and the update disables the action, so Execute returns false
  // and OnExecute is not called.
  EXPECT_FALSE(Action->Execute());
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Actions, AShortCutOfTheFormsActionListRunsTheAction) {
  AddBox("edit");
  int runs = 0;
  Action->SetShortCut(ShortCut('S', ssCtrl));
  Action->SetOnExecute([&](TObject*) { ++runs; });
  ShowForm();
  PressKey('S');
  Pump();
  // A plain S without Ctrl does not match the Ctrl+S short cut, so nothing runs.
  EXPECT_EQ(runs, 0);
  PressKey('S', ssCtrl);
  Pump();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ShortCutToText(Action->ShortCut()), "Ctrl+S");
  EXPECT_EQ(ShortCutToText(ShortCut(VK_F3, ssShift)), "Shift+F3");
  EXPECT_EQ(TextToShortCut("Ctrl+F4"), ShortCut(VK_F4, ssCtrl));
  EXPECT_EQ(TextToShortCut("alt+shift+s"), ShortCut('S', ssShift | ssAlt));
  // Text with no key after the modifier, or with an unknown modifier, gives scNone.
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Hyper+X"), scNone);
}

TEST_F(Actions, FreeingTheActionOrTheListUnbindsTheirClients) {
  TTestButton* button = AddButton("btnSave");
  // Deleting the list detaches the action from it, and deleting the action then detaches the
  // button.
  delete List;
  EXPECT_EQ(Action->ActionList(), nullptr);
  delete Action;
  EXPECT_EQ(button->Action(), nullptr);
  // The click reaches a button with no action left.
  Click(button, {5, 5});
  Pump();  // nothing to run, no crash
}

TEST_F(Actions, ALayoutBindsControlsToActionsAndKeepsCaptionsItGives) {
  const String layout = R"(object ActionForm: TForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  object ActionList1: TActionList
    object actLogin: TAction
      Caption = '登录'
      Hint = '登录系统'
      ShortCut = 16460
    end
    object actCancel: TAction
      Caption = '取消'
    end
  end
  object btnLogin: TTestButton
    Action = actLogin
  end
  object btnCancel: TTestButton
    Action = actCancel
    Caption = '关闭'
  end
end
)";
  TCustomForm* form = TCustomForm::Create<TForm>(Application);
  ReadLayout(layout, form);
  auto* list = dynamic_cast<TActionList*>(form->FindComponent("ActionList1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ActionCount(), 2);
  EXPECT_EQ(list->Actions(0)->Name(), "actLogin");
  // The layout stores the short cut as the number 16460, which must read back equal to
  // ShortCut('L', ssCtrl).
  EXPECT_EQ(list->Actions(0)->ShortCut(), ShortCut('L', ssCtrl));
  auto* login = dynamic_cast<TTestButton*>(form->FindComponent("btnLogin"));
  auto* cancel = dynamic_cast<TTestButton*>(form->FindComponent("btnCancel"));
  EXPECT_EQ(login->Caption(), "登录");
  EXPECT_EQ(login->Hint(), "登录系统");
  // The caption the layout gives btnCancel wins over the caption of its action.
  EXPECT_EQ(cancel->Caption(), "关闭");
  // The actions are written inside their list, as they were read.
  const String written = WriteLayout(form);
  // The expected text pins two spaces of indent per level, so the actions must be written nested
  // inside ActionList1.
  EXPECT_NE(written.find("  object ActionList1: TActionList\n    object actLogin: TAction\n"), String::npos) << written;
  EXPECT_NE(written.find("    Action = actLogin\n"), String::npos);
}

}  // namespace
