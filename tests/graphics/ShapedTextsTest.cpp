// The store of shaped texts the fonts share: its budget of bytes, in its own count and in the
// heap, the least recently used text given up first, long texts and other fonts' texts kept
// apart, a font's texts gone with the font.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <string>

#include "graphics/FontEngine_p.h"
#include "graphics/ShapedTexts_p.h"
#include "support/HeapInUse.h"

namespace {

std::u32string Text(int N) {
  std::u32string text = U"学生";
  for (char c : std::to_string(N)) text += char32_t(c);
  return text;
}

// Glyphs as shaping gives them, one per character.
QList<QGlyphRun> GlyphsOf(const std::u32string& Text) {
  QGlyphRun run;
  run.setGlyphIndexes(QList<quint32>(qsizetype(Text.size()), 1));
  run.setPositions(QList<QPointF>(qsizetype(Text.size())));
  return {run};
}

// Measures and draws Text as a font does the second time: a width and glyphs kept.
TShapedTexts::TShape* Shape(TShapedTexts& Store, uint64_t Font, const std::u32string& Text) {
  TShapedTexts::TShape* shape = Store.Find(Font, Text);
  shape->Width = int(Text.size());
  Store.KeepGlyphs(*shape, GlyphsOf(Text), 10);
  return shape;
}

}  // namespace

// Many more distinct texts than fit: the bytes stay within the budget, and the store keeps
// texts (it is not emptied at once when full); a text in constant use stays all along.
TEST(ShapedTexts, KeepsTheRecentlyUsedWithinItsBudget) {
  const size_t budget = 64 * 1024;
  TShapedTexts store(budget);
  Shape(store, 1, U"男");
  for (int n = 0; n < 20000; ++n) {
    Shape(store, 1, Text(n));
    ASSERT_LE(store.Bytes(), budget) << n;
    if (n % 50 == 0) {
      ASSERT_EQ(store.Find(1, U"男")->Width, 1) << "the text in use was given up at " << n;
    }
  }
  EXPECT_GT(store.Bytes(), budget * 3 / 4);
  EXPECT_EQ(store.Find(1, Text(19999))->Glyphs.size(), 1);
  EXPECT_EQ(store.Find(1, Text(0))->Width, -1) << "the least recently used went first";
  EXPECT_LE(store.Bytes(), budget);
}

TEST(ShapedTexts, KeepsEachFontsTextsApartAndNoLongTexts) {
  TShapedTexts store(64 * 1024);
  Shape(store, 1, U"立定跳远");
  EXPECT_EQ(store.Find(2, U"立定跳远")->Width, -1) << "another font's text";
  EXPECT_EQ(store.Find(1, U"立定跳远")->Width, 4);
  const size_t bytes = store.Bytes();
  EXPECT_EQ(store.Find(1, std::u32string(TShapedTexts::LongestKept + 1, U'长')), nullptr);
  EXPECT_EQ(store.Bytes(), bytes) << "a long text takes no room";
  EXPECT_NE(store.Find(1, std::u32string(TShapedTexts::LongestKept, U'长')), nullptr);
  EXPECT_EQ(store.Find(1, U"立定跳远")->Width, 4);
}

// The texts of a font that went go with it, and only its.
TEST(ShapedTexts, AFontsTextsGoWithIt) {
  TShapedTexts store(64 * 1024);
  Shape(store, 2, U"男");
  const size_t otherFont = store.Bytes();
  for (int n = 0; n < 10; ++n) Shape(store, 1, Text(n));
  store.ForgetFont(1);
  EXPECT_EQ(store.Bytes(), otherFont);
  EXPECT_EQ(store.Find(1, Text(3))->Width, -1);
  EXPECT_EQ(store.Find(2, U"男")->Width, 1) << "another font's text";
}

// A text measured before it is drawn (a cell's) is shaped once: measuring it keeps the glyphs
// its draws place, so drawing it, the first time or later, keeps nothing more.
TEST(ShapedTexts, AMeasuredTextIsDrawnFromTheShapingThatMeasuredIt) {
  TLogFont logFont;
  logFont.Height = -17;
  const std::shared_ptr<const TFontEngine> font = FontEngineFor(logFont);
  QImage image(200, 30, QImage::Format_RGB32);
  QPainter painter(&image);
  font->Width(U"学生张一", 0);
  const size_t measured = TShapedTexts::Shared().Bytes();
  for (int time = 1; time <= 2; ++time) {
    font->Draw(painter, U"学生张一", 0, Qt::black, -1);
    EXPECT_EQ(TShapedTexts::Shared().Bytes(), measured) << "drawing it the " << time << ". time shaped it again";
  }
}

// What the fonts keep of the texts they shaped takes no more heap than the store's budget, as the
// heap itself counts it: many more texts than fit, measured as a cell's text is or drawn twice,
// either way keeping their glyphs.
TEST(ShapedTexts, TheFontsKeepTheirTextsWithinTheBudgetInTheHeap) {
  const std::shared_ptr<const TFontEngine> font = FontEngineFor(TLogFont());
  QImage image(200, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  const auto measure = [&](const std::u32string& Text) { font->Width(Text, 0); };
  const auto drawTwice = [&](const std::u32string& Text) {
    for (int time = 0; time < 2; ++time) font->Draw(painter, Text, 0, Qt::black, -1);
  };
  const struct {
    const char* Name;
    std::function<void(const std::u32string&)> Keep;
  } cases[] = {{"measured", measure}, {"drawn again", drawTwice}};
  // The font's engine has met every character of the texts before the heap is read.
  for (const auto& c : cases) c.Keep(U"学生0123456789");
  const size_t budget = TShapedTexts::Shared().Budget();
  for (const auto& c : cases) {
    const long long before = static_cast<long long>(HeapInUse());
    for (int n = 0; n < 6000; ++n) {
      c.Keep(Text(n));
      if (n % 100 == 0) {
        ASSERT_LE(static_cast<long long>(HeapInUse()) - before, static_cast<long long>(budget)) << c.Name << " " << n;
      }
    }
  }
}

// A font that leaves the fonts kept for reuse takes its texts with it, and with them the glyphs
// that would keep its Qt engine alive.
TEST(ShapedTexts, AFontThatGoesTakesItsTexts) {
  const auto makeFonts = [](int From) {
    TLogFont font;
    for (int height = From; height < From + 64; ++height) {
      font.Height = -height;
      FontEngineFor(font);
    }
  };
  // Every font made before goes, and its texts with it, unless a handle still holds it.
  makeFonts(100);
  const size_t before = TShapedTexts::Shared().Bytes();
  TLogFont gone;
  gone.Height = -99;
  for (int n = 0; n < 50; ++n) FontEngineFor(gone)->Width(Text(n), 0);
  ASSERT_GT(TShapedTexts::Shared().Bytes(), before);
  makeFonts(200);
  EXPECT_EQ(TShapedTexts::Shared().Bytes(), before);
}
