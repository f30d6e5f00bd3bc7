// The text editor: the forced case, setting a value, the password character, the limit, the
// offsets, the context menu (its items, its place, a parent's menu, the right button), window-less
// painting and measuring.
#include <gtest/gtest.h>

#include "EditorsTestKit.h"
#include "controls/Menus.h"
#include "editors/dxTextEdit.h"
#include "graphics/Metafile.h"
#include "windows/Clipboard.h"
#include "windows/MessageQueue.h"
#include "windows/Window.h"

namespace {

// A text editor whose right-button release opens its menu.
class TCallbackTextEdit : public TdxInplaceTextEdit {
 public:
  using TdxInplaceTextEdit::TdxInplaceTextEdit;
  // The right-button test compares this override, which answers true, with the plain editor.
  bool UseEditCallback() override { return true; }
};

// A text editor that shows its text box's formatting rectangle.
class TTextRectEdit : public TdxInplaceTextEdit {
 public:
  using TdxInplaceTextEdit::TdxInplaceTextEdit;
  TRect TextRect() const { return TextBox().Rect(); }
};

class TextEditTest : public TEditorsTest {
 protected:
  // Starts editing a host cell at (20, 20, 120, 40), with the host allowing changes and every
  // character. The result is the editor the host made for the text class.
  TdxInplaceTextEdit* StartEdit(const Variant& Value = Variant("abc")) {
    Host->EditorClass = &TextEditClass();
    Host->CanModifyAnswer = true;
    Host->ValidCharAnswer = true;
    Host->StartEdit({20, 20, 120, 40}, Value);
    Pump();
    return static_cast<TdxInplaceTextEdit*>(Host->Editor);
  }
  template <class T = TdxInplaceTextEdit>
  T* StandAlone(const String& Text) {
    // T must accept the owner and the editor class, as TdxInplaceTextEdit does.
    auto* edit = new T(Form, TextEditClass(false));
    edit->SetParent(Form);
    edit->SetBounds(10, 150, 150, 24);
    edit->SetText(Text);
    Pump();
    return edit;
  }
  // The shown menu's window and its items' enabled states, read inside its loop, which Escape ends.
  struct TShownMenu {
    bool Shown = false;
    TRect Window;
    std::vector<bool> Enabled;
  };
  // Must be called before the message that opens the menu. The callback runs when the menu's loop
  // waits: it records the first top-level window's rectangle and the own menu's enabled states,
  // then Escape ends the loop. A parent's menu leaves Enabled empty, and a menu that never opens
  // leaves Shown false.
  void ExpectMenu(TdxInplaceTextEdit* Edit, TShownMenu& Menu) {
    TestClock().OnWait([this, Edit, &Menu] {
      Menu.Shown = true;
      GetWindowRect(GetTopLevelWindows().front(), Menu.Window);
      if (TPopupMenu* own = Edit->EditPopupMenu())
        for (int i = 0; i < own->Items()->Count(); ++i) Menu.Enabled.push_back(own->Items()->Items(i)->Enabled());
      PressKey(VK_ESCAPE);
    });
  }
  // Undo, Redo, -, Cut, Copy, Paste, Delete, -, Select All
  static std::vector<bool> Items(bool Undo, bool Redo, bool Cut, bool Copy, bool Paste, bool Delete, bool All) {
    // The two separators always count as enabled, which gives the nine entries the tests compare.
    return {Undo, Redo, true, Cut, Copy, Paste, Delete, true, All};
  }
};

TEST_F(TextEditTest, UpperCaseRewritesTheTextKeepingSelectionAndModifiedAndTypedLettersFollow) {
  TdxInplaceTextEdit* edit = StartEdit("abc");
  // Selects the b only, so that typing replaces it.
  edit->SetSelStart(1);
  edit->SetSelLength(1);
  ASSERT_FALSE(edit->GetModified());
  edit->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit->Text(), "ABC");
  EXPECT_EQ(edit->GetSelStart(), 1);
  EXPECT_EQ(edit->GetSelLength(), 1);
  // Rewriting the case does not count as a change by the user.
  EXPECT_FALSE(edit->GetModified());
  TypeText("x");
  Pump();
  // The typed x replaces the selected B and is forced to upper case.
  EXPECT_EQ(edit->Text(), "AXC");
  EXPECT_TRUE(edit->GetModified());
}

TEST_F(TextEditTest, TypingUndoneFromTheMenuCanBeRedoneFromIt) {
  TdxInplaceTextEdit* edit = StartEdit("abc");
  edit->MoveCaretToEnd();
  TypeText("d");
  Pump();
  EXPECT_FALSE(edit->EditCanRedo());
  edit->EditUndo();
  EXPECT_EQ(edit->Text(), "abc");
  ASSERT_TRUE(edit->EditCanRedo());
  TShownMenu menu;
  ExpectMenu(edit, menu);
  // Coordinates of (-1, -1) in WM_CONTEXTMENU mean the menu was asked for from the keyboard.
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  ASSERT_TRUE(menu.Shown);
  ASSERT_EQ(menu.Enabled.size(), 9u);
  EXPECT_TRUE(menu.Enabled[1]);  // Redo
  edit->EditRedo();
  EXPECT_EQ(edit->Text(), "abcd");
}

TEST_F(TextEditTest, SettingTheValueFiresNoChangeAndLeavesNothingToUndo) {
  TdxInplaceTextEdit* edit = StartEdit("abc");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->MoveCaretToEnd();
  TypeText("d");
  Pump();
  EXPECT_EQ(changes, 1);
  ASSERT_TRUE(edit->EditCanUndo());
  // Setting the value programmatically is expected to fire no OnChange and to clear the undo
  // history.
  edit->SetEditValue("新的值");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit->Text(), "新的值");
  EXPECT_FALSE(edit->EditCanUndo());

  TShownMenu menu;
  ExpectMenu(edit, menu);
  edit->SelectAllOnShow();
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  ASSERT_TRUE(menu.Shown);
  // With everything selected after the value was set: no undo or redo, cut, copy and delete on,
  // paste off, and Select All off because everything is already selected.
  EXPECT_EQ(menu.Enabled, Items(false, false, true, true, false, true, false));
}

TEST_F(TextEditTest, APasswordHidesCellsAndKeepsTheTextOffTheClipboard) {
  auto vd = TextEditClass().CreateViewDataObject();
  auto& text = static_cast<TdxTextEditViewData&>(*vd);
  text.PasswordChar = U'*';
  text.Value = "123456";
  text.Bounds = {0, 0, 100, 20};
  text.Font = Form->Font()->Handle();
  text.Brush = CreateSolidBrush(clWindow);
  TMetafile metafile;
  {
    TMetafileCanvas canvas(&metafile, 100, 20);
    // Drawn window-less into a metafile: six characters of value come out as six password
    // characters in one run.
    TextEditClass().GetEditClipRegion(&canvas, text.Bounds, nullptr, *vd);
  }
  ASSERT_EQ(metafile.TextRuns().size(), 1u);
  EXPECT_EQ(metafile.TextRuns()[0].Text, "******");

  TdxInplaceTextEdit* edit = StartEdit("secret");
  edit->SetPasswordChar(U'*');
  edit->SelectAllOnShow();
  TShownMenu menu;
  ExpectMenu(edit, menu);
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  // With the password hidden, cut and copy stay off even with a selection; only delete is offered.
  EXPECT_EQ(menu.Enabled, Items(false, false, false, false, false, true, false));
}

TEST_F(TextEditTest, ANegativeLimitMeansNoLimitAndTheLimitHoldsTypedText) {
  TdxInplaceTextEdit* edit = StartEdit("");
  // The negative limit is stored as 0, meaning no limit, yet it still counts as set until
  // RestoreDefaults.
  edit->SetMaxLength(-5);
  EXPECT_EQ(edit->MaxLength(), 0);
  EXPECT_TRUE(edit->IsMaxLengthStored());
  edit->SetMaxLength(2);
  TypeText("abc");
  Pump();
  EXPECT_EQ(edit->Text(), "ab");
  edit->RestoreDefaults();
  EXPECT_EQ(edit->MaxLength(), 0);
  EXPECT_FALSE(edit->IsMaxLengthStored());
}

TEST_F(TextEditTest, TheMenuIsMadeOnceAndOpensAtTheCaretFromTheKeyboardOrAtThePoint) {
  TdxInplaceTextEdit* edit = StartEdit("abc");
  // Text on the clipboard makes Paste available.
  ClipboardService().SetText("粘贴");
  edit->SetSelStart(3);
  TShownMenu first;
  ExpectMenu(edit, first);
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  ASSERT_TRUE(first.Shown);
  TPopupMenu* menu = edit->EditPopupMenu();
  ASSERT_NE(menu, nullptr);
  // The caret is at the end with nothing selected, so only Paste and Select All are on.
  EXPECT_EQ(first.Enabled, Items(false, false, false, false, true, false, true));
  const TPoint caret = edit->ClientToScreen(TPoint{0, 0});
  // A menu opened from the keyboard appears at the caret, more than 10 pixels right of the client
  // origin after "abc".
  EXPECT_GT(first.Window.Left, caret.X + 10) << "placed at the caret after the text";
  EXPECT_LE(first.Window.Top, caret.Y + edit->Height());

  const TPoint click = edit->ClientToScreen(TPoint{5, 5});
  TShownMenu second;
  ExpectMenu(edit, second);
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), PointToLParam(click));
  // A menu opened by a point has its top-left corner exactly at that point, and the same menu
  // object is reused.
  EXPECT_EQ(second.Window.TopLeft(), click);
  EXPECT_EQ(edit->EditPopupMenu(), menu);

  TShownMenu outside;
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), PointToLParam({0, 0}));
  EXPECT_FALSE(outside.Shown);
}

TEST_F(TextEditTest, TheMenuItemsWorkOnTheText) {
  TdxInplaceTextEdit* edit = StartEdit("abc");
  edit->SelectAllOnShow();
  // T is the accelerator of Cut; the key is pressed once the menu's loop waits.
  TestClock().OnWait([&] { PressKey('T'); });  // Cu&t
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  Pump();
  // Cut is expected to move all of the text to the clipboard as an undoable step.
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(ClipboardService().Text(), "abc");
  EXPECT_TRUE(edit->EditCanUndo());
}

TEST_F(TextEditTest, AParentsPopupMenuShowsInsteadOfTheEditorsOwn) {
  auto* formMenu = new TPopupMenu(Form);
  auto* item = new TMenuItem(Form);
  item->SetCaption("刷新");
  formMenu->Items()->Add(item);
  Form->SetPopupMenu(formMenu);
  TdxInplaceTextEdit* edit = StartEdit("abc");
  TShownMenu menu;
  ExpectMenu(edit, menu);
  SendMessage(edit->Handle(), WM_CONTEXTMENU, edit->Handle().AsWParam(), MAKELPARAM(-1, -1));
  EXPECT_TRUE(menu.Shown);
  // The form's menu opens with Form as its component, and the editor never builds its own.
  EXPECT_EQ(formMenu->PopupComponent(), Form);
  EXPECT_EQ(edit->EditPopupMenu(), nullptr);
}

TEST_F(TextEditTest, TheRightButtonOpensTheOwnMenuOnlyWithTheEditCallback) {
  auto* plain = StandAlone("plain");
  int ups = 0;
  plain->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
  // Without the edit callback a right click only reaches OnMouseUp, once.
  Click(plain, {10, 8}, VK_RBUTTON);
  Pump();  // no menu: its loop would wait for keys that never come
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(plain->EditPopupMenu(), nullptr);

  auto* callback = StandAlone<TCallbackTextEdit>("callback");
  TShownMenu menu;
  ExpectMenu(callback, menu);
  Click(callback, {10, 8}, VK_RBUTTON);
  Pump();
  ASSERT_TRUE(menu.Shown);
  // With the callback, the release point, converted to screen coordinates, becomes the menu's
  // corner.
  EXPECT_EQ(menu.Window.TopLeft(), callback->ClientToScreen(TPoint{10, 8}));
}

TEST_F(TextEditTest, MeasuringAWrappedValueCountsItsLines) {
  auto vd = TextEditClass().CreateViewDataObject();
  vd->Value = "第一行\r\n第二行\r\n第三行";
  vd->VertAlignment = 3;
  // CalcOnly makes Draw only measure: it fills LineHeight, LineCount and TextHeight.
  vd->CalcOnly = true;
  vd->Font = Form->Font()->Handle();
  vd->Brush = CreateSolidBrush(clWindow);
  TextEditClass().Draw(&ScreenCanvas(), {0, 0, 200, 20}, *vd, false);
  EXPECT_GT(vd->LineHeight, 0);
  EXPECT_EQ(vd->LineCount, 3);
  // Three CRLF-separated lines give three lines of equal height.
  EXPECT_EQ(vd->TextHeight, 3 * vd->LineHeight);
}

TEST_F(TextEditTest, TheModifiedStateAndTheTextOutliveANewWindow) {
  TdxInplaceTextEdit* edit = StandAlone("abc");
  edit->SetModified(true);
  const HWND before = edit->Handle();
  // Changing this setting makes a new window, whose handle differs. The modified flag, the text
  // and the new ES_NOHIDESEL style must reach it.
  edit->SetHideSelection(false);
  Pump();
  EXPECT_NE(edit->Handle(), before);
  EXPECT_TRUE(edit->GetModified());
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(NativeEditorOf(edit->Handle()).Text, "abc");
  EXPECT_TRUE(GetWindowLong(edit->Handle(), GWL_STYLE) & ES_NOHIDESEL);
}

// The host gives its editor offsets for the cell; new ones make the window again with the text
// box's rectangle moved in by them (all but the bottom one), the same ones leave the window alone.
TEST_F(TextEditTest, NewOffsetsMakeTheWindowAgainWithTheTextRectangleMovedInByThem) {
  auto* edit = StandAlone<TTextRectEdit>("abc");
  const HWND before = edit->Handle();
  const TRect rect = edit->TextRect();
  // Offsets equal to the current ones leave the window as it is.
  edit->SetEditOffsets({});
  EXPECT_EQ(edit->Handle(), before);
  edit->SetEditOffsets({6, 2, 3, 4});
  Pump();
  EXPECT_NE(edit->Handle(), before);
  EXPECT_EQ(edit->Text(), "abc");
  // Left, top and right move in by 6, 2 and 3. The bottom offset of 4 is not applied to the text
  // rectangle.
  EXPECT_EQ(edit->TextRect(), (TRect{rect.Left + 6, rect.Top + 2, rect.Right - 3, rect.Bottom}));
}

TEST_F(TextEditTest, SelectionChangesAreTold) {
  TdxInplaceTextEdit* edit = StartEdit("abcdef");
  int told = 0;
  edit->OnSelectionChange = [&](TObject*) { ++told; };
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  // Setting the start and the length each notify, so there are at least two calls.
  EXPECT_GE(told, 2);
  String buffer;
  // The selection is "cde" from index 2, and a buffer of 2 takes only "cd".
  EXPECT_EQ(edit->GetSelTextBuf(buffer, 2), 2);
  EXPECT_EQ(buffer, "cd");
}

}  // namespace
