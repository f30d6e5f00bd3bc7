// Paging through 100,000 rows of three columns: the tree list scrolled a page at a time and its rows
// painted, beside a QTreeView doing the same work in the same run. Both sides write the same face at
// the same pixel size, in rows of the same height, with the same column widths and indent, in a rows
// area of the same size, so both paint the same rows and cells per page (checked: a run whose pages
// differ is an error); neither shows a scroll bar, since the tree view paints its own later, as a
// widget apart. Also the heap each row takes on both sides. Target, checked at the end of the run:
// a page of the tree list takes at most 0.45 times a page of the tree view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include "controls/Application.h"
#include "controls/ControlClasses.h"
#include "controls/Forms.h"
#include "support/HeapInUse.h"
#include "support/RatioTargets.h"
#include "support/ViewParity.h"
#include "treelist/dxTLClasses.h"
#include "treelist/dxTLControl.h"
#include "windows/MessageQueue.h"
#include "windows/Paint.h"
#include "windows/Scrolling.h"

namespace {

constexpr int RowCount = 100000;
constexpr int Columns = 3, ColumnWidth = 200;
constexpr int Width = Columns * ColumnWidth + 40, Height = 400;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_treelist";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* made = new QApplication(argc, argv);
    RegisterTreeListClasses();
    InitApplication();
    return made;
  }();
  return *app;
}

String CellText(int Row, int Column) {
  static const char* const items[] = {"立定跳远", "一千米跑", "坐位体前屈", "引体向上"};
  return Column == 0 ? "学生" + std::to_string(Row) : Column == 1 ? items[Row % 4] : std::to_string(60 + Row % 40);
}

// A tree list of three columns on a shown form, filled with RowCount rows.
struct TTreeListFixture {
  TForm* Form;
  TCustomdxTreeListControl* List;
  size_t BytesPerRow = 0;

  TTreeListFixture() {
    App();
    Form = TCustomForm::Create<TForm>(Application);
    Form->SetBounds(0, 0, Width + 20, Height + 40);
    List = new TCustomdxTreeListControl(Form);
    List->Font()->SetName(ParityFace);
    List->Font()->SetHeight(-ParityPixelSize);
    List->SetScrollBars(ssNone);
    List->SetParent(Form);
    List->SetBounds(0, 0, Width, Height);
    for (int c = 0; c < Columns; ++c) List->CreateColumnOf<TdxTreeListColumn>(Form)->SetWidth(ColumnWidth);
    const size_t before = HeapInUse();
    List->BeginUpdate();
    for (int r = 0; r < RowCount; ++r) {
      TdxTreeListNode* node = List->Add();
      for (int c = 0; c < Columns; ++c) node->SetStrings(c, CellText(r, c));
    }
    List->EndUpdate();
    BytesPerRow = (HeapInUse() - before) / RowCount;
    Form->Show();
    UpdateWindow(Form->Handle());
  }
  ~TTreeListFixture() { delete Form; }
};

// The rows area, row height and rows per page of the tree list, for the tree view to match.
struct TTreeListShape {
  TRect Rows;
  int RowHeight = 0;
  int RowsPerPage = 0;
};

TTreeListShape ShapeOfTheTreeList() {
  static const TTreeListShape shape = [] {
    TTreeListFixture fixture;
    return TTreeListShape{fixture.List->GetRowsRect(), fixture.List->DefaultRowHeight(),
                          fixture.List->FullyVisibleRowCount()};
  }();
  return shape;
}

// Page down, and the rows painted; back to the top, untimed, after the last page.
void BM_TreeListPageDown(benchmark::State& state) {
  TTreeListFixture fixture;
  const HWND wnd = fixture.List->Handle();
  for (auto _ : state) {
    if (fixture.List->GetTopIndex() >= RowCount - fixture.List->FullyVisibleRowCount()) {
      state.PauseTiming();
      SendMessage(wnd, WM_VSCROLL, SB_TOP);
      UpdateWindow(wnd);
      state.ResumeTiming();
    }
    SendMessage(wnd, WM_VSCROLL, SB_PAGEDOWN);
    UpdateWindow(wnd);
  }
  state.counters["bytes_per_row"] = double(fixture.BytesPerRow);
  state.counters["rows_per_page"] = fixture.List->FullyVisibleRowCount();
  state.counters["row_height"] = fixture.List->DefaultRowHeight();
}
BENCHMARK(BM_TreeListPageDown)->Unit(benchmark::kMicrosecond);

// The same rows in a tree view shaped as the tree list: page down, and the viewport painted into
// an image of its size, as the tree list paints into its window.
void BM_QTreeViewPageDown(benchmark::State& state) {
  const TTreeListShape shape = ShapeOfTheTreeList();
  App();
  const size_t before = HeapInUse();
  QStandardItemModel model(RowCount, Columns);
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < Columns; ++c) model.setItem(r, c, new QStandardItem(QString::fromStdString(CellText(r, c))));
  const size_t bytesPerRow = (HeapInUse() - before) / RowCount;
  QTreeView view;
  view.setUniformRowHeights(true);
  view.setIndentation(16);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setModel(&model);
  for (int c = 0; c < Columns; ++c) view.header()->resizeSection(c, ColumnWidth);
  MatchView(view, shape.RowHeight, shape.Rows.Width(), shape.Rows.Height());
  QScrollBar* bar = view.verticalScrollBar();
  if (bar->pageStep() != shape.RowsPerPage) state.SkipWithError("the tree view shows other rows than the tree list");
  QPixmap rows(view.viewport()->size());
  view.viewport()->render(&rows);
  for (auto _ : state) {
    if (bar->value() >= bar->maximum()) {
      state.PauseTiming();
      bar->setValue(0);
      state.ResumeTiming();
    }
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    view.viewport()->render(&rows);
  }
  state.counters["bytes_per_row"] = double(bytesPerRow);
  state.counters["rows_per_page"] = bar->pageStep();
  state.counters["row_height"] = view.sizeHintForRow(0);
}
BENCHMARK(BM_QTreeViewPageDown)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatioTargets(
      argc, argv, {{"tree list page / tree view page, equal work", "BM_TreeListPageDown", "BM_QTreeViewPageDown", 0.45}});
}
