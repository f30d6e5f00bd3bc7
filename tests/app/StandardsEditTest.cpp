// The standards editors on the main window's standards queries: thresholds shown and written as
// times or numbers, the key filters of the upper levels, the tab order, and a failed save that
// changes nothing.
#include "app/windows/EditExamStandard.h"
#include "app/windows/EditUptoStandard.h"
#include "fixtures/SchoolFixture.h"
#include "rtl/Convert.h"

namespace {

TEST(StandardTimes, AThresholdSplitsIntoMinutesSecondsAndThousandths) {
  const std::pair<double, TTimeParts> cases[] = {
      {65.5, {1, 5, 500}}, {12.005, {0, 12, 5}}, {135, {2, 15, 0}}, {0, {0, 0, 0}}, {-1, {0, 0, 0}}, {59.9995, {1, 0, 0}}};
  for (const auto& [value, parts] : cases) {
    const TTimeParts split = SplitThreshold(value);
    EXPECT_EQ((std::tuple{split.Minutes, split.Seconds, split.Thousandths}),
              (std::tuple{parts.Minutes, parts.Seconds, parts.Thousandths}))
        << value;
  }
}

TEST(StandardTimes, TheThreeBoxesAddUpWithTheSecondsBelowAMinute) {
  // The result is minutes × 60 + seconds + thousandths / 1000, so "5" in the last box is 0.005,
  // unlike the input box, where "5" hundredths reads as .5.
  EXPECT_DOUBLE_EQ(GetTimeValue("1", "5", "500"), 65.5);
  EXPECT_DOUBLE_EQ(GetTimeValue("", "12", "5"), 12.005) << "thousandths, not tenths";
  EXPECT_DOUBLE_EQ(GetTimeValue("1", "59", "0"), 119.0);
  // Seconds of 60 or more throw an exception rather than rolling over into another minute.
  EXPECT_THROW(GetTimeValue("1", "75", "0"), Exception) << "refused, not carried into the minutes";
  EXPECT_DOUBLE_EQ(GetTimeValue("", "", ""), 0.0);
  // Empty boxes count as 0, but text that is not a number throws EConvertError.
  EXPECT_THROW(GetTimeValue("1a", "", ""), EConvertError);
}

class StandardsEditTest : public TSchoolTest {
 protected:
  // The main window's fitness standards page for a grade and sex, on the row of an item.
  void ShowUptoStandard(const String& ProgNo) {
    // The editor works on the current row of the main module's query, so the helper reopens it
    // with the sex and grade parameters, in the order they appear in the SQL, and moves to the
    // item's row.
    TADOQuery* standards = Module->adqUptoStarnd;
    standards->Close();
    standards->SQL()->SetText(
        "select a.*,b.Fd_ProgName,b.Fd_Nutric,b.Fd_ProgType from Tb_UptoStarnd a,Tb_Uptoprog b where a.Fd_ProgID = "
        "b.Fd_ProgNo and a.Fd_Sex=:ASex and a.Fd_Grade =:AGrade");
    standards->Parameters()[0].SetValue("男");
    standards->Parameters()[1].SetValue("高一");
    standards->Open();
    // An ASSERT in a void helper only returns from the helper; the calling test goes on after the
    // failure is recorded.
    ASSERT_TRUE(standards->Locate("Fd_ProgID", Variant(ProgNo)));
  }
  String Stored(const String& ProgNo, const String& Field) {
    // The stored value comes back as text, so 135 reads "135" and 65.5 reads "65.5".
    return Value("SELECT " + Field + " FROM Tb_UptoStarnd WHERE Fd_Grade = '高一' AND Fd_Sex = '男' AND Fd_ProgID = '" +
                 ProgNo + "'");
  }
  TEdit* Box(const String& Name) { return Child<TEdit>(fmEditUptoStarnd, Name.c_str()); }
  std::vector<String> TimeBoxes(int Level) {
    const String level = IntToStr(Level);
    // The thousandths boxes are named with a lower-case "mill", and the lookup still finds the
    // name written differently.
    return {Box("edtMin" + level)->Text(), Box("edtSec" + level)->Text(), Box("edtmill" + level)->Text()};
  }
  void Save() { Click(Child<TControl>(fmEditUptoStarnd, "btnSave"), {5, 5}); }
};

TEST_F(StandardsEditTest, ATimeRowShowsMinutesSecondsAndThousandthsAndStoresThemBack) {
  // Level 50 holds a time, level 55 holds the none marker -1, and level 60 holds 0; the last two
  // must both show as 0 0 0.
  Db.Connection()->Execute(
      "UPDATE Tb_UptoStarnd SET Fd_Fen50 = 65.5, Fd_Fen55 = -1, Fd_Fen60 = 0 WHERE Fd_ProgID = 'U11' AND "
      "Fd_Grade = '高一' AND Fd_Sex = '男'");
  ShowUptoStandard("U11");
  const String before = Stored("U11", "Fd_Fen90");
  // RunModal runs the callback while the editor is modal and returns the editor's modal result.
  const TModalResult result = RunModal(ShowEditUptoStarnd, {[&] {
    EXPECT_EQ(fmEditUptoStarnd->Caption(), "考核项目评分标准修改");
    EXPECT_EQ(fmEditUptoStarnd->nbStarnd->PageIndex(), TfmEditStarnd::pgTime);
    EXPECT_EQ(TimeBoxes(50), (std::vector<String>{"1", "5", "500"}));
    EXPECT_EQ(TimeBoxes(55), (std::vector<String>{"0", "0", "0"}));
    EXPECT_EQ(TimeBoxes(60), (std::vector<String>{"0", "0", "0"}));
    RenderWindowToPng(fmEditUptoStarnd->Handle(), "edit-standard-time.png");
    // Minutes 2, seconds 15: 135 seconds. Letters are dropped in the upper boxes; Backspace edits.
    Box("edtMin70")->SetText("2");
    Box("edtSec70")->SetFocus();
    Pump();
    Box("edtSec70")->SelectAll();
    // The selection is replaced; the letter and the point are dropped, giving "16". Backspace
    // leaves "1", and the typed "5" makes "15".
    TypeText("1a6.");
    PressKey(VK_BACK);
    TypeText("5");
    Pump();
    EXPECT_EQ(Box("edtSec70")->Text(), "15");
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(fmEditUptoStarnd->ActiveControl(), Box("edtmill70")) << "Enter moves on";
    // The emptied thousandths box counts as 0, so level 70 stores 2 × 60 + 15 = 135.
    Box("edtMill70")->SetText("");  // the name is found whatever its case
    Save();
  }});
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Stored("U11", "Fd_Fen50"), "65.5");
  EXPECT_EQ(Stored("U11", "Fd_Fen55"), "0") << "a threshold of none is stored as 0 from the time page";
  EXPECT_EQ(Stored("U11", "Fd_Fen70"), "135");
  // A level the user did not touch must keep its stored value through the save.
  EXPECT_EQ(Stored("U11", "Fd_Fen90"), before);
  EXPECT_EQ(Module->adqUptoStarnd->FieldByName("Fd_Fen70")->AsFloat(), 135.0) << "the main window's grid sees it";
  EXPECT_NE(fmEditUptoStarnd, nullptr) << "kept for the next use";
}

TEST_F(StandardsEditTest, ANumberRowShowsTwoDecimalsStoresAnEmptyBoxAsNoneAndRefusesText) {
  Db.Connection()->Execute(
      "UPDATE Tb_UptoStarnd SET Fd_Fen20 = 12.5, Fd_Fen25 = -1 WHERE Fd_ProgID = 'U31' AND Fd_Grade = '高一' AND "
      "Fd_Sex = '男'");
  ShowUptoStandard("U31");
  const String level100 = Stored("U31", "Fd_Fen100");
  RunModal(ShowEditUptoStarnd, {[&] {
    EXPECT_EQ(fmEditUptoStarnd->nbStarnd->PageIndex(), TfmEditStarnd::pgNumber);
    // 12.5 is shown with two decimals as "12.50", and the none marker -1 shows as an empty box.
    EXPECT_EQ(Box("edtNo20")->Text(), "12.50");
    EXPECT_EQ(Box("edtNo25")->Text(), "") << "none shows empty";
    RenderWindowToPng(fmEditUptoStarnd->Handle(), "edit-standard-number.png");
    // The tab order runs from level 30 to 100, then 0 to 25.
    Box("edtNo100")->SetFocus();
    Pump();
    // Tab from level 100 wraps to level 0, which is the order the comment above gives.
    PressKey(VK_TAB);
    Pump();
    EXPECT_EQ(fmEditUptoStarnd->ActiveControl(), Box("edtNo0"));
    // Backspace deletes in every box; a letter goes into a lower box only.
    Box("edtNo25")->SetText("3.1");
    Box("edtNo25")->SetFocus();
    Pump();
    PressKey(VK_END);
    PressKey(VK_BACK);
    Pump();
    // Backspace at the end of "3.1" removes the 1.
    EXPECT_EQ(Box("edtNo25")->Text(), "3.");
    Box("edtNo30")->SetFocus();
    Pump();
    PressKey(VK_END);
    PressKey(VK_BACK);
    // In an upper box the letter is dropped and the point and digit are kept.
    TypeText("x.5");
    Pump();
    EXPECT_NE(Box("edtNo30")->Text().find(".5"), String::npos);
    EXPECT_EQ(Box("edtNo30")->Text().find('x'), String::npos);
    Box("edtNo100")->SetText("");
    Box("edtNo20")->SetFocus();
    Pump();
    // A lower box takes the letter, so the save that follows fails to convert it.
    TypeText("a");
    Pump();
    Save();
  }});
  // The failed save writes nothing, not even the emptied level 100, and the query is left browsing
  // rather than editing.
  ASSERT_EQ(Errors().size(), 1u) << "the conversion error";
  EXPECT_EQ(Stored("U31", "Fd_Fen20"), "12.5") << "nothing written";
  EXPECT_EQ(Stored("U31", "Fd_Fen100"), level100);
  EXPECT_EQ(Module->adqUptoStarnd->State(), dsBrowse);

  // Shown again, nothing typed survives; an emptied box stores none.
  RunModal(ShowEditUptoStarnd, {[&] {
    EXPECT_EQ(Box("edtNo20")->Text(), "12.50");
    Box("edtNo100")->SetText("");
    Save();
  }});
  // On the number page an emptied box stores -1, whereas the time page stored 0.
  EXPECT_EQ(Stored("U31", "Fd_Fen100"), "-1");
  EXPECT_EQ(Stored("U31", "Fd_Fen20"), "12.5");
}

// Teacher A sets the 60-point threshold meanwhile, on another connection to the file: this window
// writes only the 100-point one it changed; when A changed that one too, the save is refused and
// the window stays open with the threshold typed.
TEST_F(StandardsEditTest, AColleaguesThresholdIsNeverUndone) {
  ShowUptoStandard("U31");
  const String where = " WHERE Fd_ProgID = 'U31' AND Fd_Grade = '高一' AND Fd_Sex = '男'";
  EXPECT_EQ(RunModal(ShowEditUptoStarnd, {[&] {
              // The other connection changes a different level while the editor is open; the save
              // writes only the changed level 100, so 1.99 survives.
              Db.Connection()->Execute("UPDATE Tb_UptoStarnd SET Fd_Fen60 = 1.99" + where);
              Box("edtNo100")->SetText("2.77");
              Save();
            }}),
            mrOk);
  EXPECT_EQ(Stored("U31", "Fd_Fen60") + " " + Stored("U31", "Fd_Fen100"), "1.99 2.77");

  RunModal(ShowEditUptoStarnd, {[&] {
    // This time the other connection changes the same level, so the save is refused with
    // RecordChangedText and the typed 2.99 stays in the box.
    Db.Connection()->Execute("UPDATE Tb_UptoStarnd SET Fd_Fen100 = 2.88" + where);
    Box("edtNo100")->SetText("2.99");
    Save();
    Pump();
    EXPECT_EQ(Errors(), std::vector<String>{RecordChangedText});
    EXPECT_EQ(fmEditUptoStarnd->ModalResult(), mrNone) << "the window stays open";
    EXPECT_EQ(Box("edtNo100")->Text(), "2.99");
    Click(Child<TControl>(fmEditUptoStarnd, "btnCancel"), {5, 5});
  }});
  // After Cancel the colleague's 2.88 is what remains stored.
  EXPECT_EQ(Stored("U31", "Fd_Fen60") + " " + Stored("U31", "Fd_Fen100"), "1.99 2.88");
}

TEST_F(StandardsEditTest, TheExaminationEditorWritesTheExaminationRow) {
  // The examination editor reads the current row of its own query on the module, so that query is
  // opened and positioned the same way.
  TADOQuery* standards = Module->adqExamStarnd;
  standards->SQL()->SetText(
      "select a.*,b.Fd_ProgName,b.Fd_Nutric from Tb_ExamStarnd a,Tb_ExamProg b where a.Fd_ProgID = b.Fd_ProgNo and "
      "a.Fd_Sex=:ASex and a.Fd_Grade =:AGrade");
  standards->Parameters()[0].SetValue("女");
  standards->Parameters()[1].SetValue("高二");
  standards->Open();
  ASSERT_TRUE(standards->Locate("Fd_ProgID", Variant("E02")));
  RunModal(ShowEditExamStarnd, {[&] {
    EXPECT_EQ(fmEditExamStarnd->nbStarnd->PageIndex(), TfmEditStarnd::pgNumber);
    Child<TEdit>(fmEditExamStarnd, "edtNo100")->SetText("2.75");
    Click(Child<TControl>(fmEditExamStarnd, "btnSave"), {5, 5});
  }});
  EXPECT_EQ(Value("SELECT Fd_Fen100 FROM Tb_ExamStarnd WHERE Fd_ProgID = 'E02' AND Fd_Grade = '高二' AND Fd_Sex = '女'"),
            "2.75");
}

}  // namespace
