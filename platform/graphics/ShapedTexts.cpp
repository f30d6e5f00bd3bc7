// The shaped texts the fonts share: looking a text up, keeping its glyphs, and giving up the least
// recently used texts when the budget is spent.
#include "graphics/ShapedTexts_p.h"

namespace {

// The heap a kept text holds beside its characters and glyphs: its list node, its index entry and
// the index's bucket, and what a glyph run keeps apart from its glyphs (its font and its data).
constexpr size_t ItemOverhead = 96;
constexpr size_t GlyphRunOverhead = 160;
// A layout's engine and line apart from its text, and what it holds for each character: the
// character, its glyph with advance, offset and attributes, and its cluster.
constexpr size_t LayoutOverhead = 1024;
constexpr size_t LayoutBytesPerChar = 48;

}  // namespace

TShapedTexts& TShapedTexts::Shared() {
  // Kept to the end of the program, as the fonts are: Qt's fonts may not outlive the application
  // object.
  static auto* const shared = new TShapedTexts(512u << 10);
  return *shared;
}

uint64_t TShapedTexts::NewFontId() {
  static uint64_t next = 0;
  return ++next;
}

size_t TShapedTexts::BytesOf(const TItem& Item) {
  size_t bytes = sizeof(TItem) + ItemOverhead + Item.Text.capacity() * sizeof(char32_t);
  for (const QGlyphRun& run : Item.Shape.Glyphs)
    bytes += GlyphRunOverhead + size_t(run.glyphIndexes().size()) * (sizeof(quint32) + sizeof(QPointF));
  if (Item.Shape.Layout) bytes += LayoutOverhead + Item.Text.size() * LayoutBytesPerChar;
  return bytes;
}

TShapedTexts::TShape* TShapedTexts::Find(uint64_t Font, std::u32string_view Text) {
  if (Text.size() > LongestKept) return nullptr;
  // A text is measured and then drawn: the second look-up finds the latest without hashing.
  if (!FItems.empty() && FItems.front().Font == Font && FItems.front().Text == Text) return &FItems.front().Shape;
  if (const auto found = FIndex.find(TKey{Font, Text}); found != FIndex.end()) {
    FItems.splice(FItems.begin(), FItems, found->second);
    return &found->second->Shape;
  }
  TItem& item = FItems.emplace_front(TItem{Font, std::u32string(Text), TShape()});
  FIndex.emplace(TKey{Font, item.Text}, FItems.begin());
  item.Bytes = BytesOf(item);
  FBytes += item.Bytes;
  Trim();
  return &item.Shape;
}

void TShapedTexts::KeepGlyphs(TShape& Shape, QList<QGlyphRun> Glyphs, qreal Ascent) {
  Q_ASSERT(&FItems.front().Shape == &Shape);
  Shape.Glyphs = std::move(Glyphs);
  Shape.Ascent = Ascent;
  RecountLatest();
}

void TShapedTexts::KeepLayout(TShape& Shape, std::unique_ptr<QTextLayout> Layout, qreal Ascent) {
  Q_ASSERT(&FItems.front().Shape == &Shape);
  Shape.Layout = std::move(Layout);
  Shape.Ascent = Ascent;
  RecountLatest();
}

void TShapedTexts::RecountLatest() {
  TItem& item = FItems.front();
  FBytes -= item.Bytes;
  item.Bytes = BytesOf(item);
  FBytes += item.Bytes;
  Trim();
}

void TShapedTexts::Trim() {
  while (FBytes > FBudget && FItems.size() > 1) {
    const TItem& last = FItems.back();
    FBytes -= last.Bytes;
    FIndex.erase(TKey{last.Font, last.Text});
    FItems.pop_back();
  }
}
