// Painting of the whole control, read back as pixels of a bitmap it was painted on (or as the text
// runs of a recording): grid lines, dotted tree lines that keep their place, expand buttons per
// style, the indicator, focus marks, which cells a selection highlights, fixed-band lines, pressed
// headers, the filter panel, group rows in grid style and in their level's colour, the new-item
// row, cells in their column's case, custom drawing and its clean-up, the search mark, previews.
#include <algorithm>
#include <memory>

#include "support/PixelCanvas.h"
#include "support/TreeListFixture.h"

namespace {

// Pixels read back from a canvas are compared with these values; in this setup the tests expect
// Silver for grid lines, header faces, group rows and the hidden selection's colour.
constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Grey = RGB(128, 128, 128),
                   Silver = RGB(192, 192, 192);

class PaintTest : public TTreeListTest {
 protected:
  void SetUp() override {
    TTreeListTest::SetUp();
    // Every pixel coordinate in these tests assumes this 240 x 120 control with its client area
    // starting at 0, 0.
    List->SetBounds(0, 0, 240, 120);
    // The focus frame and the selection stay visible without the focus, so unfocused paintings
    // show them; tests that check the hiding switch it back on.
    List->SetHideFocusRect(false);
    List->SetHideSelection(false);
  }
  // The control painted on a bitmap of its size.
  std::unique_ptr<TPixelCanvas> Painted() {
    // The canvas matches the control's size and is painted at 0, 0, so At(x, y) uses the control's
    // own coordinates.
    auto canvas = std::make_unique<TPixelCanvas>(List->Width(), List->Height());
    List->PaintTo(canvas->DC(), 0, 0);
    return canvas;
  }
  TdxTreeListDrawInfo Geometry() {
    TdxTreeListDrawInfo info;
    // CalcGeometry fills in the layout (RowsRect, Rows, NewItemRowRect) without painting, for
    // tests that need positions rather than pixels.
    List->CalcGeometry(info);
    return info;
  }
  // The top of the row of a node in view.
  int RowTop(const std::string& Node) { return List->GetNodeRect(N(Node)).Top; }
  void Columns(int Count) {
    // With 60-pixel columns and no indicator, column i covers x 60*i to 60*i + 59, so the lines
    // between cells fall at x 59 and 119.
    for (int i = 0; i < Count; ++i) AddColumn("C" + std::to_string(i))->SetWidth(60);
  }
  // Group g with its child x, whose text "note" in column PreviewColumn shows as its preview; x
  // ends g and gets g's row footer. Texts are drawn straight on the canvas, for a recording.
  void PreviewAndRowFooter(int PreviewColumn) {
    List->GetColumn(0)->SetWidth(200);
    Build("g\n  x");
    // g is expanded so its child x has a row of its own, with the preview and the row footer under
    // it.
    N("g")->Expand(false);
    N("x")->SetStrings(PreviewColumn, "note");
    List->SetOptions(List->GetOptions() | tloPreview);
    List->PreviewColumn = PreviewColumn;
    // Only level 0 gets a row footer, so the footer that closes g is the one painted.
    List->RowFooterLevels = {0};
    List->SetShowRowFooter(true);
    List->SetOptionsEx(List->GetOptionsEx() & ~tlxUseBitmap);
  }
};

TEST_F(PaintTest, GridLinesOfTheRows) {
  Columns(2);
  Build("a\nb");
  List->SetShowGrid(true);
  const auto p = Painted();
  // Rows are 17 pixels high here, so the last pixel line of b's row, RowTop("b") + 16, holds the
  // separator drawn under it.
  const int separator = RowTop("b") + 17 - 1;
  EXPECT_EQ(p->At(50, separator), Silver) << "the row separator in the look's grid colour";
  EXPECT_EQ(p->At(50, separator - 1), White);
  // x 59 is the last pixel of the 60-wide first column, so the vertical line between the cells
  // lies there.
  EXPECT_EQ(p->At(59, separator - 5), Silver) << "between the cells";
  EXPECT_EQ(p->At(119, separator - 5), Silver) << "right of the last cell";
  EXPECT_EQ(p->At(120, separator - 5), White) << "the empty area right of the bands";
  EXPECT_EQ(p->At(15, separator - 5), Silver) << "the indent column's line";
  // The grid colour can be set on its own; clRed reads back as RGB(255, 0, 0).
  List->SetGridLineColor(clRed);
  EXPECT_EQ(Painted()->At(50, separator), RGB(255, 0, 0));
}

TEST_F(PaintTest, DottedTreeLinesKeepTheirPlaceAgainstTheRows) {
  Columns(1);
  Build("a\nb\nc");
  // Showing bands adds a band header and moves the rows down, yet the dots must keep the same
  // phase relative to the rows in both layouts.
  for (bool bands : {false, true}) {
    List->SetShowBands(bands);
    const int top = RowTop("b");
    const auto p = Painted();
    // The line through b at x 7: dots where x and y counted from the rows' origin add up odd.
    EXPECT_EQ(p->At(7, top + 2), Grey) << "rows from y " << Geometry().RowsRect.Top << p->Picture(0, top, 16, top + 16);
    EXPECT_EQ(p->At(7, top + 1), White);
  }
  // Style 0 draws solid lines, so the pixel that was a gap in the dotted line becomes grey too.
  List->SetTreeLineStyle(0);
  const int top = RowTop("b");
  EXPECT_EQ(Painted()->At(7, top + 1), Grey) << "solid lines";
}

TEST_F(PaintTest, ExpandButtonsPerStyle) {
  Columns(1);
  Build("a\n  a1");
  const int top = RowTop("a");
  // In the default style the button is a framed box; x 3 at 4 pixels above the row's middle lies
  // on its frame.
  EXPECT_EQ(Painted()->At(3, top + 8 - 4), Grey) << "the tree button's frame";
  // Hiding the leaf indent switches the button to the grid style described below.
  List->SetHideLeafIndent(true);
  // Grid style: the 12 x 12 glyph centred in (0, top + 1) .. (15, top + 17), its minus at (5, 5).
  EXPECT_EQ(Painted()->At(2 + 5, top + 4 + 5), Black);
  EXPECT_EQ(Painted()->At(2, top + 4), White) << "the glyph's raised edge";
  // The ultra-flat look draws a plain black box where the grid glyph had a white raised edge.
  List->SetLookAndFeel(lfUltraFlat);
  EXPECT_EQ(Painted()->At(2, top + 4), Black) << "the ultra-flat box";
}

TEST_F(PaintTest, TheIndicatorShowsTheFocusedRow) {
  Columns(1);
  Build("a\nb");
  List->SetShowIndicator(true);
  List->IndicatorArrows = true;
  N("b")->SetFocused(true);
  // Counts black pixels in the indicator cell of a node's row (x 1 to 10, 15 lines from its top),
  // painting anew for each call.
  const auto dark = [&](const std::string& Node) {
    const auto p = Painted();
    int count = 0;
    for (int y = RowTop(Node); y < RowTop(Node) + 15; ++y)
      for (int x = 1; x < 11; ++x) count += p->At(x, y) == Black;
    return count;
  };
  // The arrow takes 25 black pixels in the focused row b; a's indicator cell stays blank.
  EXPECT_EQ(dark("b"), 25) << "the arrow";
  EXPECT_EQ(dark("a"), 0);
}

TEST_F(PaintTest, FocusMarkOfAControlWithoutTheFocus) {
  Columns(2);
  Build("a\nb");
  N("b")->SetFocused(true);
  // Without row select the focus is on a single cell rather than the whole row.
  List->SetOptions(List->GetOptions() & ~tloRowSelect);
  // Makes column 1 the focused column, so the focused cell is b's second cell.
  List->SetFocusedVisibleIndex(1);
  const TRect cell = List->GetNodeCellRect(N("b"), 1);
  // The focused cell holds the hidden selection's colour; its frame is inverted.
  EXPECT_EQ(Painted()->At(cell.Left, cell.Top), RGB(63, 63, 63));
  EXPECT_EQ(Painted()->At(cell.Left + 5, cell.Top + 5), Silver);
  List->SetHideFocusRect(true);
  // With the focus frame hidden the corner shows the plain selection colour.
  EXPECT_EQ(Painted()->At(cell.Left, cell.Top), Silver);
  List->SetHideFocusRect(false);
  TObject dragged;
  // Any drag object makes the control paint as it does during a drag; it is reset afterwards so
  // later paintings are not affected.
  List->SetDragObject(&dragged);
  EXPECT_EQ(Painted()->At(cell.Left, cell.Top), RGB(0, 0, 128))
      << "a drag over the control: the focused node highlighted, no frame";
  List->SetDragObject(nullptr);
}

TEST_F(PaintTest, FocusMarkOfTheFocusedControlIsDotted) {
  Columns(2);
  Build("a\nb");
  // The control must be on a shown form and focused, and messages pumped, so the window paints
  // itself as a focused control.
  List->SetParent(Form);
  ShowForm();
  List->SetFocus();
  Pump();
  const TRect row = List->GetNodeRect(N("a"));
  const auto edge = [&] {
    std::string pixels;
    // Reads the window's real pixels along the top edge of a's row, x 20 to 25, marking each as
    // highlight ('h') or not ('x').
    for (int x = 20; x < 26; ++x) pixels += WindowPixel(List->Handle(), x, row.Top) == TColor(ColorToRGB(clHighlight)) ? 'h' : 'x';
    return pixels;
  };
  // The dots keep their place against the window's surface, so either phase may show here.
  const std::string dotted = edge();
  EXPECT_TRUE(dotted == "xhxhxh" || dotted == "hxhxhx") << dotted << ": every other pixel of the dotted frame";
  // The option is read while the control keeps the focus, so after a pump the edge is plain
  // highlight all along.
  List->SetOptions(List->GetOptions() | tloHideFocusRect);
  Pump();
  EXPECT_EQ(edge(), "hhhhhh") << "the option hides it while focused";
}

// Which cells of the focused row b (and of a, also selected in multi-selection) a selection
// highlights, painted without the focus in the hidden selection's colour.
TEST_F(PaintTest, TheSelectionMatrix) {
  Columns(3);
  Build("a\nb");
  N("b")->SetFocused(true);
  struct TCase {
    const char* Name;
    TdxTreeListOptions Options, OptionsEx;
    const char* Expected;  // a's cells then b's, '#' highlighted
  };
  // Each case starts from the current options without row select and adds its own flags.
  const TdxTreeListOptions base = List->GetOptions() & ~tloRowSelect;
  const TCase cases[] = {
      {"row select", base | tloRowSelect, 0, "... ###"},
      {"single", base, 0, "... #.."},
      {"single inverted", base, tlxInvertSelect, "... .##"},
      {"multi", base | tloMultiSelect, 0, "### ###"},
      {"multi inverted", base | tloMultiSelect, tlxInvertSelect, "### .##"},
  };
  for (const TCase& c : cases) {
    List->SetOptions(c.Options);
    // Only the invert flag is replaced; all other extended options stay as they are.
    List->SetOptionsEx((List->GetOptionsEx() & ~tlxInvertSelect) | c.OptionsEx);
    // The focus ends on column 0, which the single-selection cases expect ("#.." for b); passing
    // through column 1 first makes the last call an actual change.
    List->SetFocusedVisibleIndex(1);
    List->SetFocusedVisibleIndex(0);
    // a is selected only in the multi-selection cases, where its row shows fully highlighted
    // ("###").
    if (c.Options & tloMultiSelect) N("a")->SetSelected(true);
    N("b")->SetSelected(true);
    const auto p = Painted();
    std::string cells;
    for (const char* node : {"a", "b"}) {
      if (!cells.empty()) cells += ' ';
      for (int column = 0; column < 3; ++column) {
        const TRect r = List->GetNodeCellRect(N(node), column);
        // Each cell is sampled 5 pixels left of its right edge at mid height, away from the focus
        // frame; Silver there counts as highlighted.
        cells += p->At(r.Right - 5, (r.Top + r.Bottom) / 2) == Silver ? '#' : '.';
      }
    }
    EXPECT_EQ(cells, c.Expected) << c.Name;
  }
  // With the selection hidden and no focus, b's row is painted in the window colour.
  List->SetHideSelection(true);
  EXPECT_EQ(Painted()->At(50, RowTop("b") + 8), White) << "hidden without the focus";
}

TEST_F(PaintTest, FixedBandLinesRunThroughHeadersAndRows) {
  List->SetDefaultLayout(false);
  List->Bands()->Add();
  Columns(2);
  // Column 1 goes into the second band, leaving column 0 alone in band 0.
  List->GetColumn(1)->SetBandIndex(1);
  // Fixing band 0 to the left separates it from the scrollable band with a line drawn through both
  // the header and the rows.
  List->Bands()->Items(0)->SetFixed(bfLeft);
  Build("a");
  const auto p = Painted();
  // y 5 lies in the header, RowTop("a") + 5 in the row.
  for (int y : {5, RowTop("a") + 5}) {
    // The line is two pixels wide, x 58 and 59, at the right end of the 60-wide fixed band; x 60
    // already belongs to the next band.
    EXPECT_EQ(p->At(58, y), Black) << y;
    EXPECT_EQ(p->At(59, y), Black) << y;
    EXPECT_NE(p->At(60, y), Black) << y;
  }
}

TEST_F(PaintTest, APressedHeaderInAFlatLookIsInverted) {
  Columns(1);
  List->SetLookAndFeel(lfFlat);
  EXPECT_EQ(Painted()->At(30, 9), Silver);
  List->PressHeader(0);
  // Pressing inverts the flat header's face: 255 - 192 = 63 on each channel.
  EXPECT_EQ(Painted()->At(30, 9), RGB(63, 63, 63));
}

TEST_F(PaintTest, TheFilterTextStartsRightOfTheCloseButton) {
  Columns(1);
  List->FilterStatus = true;
  // Relayout makes room for the filter panel that FilterStatus turns on.
  List->Relayout();
  // Finds the filter's text in a recording of the paint and takes its left edge.
  const auto left = [&] { return RecordPaint(List).FindText("成绩 > 60")->Bounds.Left; };
  const int withButton = left();
  List->FilterApplied = false;
  // With the filter not applied the close button is absent and the text starts 18 pixels further
  // left.
  EXPECT_EQ(withButton - left(), 18);
}

TEST_F(PaintTest, GridStyleGroupRowsStartOnePixelLower) {
  Columns(1);
  Build("g\n  x");
  // Parent nodes are drawn as group rows, and hiding the leaf indent gives them the grid style.
  List->GroupParents = true;
  List->SetHideLeafIndent(true);
  const int top = RowTop("g");
  const auto p = Painted();
  // The group row's first pixel line is left in the control's colour, so its fill starts at top +
  // 1.
  EXPECT_EQ(p->At(40, top), White) << "the separator in the control's colour";
  EXPECT_EQ(p->At(40, top + 1), Silver) << "the group row";
}

// Group rows and the indent columns left of their children take the colour of their level.
TEST_F(PaintTest, LevelColoursOfGroupRows) {
  Columns(1);
  Build("g\n  h\n    x");
  List->ExpandAll();
  N("x")->SetFocused(true);
  List->GroupParents = true;
  List->SetHideLeafIndent(true);
  // Only level 0 is given a colour; other levels keep the default group colour.
  List->OnGetLevelColor = [](TObject*, int Level, TColor& Color) {
    if (Level == 0) Color = clRed;
  };
  const auto p = Painted();
  EXPECT_EQ(p->At(40, RowTop("g") + 8), RGB(255, 0, 0)) << "level 0";
  EXPECT_EQ(p->At(40, RowTop("h") + 8), Silver) << "level 1 keeps the group colour";
  // x 5 lies in the indent column left of h, which takes the colour of its parent g's level.
  EXPECT_EQ(p->At(5, RowTop("h") + 8), RGB(255, 0, 0)) << "the indent under g";
}

TEST_F(PaintTest, WithoutRowsOnlyTheEmptyAreaIsPainted) {
  Columns(1);
  List->SetShowGrid(true);
  List->SetColor(clYellow);
  const auto p = Painted();
  const TdxTreeListDrawInfo info = Geometry();
  // No rows are laid out when nothing is built.
  EXPECT_TRUE(info.Rows.empty());
  // The whole rows area, under the bands and right of them, is filled with the control's colour
  // and no grid lines are drawn there.
  EXPECT_EQ(p->At(30, info.RowsRect.Top + 2), RGB(255, 255, 0));
  EXPECT_EQ(p->At(200, info.RowsRect.Top + 2), RGB(255, 255, 0)) << "right of the bands";
}

// The new-item row below the headers: the insert glyph in its indicator cell, its cells in the
// control's colour over the header-coloured frame, a grid line along its bottom.
TEST_F(PaintTest, TheNewItemRow) {
  Columns(2);
  Build("a");
  List->SetShowIndicator(true);
  List->SetShowNewItemRow(true);
  List->SetShowGrid(true);
  List->IndicatorArrows = true;
  // The new-item row's strip is taken from the layout rather than worked out from the header
  // height.
  const TRect strip = Geometry().NewItemRowRect;
  const auto p = Painted();
  int glyph = 0;
  // Counts black pixels in the indicator cell across the strip's 17 lines; more than 10 means the
  // glyph is drawn.
  for (int y = strip.Top; y < strip.Top + 17; ++y)
    for (int x = 1; x < 11; ++x) glyph += p->At(x, y) == Black;
  EXPECT_GT(glyph, 10) << "the insert glyph";
  EXPECT_EQ(p->At(40, strip.Top + 8), White) << "a cell";
  EXPECT_EQ(p->At(71, strip.Top + 8), Silver) << "the line between the cells";
  // y 16 is the last line of the 17-pixel row, where the grid line runs; y 18 is below the row, in
  // the frame.
  EXPECT_EQ(p->At(40, strip.Top + 16), Silver) << "the grid line below";
  EXPECT_EQ(p->At(40, strip.Top + 18), Silver) << "the frame below the row";
  EXPECT_EQ(p->At(200, strip.Top + 8), White) << "right of the bands";
}

TEST_F(PaintTest, CustomDrawnCellsAndHeaders) {
  Columns(2);
  Build("a");
  N("a")->SetStrings(0, "text");
  N("a")->SetStrings(1, "other");
  std::vector<std::pair<TRect, int>> seen;
  List->OnCustomDrawCell = [&](TObject*, TCanvas*, TRect Rect, TdxTreeListNode* Node, TdxTreeListColumn* Column, bool,
                               bool, bool, String& Text, TColor&, TFont*, TAlignment&, bool& Done) {
    // Records each call's rectangle and column so the order and the first cell's bounds can be
    // checked.
    seen.emplace_back(Rect, Column->GetIndex());
    EXPECT_EQ(Node, N("a"));
    // Column 0 keeps default drawing with a replaced text; column 1 reports Done, so its own text
    // "other" is never drawn.
    if (Column->GetIndex() == 0) Text = "custom";
    Done = Column->GetIndex() == 1;
  };
  const TRecordedPaint recorded = RecordPaint(List);
  EXPECT_TRUE(recorded.FindText("custom"));
  EXPECT_FALSE(recorded.FindText("other")) << "a cell drawn by the handler";
  // One call per cell of the single row, in column order.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, List->GetNodeCellRect(N("a"), 0));

  List->OnCustomDrawColumnHeader = [](TObject*, TdxTreeListColumn* Column, TCanvas*, TRect, String&, TColor& Color,
                                      TFont*, TAlignment&, TdxTreeListColumnSort&, bool&) {
    // clBtnFace is the header's own colour, so column 0 shows plain Silver; column 1's red shows
    // the colour is applied.
    if (Column->GetIndex() == 0) Color = clBtnFace;
    if (Column->GetIndex() == 1) Color = clRed;
  };
  const auto p = Painted();
  EXPECT_EQ(p->At(30, 9), Silver) << "the header colour itself";
  EXPECT_EQ(p->At(90, 9), RGB(255, 0, 0));
}

// The band, footer, row footer and preview handlers: what each is told, and the text each gives.
TEST_F(PaintTest, CustomDrawnBandsFootersAndPreviews) {
  List->SetShowBands(true);
  List->SetShowFooter(true);
  Columns(2);
  PreviewAndRowFooter(1);
  // Only column 1 has a footer cell, so the summary footer handler is called once.
  List->OnIsExistFooterCell = [](TObject*, TdxTreeListColumn* Column, bool& Exist) { Exist = Column->GetIndex() == 1; };
  std::vector<std::string> calls;
  List->OnCustomDrawBand = [&](TObject*, TdxTreeListBand* Band, TCanvas*, TRect Rect, String&, TColor& Color,
                               TFont*, TAlignment&, bool&) {
    calls.push_back("band " + std::to_string(Band->Index()) + " " + std::to_string(Rect.Width()));
    Color = clRed;
  };
  List->OnCustomDrawFooter = [&](TObject*, TCanvas*, TRect, TdxTreeListNode* Node, TdxTreeListColumn* Column,
                                 String& Text, TColor&, TFont*, TAlignment&, bool&) {
    // " node" is added only when the footer call carries a node, telling row footers apart from
    // the summary footer.
    calls.push_back("footer " + std::to_string(Column->GetIndex()) + (Node ? " node" : ""));
    Text = "footer text";
  };
  List->OnCustomDrawFooterNode = [&](TObject*, TCanvas*, TRect, TdxTreeListNode* Node, TdxTreeListColumn* Column,
                                     int Index, String& Text, TColor&, TFont*, TAlignment&, bool&) {
    calls.push_back("row footer " + Node->Strings(0) + " " + std::to_string(Column->GetIndex()) + " " +
                    std::to_string(Index));
    Text = "row footer text";
  };
  List->OnCustomDrawPreview = [&](TObject*, TCanvas*, TRect Rect, TdxTreeListNode* Node, bool, String& Text, TColor&,
                                  TColor&, TFont*, bool&) {
    // The preview rectangle starts 16 pixels below its node's row top, under the cells.
    EXPECT_EQ(Rect.Top, List->GetNodeRect(Node).Top + 16) << "below the cells";
    calls.push_back("preview " + Node->Strings(0) + " " + Text);
    Text = "preview text";
  };
  const TRecordedPaint recorded = RecordPaint(List);
  // Sorted, so the order in which the handlers run is not checked.
  std::sort(calls.begin(), calls.end());
  // The band spans both columns, 200 + 60 = 260 pixels; the preview handler receives x's text
  // "note" in column 1, and the row footer of x is drawn for columns 0 and 1 with index 0.
  EXPECT_EQ(calls, std::vector<std::string>({"band 0 260", "footer 1", "preview x note", "row footer x 0 0",
                                             "row footer x 1 0"}))
      << "the summary footer belongs to no node";
  // A separate painting shows the band header at x 150, y 5 in the red the handler gave.
  EXPECT_EQ(Painted()->At(150, 5), RGB(255, 0, 0)) << "the band in the handler's colour";
  for (const char* text : {"footer text", "row footer text", "preview text"})
    EXPECT_TRUE(recorded.FindText(text)) << text;
}

TEST_F(PaintTest, APartlyScrolledHeaderIsClippedForItsHandler) {
  List->SetDefaultLayout(false);
  List->SetBounds(0, 0, 150, 100);
  List->Bands()->Add();
  Columns(2);
  // Column 1 is 200 wide in the scrollable band, far wider than the 150-pixel control, so it can
  // be scrolled.
  List->GetColumn(1)->SetWidth(200);
  List->GetColumn(1)->SetBandIndex(1);
  List->Bands()->Items(0)->SetFixed(bfLeft);
  // Scrolls the scrollable band 40 pixels left, so the start of column 1's header lies under the
  // fixed band.
  List->SetLeftCoord(40);
  std::vector<bool> clipped;
  List->OnCustomDrawColumnHeader = [&](TObject*, TdxTreeListColumn* Column, TCanvas* Canvas, TRect Rect, String&, TColor&,
                                       TFont*, TAlignment&, TdxTreeListColumnSort&, bool& Done) {
    TRect clip;
    GetClipBox(Canvas, clip);
    // A clip box starting right of the header's rectangle means the left part of the rectangle is
    // cut away.
    clipped.push_back(clip.Left > Rect.Left);
    if (Column->GetIndex() == 0) return;
    // Column 1's handler fills its whole rectangle red and takes over its drawing; the clipping
    // keeps the fill out of the fixed band.
    FillRect(Canvas, Rect, CreateSolidBrush(clRed));
    Done = true;
  };
  const auto p = Painted();
  // Column 0 in the fixed band is not clipped; column 1 is clipped at the fixed band's edge.
  EXPECT_EQ(clipped, std::vector<bool>({false, true}));
  EXPECT_NE(p->At(30, 9), RGB(255, 0, 0)) << "the fixed band's header is its own";
  EXPECT_EQ(p->At(100, 9), RGB(255, 0, 0));
}

// Cells are painted as their column's editor shows a value: its case and password character.
TEST_F(PaintTest, CellsShowTheirColumnsCaseAndPasswordCharacter) {
  Columns(3);
  Build("a");
  N("a")->SetStrings(0, "Abc");
  N("a")->SetStrings(1, "Abc");
  N("a")->SetStrings(2, "Abc");
  // Column 0 shows upper case and column 1 a password character; column 2 keeps the text as
  // stored.
  List->GetColumn(0)->SetCharCase(ecUpperCase);
  List->GetColumn(1)->SetPasswordChar(U'*');
  // Texts are drawn straight on the canvas, so the recording holds them as text runs.
  List->SetOptionsEx(List->GetOptionsEx() & ~tlxUseBitmap);
  const TRecordedPaint recorded = RecordPaint(List);
  const TRect cell[] = {List->GetNodeCellRect(N("a"), 0), List->GetNodeCellRect(N("a"), 1),
                        List->GetNodeCellRect(N("a"), 2)};
  const std::pair<const char*, int> expected[] = {{"ABC", 0}, {"***", 1}, {"Abc", 2}};
  for (const auto& [text, column] : expected) {
    const TMetafileTextRun* run = recorded.FindText(text);
    ASSERT_TRUE(run) << text;
    // Each run must start inside its own column's cell, not merely appear somewhere.
    EXPECT_TRUE(PtInRect(cell[column], run->Bounds.TopLeft())) << text;
  }
}

TEST_F(PaintTest, AFailingHandlerLeavesNothingOpen) {
  Columns(1);
  Build("a\nb");
  List->OnCustomDrawCell = [](TObject*, TCanvas*, TRect, TdxTreeListNode*, TdxTreeListColumn*, bool, bool, bool,
                              String&, TColor&, TFont*, TAlignment&, bool&) { throw Exception("handler failed"); };
  // The exception passes out of the paint to the caller.
  EXPECT_THROW(Painted(), Exception);
  // The node access opened for painting is closed again while the exception passes.
  EXPECT_EQ(List->NodeAccessDepth, 0);
  List->OnCustomDrawCell = nullptr;
  N("a")->SetStrings(0, "after");
  // After the handler is removed, a new paint draws the changed text normally.
  EXPECT_TRUE(RecordPaint(List).FindText("after"));
}

TEST_F(PaintTest, TheEmptyBandAreaIsShadowed) {
  List->SetDefaultLayout(false);
  // The second band gets no column, so its header area is empty.
  List->Bands()->Add();
  Columns(1);
  // The empty band header is drawn as a grey shadow; the ultra-flat look uses RGB(160, 160, 160)
  // instead.
  EXPECT_EQ(Painted()->At(100, 9), Grey);
  List->SetLookAndFeel(lfUltraFlat);
  EXPECT_EQ(Painted()->At(100, 9), RGB(160, 160, 160));
}

TEST_F(PaintTest, TheSearchedPrefixIsDrawnAgainInTheSearchColours) {
  Columns(1);
  Build("abc\nabd");
  List->SetOptions(List->GetOptions() & ~tloRowSelect);
  List->SetFocusedVisibleIndex(0);
  // Starts an incremental search in column 0 with "ab" already typed, which matches "abc".
  List->StartSearch(0, "ab");
  // Draws abc's cell alone into a 60 x 16 rectangle and returns the texts in the order drawn;
  // Focused decides if the search mark is added.
  const auto cell = [&](bool Focused) {
    std::vector<String> texts;
    TBitmap bitmap;
    for (const auto& run : RecordTextRuns([&](HDC DC) {
           List->DrawCell(DC, {20, 0, 80, 16}, &bitmap, N("abc"), 0, true, Focused, ColorToRGB(clHighlight),
                          ColorToRGB(clHighlightText), GetSysColorBrush(COLOR_HIGHLIGHT), false, 0, false, false,
                          clWindow, nullptr);
         }))
      texts.push_back(run.Text);
    return texts;
  };
  // On the focused cell the cell's text is drawn first, then the searched prefix over it.
  EXPECT_EQ(cell(true), std::vector<String>({"abc", "ab"})) << "the prefix drawn again over the focused cell";
  EXPECT_EQ(cell(false), std::vector<String>({"abc"}));
}

// The focused cell of a focused control while searching: white with the inverted selection. The
// searched characters are painted again in the cell's colours inverted, in a box of their extent;
// the cell shows its dotted focus frame even before a character is typed.
TEST_F(PaintTest, TheSearchMarkOnAWhiteCell) {
  Columns(1);
  Build("abc");
  List->SetOptions(List->GetOptions() & ~tloRowSelect);
  List->SetOptionsEx(List->GetOptionsEx() | tlxInvertSelect);
  List->SetFocusedVisibleIndex(0);
  List->SetParent(Form);
  ShowForm();
  List->SetFocus();
  Pump();
  const TRect cell = List->GetNodeCellRect(N("abc"), 0);
  // The pixels of the cell that differ between two paintings, with their bounds.
  struct TDiff {
    // The bounds start inverted, so the first differing pixel sets all four edges.
    TRect Bounds{1000, 1000, -1, -1};
    bool AllInverted = true;
  };
  const auto diff = [&](const TPixelCanvas& A, const TPixelCanvas& B) {
    TDiff d;
    for (int y = cell.Top; y < cell.Bottom; ++y)
      for (int x = cell.Left; x < cell.Right; ++x) {
        if (A.At(x, y) == B.At(x, y)) continue;
        d.Bounds = {std::min(d.Bounds.Left, x), std::min(d.Bounds.Top, y), std::max(d.Bounds.Right, x + 1),
                    std::max(d.Bounds.Bottom, y + 1)};
        // Inverted means each pixel is B's complement in its low 24 colour bits, for example white
        // 0xFFFFFF and black 0.
        d.AllInverted = d.AllInverted && A.At(x, y) == (~B.At(x, y) & 0xFFFFFF);
      }
    return d;
  };
  const auto plain = Painted();
  // Searching with no text yet only adds the focus frame.
  List->StartSearch(0, "");
  ASSERT_TRUE(List->Searching());
  const auto framed = Painted();
  const TDiff frame = diff(*plain, *framed);
  // The differences of the frame lie one pixel inside the cell on every side.
  EXPECT_EQ(frame.Bounds, (TRect{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1})) << "the frame inside the cell";
  EXPECT_NE(framed->At(cell.Left + 4, cell.Top + 1), framed->At(cell.Left + 5, cell.Top + 1)) << "dotted";
  List->StartSearch(0, "ab");
  const TDiff mark = diff(*framed, *Painted());
  // Two characters at 6 pixels each give 12 pixels; the box is 13 pixels high.
  EXPECT_EQ(mark.Bounds.Width(), 2 * 6) << "the extent of ab";
  EXPECT_EQ(mark.Bounds.Height(), 13);
  EXPECT_TRUE(mark.AllInverted);
  // The cell is white, so inverted pixels in the mark turn black.
  EXPECT_EQ(Painted()->At(mark.Bounds.Right - 1, mark.Bounds.Bottom - 1), Black) << "white turned black";
}

TEST_F(PaintTest, PreviewAndRowFooterTexts) {
  Columns(1);
  // With the preview column 0, x's own text becomes "note", so the same text appears in the cell
  // and in the preview.
  PreviewAndRowFooter(0);
  const TRecordedPaint recorded = RecordPaint(List);
  const TMetafileTextRun* preview = recorded.FindText("note");
  ASSERT_TRUE(preview);
  const int previews = int(std::count_if(recorded.Texts.begin(), recorded.Texts.end(),
                                         [](const TMetafileTextRun& r) { return r.Text == "note"; }));
  EXPECT_EQ(previews, 2) << "the cell and its preview";
  // The row footer closing g shows the text "Level 0".
  EXPECT_TRUE(recorded.FindText("Level 0")) << "the row footer closing g";
}

}  // namespace
