// Font measurement and drawing. Faces of the original system ("宋体", "Tahoma", ...) resolve to the
// installed CJK font so that metrics are the same on every machine; sizes are pixel sizes, so
// text metrics never follow the target's resolution.
#include "graphics/FontEngine_p.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "graphics/Font.h"
#include "graphics/ShapedTexts_p.h"

namespace {

const char* const CjkFamily = "WenQuanYi Micro Hei";
const char* const CjkMonoFamily = "WenQuanYi Micro Hei Mono";

// Fonts are made no larger than this many pixels: no text needs more, and a height from a file
// must neither overflow nor make the engine try a font for every pixel size below it.
constexpr long long MaxPixelSize = 16384;

int PixelHeight(int height) { return int(std::min(std::abs(static_cast<long long>(height)), MaxPixelSize)); }

// Text takes the colour of the pen. A painter draws many texts, mostly in one colour, and setting
// a pen makes one, so it is set only when the colour changes.
void SetTextColour(QPainter& painter, const QColor& color) {
  const QPen& pen = painter.pen();
  if (pen.style() != Qt::SolidLine || pen.color() != color) painter.setPen(color);
}

QString ToQString(const std::u32string& text) {
  return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

class TQtFontEngine final : public TFontEngine {
 public:
  explicit TQtFontEngine(const TLogFont& lf) : FFont(MakeFont(lf)), FFontMetrics(FFont) {
    const QFontMetrics& fm = FFontMetrics;
    FMetrics.tmAscent = fm.ascent();
    FMetrics.tmDescent = fm.descent();
    FMetrics.tmHeight = fm.ascent() + fm.descent();
    FMetrics.tmInternalLeading = std::max(0, FMetrics.tmHeight - FFont.pixelSize());
    FMetrics.tmExternalLeading = std::max(0, fm.leading());
    FMetrics.tmAveCharWidth = fm.averageCharWidth();
    FMetrics.tmMaxCharWidth = fm.maxWidth();
    FMetrics.tmWeight = lf.Weight == FW_DONTCARE ? FW_NORMAL : lf.Weight;
    FMetrics.tmItalic = lf.Italic;
    FMetrics.tmUnderlined = lf.Underline;
    FMetrics.tmStruckOut = lf.StrikeOut;
    FMetrics.tmCharSet = lf.CharSet;
  }
  // Its texts would hold its Qt engine for as long as they are kept.
  ~TQtFontEngine() override { TShapedTexts::Shared().ForgetFont(FId); }

  const TTextMetric& Metrics() const override { return FMetrics; }

  int Width(const std::u32string& text, int charExtra) const override {
    if (charExtra != 0) return QFontMetrics(Spaced(charExtra)).horizontalAdvance(ToQString(text));
    TShapedTexts::TShape* shape = TShapedTexts::Shared().Find(FId, text);
    if (!shape) return FFontMetrics.horizontalAdvance(ToQString(text));
    if (shape->Width < 0) shape->Width = MeasureNew(text, *shape);
    return shape->Width;
  }

  void Draw(QPainter& painter, const std::u32string& text, int charExtra, const QColor& color,
            int underlineIndex) const override {
    if (charExtra == 0 && underlineIndex < 0 && DrawsKeptGlyphs(painter) && OneLine(text)) {
      TShapedTexts::TShape* shape = TShapedTexts::Shared().Find(FId, text);
      if (shape && (!shape->Glyphs.isEmpty() || std::exchange(shape->Drawn, true)))
        return DrawGlyphs(painter, text, *shape, color);
    }
    const QFont font = Spaced(charExtra);
    painter.setFont(font);
    SetTextColour(painter, color);
    painter.drawText(QPointF(0, FMetrics.tmAscent), ToQString(text));
    if (underlineIndex < 0 || size_t(underlineIndex) >= text.size()) return;
    const QFontMetrics fm(font);
    const int x0 = fm.horizontalAdvance(ToQString(text.substr(0, size_t(underlineIndex))));
    const int x1 = fm.horizontalAdvance(ToQString(text.substr(0, size_t(underlineIndex) + 1))) - charExtra;
    painter.fillRect(QRect(x0, FMetrics.tmAscent + 1, std::max(1, x1 - x0), 1), color);
  }

 private:
  static QFont MakeFont(const TLogFont& lf) {
    QFont font(SubstitutedFamily(lf.FaceName));
    font.setPixelSize(std::max(1, PixelSizeFor(font, lf.Height)));
    font.setWeight(QFont::Weight(std::clamp(lf.Weight == FW_DONTCARE ? FW_NORMAL : lf.Weight, 1, 1000)));
    font.setItalic(lf.Italic);
    font.setUnderline(lf.Underline);
    font.setStrikeOut(lf.StrikeOut);
    font.setKerning(false);
    return font;
  }

  // A negative height is the em; a positive height is the cell (ascent + descent), so the largest
  // pixel size whose cell fits is chosen. The cell grows with the pixel size: the search starts
  // where a size of 100 pixels says the cell meets the height and steps from there, since making
  // a font for each size below a large height takes long.
  static int PixelSizeFor(QFont font, int height) {
    if (height == 0) return 12;
    if (height < 0) return PixelHeight(height);
    auto cell = [&font](int px) {
      font.setPixelSize(px);
      const QFontMetrics fm(font);
      return fm.ascent() + fm.descent();
    };
    const int largest = PixelHeight(height);
    const long long estimate = static_cast<long long>(largest) * 100 / std::max(1, cell(100));
    int px = int(std::clamp(estimate, 1LL, static_cast<long long>(largest)));
    while (px < largest && cell(px + 1) <= height) ++px;
    while (px > 1 && cell(px) > height) --px;
    return px;
  }

  // Kept glyphs give the pixels the text itself gives where the glyphs are rasterised alike: on
  // an image, moved but not turned, and without the lines an underlined or struck-out font draws
  // along the whole text. Printers and PDF take the text itself, which also carries its characters.
  bool DrawsKeptGlyphs(const QPainter& painter) const {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter.transform().type() <= QTransform::TxTranslate &&
           KeepsShapes();
  }
  bool KeepsShapes() const { return !FFont.underline() && !FFont.strikeOut(); }

  // A line or paragraph separator starts a new line of a layout, where the text itself runs on.
  static bool OneLine(const std::u32string& text) { return text.find_first_of(U"\u2028\u2029") == std::u32string::npos; }

  // The layout keeps its shaping (a layout lets it go when laid out unless told to keep it), so
  // that its width and its glyphs come from one shaping of the text.
  std::unique_ptr<QTextLayout> LaidOut(const std::u32string& text) const {
    auto layout = std::make_unique<QTextLayout>(ToQString(text), FFont);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
  }

  // A text that may be drawn from its kept shape is laid out for its width, and the glyphs of
  // that one shaping kept for its draws; any other is only measured. Shape is the one the store
  // found last.
  int MeasureNew(const std::u32string& text, TShapedTexts::TShape& shape) const {
    if (!KeepsShapes() || !OneLine(text)) return FFontMetrics.horizontalAdvance(ToQString(text));
    const std::unique_ptr<QTextLayout> layout = LaidOut(text);
    const QTextLine line = layout->lineAt(0);
    TShapedTexts::Shared().KeepGlyphs(shape, layout->glyphRuns(), line.ascent());
    return qRound(line.horizontalAdvance());
  }

  // Shape is the one the store found last.
  void DrawGlyphs(QPainter& painter, const std::u32string& text, TShapedTexts::TShape& shape,
                  const QColor& color) const {
    if (shape.Glyphs.isEmpty()) {
      const std::unique_ptr<QTextLayout> layout = LaidOut(text);
      TShapedTexts::Shared().KeepGlyphs(shape, layout->glyphRuns(), layout->lineAt(0).ascent());
    }
    SetTextColour(painter, color);
    for (const QGlyphRun& run : shape.Glyphs) painter.drawGlyphRun(QPointF(0, FMetrics.tmAscent - shape.Ascent), run);
  }

  QFont Spaced(int charExtra) const {
    if (charExtra == 0) return FFont;
    QFont font = FFont;
    font.setLetterSpacing(QFont::AbsoluteSpacing, charExtra);
    return font;
  }

  QFont FFont;
  QFontMetrics FFontMetrics;
  TTextMetric FMetrics;
  const uint64_t FId = TShapedTexts::NewFontId();  // its texts in the shared store
};

// Every character is a box: narrow characters are half the height wide, wide characters as wide
// as the height; the box covers the advance less one column, from the cell top to the baseline.
class TTestFontEngine final : public TFontEngine {
 public:
  explicit TTestFontEngine(const TLogFont& lf) {
    const int h = lf.Height == 0 ? 12 : PixelHeight(lf.Height);
    FMetrics.tmHeight = h;
    FMetrics.tmAscent = h - h / 4;
    FMetrics.tmDescent = h / 4;
    FMetrics.tmAveCharWidth = h / 2;
    FMetrics.tmMaxCharWidth = h;
    FMetrics.tmWeight = lf.Weight == FW_DONTCARE ? FW_NORMAL : lf.Weight;
    FMetrics.tmItalic = lf.Italic;
    FMetrics.tmUnderlined = lf.Underline;
    FMetrics.tmStruckOut = lf.StrikeOut;
    FMetrics.tmCharSet = lf.CharSet;
  }

  const TTextMetric& Metrics() const override { return FMetrics; }

  int Width(const std::u32string& text, int charExtra) const override {
    int width = 0;
    for (char32_t ch : text) width += Advance(ch) + charExtra;
    return width;
  }

  void Draw(QPainter& painter, const std::u32string& text, int charExtra, const QColor& color,
            int underlineIndex) const override {
    int x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const int advance = Advance(text[i]);
      if (text[i] > U' ' && advance > 1) painter.fillRect(QRect(x, 0, advance - 1, FMetrics.tmAscent), color);
      if (int(i) == underlineIndex) painter.fillRect(QRect(x, FMetrics.tmAscent + 1, advance, 1), color);
      x += advance + charExtra;
    }
  }

 private:
  int Advance(char32_t ch) const {
    if (ch < U' ') return 0;
    return IsWideChar(ch) ? FMetrics.tmHeight : FMetrics.tmHeight / 2;
  }

  TTextMetric FMetrics;
};

}  // namespace

QString SubstitutedFamily(const String& face) {
  static const std::set<String> cjkFaces = {
      "宋体", "SimSun", "新宋体", "NSimSun", "黑体", "SimHei", "楷体", "楷体_GB2312", "KaiTi",
      "仿宋", "仿宋_GB2312", "FangSong", "隶书", "LiSu", "幼圆", "YouYuan", "微软雅黑",
      "Microsoft YaHei", "Arial宋体", "Tahoma", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
      "Arial", "Times New Roman", "Verdana", "System", "Small Fonts", "MS Serif", ""};
  static const std::set<String> monoFaces = {"Courier New", "Courier", "Fixedsys", "Terminal"};
  if (cjkFaces.count(face)) return QString::fromUtf8(CjkFamily);
  if (monoFaces.count(face)) return QString::fromUtf8(CjkMonoFamily);
  return QString::fromUtf8(face.c_str());
}

bool IsWideChar(char32_t ch) {
  return (ch >= 0x1100 && ch <= 0x115F) || (ch >= 0x2E80 && ch <= 0xA4CF) ||
         (ch >= 0xAC00 && ch <= 0xD7A3) || (ch >= 0xF900 && ch <= 0xFAFF) ||
         (ch >= 0xFE30 && ch <= 0xFE4F) || (ch >= 0xFF00 && ch <= 0xFF60) ||
         (ch >= 0xFFE0 && ch <= 0xFFE6) || (ch >= 0x20000 && ch <= 0x3FFFD);
}

std::shared_ptr<const TFontEngine> FontEngineFor(const TLogFont& logFont) {
  // A canvas font makes a new handle at every change (a cell's colour, a column's own font put
  // back), and making an engine asks the font database and measures the font: the engines of the
  // fonts used last are kept and shared by their handles (what they shaped is kept apart, within
  // a budget of its own). Kept to the end of the program, since Qt's fonts may not outlive the
  // application object.
  // The list runs from the least recently used to the most: a hit moves to the end, so that a
  // font in constant use (a view's own) is never the one given up.
  static auto* const recent = new std::vector<std::pair<TLogFont, std::shared_ptr<const TFontEngine>>>();
  const auto hit =
      std::find_if(recent->begin(), recent->end(), [&](const auto& kept) { return kept.first == logFont; });
  if (hit != recent->end()) {
    std::rotate(hit, hit + 1, recent->end());
    return recent->back().second;
  }
  if (recent->size() >= 64) recent->erase(recent->begin());
  std::shared_ptr<const TFontEngine> engine;
  if (logFont.FaceName == TestFontName)
    engine = std::make_shared<TTestFontEngine>(logFont);
  else
    engine = std::make_shared<TQtFontEngine>(logFont);
  recent->emplace_back(logFont, engine);
  return engine;
}
