// Pixel rules of the canvas: exclusive rectangles, the end-pixel rule of lines, raster
// operations, pattern brushes at the brush origin, clipping, origins and saved state.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <QImage>
#include <QPainter>

#include "graphics/CanvasQt.h"
#include "support/PixelCanvas.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects the pixels that differ from the background, over the w x h the caller gives.
Pixels Painted(const TPixelCanvas& c, int w, int h) {
  Pixels out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!c.IsBackground(x, y)) out.insert({x, y});
  return out;
}

}  // namespace

TEST(CanvasPixels, RectanglesExcludeTheirRightColumnAndBottomRow) {
  TPixelCanvas c(12, 8);
  // Rect(2, 2, 5, 4) fills x 2 to 4 and y 2 to 3, leaving column 5 and row 4 untouched.
  FillRect(c.DC(), Rect(2, 2, 5, 4), CreateSolidBrush(clRed));
  EXPECT_EQ(c.At(2, 2), ColorToRGB(clRed));
  EXPECT_EQ(c.At(4, 3), ColorToRGB(clRed));
  EXPECT_TRUE(c.IsBackground(5, 3));
  EXPECT_TRUE(c.IsBackground(4, 4));

  c.Clear();
  c.Canvas()->Brush()->SetColor(clBlue);
  c.Canvas()->Rectangle(1, 1, 6, 4);  // outline x 1..5, y 1..3
  EXPECT_EQ(c.At(1, 1), ColorToRGB(clBlack));
  EXPECT_EQ(c.At(5, 3), ColorToRGB(clBlack));
  EXPECT_EQ(c.At(2, 2), ColorToRGB(clBlue));
  EXPECT_TRUE(c.IsBackground(6, 3)) << c.Picture();
  EXPECT_TRUE(c.IsBackground(5, 4)) << c.Picture();

  c.Clear();
  FrameRect(c.DC(), Rect(1, 1, 5, 4), CreateSolidBrush(clGreen));
  // The frame of a 4 x 3 rectangle has 2 x 4 + 2 x 3 - 4 = 10 pixels, and its inside stays blank.
  EXPECT_EQ(Painted(c, 12, 8).size(), 10u) << c.Picture();
  EXPECT_TRUE(c.IsBackground(2, 2));
}

TEST(CanvasPixels, LinesLeaveOutTheirEndPixelInEveryDirection) {
  const TPoint ends[] = {{15, 10}, {5, 10}, {10, 15}, {10, 5}, {15, 15}, {5, 5}, {15, 5}, {5, 15}, {17, 12}, {4, 7}};
  for (const TPoint& e : ends) {
    TPixelCanvas forward(21, 21), backward(21, 21);
    MoveToEx(forward.DC(), 10, 10);
    LineTo(forward.DC(), e.X, e.Y);
    MoveToEx(backward.DC(), e.X, e.Y);
    LineTo(backward.DC(), 10, 10);
    Pixels f = Painted(forward, 21, 21), b = Painted(backward, 21, 21);
    EXPECT_TRUE(f.count({10, 10})) << e.X << "," << e.Y;
    EXPECT_FALSE(f.count({e.X, e.Y})) << e.X << "," << e.Y << forward.Picture();
    // The count excludes the end point. For example, (10, 10) to (17, 12) steps 7 times in x, so
    // it paints 7 pixels.
    EXPECT_EQ(int(f.size()), std::max(std::abs(e.X - 10), std::abs(e.Y - 10)));
    // Both directions cover the same pixels apart from the excluded end.
    f.insert({e.X, e.Y});
    b.insert({10, 10});
    EXPECT_EQ(f, b) << e.X << "," << e.Y;
  }
}

TEST(CanvasPixels, PolylineAndPolygonJoinWithoutGapsOrOverdraw) {
  TPixelCanvas c(12, 12);
  // R2_NOT inverts whatever is drawn, so a pixel drawn twice would turn back to white. Corners
  // that come out black were drawn once only.
  SetROP2(c.DC(), R2_NOT);
  Polygon(c.DC(), {{1, 1}, {8, 1}, {8, 6}, {1, 6}});
  // Every outline pixel inverted once: none was drawn twice.
  EXPECT_EQ(c.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(c.At(8, 1), RGB(0, 0, 0));
  EXPECT_EQ(c.At(8, 6), RGB(0, 0, 0));
  EXPECT_EQ(c.At(1, 6), RGB(0, 0, 0));
  EXPECT_EQ(c.At(4, 3), RGB(0, 0, 0)) << "white brush inverted";
  EXPECT_TRUE(c.IsBackground(9, 3));

  c.Clear();
  SetROP2(c.DC(), R2_COPYPEN);
  // Two separate two-point lines: (0, 0) to (5, 0) paints 5 pixels and (0, 2) to (0, 6) paints 4,
  // which makes 9.
  PolyPolyline(c.DC(), {{0, 0}, {5, 0}, {0, 2}, {0, 6}}, {2, 2});
  EXPECT_EQ(Painted(c, 12, 12).size(), 9u) << c.Picture();

  // Grid lines in one call, one of them twice: crossings and the repeated line inverted once.
  c.Clear();
  SetROP2(c.DC(), R2_NOT);
  PolyPolyline(c.DC(), {{0, 3}, {12, 3}, {0, 7}, {12, 7}, {4, 0}, {4, 12}, {4, 0}, {4, 12}, {9, 2}, {9, 9}},
               {2, 2, 2, 2, 2});
  // Two rows of 12 pixels, then x = 4 adds 10 (y 0 to 11 less the two crossings), then x = 9 from
  // y 2 to 8 adds 5 (7 less two crossings). The crossings and the repeated line come out black,
  // inverted once.
  EXPECT_EQ(Painted(c, 12, 12).size(), 12u + 12u + 10u + 5u) << c.Picture();
  for (const TPoint p : {TPoint{4, 3}, TPoint{4, 7}, TPoint{9, 3}, TPoint{4, 10}, TPoint{0, 7}})
    EXPECT_EQ(c.At(p.X, p.Y), RGB(0, 0, 0)) << p.X << "," << p.Y;
}

TEST(CanvasPixels, BinaryRasterOperationsCombinePenAndDestination) {
  // The destination and the pen colours differ in every channel, so each operation gives a
  // distinct result; the formulas keep the low 24 bits.
  const COLORREF d = RGB(0x30, 0xC0, 0x5A), p = RGB(0xF0, 0x0F, 0x33);
  struct Case { int rop; COLORREF expected; };
  const Case cases[] = {
      {R2_COPYPEN, p}, {R2_NOT, ~d & 0xFFFFFF}, {R2_XORPEN, p ^ d}, {R2_NOTXORPEN, ~(p ^ d) & 0xFFFFFF},
      {R2_MASKPEN, p & d}, {R2_MERGEPEN, p | d}, {R2_BLACK, 0}, {R2_WHITE, 0xFFFFFF}, {R2_NOP, d},
      {R2_NOTCOPYPEN, ~p & 0xFFFFFF},
  };
  for (const Case& k : cases) {
    TPixelCanvas c(8, 2, TColor(d));
    SelectObject(c.DC(), CreatePen(PS_SOLID, 1, TColor(p)));
    SetROP2(c.DC(), k.rop);
    MoveToEx(c.DC(), 0, 0);
    LineTo(c.DC(), 8, 0);
    EXPECT_EQ(c.At(3, 0), k.expected) << "R2 " << k.rop;
    // Row 1 is not on the line and keeps the destination.
    EXPECT_EQ(c.At(3, 1), d);
  }
}

TEST(CanvasPixels, XorDrawingTwiceRestoresThePixels) {
  TPixelCanvas c(24, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) c.Bitmap().ScanLine(y)[x] = TPixelCanvas::Pixel32(RGB(x * 10, y * 15, 77));
  TBitmap before;
  before.Assign(&c.Bitmap());
  auto same = [&] {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 24; ++x)
        if (c.Bitmap().ScanLine(y)[x] != before.ScanLine(y)[x]) return false;
    return true;
  };
  SetBkColor(c.DC(), clBlack);
  SetTextColor(c.DC(), clWhite);
  DrawFocusRect(c.DC(), Rect(2, 2, 20, 12));
  EXPECT_FALSE(same());
  // A dotted frame: alternate pixels of the top row change, the inside does not.
  EXPECT_NE(c.At(2, 2) == RGB(20, 30, 77), c.At(3, 2) == RGB(30, 30, 77));
  EXPECT_EQ(c.At(10, 6), RGB(100, 90, 77));
  DrawFocusRect(c.DC(), Rect(2, 2, 20, 12));
  EXPECT_TRUE(same());

  InvertRect(c.DC(), Rect(1, 1, 9, 9));
  // (1, 1) was RGB(10, 15, 77), and inverting it flips all 24 bits.
  EXPECT_EQ(c.At(1, 1), ~RGB(10, 15, 77) & 0xFFFFFF);
  InvertRect(c.DC(), Rect(1, 1, 9, 9));
  SelectObject(c.DC(), GetStockPen(BLACK_PEN));
  // NOTXOR with a black pen inverts the destination, so drawing the same line twice restores it.
  SetROP2(c.DC(), R2_NOTXORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    MoveToEx(c.DC(), 12, 0);
    LineTo(c.DC(), 12, 16);
  }
  EXPECT_TRUE(same());
}

TEST(CanvasPixels, MonochromePatternIsColouredAndAnchoredAtTheBrushOrigin) {
  TPixelCanvas c(16, 16);
  SetTextColor(c.DC(), clRed);
  SetBkColor(c.DC(), clBlue);
  const HBRUSH checker = CreatePatternBrush(CheckerboardPattern());
  FillRect(c.DC(), Rect(0, 0, 16, 16), checker);
  EXPECT_EQ(c.At(0, 0), ColorToRGB(clRed));  // black bit: text colour
  EXPECT_EQ(c.At(1, 0), ColorToRGB(clBlue));
  // Moving the origin one pixel right shifts the checkerboard by one, swapping the two colours at
  // (0, 0) and (1, 0).
  SetBrushOrgEx(c.DC(), 1, 0);
  FillRect(c.DC(), Rect(0, 0, 16, 16), checker);
  EXPECT_EQ(c.At(0, 0), ColorToRGB(clBlue));
  EXPECT_EQ(c.At(1, 0), ColorToRGB(clRed));
  SetTextColor(c.DC(), clGreen);
  FillRect(c.DC(), Rect(0, 0, 16, 16), checker);
  EXPECT_EQ(c.At(1, 0), ColorToRGB(clGreen)) << "the same brush in the colours of the moment";

  // A pattern with a single marked pixel shows where the pattern starts.
  TBitmap marker(8, 8);
  // The pattern repeats every 8 pixels from the brush origin: the lime pixel appears at the origin
  // and again 8 pixels further in both directions. The marker's other pixels come out white.
  marker.ScanLine(0)[0] = TPixelCanvas::Pixel32(ColorToRGB(clLime));
  for (const TPoint origin : {TPoint{0, 0}, TPoint{3, 5}}) {
    c.Clear();
    SetBrushOrgEx(c.DC(), origin.X, origin.Y);
    FillRect(c.DC(), Rect(0, 0, 16, 16), CreatePatternBrush(marker));
    EXPECT_EQ(c.At(origin.X, origin.Y), ColorToRGB(clLime));
    EXPECT_EQ(c.At(origin.X + 8, origin.Y + 8), ColorToRGB(clLime));
    EXPECT_EQ(c.At(origin.X + 1, origin.Y), ColorToRGB(clWhite));
  }
}

TEST(CanvasPixels, HatchGapsFollowTheBackgroundMode) {
  TPixelCanvas c(8, 8, clSilver);
  SetBkColor(c.DC(), clYellow);
  SetBkMode(c.DC(), TRANSPARENT);
  FillRect(c.DC(), Rect(0, 0, 8, 8), CreateHatchBrush(HS_HORIZONTAL, clRed));
  EXPECT_EQ(c.At(2, 3), ColorToRGB(clRed));
  // With TRANSPARENT, the rows between hatch lines keep the silver below; with OPAQUE they take
  // the background colour.
  EXPECT_EQ(c.At(2, 4), ColorToRGB(clSilver));
  SetBkMode(c.DC(), OPAQUE);
  FillRect(c.DC(), Rect(0, 0, 8, 8), CreateHatchBrush(HS_HORIZONTAL, clRed));
  EXPECT_EQ(c.At(2, 4), ColorToRGB(clYellow));

  // A hatch in a system colour takes the colour the table gives at each fill.
  const HBRUSH face = CreateHatchBrush(HS_HORIZONTAL, clBtnFace);
  FillRect(c.DC(), Rect(0, 0, 8, 8), face);
  EXPECT_EQ(c.At(2, 3), GetSysColor(COLOR_BTNFACE));
  TSysColorTable colours = ClassicSysColors();
  colours[COLOR_BTNFACE] = RGB(1, 2, 3);
  // The override changes the colour table for its own scope, and the same brush then fills in
  // RGB(1, 2, 3).
  const TSysColorsOverride changed(colours);
  FillRect(c.DC(), Rect(0, 0, 8, 8), face);
  EXPECT_EQ(c.At(2, 3), RGB(1, 2, 3));
}

TEST(CanvasPixels, ClipRegionWithAHole) {
  TPixelCanvas c(20, 20);
  TRegion ring = CreateRectRgn(0, 0, 20, 20);
  // The 20 x 20 square minus the hole from 5 to 14 in x and y leaves a ring.
  CombineRgn(ring, ring, CreateRectRgn(5, 5, 15, 15), RGN_DIFF);
  EXPECT_EQ(SelectClipRgn(c.DC(), &ring), COMPLEXREGION);
  FillRect(c.DC(), Rect(0, 0, 20, 20), CreateSolidBrush(clNavy));
  EXPECT_EQ(c.At(2, 2), ColorToRGB(clNavy));
  EXPECT_TRUE(c.IsBackground(5, 5));
  EXPECT_TRUE(c.IsBackground(14, 14));
  // The hole's right and bottom edges are exclusive, so x 15 and y 15 are part of the ring again.
  EXPECT_EQ(c.At(15, 15), ColorToRGB(clNavy));
  EXPECT_FALSE(RectVisible(c.DC(), Rect(6, 6, 14, 14)));
  // Widening the rectangle to 16 reaches the ring, so it becomes visible.
  EXPECT_TRUE(RectVisible(c.DC(), Rect(6, 6, 16, 14)));
  // The centre lies in the clipped hole, so it cannot be read.
  EXPECT_EQ(GetPixel(c.DC(), 10, 10), CLR_INVALID);

  TRegion got;
  EXPECT_EQ(GetClipRgn(c.DC(), got), 1);
  EXPECT_TRUE(EqualRgn(got, ring));
  ExcludeClipRect(c.DC(), 0, 0, 4, 20);
  IntersectClipRect(c.DC(), 0, 0, 18, 20);
  TRect box;
  EXPECT_EQ(GetClipBox(c.DC(), box), COMPLEXREGION);
  // Excluding x 0 to 3 and cutting at x 18 leaves a clip box of (4, 0, 18, 20).
  EXPECT_EQ(box, Rect(4, 0, 18, 20));
  SelectClipRgn(c.DC(), nullptr);
  EXPECT_EQ(GetClipRgn(c.DC(), got), 0);
}

TEST(CanvasPixels, SaveRestoreAndSelectionAnswerWhatWasThere) {
  TPixelCanvas c(10, 10);
  const HBRUSH own = GetCurrentBrush(c.DC());
  const HBRUSH red = CreateSolidBrush(clRed);
  // Each selection returns the object it replaced, so selecting twice gives back the original
  // brush.
  EXPECT_EQ(SelectObject(c.DC(), red), own);
  EXPECT_EQ(SelectObject(c.DC(), own), red);
  EXPECT_EQ(SetTextColor(c.DC(), clBtnFace), ColorToRGB(clWindowText));
  EXPECT_EQ(GetTextColor(c.DC()), ColorToRGB(clBtnFace));

  // The first save's level is kept. Restoring to it also drops the second save made below.
  const int level = SaveDC(c.DC());
  SetBkMode(c.DC(), TRANSPARENT);
  SetROP2(c.DC(), R2_XORPEN);
  IntersectClipRect(c.DC(), 0, 0, 2, 2);
  SelectObject(c.DC(), red);
  SaveDC(c.DC());
  SetWindowOrgEx(c.DC(), 5, 5);
  FillRect(c.DC(), Rect(0, 0, 10, 10), CreateSolidBrush(clLime));
  // The window origin (5, 5) moves the fill to device -5 to 4, and the 2 x 2 clip keeps only x and
  // y 0 to 1, so (2, 2) stays blank.
  EXPECT_TRUE(c.IsBackground(2, 2)) << "inside the saved level's clip only";
  EXPECT_TRUE(RestoreDC(c.DC(), level));
  FillRect(c.DC(), Rect(0, 0, 10, 10), CreateSolidBrush(clLime));
  EXPECT_EQ(c.At(2, 2), ColorToRGB(clLime)) << "the clip restored with its level";
  EXPECT_EQ(GetBkMode(c.DC()), OPAQUE);
  EXPECT_EQ(GetROP2(c.DC()), R2_COPYPEN);
  EXPECT_EQ(GetCurrentBrush(c.DC()), own);
  TRegion none;
  EXPECT_EQ(GetClipRgn(c.DC(), none), 0);
  // No saved level remains after the restore, so a relative restore fails.
  EXPECT_FALSE(RestoreDC(c.DC(), -1));
}

TEST(CanvasPixels, WindowAndViewportOriginsMoveDrawing) {
  TPixelCanvas c(10, 10);
  SetWindowOrgEx(c.DC(), 10, 10);
  SetViewportOrgEx(c.DC(), 2, 0);
  FillRect(c.DC(), Rect(10, 10, 11, 11), CreateSolidBrush(clRed));
  // Logical (10, 10) minus the window origin (10, 10), plus the viewport origin (2, 0), gives
  // device (2, 0). GetPixel takes logical coordinates.
  EXPECT_EQ(c.At(2, 0), ColorToRGB(clRed));
  EXPECT_EQ(GetPixel(c.DC(), 10, 10), ColorToRGB(clRed));
  // Clip rectangles are logical, the clip region device coordinates.
  IntersectClipRect(c.DC(), 10, 10, 12, 12);
  TRegion clip;
  GetClipRgn(c.DC(), clip);
  TRect box;
  GetRgnBox(clip, box);
  // Logical 10 to 12 maps to device 2 to 4 in x and 0 to 2 in y.
  EXPECT_EQ(box, Rect(2, 0, 4, 2));
}

TEST(CanvasPixels, StyledPensPaintGapsOnlyWhenOpaque) {
  TPixelCanvas c(30, 2, clWhite);
  SelectObject(c.DC(), CreatePen(PS_DOT, 1, clRed));
  SetBkColor(c.DC(), clBlue);
  SetBkMode(c.DC(), TRANSPARENT);
  MoveToEx(c.DC(), 0, 0);
  LineTo(c.DC(), 30, 0);
  EXPECT_EQ(c.At(0, 0), ColorToRGB(clRed));
  EXPECT_EQ(c.At(3, 0), ColorToRGB(clWhite));
  SetBkMode(c.DC(), OPAQUE);
  MoveToEx(c.DC(), 0, 1);
  LineTo(c.DC(), 30, 1);
  // With OPAQUE, the dot pattern's gaps are painted in the background colour instead of being left
  // white.
  EXPECT_EQ(c.At(3, 1), ColorToRGB(clBlue));
  EXPECT_EQ(c.At(6, 1), ColorToRGB(clRed));
}

TEST(CanvasPixels, ShapesWithoutAPenFillOnePixelLess) {
  TPixelCanvas c(12, 12);
  SelectObject(c.DC(), GetStockPen(NULL_PEN));
  SelectObject(c.DC(), CreateSolidBrush(clRed));
  Rectangle(c.DC(), 1, 1, 6, 6);
  EXPECT_EQ(c.At(1, 1), ColorToRGB(clRed));
  EXPECT_EQ(c.At(4, 4), ColorToRGB(clRed));
  // Without a pen the fill stops one pixel short on the right and bottom: Rectangle(1, 1, 6, 6)
  // fills 1 to 4.
  EXPECT_TRUE(c.IsBackground(5, 5));

  c.Clear();
  SelectObject(c.DC(), GetStockPen(BLACK_PEN));
  Ellipse(c.DC(), 0, 0, 11, 11);
  EXPECT_EQ(c.At(5, 5), ColorToRGB(clRed));
  EXPECT_EQ(c.At(5, 0), ColorToRGB(clBlack));
  EXPECT_TRUE(c.IsBackground(0, 0));
  // The outline runs inside the bounds, touching (5, 0) on the top edge. The corner and x = 11
  // past the right edge stay blank.
  EXPECT_TRUE(c.IsBackground(11, 5));
}

TEST(CanvasPixels, PainterSurfacesDrawOnPaperThatReadsWhite) {
  QImage paper(40, 20, QImage::Format_RGB32);
  paper.fill(Qt::white);
  {
    QPainter painter(&paper);
    TCanvas canvas;
    AttachDevice(canvas, CreatePainterDevice(&painter, paper.rect(), 300));
    EXPECT_EQ(GetDeviceCaps(&canvas, LOGPIXELSX), 300);
    canvas.Font()->SetSize(9);
    // 9 points at 300 dpi is 9 x 300 / 72 = 37.5, rounded to 38; the height is negative because it
    // is a character height.
    EXPECT_EQ(canvas.Font()->Height(), -38) << "points at the printer's resolution";
    FillRect(&canvas, Rect(0, 0, 10, 10), CreateSolidBrush(clRed));
    SelectObject(&canvas, CreateSolidBrush(clBlue));
    // Blue (0, 0, 255) XOR white paper gives yellow (255, 255, 0), which the check at (10, 0)
    // expects.
    PatBlt(&canvas, 10, 0, 10, 10, PATINVERT);  // blue XOR white paper
    MoveToEx(&canvas, 0, 15);
    LineTo(&canvas, 30, 15);
    EXPECT_EQ(GetPixel(&canvas, 1, 1), CLR_INVALID) << "paper cannot be read back";
  }
  // Read after the painter's scope has ended it. The line from x 0 to 30 stops at 29, and the
  // block from y 0 to 9 leaves (10, 10) white.
  EXPECT_EQ(paper.pixel(9, 9), qRgb(255, 0, 0));
  EXPECT_EQ(paper.pixel(10, 0), qRgb(255, 255, 0));
  EXPECT_EQ(paper.pixel(29, 15), qRgb(0, 0, 0));
  EXPECT_EQ(paper.pixel(30, 15), qRgb(255, 255, 255));
  EXPECT_EQ(paper.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(CanvasPixels, AWindowImageCanvasPlacesTheClientAreaAndPaintsOnlyTheInvalidPart) {
  QImage window(60, 60, QImage::Format_RGB32);
  window.fill(Qt::white);
  TCanvas client;
  AttachDevice(client, CreateImageDevice(&window));
  SetSurfaceOrigin(client, QPoint(10, 20));
  // The invalid area 0 to 30 is in client coordinates. With the origin (10, 20) it covers window x
  // 10 to 39 and y 20 to 49.
  SetSystemClip(client, QRegion(0, 0, 30, 30));
  FillRect(&client, Rect(0, 0, 50, 50), CreateSolidBrush(clRed));
  EXPECT_EQ(window.pixel(10, 20), qRgb(255, 0, 0));
  EXPECT_EQ(window.pixel(39, 49), qRgb(255, 0, 0));
  EXPECT_EQ(window.pixel(40, 49), qRgb(255, 255, 255));
  EXPECT_EQ(window.pixel(9, 20), qRgb(255, 255, 255));
  TRegion none;
  EXPECT_EQ(GetClipRgn(&client, none), 0) << "the invalid region is not the canvas' own clip";
  TRect box;
  GetClipBox(&client, box);
  // The canvas has no clip of its own, yet its clip box still reports the invalid area.
  EXPECT_EQ(box, Rect(0, 0, 30, 30));
  EXPECT_EQ(CanvasImage(client), &window);
}

// The painter an image canvas keeps for its texts writes into the image as it is now: each text
// in its own clip, a copy taken between two texts keeps its pixels, and pixels that replaced the
// image's get the next text.
TEST(CanvasPixels, TextLandsInTheImageNotInACopyOrInPixelsLetGo) {
  // Counts the pixels in the cell darker than middle grey, that is, the pixels a black W would
  // leave.
  const auto inked = [](const QImage& image, const TRect& cell) {
    int dark = 0;
    for (int y = cell.Top; y < cell.Bottom; ++y)
      for (int x = cell.Left; x < cell.Right; ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
  };
  const auto text = [](TCanvas& canvas, const TRect& cell) {
    ExtTextOut(&canvas, cell.Left, cell.Top, ETO_CLIPPED, &cell, "W");
  };
  const TRect topLeft = Rect(0, 0, 30, 20), topRight = Rect(30, 0, 60, 20);
  const TRect bottomLeft = Rect(0, 20, 30, 40), bottomRight = Rect(30, 20, 60, 40);
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas;
  AttachDevice(canvas, CreateImageDevice(&image));
  text(canvas, topRight);
  // Drawn after the text on the right; it must still land in its own cell.
  text(canvas, topLeft);
  EXPECT_GT(inked(image, topLeft), 0) << "the text before moved the clip of the next";

  // A copy of the image; later texts are expected to go to the image only.
  const QImage copy = image;
  text(canvas, bottomLeft);
  EXPECT_GT(inked(image, bottomLeft), 0);
  EXPECT_GT(inked(copy, topLeft), 0);
  EXPECT_EQ(inked(copy, bottomLeft), 0) << "the copy took the later text";

  // The variable the canvas was attached to now holds new pixels, and the next text is expected to
  // appear in them.
  image = QImage(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  text(canvas, bottomRight);
  EXPECT_GT(inked(image, bottomRight), 0) << "the text went to the pixels let go";
  EXPECT_EQ(inked(image, topLeft), 0);
}
