// Raster operations, text runs, and the two drawing surfaces: an image, whose pixels the
// operations read and write one by one so that XOR and pattern results are exact, and a painter on
// a device that cannot be read back (printer, PDF), where the destination counts as white paper.
#include "graphics/CanvasDeviceQt.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

#include "graphics/FontEngine_p.h"

namespace {

int Mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

QRgb TPaint::At(int x, int y) const {
  if (Pattern.isNull()) return Color;
  return Pattern.pixel(Mod(x - Origin.x(), Pattern.width()), Mod(y - Origin.y(), Pattern.height()));
}

QRgb ApplyRop3(int rop3, QRgb p, QRgb s, QRgb d) {
  switch (rop3) {
    case 0xCC: return s | 0xFF000000;
    case 0xF0: return p | 0xFF000000;
    case 0x55: return ~d | 0xFF000000;
    case 0x66: return (s ^ d) | 0xFF000000;
    case 0x5A: return (p ^ d) | 0xFF000000;
  }
  quint32 result = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((rop3 >> i) & 1)) continue;
    const quint32 term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    result |= term;
  }
  return (result & 0xFFFFFF) | 0xFF000000;
}

int Rop3FromRop2(int rop2) {
  const int table = (rop2 - 1) & 15;  // bit P·2 + D
  int rop3 = 0;
  for (int i = 0; i < 8; ++i) {
    const int p = (i >> 2) & 1, d = i & 1;
    if ((table >> (p * 2 + d)) & 1) rop3 |= 1 << i;
  }
  return rop3;
}

bool RopUsesSource(int rop3) { return ((rop3 >> 2) & 0x33) != (rop3 & 0x33); }

namespace {

QTransform RunTransform(const TTextRun& run) {
  QTransform t;
  t.translate(run.TopLeft.x(), run.TopLeft.y());
  const int tenths = run.Font->LogFont.Escapement;
  if (tenths % 3600 != 0) t.rotate(-tenths / 10.0);
  return t;
}

QRect RunCell(const TTextRun& run) {
  const TFontEngine& engine = run.Font->Engine();
  return QRect(0, 0, engine.Width(run.Text, run.CharExtra), engine.Metrics().tmHeight);
}

}  // namespace

QRect TextRunBounds(const TTextRun& run) { return RunTransform(run).mapRect(RunCell(run)); }

void PaintTextRun(QPainter& painter, const TTextRun& run) {
  painter.setTransform(RunTransform(run), true);
  if (run.Background) painter.fillRect(RunCell(run), QColor(*run.Background));
  run.Font->Engine().Draw(painter, run.Text, run.CharExtra, QColor(run.Color), run.UnderlineIndex);
}

namespace {

QRgb ToMono(QRgb c) { return qGray(c) >= 128 ? 0xFFFFFFFF : 0xFF000000; }

class TImageDevice final : public TCanvasDevice {
 public:
  TImageDevice(QImage* image, bool monochrome) : FImage(image), FMonochrome(monochrome) {}

  QRect Bounds() const override { return FImage->rect(); }
  const QImage* Image() const override { return FImage; }
  bool Monochrome() const override { return FMonochrome; }

  // Tree lines, focus rectangles and scroll bar tracks fill with patterns row upon row, so a row
  // of the pattern is read once per row of the area, never a pixel through QImage::pixel.
  void Fill(const QRegion& area, const TPaint& paint, int rop3, const QRegion& clip) override {
    const bool solid = paint.Pattern.isNull();
    const bool plainCopy = solid && rop3 == 0xF0 && qAlpha(paint.Color) != 0;
    const QRegion todo = area & clip;
    if (todo.isEmpty()) return;
    const QImage pattern = solid ? QImage() : paint.Pattern.convertToFormat(QImage::Format_ARGB32);
    const TRows rows = Rows();
    for (const QRect& r : todo)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = rows[y];
        if (plainCopy) {
          std::fill(line + r.left(), line + r.right() + 1, Store(paint.Color | 0xFF000000));
          continue;
        }
        const QRgb* row = solid ? &paint.Color : PatternRow(pattern, paint.Origin, y);
        const int width = solid ? 1 : pattern.width();
        int column = solid ? 0 : Mod(r.left() - paint.Origin.x(), width);
        for (int x = r.left(); x <= r.right(); ++x) {
          const QRgb p = row[column];
          if (++column == width) column = 0;
          if (qAlpha(p) == 0) continue;
          line[x] = Store(ApplyRop3(rop3, Load(p), 0, line[x]));
        }
      }
  }

  void Text(const TTextRun& run, const QRegion& clip) override {
    if (FImage->isNull()) return;
    QPainter& painter = TextPainter();
    painter.resetTransform();  // first: the clip is taken in the painter's coordinates
    painter.setClipRegion(clip);
    PaintTextRun(painter, run);
    if (FMonochrome) Threshold(TextRunBounds(run) & FImage->rect());
  }

  void Blit(const QRect& target, const QImage& source, int rop3, const TPaint& pattern,
            const QRegion& clip) override {
    const QImage pixels = source.convertToFormat(QImage::Format_RGB32);
    const bool plainCopy = rop3 == 0xCC && !FMonochrome;
    const QRegion todo = QRegion(target) & clip;
    if (todo.isEmpty()) return;
    const TRows rows = Rows();
    for (const QRect& r : todo)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = rows[y];
        const auto* src = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - target.top())) - target.left();
        if (plainCopy) {
          std::transform(src + r.left(), src + r.right() + 1, line + r.left(), [](QRgb c) { return c | 0xFF000000; });
          continue;
        }
        for (int x = r.left(); x <= r.right(); ++x)
          line[x] = Store(ApplyRop3(rop3, Load(pattern.At(x, y)), Load(src[x]), line[x]));
      }
  }

 private:
  QRgb Load(QRgb c) const { return FMonochrome ? ToMono(c) : c; }
  QRgb Store(QRgb c) const { return FMonochrome ? ToMono(c) : c; }

  // The image's rows for one operation: the image is detached (made its own) once, not per row.
  struct TRows {
    uchar* Bits;
    qsizetype Stride;
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride); }
  };
  TRows Rows() { return {FImage->bits(), FImage->bytesPerLine()}; }

  // The pattern's row that falls on surface row y (an ARGB32 pattern).
  static const QRgb* PatternRow(const QImage& pattern, const QPoint& origin, int y) {
    return reinterpret_cast<const QRgb*>(pattern.constScanLine(Mod(y - origin.y(), pattern.height())));
  }

  // Beginning a painter costs as much as drawing a short text, so one painter serves every run,
  // on an image of its own that borrows this image's pixels (a painter on the image itself would
  // write into a copy that shared them, or into pixels freed when the image is replaced). Before
  // each run the image is made its own, and when its pixels are no longer the borrowed ones the
  // painter begins again on the new ones.
  QPainter& TextPainter() {
    uchar* bits = FImage->bits();
    const bool same = FTextPainter.isActive() && FTextTarget.constBits() == bits &&
                      FTextTarget.size() == FImage->size() && FTextTarget.bytesPerLine() == FImage->bytesPerLine() &&
                      FTextTarget.format() == FImage->format();
    if (same) return FTextPainter;
    if (FTextPainter.isActive()) FTextPainter.end();
    FTextTarget = QImage(bits, FImage->width(), FImage->height(), FImage->bytesPerLine(), FImage->format());
    FTextPainter.begin(&FTextTarget);
    return FTextPainter;
  }

  void Threshold(const QRect& r) {
    if (r.isEmpty()) return;
    const TRows rows = Rows();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      QRgb* line = rows[y];
      for (int x = r.left(); x <= r.right(); ++x) line[x] = ToMono(line[x]);
    }
  }

  QImage* FImage;
  bool FMonochrome;
  QImage FTextTarget;     // this image's pixels, borrowed by the text painter
  QPainter FTextPainter;  // draws only once TextPainter has found its pixels still the image's
};

class TPainterDevice final : public TCanvasDevice {
 public:
  TPainterDevice(QPainter* painter, const QRect& bounds, int dpi)
      : FPainter(painter), FBounds(bounds), FDpi(dpi) {}

  QRect Bounds() const override { return FBounds; }
  int Dpi() const override { return FDpi; }

  void Fill(const QRegion& area, const TPaint& paint, int rop3, const QRegion& clip) override {
    const QRegion region = area & clip;
    if (region.isEmpty()) return;
    FPainter->save();
    FPainter->setClipRegion(region);
    if (paint.Pattern.isNull()) {
      FPainter->fillRect(region.boundingRect(), QColor::fromRgb(ApplyRop3(rop3, paint.Color, 0, 0xFFFFFFFF)));
    } else {
      QImage texture = paint.Pattern.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
          if (qAlpha(texture.pixel(x, y)) != 0)
            texture.setPixel(x, y, ApplyRop3(rop3, texture.pixel(x, y), 0, 0xFFFFFFFF));
      FPainter->setBrushOrigin(paint.Origin);
      FPainter->fillRect(region.boundingRect(), QBrush(texture));
    }
    FPainter->restore();
  }

  void Text(const TTextRun& run, const QRegion& clip) override {
    FPainter->save();
    FPainter->setClipRegion(clip);
    PaintTextRun(*FPainter, run);
    FPainter->restore();
  }

  void Blit(const QRect& target, const QImage& source, int rop3, const TPaint& pattern,
            const QRegion& clip) override {
    QImage result = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
      for (int x = 0; x < result.width(); ++x)
        line[x] = ApplyRop3(rop3, pattern.At(target.left() + x, target.top() + y), line[x], 0xFFFFFFFF);
    }
    FPainter->save();
    FPainter->setClipRegion(clip);
    FPainter->drawImage(target.topLeft(), result);
    FPainter->restore();
  }

 private:
  QPainter* FPainter;
  QRect FBounds;
  int FDpi;
};

}  // namespace

std::unique_ptr<TCanvasDevice> CreateImageDevice(QImage* image, bool monochrome) {
  return std::make_unique<TImageDevice>(image, monochrome);
}

std::unique_ptr<TCanvasDevice> CreatePainterDevice(QPainter* painter, const QRect& bounds, int dpi) {
  return std::make_unique<TPainterDevice>(painter, bounds, dpi);
}
