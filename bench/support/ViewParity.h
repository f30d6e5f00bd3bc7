// What a Qt item view is given so that it paints the same as one of our views beside it: the same
// font, the same row height, and a viewport the size of our view's rows area, so that both show the
// same rows and columns. A benchmark that compares the two checks the rows in view on both sides.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QStyledItemDelegate>

// Both sides write with this face at this pixel size: our views through their fonts, Qt's views
// through a QFont of the same face, size and kerning.
inline constexpr const char* ParityFace = "WenQuanYi Micro Hei";
inline constexpr int ParityPixelSize = 12;

inline QFont ParityQFont() {
  QFont font(QString::fromUtf8(ParityFace));
  font.setPixelSize(ParityPixelSize);
  font.setKerning(false);
  return font;
}

// Every row of the view as high as ours, whatever its text would ask.
class TFixedRowDelegate : public QStyledItemDelegate {
 public:
  TFixedRowDelegate(int Height, QObject* Parent) : QStyledItemDelegate(Parent), FHeight(Height) {}
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), FHeight};
  }

 private:
  int FHeight;
};

// The view shown with the font and row height, then sized so that its viewport (what lies inside
// its frame, headers and scroll bars as the style draws them) is Width x Height.
inline void MatchView(QAbstractItemView& View, int RowHeight, int Width, int Height) {
  View.setFont(ParityQFont());
  View.setItemDelegate(new TFixedRowDelegate(RowHeight, &View));
  View.show();
  // Scroll bars that come or go with the size change the viewport again: a few rounds settle it.
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    const QSize now = View.viewport()->size();
    View.resize(View.width() + Width - now.width(), View.height() + Height - now.height());
  }
  QApplication::processEvents();
}
