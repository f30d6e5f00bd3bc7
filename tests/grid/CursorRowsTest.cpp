// Plain cursor mode: the rows in view size the data link's buffer, the nodes are the buffered rows
// and read their values from them, the focus follows the link's current row, the selection keeps
// records by bookmark, and the vertical scroll bar shows the record number.
#include "support/GridFixture.h"

namespace {

using CursorRowsTest = TGridTest;

// In plain cursor mode the buffer holds the fully visible rows (10), not the 11 that include the
// cut-off one. Each node is one buffered row, so the row area is 10 rows tall, 200 pixels.
TEST_P(CursorRowsTest, TheRowsInViewSizeTheBufferAndTheNodesAreItsRows) {
  TdxDBGridColumn* name = AddColumn("Name");
  TdxDBGridColumn* score = AddColumn("Score");
  Grid->SetDataSource(Source);
  ShowGrid(210, 20);
  ASSERT_TRUE(Grid->IsCursorMode());
  EXPECT_EQ(Grid->FullyVisibleRows(), 10);
  EXPECT_EQ(Grid->VisibleRows(), 11) << "the cut-off row at the bottom counts as in view";
  EXPECT_EQ(Grid->GetVisibleRowCount(), 10);
  EXPECT_EQ(Grid->GetDataLink()->BufferCount(), 10);
  ASSERT_EQ(Grid->Count(), 10);
  EXPECT_EQ(Grid->GetRowsRect().Height(), 200) << "the rows end at the last buffered row";
  EXPECT_EQ(Grid->Items(3)->Strings(name->GetIndex()), "Zhou Qi");
  // GetNodeValue reads a field from a buffered row; record 3 has no Score, so its value is null.
  // Reading moves the link's active record and then restores it to 0.
  EXPECT_EQ(Grid->GetNodeValue(Grid->Items(0), score->GetIndex()), Variant(81.5));
  EXPECT_TRUE(Grid->GetNodeValue(Grid->Items(2), score->GetIndex()).IsNull());
  EXPECT_EQ(Grid->GetDataLink()->ActiveRecord(), 0) << "reading a row puts the current row back";
  EXPECT_EQ(Grid->FocusedNode(), Grid->Items(0));

  // After the current record moves by 4, SyncWithDataSet moves the focus to the fifth row. Moving
  // 7 more reaches the last record, and the buffer scrolls to the last ten, so the focus lands on
  // the bottom row.
  DS().MoveBy(4);
  Grid->SyncWithDataSet();
  EXPECT_EQ(Grid->FocusedNode(), Grid->Items(4));
  DS().MoveBy(7);
  EXPECT_EQ(Grid->Items(9)->Strings(name->GetIndex()), "Xu Wu") << "the buffer moved on to the last ten records";
  Grid->SyncWithDataSet();
  EXPECT_EQ(Grid->FocusedNode(), Grid->Items(9));

  // Shrinking the grid to five fully visible rows shrinks the buffer and the node count to five.
  Grid->SetBounds(0, 0, 280, 100);
  EXPECT_EQ(Grid->FullyVisibleRows(), 5);
  EXPECT_EQ(Grid->Count(), 5);
  while (!DS().IsEmpty()) DS().Delete();
  EXPECT_EQ(Grid->Count(), 0) << "an open data set without records shows no row";
  EXPECT_EQ(Grid->FocusedNode(), nullptr);
  DS().Close();
  EXPECT_EQ(Grid->Count(), 0) << "a closed data set shows no row";
  EXPECT_EQ(Grid->FocusedNode(), nullptr);
  EXPECT_EQ(Grid->GetRowsRect().Height(), 0);
  DS().Open();
  EXPECT_EQ(Grid->Count(), 0) << "opened again without records";
  DS().Append();
  EXPECT_EQ(Grid->Count(), 1) << "the record being appended has its row";
}

TEST_P(CursorRowsTest, TheSelectionKeepsRecordsByBookmark) {
  Grid->SetOptionsBehavior(Grid->OptionsBehavior() | edgoMultiSelect);
  TdxDBGridColumn* name = AddColumn("Name");
  Grid->SetDataSource(Source);
  ShowGrid(210, 20);
  ASSERT_EQ(Grid->Count(), 10);
  // Selecting the same row twice keeps one entry, since the selection holds record bookmarks.
  Grid->Items(2)->SetSelected(true);
  EXPECT_EQ(Grid->GetSelectedCount(), 1);
  EXPECT_TRUE(Grid->IsNodeSelected(Grid->Items(2)));
  EXPECT_FALSE(Grid->IsNodeSelected(Grid->Items(3)));
  Grid->Items(2)->SetSelected(true);
  EXPECT_EQ(Grid->GetSelectedCount(), 1) << "a record is selected once";

  // Moving 11 records from the first scrolls the buffer so that the record selected at row 2
  // ("Wang Wu") now sits at row 0. The selection follows the record, not the row.
  DS().MoveBy(11);
  ASSERT_EQ(Grid->Items(0)->Strings(name->GetIndex()), "Wang Wu");
  EXPECT_TRUE(Grid->IsNodeSelected(Grid->Items(0))) << "the record, not the row, is selected";
  EXPECT_FALSE(Grid->IsNodeSelected(Grid->Items(2)));

  // The anchor is the record at row 0. CompareWithSelectionAnchor gives 1 for the current last
  // record and -1 after First.
  Grid->SetSelectionAnchor(Grid->Items(0));
  EXPECT_FALSE(Grid->AnchorBookmark().empty());
  EXPECT_EQ(Grid->CompareWithSelectionAnchor(Grid->FocusedNode()), 1) << "the current record comes after the anchor";
  DS().First();
  EXPECT_EQ(Grid->CompareWithSelectionAnchor(Grid->FocusedNode()), -1);

  Grid->ClearSelection();
  EXPECT_EQ(Grid->GetSelectedCount(), 0);
  Grid->SetOptionsBehavior(Grid->OptionsBehavior() & ~edgoMultiSelect);
  // Without edgoMultiSelect, SetSelected leaves the selection empty.
  Grid->Items(2)->SetSelected(true);
  EXPECT_EQ(Grid->GetSelectedCount(), 0) << "only in multi-select mode";
}

TEST_P(CursorRowsTest, TheScrollBarShowsTheRecordNumber) {
  AddColumn("Name");
  Grid->SetDataSource(Source);
  // Before the grid has a window, the vertical range is 0 to 4 with no page, the same shape as a
  // data set that cannot number its records.
  TdxTreeListScrollRange range = VScrollInfo(*Grid);
  EXPECT_EQ(range.Max, 4) << "without a window";
  EXPECT_EQ(range.Page, 0);
  ShowGrid(210, 20);
  DS().MoveBy(4);
  // With a window and the fifth record current, the bar counts records from 1. The page is the 10
  // buffered rows, Max is the record count plus the page less one (12 + 10 - 1 = 21), and Pos is
  // the 1-based record number, 5.
  range = VScrollInfo(*Grid);
  EXPECT_EQ(range.Min, 1);
  EXPECT_EQ(range.Page, 10);
  EXPECT_EQ(range.Max, 12 + 10 - 1);
  EXPECT_EQ(range.Pos, 5);
  // UpdateScrollBars writes the same range, page and position into the window's own scroll bar.
  Grid->UpdateScrollBars();
  SCROLLINFO shown;
  shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  ASSERT_TRUE(Grid->GetScrollInfo(SB_VERT, shown)) << "the window's own bar shows the record number";
  EXPECT_EQ(shown.nMin, 1);
  EXPECT_EQ(shown.nMax, 12 + 10 - 1);
  EXPECT_EQ(int(shown.nPage), 10);
  EXPECT_EQ(shown.nPos, 5);
  // Closing the data set brings Max back to 4 but leaves Pos at 5.
  DS().Close();
  range = VScrollInfo(*Grid);
  EXPECT_EQ(range.Max, 4);
  EXPECT_EQ(range.Pos, 5) << "the position stays where it was";
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CursorRowsTest, testing::Values("Mem", "Sqlite"), GridBackEndName);

// A data set that cannot number its records.
class TUnnumberedData : public TMemDataSet {
 public:
  explicit TUnnumberedData(TComponent* AOwner) : TMemDataSet(AOwner) {}
  // Returning false tells the grid it cannot use record numbers, so the scroll position falls back
  // to three places.
  bool IsSequenced() const override { return false; }
};

class UnnumberedCursorTest : public TControlsTest {};

TEST_F(UnnumberedCursorTest, ThePositionIsTopMiddleOrBottom) {
  RegisterGridClasses();
  auto* data = new TUnnumberedData(Form);
  data->FieldDefs().Add("Name", ftString, 20);
  data->Open();
  for (const TPupil& p : Pupils()) data->AppendRecord({p.Name});
  auto* source = new TDataSource(Form);
  source->SetDataSet(data);
  auto* grid = new TdxDBGrid(Form);
  grid->SetDataSource(source);
  grid->SetBounds(0, 0, 200, 150);
  grid->SetParent(Form);
  ShowForm();
  // First maps to 0 and Last to 4; moving back 3 from the last record is neither end and maps to
  // 2. The range stays 0 to 4 with no page.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { data->First(); }, 0}, {[&] { data->Last(); }, 4}, {[&] { data->MoveBy(-3); }, 2}};
  for (const auto& [move, position] : cases) {
    move();
    const TdxTreeListScrollRange range = VScrollInfo(*grid);
    EXPECT_EQ(range.Min, 0);
    EXPECT_EQ(range.Max, 4);
    EXPECT_EQ(range.Page, 0);
    EXPECT_EQ(range.Pos, position);
  }
}

}  // namespace
