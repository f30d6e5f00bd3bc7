// The shaped texts the fonts share: looking a text up, keeping its glyphs, and giving up the least
// recently used texts when the budget is spent.
#include "graphics/ShapedTexts_p.h"

namespace {

// The allocator's own header of each block it hands out.
constexpr size_t BlockHeader = 16;
// What Qt 6 does not tell of the size of its objects, measured and rounded up: a glyph run's
// private data with the raw font made for it.
constexpr size_t GlyphRunPrivateBytes = 224 + 2 * BlockHeader;

// The block of a Qt list or text of Capacity elements.
template <typename T>
size_t QtArrayBytes(qsizetype Capacity) {
  return BlockHeader + sizeof(QArrayData) + size_t(Capacity) * sizeof(T);
}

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
  // The item in its list node, its node in the index with the bucket that points at it, its text.
  size_t bytes = BlockHeader + 2 * sizeof(void*) + sizeof(TItem) + BlockHeader + 3 * sizeof(void*) +
                 sizeof(TKey) + sizeof(TItems::iterator) + sizeof(void*);
  if (Item.Text.capacity() > std::u32string().capacity())
    bytes += BlockHeader + (Item.Text.capacity() + 1) * sizeof(char32_t);
  const TShape& shape = Item.Shape;
  if (shape.Glyphs.capacity() > 0) bytes += QtArrayBytes<QGlyphRun>(shape.Glyphs.capacity());
  for (const QGlyphRun& run : shape.Glyphs)
    bytes += GlyphRunPrivateBytes + QtArrayBytes<quint32>(run.glyphIndexes().capacity()) +
             QtArrayBytes<QPointF>(run.positions().capacity());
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

void TShapedTexts::RecountLatest() {
  TItem& item = FItems.front();
  FBytes -= item.Bytes;
  item.Bytes = BytesOf(item);
  FBytes += item.Bytes;
  Trim();
}

void TShapedTexts::ForgetFont(uint64_t Font) {
  for (auto item = FItems.begin(); item != FItems.end();)
    item = item->Font == Font ? Erase(item) : std::next(item);
}

void TShapedTexts::Trim() {
  while (FBytes > FBudget && FItems.size() > 1) Erase(std::prev(FItems.end()));
}

TShapedTexts::TItems::iterator TShapedTexts::Erase(TItems::iterator Item) {
  FBytes -= Item->Bytes;
  FIndex.erase(TKey{Item->Font, Item->Text});
  return FItems.erase(Item);
}
