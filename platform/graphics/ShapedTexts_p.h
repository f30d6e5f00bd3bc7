// The texts the fonts measured and drew lately, with what shaping them gave: one store for every
// font, within a budget of bytes, the least recently used text given up first.
#pragma once

#include <QGlyphRun>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

// A cell's text is measured to place it and again for its opaque background as it is drawn: the
// width is kept with the glyphs of the shaping that gave it, which draw the text, so that a text
// is shaped once for both. The cells of a view repeat their texts (a sex, an item, a score) and a view paints
// the same cells again: a text drawn a second time keeps its glyphs, and later draws place them
// without shaping the text again. Texts in constant use stay while texts seen once (the names of a
// long list scrolled through) pass through and go first.
class TShapedTexts {
 public:
  struct TShape {
    int Width = -1;              // -1 until measured
    bool Drawn = false;          // drawn once without keeping its glyphs
    QList<QGlyphRun> Glyphs;     // empty until kept
    qreal Ascent = 0;            // of the line the glyphs were laid out in
  };

  // Longer texts are not kept: a note or a long caption is rarely drawn alike twice, and would
  // take the room of many cells.
  static constexpr size_t LongestKept = 256;

  explicit TShapedTexts(size_t Budget) : FBudget(Budget) {}
  TShapedTexts(const TShapedTexts&) = delete;
  TShapedTexts& operator=(const TShapedTexts&) = delete;

  // The store the fonts share, of a few screens of cells: small enough to stay in the processor's
  // cache, since every text measured or drawn looks it up.
  static TShapedTexts& Shared();
  // A number naming a font in the store, never given twice: a font made later at the address of
  // one that went must not find the texts of the other, which age out unused.
  static uint64_t NewFontId();

  // The kept shape of Font's Text, made blank when there is none, now the most recently used;
  // nullptr for a text too long to keep. Valid until the next call of Find.
  TShape* Find(uint64_t Font, std::u32string_view Text);
  // Keeps glyphs in the shape Find answered last.
  void KeepGlyphs(TShape& Shape, QList<QGlyphRun> Glyphs, qreal Ascent);
  // Gives up the texts of a font that went: nothing finds them again, and their glyph runs would
  // keep the font's Qt engine, with the glyph images it rendered, alive.
  void ForgetFont(uint64_t Font);

  // The heap the kept texts hold: what Qt tells of its objects (texts, lists) counted as they are,
  // and what it does not (a glyph run's private data and raw font) by figures measured once; at
  // most the budget.
  size_t Bytes() const { return FBytes; }
  size_t Budget() const { return FBudget; }

 private:
  struct TItem {
    uint64_t Font;
    std::u32string Text;
    TShape Shape;
    size_t Bytes = 0;
  };
  using TItems = std::list<TItem>;  // the most recently used first
  // Views into the items' own texts, so that a look-up copies nothing.
  struct TKey {
    uint64_t Font;
    std::u32string_view Text;
    bool operator==(const TKey&) const = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey& Key) const {
      return std::hash<std::u32string_view>()(Key.Text) ^ (Key.Font * 0x9E3779B97F4A7C15ull);
    }
  };

  static size_t BytesOf(const TItem& Item);
  // Counts again the heap of the latest item, whose shape has changed, within the budget.
  void RecountLatest();
  // Gives up the least recently used texts until the rest fit the budget; the latest stays.
  void Trim();
  TItems::iterator Erase(TItems::iterator Item);

  size_t FBudget;
  size_t FBytes = 0;
  TItems FItems;
  std::unordered_map<TKey, TItems::iterator, TKeyHash> FIndex;
};
