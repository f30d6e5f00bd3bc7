// What the window shows: columns and bands scrolled into view as the focus moves, the horizontal
// position kept in range, and repaints limited to the rows that changed.
#include "support/TreeListFixture.h"
#include "windows/Paint.h"

namespace {

// A view 150 wide, too narrow for all the columns added below, so focusing a column can scroll it.
class ViewTest : public TTreeListTest {
 protected:
  void SetUp() override {
    TTreeListTest::SetUp();
    List->SetBounds(0, 0, 150, 100);
  }
};

TEST_F(ViewTest, TheFocusedColumnIsScrolledIntoView) {
  for (int i = 0; i < 3; ++i) AddColumn("C" + std::to_string(i));
  Build("a");
  List->SetOptions(List->GetOptions() & ~tloRowSelect);
  int changes = 0;
  List->OnChangeLeftCoord = [&](TObject*) { ++changes; };
  // The last case repeats column 1, where LeftCoord is already 50, so it fires no
  // OnChangeLeftCoord and the count is 3, not 4.
  const std::pair<int, int> cases[] = {{2, 150}, {0, 0}, {1, 50}, {1, 50}};
  for (const auto& [column, left] : cases) {
    List->SetFocusedVisibleIndex(column);
    EXPECT_EQ(List->LeftCoord(), left) << column;
  }
  EXPECT_EQ(changes, 3);
}

TEST_F(ViewTest, BandsScrollIntoViewButNeverPastTheirLeftEdge) {
  List->SetDefaultLayout(false);
  List->SetOptionsEx(List->GetOptionsEx() & ~tlxBandHeaderWidth);
  List->SetBounds(0, 0, 200, 100);
  List->Bands()->Items(0)->SetWidth(100);
  List->Bands()->Add()->SetWidth(200);
  List->Bands()->Add()->SetWidth(150);
  // The bands lie at 0 to 100, 100 to 300 and 300 to 450; showing the last in a view 200 wide
  // lines its right edge up with the view's: 450 - 200 = 250.
  List->MakeBandVisible(2);
  EXPECT_EQ(List->LeftCoord(), 250);
  List->MakeBandVisible(0);
  EXPECT_EQ(List->LeftCoord(), 0);
  List->MakeBandVisible(1);
  EXPECT_EQ(List->LeftCoord(), 100) << "a band wider than the view shows its left edge";
  List->Bands()->Items(0)->SetFixed(bfLeft);
  List->SetLeftCoord(0);
  List->MakeBandVisible(0);
  EXPECT_EQ(List->LeftCoord(), 0) << "a fixed band does not scroll";
}

TEST_F(ViewTest, OnlyTheRowsThatChangedAreRepainted) {
  AddColumn("A");
  Build("a\nb\nc");
  List->SetParent(Form);
  ShowForm();
  // Reports the area waiting to be painted and then validates it, so each call sees only what was
  // invalidated since the call before; the first call throws away the paint left from showing the
  // form.
  const auto updated = [&] {
    TRect r;
    const bool any = GetUpdateRect(List->Handle(), &r, false);
    ValidateRect(List->Handle(), nullptr);
    return any ? r : TRect{};
  };
  updated();
  const TRect b = List->GetNodeRect(N("b"));
  List->InvalidateNode(N("b"), false);
  EXPECT_EQ(updated(), (TRect{0, b.Top, b.Right, b.Bottom})) << "the row with its indicator cell";
  List->InvalidateNode(N("b"), true);
  EXPECT_EQ(updated(), (TRect{0, b.Top, b.Right, List->GetRowsRect().Bottom})) << "from the row down";
  N("b")->SetFocused(true);
  EXPECT_EQ(updated(), (TRect{0, List->GetNodeRect(N("a")).Top, b.Right, b.Bottom})) << "the old and the new focus";
  List->SetRowsInView(1);
  // With one row in view from index 2, only c shows and a lies above the view.
  List->SetTopIndex(2);
  updated();
  List->InvalidateNode(N("c"), false);
  EXPECT_FALSE(IsRectEmpty(updated()));
  List->InvalidateNode(N("a"), false);
  EXPECT_TRUE(IsRectEmpty(updated())) << "a row out of view";
  List->InvalidateNode(N("a"), true);
  // The rows now leave room for the vertical scroll bar.
  const TRect rows = List->GetRowsRect();
  EXPECT_EQ(updated(), (TRect{0, rows.Top, rows.Right, rows.Bottom})) << "a change above the view moves every row in view";
}

}  // namespace
