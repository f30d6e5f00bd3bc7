// The store of shaped texts the fonts share: its budget of bytes, the least recently used text
// given up first, long texts and other fonts' texts kept apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/ShapedTexts_p.h"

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
    if (n % 100 == 0) {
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

// A layout kept for a text measured and not drawn yet counts in the budget, however many such
// texts come, and letting it go gives its bytes back.
TEST(ShapedTexts, KeptLayoutsCountInTheBudget) {
  const size_t budget = 64 * 1024;
  TShapedTexts store(budget);
  const auto keepLayout = [&](TShapedTexts::TShape* Shape, const std::u32string& Text) {
    store.KeepLayout(*Shape, std::make_unique<QTextLayout>(QString::fromStdU32String(Text)), 10);
  };
  TShapedTexts::TShape* shape = store.Find(1, U"学生");
  const size_t blank = store.Bytes();
  keepLayout(shape, U"学生");
  EXPECT_GT(store.Bytes(), blank + 1000);
  store.KeepLayout(*shape, nullptr, 10);
  EXPECT_EQ(store.Bytes(), blank) << "the layout's bytes were not given back";
  for (int n = 0; n < 2000; ++n) {
    keepLayout(store.Find(1, Text(n)), Text(n));
    ASSERT_LE(store.Bytes(), budget) << n;
  }
}
