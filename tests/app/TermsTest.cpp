// The terms window: the grid with its dates, adding, changing and deleting terms, the two
// messages of saving, and the key rule of the date boxes.
#include "app/windows/SetTermType.h"
#include "fixtures/SchoolFixture.h"
#include "rtl/Convert.h"
#include "support/FormFixture.h"

namespace {

// Drives the terms window through modal runs and checks its grid, its browse and edit pages, which
// actions are enabled, and the rows left in Tb_TermType afterwards. Each test gives RunModal a
// list of steps that run while the window is up. The fixture helpers click action buttons by name
// and pump messages, so each click's effects have landed before the next check. They read the
// table back in Fd_TermID order, so rows compare in the order they were inserted. They also look
// for text in a recorded paint of the grid. The expectations rely on the two terms the fixture
// starts with.
class TermsTest : public TSchoolTest {
 protected:
  // Clicks 5 pixels inside the named button and then pumps. The action's handler and any page
  // switch have therefore run before the caller checks anything.
  void ClickAction(const char* Button) {
    Click(Child<TControl>(fmSetTermType, Button), {5, 5});
    Pump();
  }
  std::vector<std::vector<String>> Terms() {
    return Rows("SELECT Fd_TermName, Fd_StartDate, Fd_EndDate FROM Tb_TermType ORDER BY Fd_TermID");
  }
  // True when the recorded paint of the grid drew the text anywhere, so it checks the displayed
  // date format rather than the stored value.
  bool Painted(const String& Text) { return RecordPaint(fmSetTermType->dbgStudent).FindText(Text) != nullptr; }
};

TEST_F(TermsTest, TermsAreAddedAndChangedThroughTheirYearMonthAndDayBoxes) {
  // Built in the same year-month-day form the table stores, without leading zeros, so the appended
  // row compares equal to it.
  const String today = FormatDateTime("yyyy-m-d", Date());
  // The steps run in turn while the window is shown. The last step closes it with Escape, which is
  // why the result is mrCancel.
  const TModalResult result = RunModal(ShowSetTermType, {[&] {
    TfmSetTermType* window = fmSetTermType;
    EXPECT_EQ(window->Caption(), "统计类型设置");
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgBrowse);
    EXPECT_TRUE(window->actAppend->Enabled() && window->actEdit->Enabled() && window->actDelete->Enabled());
    EXPECT_FALSE(window->actSave->Enabled());
    // The grid shows stored dates such as 2026-9-1 with a two-digit month and day, so 9 and 1
    // appear as 09 and 01.
    EXPECT_TRUE(Painted("2026年09月01日"));
    EXPECT_TRUE(Painted("2027年01月22日"));
    EXPECT_EQ(window->dbgStudent->Color(), RGB(66, 207, 219));
    EXPECT_EQ(window->dbgStudent->HighlightColor(), RGB(102, 171, 213));
    EXPECT_EQ(window->dbgStudent->HideSelectionColor(), RGB(102, 171, 213));
    RenderWindowToPng(window->Handle(), "terms.png");

    // Added and saved at once: the placeholder name, starting and ending today.
    ClickAction("btnAppend");
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgEdit);
    EXPECT_EQ(window->edtTermName->Text(), "请输入名称");
    EXPECT_FALSE(window->actAppend->Enabled());
    EXPECT_TRUE(window->actSave->Enabled());
    RenderWindowToPng(window->Handle(), "term-edit.png");
    ClickAction("btnSave");
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgBrowse);

    // The first term changed: its dates come into the boxes without leading zeros; letters and
    // signs are not taken, Backspace is.
    window->adqSumtype->First();
    // The first row is current, so Edit loads the first starting term into the boxes.
    ClickAction("btnEdit");
    EXPECT_EQ(window->edtStartYear->Text(), "2026");
    EXPECT_EQ(window->edtStartMonth->Text(), "9");
    EXPECT_EQ(window->edtStartDay->Text(), "1");
    // The end day held 22. Retype enters "2a-5", the key rule drops "a" and "-" to leave 25,
    // Backspace takes the 5, and typing 8 gives 28.
    Retype(window->edtEndDay, "2a-5");
    PressKey(VK_BACK);
    TypeText("8");
    Pump();
    EXPECT_EQ(window->edtEndDay->Text(), "28");
    Retype(window->edtTermName, "秋季学期");
    ClickAction("btnSave");
  }, [&] {
    EXPECT_TRUE(Errors().empty());
    PressKey(VK_ESCAPE);
  }});
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(fmSetTermType, nullptr);
  // The edited term keeps its place as the first row and the appended term comes last. The end
  // date 2027-1-28 shows that the boxes are written back without leading zeros.
  EXPECT_EQ(Terms(), (std::vector<std::vector<String>>{{"秋季学期", "2026-9-1", "2027-1-28"},
                                                       {"2026-2027学年第二学期", "2027-2-22", "2027-7-9"},
                                                       {"请输入名称", today, today}}));
}

TEST_F(TermsTest, ABadDateOrAnEmptyBoxKeepsTheTermBeingEdited) {
  // Compared at the end: neither the rejected edit nor the dropped addition may reach the table.
  const auto before = Terms();
  RunModal(ShowSetTermType, {[&] {
    TfmSetTermType* window = fmSetTermType;
    window->adqSumtype->First();
    ClickAction("btnEdit");
    Retype(window->edtStartYear, "2004");
    Retype(window->edtStartMonth, "2");
    // February 2004 has 29 days, so day 30 fails the date check. Day 29 on the retry passes it,
    // which leaves the empty name as the next rule to be hit.
    Retype(window->edtStartDay, "30");
    ClickAction("btnSave");
    EXPECT_EQ(Errors(), std::vector<String>{"日期格式不对，请重新检查。"});
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgEdit);
    // The dataset stays in dsEdit, so the typed values are kept and Save can be tried again.
    EXPECT_EQ(window->adqSumtype->State(), dsEdit);
    Retype(window->edtStartDay, "29");
    Retype(window->edtTermName, "");
    ClickAction("btnSave");
    // The missing name is reported in a message dialog with its own caption, not through the error
    // list that the bad date used.
    EXPECT_EQ(MessageTexts(*Dialogs), std::vector<String>{"数据不完整，不能保存。"});
    EXPECT_EQ(Dialogs->Messages[0].Caption, "错误提示");
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgEdit);
    ClickAction("btnCancelEdit");
    EXPECT_EQ(window->nbSumType->PageIndex(), TfmSetTermType::pgBrowse);
    // Closing in the middle of an addition drops it.
    ClickAction("btnAppend");
    // Closing while the append is pending posts nothing, as the final row comparison shows.
    Click(Child<TControl>(window, "btnClose"), {5, 5});
  }});
  EXPECT_EQ(Terms(), before);
}

// A term the database refuses is told as refused, not as a date typed wrong.
TEST_F(TermsTest, ARefusedTermIsToldAsWhatRefusedIt) {
  // The trigger aborts every update of the table, so the save fails inside the database. The
  // message checked below must therefore come from that failure and not from the date check.
  Db.Connection()->Execute(
      "CREATE TRIGGER Tr_Refuse BEFORE UPDATE ON Tb_TermType BEGIN SELECT RAISE(ABORT, 'refused'); END");
  RunModal(ShowSetTermType, {[&] {
    fmSetTermType->adqSumtype->First();
    ClickAction("btnEdit");
    Retype(fmSetTermType->edtTermName, "x");
    ClickAction("btnSave");
    EXPECT_EQ(Errors(), std::vector<String>{"数据与已有的记录重复或不符合要求，没有保存，请检查后再试。"});
    EXPECT_EQ(fmSetTermType->nbSumType->PageIndex(), TfmSetTermType::pgEdit);
    Click(Child<TControl>(fmSetTermType, "btnClose"), {5, 5});
  }});
}

TEST_F(TermsTest, DeletingAsksFirst) {
  // The first confirmation is answered No and the second Yes, so only the second click deletes.
  Dialogs->MessageAnswers = {mrNo, mrYes};
  RunModal(ShowSetTermType, {[&] {
    fmSetTermType->adqSumtype->Last();
    ClickAction("btnDelete");
    ClickAction("btnDelete");
    Click(Child<TControl>(fmSetTermType, "btnClose"), {5, 5});
  }});
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[0].Msg, "确定要删除该记录吗？");
  EXPECT_EQ(Dialogs->Messages[0].Caption, "信息提示");
  EXPECT_EQ(Dialogs->Messages[0].Buttons, MsgDlgBit(mbYes) | MsgDlgBit(mbNo));
  // Only the first starting term remains, because the second, confirmed click deleted the last
  // row.
  EXPECT_EQ(Terms(), (std::vector<std::vector<String>>{{"2026-2027学年第一学期", "2026-9-1", "2027-1-22"}}));
}

}  // namespace
