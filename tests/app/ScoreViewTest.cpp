// The standards view beside an entry window: its window and columns, the 21 levels with both
// sexes' thresholds as performances are shown, its place on the screen, and the button that opens
// and closes it.
#include "app/kits/ShowStarnd.h"
#include "fixtures/StatisticsFixture.h"

namespace {

// The boys of 高一 have a row for the 50 m run (7.1 s at 95, 7.0 s at 100, 0 at 50, -1 at 0, 5
// and 90, the rest empty); the girls have none.
class ScoreViewTest : public TStatisticsTest {
 protected:
  void SetUp() override {
    TStatisticsTest::SetUp();
    // The entry window is created owned by Application and never freed here; SetUp puts it at left
    // 100, top 120, 300 wide and 400 high, which the placement checks below turn into a view left
    // of 404 and a view bottom of 520.
    Entry = TCustomForm::Create<TForm>(Application);
    Entry->SetBounds(100, 120, 300, 400);
    Load(sfUpto, "U21");
  }
  // Closes the view before the base fixture tears down, because fmShowStarnd is a global that
  // outlives each test. Calling it after a test has already closed the view is expected to do
  // nothing.
  void TearDown() override {
    CloseStandardView();
    Pump();
    TStatisticsTest::TearDown();
  }

  // Picks the query by family: sfUpto reads adqUptoStarnd, and any other family reads
  // adqExamStarnd. It then loads the given item of 高一 for both sexes into the one set.
  void Load(TStandardFamily Family, const String& ProgID) {
    TADOQuery* query = Family == sfUpto ? Module->adqUptoStarnd : Module->adqExamStarnd;
    // Clearing first makes each load start from unset thresholds. After Load(sfExam, "E02"), the
    // rows below expect an empty boys column.
    Standards.ClearStandards();
    for (const char* sex : {"男", "女"}) Standards.LoadSexStandard(query, Family, "高一", ProgID, sex);
  }

  // Reads every item of the open view as its caption (the level) plus its first two sub-items, the
  // boys' and the girls' text. It assumes fmShowStarnd is open and that each row has both
  // sub-items.
  std::vector<std::vector<String>> ViewRows() const {
    std::vector<std::vector<String>> rows;
    TListItems* items = fmShowStarnd->lvStarnd->Items();
    for (int i = 0; i < items->Count(); ++i) {
      TListItem* item = items->Item(i);
      rows.push_back({item->Caption(), item->SubItems()->Strings(0), item->SubItems()->Strings(1)});
    }
    return rows;
  }

  TForm* Entry = nullptr;
  TStandardSet Standards;
};

TEST_F(ScoreViewTest, OpensBesideTheEntryWindowWithEveryLevelOfBothSexes) {
  ToggleStandardView(Entry, "秒", Standards);
  ASSERT_NE(fmShowStarnd, nullptr);
  EXPECT_TRUE(fmShowStarnd->Visible());
  EXPECT_EQ(fmShowStarnd->Caption(), "考试标准");
  EXPECT_EQ(fmShowStarnd->FormStyle(), fsStayOnTop);
  EXPECT_EQ(fmShowStarnd->BorderStyle(), bsSizeToolWin);
  TListView* list = fmShowStarnd->lvStarnd;
  EXPECT_EQ(list->ViewStyle(), vsReport);
  EXPECT_TRUE(list->ReadOnly() && list->GridLines() && list->RowSelect());
  EXPECT_FALSE(list->ColumnClick());
  ASSERT_EQ(list->Columns()->Count(), 3);
  EXPECT_EQ(list->Columns()->Items(0)->Caption(), "分数");
  for (int i : {1, 2}) {
    EXPECT_EQ(list->Columns()->Items(i)->Width(), 70);
    EXPECT_EQ(list->Columns()->Items(i)->Alignment(), taCenter);
  }
  EXPECT_EQ(list->Columns()->Items(1)->Caption(), "男生成绩");
  EXPECT_EQ(list->Columns()->Items(2)->Caption(), "女生成绩");

  // Rows follow the levels in steps of 5, so row i is level i*5: row 19 is 95 and row 20 is 100.
  const auto rows = ViewRows();
  ASSERT_EQ(rows.size(), 21u);
  // Unset thresholds show as performances show them: -1 and 0 as nothing.
  EXPECT_EQ(rows[0], (std::vector<String>{"0", "", ""}));
  EXPECT_EQ(rows[2], (std::vector<String>{"10", "", ""}));
  EXPECT_EQ(rows[10], (std::vector<String>{"50", "", ""}));
  EXPECT_EQ(rows[18], (std::vector<String>{"90", "", ""}));
  EXPECT_EQ(rows[19], (std::vector<String>{"95", "7\"10", ""}));
  EXPECT_EQ(rows[20], (std::vector<String>{"100", "7\"00", ""}));

  // The view sits 4 pixels right of the entry window's right edge (100 + 300), and its bottom
  // lines up with the entry's bottom (120 + 400).
  EXPECT_EQ(fmShowStarnd->Left(), 100 + 300 + 4);
  EXPECT_EQ(fmShowStarnd->Top() + fmShowStarnd->Height(), 120 + 400);
}

TEST_F(ScoreViewTest, StaysOnTheScreenBesideAnEntryWindowAtItsRightEdge) {
  // The entry's right edge is 20 pixels from the screen's edge, leaving no room beside it. The
  // view is pulled back to keep a 4-pixel margin, and its bottom still meets the entry's bottom,
  // 200 + 400 = 600.
  Entry->SetBounds(Screen->Width() - 320, 200, 300, 400);
  ToggleStandardView(Entry, "米", Standards);
  ASSERT_NE(fmShowStarnd, nullptr);
  EXPECT_EQ(fmShowStarnd->Left(), Screen->Width() - fmShowStarnd->Width() - 4);
  EXPECT_EQ(fmShowStarnd->Top() + fmShowStarnd->Height(), 600);
}

TEST_F(ScoreViewTest, TheButtonTogglesAndAnotherItemRefillsTheOpenView) {
  // Refreshing while the view is closed does not open it.
  RefreshStandardView("米", Standards);
  EXPECT_EQ(fmShowStarnd, nullptr);
  ToggleStandardView(Entry, "秒", Standards);
  ASSERT_NE(fmShowStarnd, nullptr);
  // Swaps in the E02 examination standards while the view stays open. Only the girls have
  // thresholds there, shown in meters with two decimals, so 1.2 reads "1.20".
  Load(sfExam, "E02");
  RefreshStandardView("米", Standards);
  EXPECT_EQ(ViewRows().size(), 21u);
  EXPECT_EQ(ViewRows()[0], (std::vector<String>{"0", "", "1.20"}));
  EXPECT_EQ(ViewRows()[10], (std::vector<String>{"50", "", "1.60"}));
  EXPECT_EQ(ViewRows()[12], (std::vector<String>{"60", "", ""}));

  // A second toggle closes the view and resets the global to null.
  ToggleStandardView(Entry, "米", Standards);
  EXPECT_EQ(fmShowStarnd, nullptr);
  // Lets the closed window's pending messages run before the view is opened again.
  Pump();
  ToggleStandardView(Entry, "米", Standards);
  ASSERT_NE(fmShowStarnd, nullptr);
  CloseStandardView();
  EXPECT_EQ(fmShowStarnd, nullptr);
}

}  // namespace
