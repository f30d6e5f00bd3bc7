// Geometry: the layout pass dumped as text for a few layouts on the fixed-metrics font (header
// rows 19 pixels, rows 16): the strips, fixed and scrolled bands, headers spanning header rows,
// empty bands and the rows in view; and the rectangles of cells, the editor and the tree indent.
#include <sstream>

#include "support/TreeListFixture.h"

namespace {

// Prints a rectangle as (Left,Top,Right,Bottom), which is the form every expected layout string
// below uses. For example, Left 12, Top 0, Right 312, Bottom 19 prints "(12,0,312,19)".
std::string R(const TRect& r) {
  std::ostringstream out;
  out << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
  return out.str();
}

// Named strips that are not empty, one line; then a line per band, header, empty band and row.
std::string Dump(const TdxTreeListDrawInfo& I) {
  // The first line of the dump lists only the strips that are not empty, so a panel that is
  // switched off drops out of the expected text. The three scalar values follow and always print.
  std::ostringstream out;
  // Name and pointer pairs into the draw info. The order of this table is the order in which the
  // strips appear in every expected first line.
  const std::pair<const char*, const TRect*> strips[] = {
      {"group", &I.GroupPanelRect}, {"band", &I.BandRect},          {"bandCorner", &I.BandCornerRect},
      {"header", &I.HeaderRect},    {"headerCorner", &I.HeaderCornerRect}, {"newItem", &I.NewItemRowRect},
      {"rows", &I.RowsRect},        {"indicator", &I.IndicatorRect}, {"emptyRight", &I.EmptyRightRect},
      {"emptyBottom", &I.EmptyBottomRect}, {"footer", &I.FooterRect}, {"filter", &I.FilterPanelRect},
      {"fixedLeft", &I.FixedLeftRect}, {"fixedRight", &I.FixedRightRect}};
  for (const auto& [name, rect] : strips)
    if (!IsRectEmpty(*rect)) out << name << R(*rect) << " ";
  out << "cellsRight " << I.CellsRight << " rowsBottom " << I.RowsBottom << " firstBand " << I.FirstBandVisibleWidth;
  // A negative LastScrollBand is left out, so "lastScroll" shows up only in layouts where it was
  // set to a band index.
  if (I.LastScrollBand >= 0) out << " lastScroll " << I.LastScrollBand;
  out << "\n";
  for (const auto& b : I.Bands) {
    out << "band" << b.Band << R(b.Rect);
    // The clip rectangle prints only when it differs from the band's own rectangle, so a band
    // partly covered by a fixed band shows two rectangles and a fully visible band shows one.
    if (b.ClipRect != b.Rect) out << " clip" << R(b.ClipRect);
    out << "\n";
  }
  for (const auto& h : I.Headers) {
    // The fields are column, band, header row and position within that row, then the header
    // rectangle.
    out << "c" << h.Column << " b" << h.Band << " r" << h.Row << " p" << h.Position << R(h.Rect);
    if (h.ClipRect != h.Rect) out << " clip" << R(h.ClipRect);
    // A span of 1 is the usual case and stays silent. Only headers that reach down over further
    // header rows print "span".
    if (h.RowSpan != 1) out << " span" << h.RowSpan;
    if (!IsRectEmpty(h.BelowRect)) out << " below" << R(h.BelowRect);
    // The flags are F first, L last, f first in its row and l last in its row. A header with none
    // of them still ends in a space, as in "c1 b0 r0 p1(112,0,212,19) \n".
    out << " " << (h.First ? "F" : "") << (h.Last ? "L" : "") << (h.FirstInRow ? "f" : "") << (h.LastInRow ? "l" : "")
        << "\n";
  }
  // An empty band prints " cut" only when its CutRight flag is set.
  for (const auto& e : I.EmptyBands) out << "empty" << e.Band << R(e.Rect) << (e.CutRight ? " cut" : "") << "\n";
  // Rows are named by their node's first string, so the builder's node names identify them,
  // followed by the row height.
  for (const auto& row : I.Rows) out << "row " << row.Node->Strings(0) << " h" << row.Height << "\n";
  return out.str();
}

// Every test starts from a 400 by 300 control, unless it calls SetBounds again itself.
class GeometryTest : public TTreeListTest {
 protected:
  void SetUp() override {
    TTreeListTest::SetUp();
    List->SetBounds(0, 0, 400, 300);
  }
  // Runs the layout pass into a fresh draw info on each call, so no state from an earlier pass can
  // leak into the dump.
  std::string Layout() {
    TdxTreeListDrawInfo info;
    List->CalcGeometry(info);
    return Dump(info);
  }
  // Adds columns C0, C1 and so on with equal widths. With the default width of 100, three columns
  // end at x = 300, plus any indicator offset.
  void Columns(int Count, int Width = 100) {
    for (int i = 0; i < Count; ++i) AddColumn("C" + std::to_string(i))->SetWidth(Width);
  }
};

// With the only band hidden, no header or band strip is printed and cellsRight is -1. The rows
// still start below a 19-pixel header area, so rowsBottom is 19 + 2 × 16 − 1 = 50. The left
// coordinate of 7 leaves no trace in the dump.
TEST_F(GeometryTest, NoVisibleBands) {
  Columns(2);
  Build("a\nb");
  List->Bands()->Items(0)->SetVisible(false);
  List->SetLeftCoord(7);
  EXPECT_EQ(Layout(),
            "rows(0,19,400,300) emptyRight(0,0,400,300) cellsRight -1 rowsBottom 50 firstBand 0\n"
            "row a h16\nrow b h16\n");
}

// The 12-pixel indicator shifts the three 100-wide headers to the span 12..312. With a expanded
// there are three rows, so the indicator ends at 19 + 3 × 16 = 67, rowsBottom is 66 and
// emptyBottom starts at 67. cellsRight is 312 − 1. The band rectangle is 0 high because bands are
// not shown.
TEST_F(GeometryTest, OneBandWithIndicatorAndEmptyArea) {
  Columns(3);
  Build("a\n  a1\nb");
  List->SetShowIndicator(true);
  N("a")->Expand(false);
  EXPECT_EQ(Layout(),
            "header(12,0,312,19) headerCorner(0,0,12,19) rows(12,19,400,300) indicator(0,19,12,67) "
            "emptyRight(312,0,400,300) emptyBottom(0,67,312,300) cellsRight 311 rowsBottom 66 firstBand 300\n"
            "band0(12,0,312,0)\n"
            "c0 b0 r0 p0(12,0,112,19) Ff\n"
            "c1 b0 r0 p1(112,0,212,19) \n"
            "c2 b0 r0 p2(212,0,312,19) Ll\n"
            "row a h16\nrow a1 h16\nrow b h16\n");
}

TEST_F(GeometryTest, FixedBandsAtBothSidesWhileScrolled) {
  List->SetDefaultLayout(false);
  List->SetShowBands(true);
  List->SetBounds(0, 0, 300, 120);
  for (int b = 1; b < 4; ++b) List->Bands()->Add();
  const int widths[] = {100, 150, 150, 80};
  for (int b = 0; b < 4; ++b) {
    TdxTreeListColumn* column = AddColumn("C" + std::to_string(b));
    column->SetBandIndex(b);
    column->SetWidth(widths[b]);
  }
  List->Bands()->Items(0)->SetFixed(bfLeft);
  List->Bands()->Items(3)->SetFixed(bfRight);
  // Scrolling by 50 moves the scrolled bands 50 pixels left. Band 1 starts at 100 − 50 = 50 and is
  // clipped to 100 at the fixed-left edge. Band 2 starts at 200, ends at 350 and is clipped at
  // 220, where the fixed-right strip of width 80 begins (300 − 80).
  List->SetLeftCoord(50);
  // Checks that the scroll was kept before the layout is compared, so a clamped coordinate shows
  // up here and not as a confusing rectangle mismatch.
  EXPECT_EQ(List->LeftCoord(), 50);
  EXPECT_EQ(Layout(),
            "band(0,0,300,19) header(0,19,300,38) rows(0,38,300,120) emptyBottom(0,38,300,120) fixedLeft(0,0,100,38) "
            "fixedRight(220,0,300,38) cellsRight 299 rowsBottom 37 firstBand 98 lastScroll 2\n"
            "band0(0,0,98,19)\n"
            "band1(50,0,200,19) clip(100,0,200,19)\n"
            "band2(200,0,350,19) clip(200,0,220,19)\n"
            "band3(222,0,300,19)\n"
            "c0 b0 r0 p0(0,19,98,38) Ffl\n"
            "c1 b1 r0 p0(50,19,200,38) clip(100,19,200,38) fl\n"
            "c2 b2 r0 p0(200,19,350,38) clip(200,19,220,38) Lfl\n"
            "c3 b3 r0 p0(222,19,300,38) fl\n");
}

// Three header rows of 19 make a 57-high header. C0 sits alone in row 0 and spans the full band
// width of 300. C1 in row 1 gets a filler below it for row 2. C2 (max line count 0) and C3 (max
// line count 5) span rows 1 and 2. The single row is 48 high, three times 16, so rowsBottom is 57
// + 48 − 1 = 104.
TEST_F(GeometryTest, HeaderRowsWithSpansAndFillers) {
  List->SetHeaderPanelRowCount(3);
  Columns(4);
  List->GetColumn(1)->SetRowIndex(1);
  List->GetColumn(2)->SetRowIndex(1);
  List->GetColumn(3)->SetRowIndex(1);
  List->GetColumn(2)->SetHeaderMaxLineCount(0);
  List->GetColumn(3)->SetHeaderMaxLineCount(5);
  Build("a");
  EXPECT_EQ(Layout(),
            "header(0,0,300,57) rows(0,57,400,300) emptyRight(300,0,400,300) emptyBottom(0,105,300,300) "
            "cellsRight 299 rowsBottom 104 firstBand 300\n"
            "band0(0,0,300,0)\n"
            "c0 b0 r0 p0(0,0,300,19) FLfl\n"
            "c1 b0 r1 p0(0,19,100,38) below(0,38,100,57) Ff\n"
            "c2 b0 r1 p1(100,19,200,57) span2 \n"
            "c3 b0 r1 p2(200,19,300,57) span2 Ll\n"
            "row a h48\n");
}

// In the flat look, header rows are 18 high. The new-item row then takes 18..39 across the
// indicator column too, and the two rows end the indicator at 39 + 32 = 71. The footer is 23 high
// (259..282) and the filter panel 18 high (282..300), so the rows area stops at 259.
TEST_F(GeometryTest, IndicatorFooterFilterPanelAndNewItemRow) {
  Columns(2);
  Build("a\nb");
  List->SetShowIndicator(true);
  List->SetShowFooter(true);
  List->SetShowNewItemRow(true);
  List->FilterStatus = true;
  List->SetLookAndFeel(lfFlat);
  EXPECT_EQ(Layout(),
            "header(12,0,212,18) headerCorner(0,0,12,18) newItem(0,18,212,39) rows(12,39,400,259) "
            "indicator(0,39,12,71) emptyRight(212,0,400,259) emptyBottom(0,71,212,259) footer(0,259,400,282) "
            "filter(0,282,400,300) cellsRight 211 rowsBottom 70 firstBand 200\n"
            "band0(12,0,212,0)\n"
            "c0 b0 r0 p0(12,0,112,18) Ff\n"
            "c1 b0 r0 p1(112,0,212,18) Ll\n"
            "row a h16\nrow b h16\n");
}

TEST_F(GeometryTest, RowsFillingTheAreaLeaveNoEmptyBottom) {
  Columns(1);
  // Twenty rows need 19 + 20 × 16 = 339 pixels, which is more than the 300 available, so the rows
  // fill the area.
  for (int i = 0; i < 20; ++i) List->Add()->SetStrings(0, std::to_string(i));
  TdxTreeListDrawInfo info;
  List->CalcGeometry(info);
  // When the rows reach the bottom, RowsBottom reads -1 and no empty strip is left below them.
  EXPECT_EQ(info.RowsBottom, -1);
  EXPECT_TRUE(IsRectEmpty(info.EmptyBottomRect));
  EXPECT_EQ(info.Rows.size(), 18u) << "(300 - 19) / 16 rows and the partial one";
}

// The two fixed bands are 120 + 90 = 210 wide, which is more than the 150-pixel control. The right
// band keeps its full 90 pixels and starts where the left strip ends, instead of overlapping it.
TEST_F(GeometryTest, TheFixedRightBandIsPushedRightOfTheFixedLeftBand) {
  List->SetDefaultLayout(false);
  List->SetBounds(0, 0, 150, 100);
  List->Bands()->Add();
  List->Bands()->Items(0)->SetWidth(120);
  List->Bands()->Items(1)->SetWidth(90);
  List->Bands()->Items(0)->SetFixed(bfLeft);
  List->Bands()->Items(1)->SetFixed(bfRight);
  TdxTreeListDrawInfo info;
  List->CalcGeometry(info);
  EXPECT_EQ(info.FixedRightRect.Left, info.FixedLeftRect.Right);
  EXPECT_EQ(info.FixedRightRect.Width(), 90);
}

TEST_F(GeometryTest, CellEditorAndIndentRectangles) {
  Columns(2);
  Build("a\n  a1");
  N("a")->Expand(false);
  List->SetShowGrid(true);
  // Rows are 17 high with grid lines; a1 is the second row, one level in.
  EXPECT_EQ(List->GetNodeRect(N("a1")), (TRect{0, 36, 400, 53}));
  EXPECT_EQ(List->GetNodeCellRect(N("a1"), 0), (TRect{32, 36, 100, 52})) << "after two indent columns";
  EXPECT_EQ(List->GetNodeCellRect(N("a1"), 1), (TRect{100, 36, 200, 52}));
  EXPECT_EQ(List->GetEditorRect(N("a1"), 0), (TRect{32, 36, 99, 52})) << "the grid line is not the editor's";
  EXPECT_EQ(List->GetEditorRect(N("a1"), 1), (TRect{100, 36, 199, 52}));
  // A column index with no column gives the all −1 rectangle, the same value a node scrolled out
  // of view gets below.
  EXPECT_EQ(List->GetNodeCellRect(N("a1"), 2), (TRect{-1, -1, -1, -1}));
  List->SetRowsInView(1);
  List->SetTopIndex(1);
  EXPECT_EQ(List->GetNodeRect(N("a")), (TRect{-1, -1, -1, -1})) << "scrolled away";
  EXPECT_EQ(List->GetNodeRect(N("a1")), (TRect{0, 19, 400, 36}));

  TRect image, state, button, indent;
  // The indent rectangles are relative to the row: they start at top 0 and are 17 high. The
  // top-level node a has children, so it gets a 16-wide button and no indent.
  List->CalcNodeIndentRects(N("a"), 0, 17, 300, image, state, button, indent);
  EXPECT_EQ(button, (TRect{0, 0, 16, 17}));
  EXPECT_TRUE(IsRectEmpty(indent));
  // a1 is a leaf one level in, so it gets no button and an indent of 32, the two 16-pixel indent
  // columns seen in its cell's left edge.
  List->CalcNodeIndentRects(N("a1"), 0, 17, 300, image, state, button, indent);
  EXPECT_EQ(indent, (TRect{0, 0, 32, 17})) << "left of the (empty) image of a leaf";
  EXPECT_TRUE(IsRectEmpty(button));
}

TEST_F(GeometryTest, TreeStylePropertiesMoveTheIndent) {
  Columns(1);
  Build("a\n  a1");
  N("a")->Expand(false);
  TRect image, state, button, indent;
  List->SetShowButtons(false);
  List->CalcNodeIndentRects(N("a"), 0, 17, 300, image, state, button, indent);
  EXPECT_TRUE(IsRectEmpty(button)) << "no expand button";
  List->SetShowButtons(true);
  List->SetShowRoot(false);
  // Without the grid, rows are 16 high, so a1 spans 35..51. Hiding the root removes one 16-pixel
  // column, which moves the cell's left edge from 32 to 16.
  EXPECT_EQ(List->GetNodeCellRect(N("a1"), 0), (TRect{16, 35, 100, 51})) << "the top level loses its indent column";
  List->SetShowRoot(true);
  EXPECT_EQ(List->GetNodeCellRect(N("a1"), 0), (TRect{32, 35, 100, 51}));
}

TEST_F(GeometryTest, FreeDrawInfoEmptiesTheArrays) {
  Columns(2);
  Build("a\nb");
  TdxTreeListDrawInfo info;
  List->CalcGeometry(info);
  ASSERT_FALSE(info.Headers.empty());
  ASSERT_FALSE(info.Rows.empty());
  List->FreeDrawInfo(info);
  // All four arrays are checked at once. The asserts above make sure Headers and Rows were filled,
  // so emptiness here comes from FreeDrawInfo and not from an empty layout.
  EXPECT_TRUE(info.Bands.empty() && info.Headers.empty() && info.EmptyBands.empty() && info.Rows.empty());
}

TEST_F(GeometryTest, RowsInViewFromTheMetrics) {
  Columns(1);
  for (int i = 0; i < 30; ++i) List->Add();
  // The height is a 19-pixel header, five full 16-pixel rows and 8 pixels for part of a sixth, 107
  // in all.
  List->SetBounds(0, 0, 200, 19 + 5 * 16 + 8);
  EXPECT_EQ(List->GetVisibleRowCount(), 6) << "a partial row counts";
  EXPECT_EQ(List->FullyVisibleRowCount(), 5);
  int visible = 0, full = 0;
  // Starting at node 28 of 30 with 40 pixels, rows 28 and 29 fit below and row 27 is taken above.
  // Two rows (32 pixels) fit fully, and the returned 48 = 3 × 16 counts the partial row whole.
  EXPECT_EQ(List->CalcRowsInHeight(List->GetAbsoluteNode(28), 40, visible, full), 48);
  EXPECT_EQ(visible, 3) << "two rows below, then one above";
  EXPECT_EQ(full, 2);
}

}  // namespace
