// The list of prepared pages: adding pages with their template page's paper and a geometry shared
// with the pages of the same, and moving a page's objects between its stream of records and a page
// object.
#include "report/FR_EMFPages.h"

#include "report/FR_Class.h"
#include "report/FR_Factory.h"
#include "report/FR_Memo.h"
#include "report/FR_Prntr.h"
#include "report/FR_State.h"
#include "report/FR_Utils.h"
#include "report/FR_View.h"
#include "rtl/ScopeExit.h"

// A page of no objects costs its record alone.
static_assert(sizeof(void*) != 8 || sizeof(TfrPreparedPage) <= 88);

// Every stream begins with the version byte, so ReadObjects can always read it first; a page that
// never asks for its stream stays without one.
TMemoryStream& TfrPreparedPage::Stream() {
  if (!FStream) {
    FStream = std::make_unique<TMemoryStream>();
    frWriteByte(*FStream, uint8_t(frCurrentVersion));
  }
  return *FStream;
}

void TfrEMFPages::Delete(int Index) { FPages.erase(FPages.begin() + Index); }

void TfrEMFPages::Insert(int Index, const TfrPage& Page) {
  TfrPreparedPage record;
  record.Size = uint16_t(Page.Size);
  record.Width = Page.Width;
  record.Height = Page.Height;
  record.Orientation = uint8_t(Page.Orientation);
  record.PaperBin = Page.PaperBin;
  record.StretchToPrintable = Page.StretchToPrintable ? 1 : 0;
  record.Margins[0] = Page.LeftMargin;
  record.Margins[1] = Page.TopMargin;
  record.Margins[2] = Page.RightMargin;
  record.Margins[3] = Page.BottomMargin;
  record.PrnInfo = SharedPrnInfo(Page.PrnInfo);
  // Any index outside 0 to Count()-1 appends: with 3 pages, Index 5 and Index -1 both insert at 3,
  // and Index 3 appends too.
  const size_t at = Index >= 0 && Index < Count() ? size_t(Index) : FPages.size();
  FPages.insert(FPages.begin() + ptrdiff_t(at), std::move(record));
}

void TfrEMFPages::FillPrnInfo(TfrPreparedPage& Record) {
  TfrPrnInfo info;
  frPrinter().FillPrnInfo(info);
  Record.PrnInfo = SharedPrnInfo(info);
}

std::shared_ptr<const TfrPrnInfo> TfrEMFPages::SharedPrnInfo(const TfrPrnInfo& Info) {
  // Only the last geometry given is remembered: pages of geometries A, A, B, A get three objects,
  // the first two pages sharing one.
  if (!FLastPrnInfo || *FLastPrnInfo != Info) FLastPrnInfo = std::make_shared<const TfrPrnInfo>(Info);
  return FLastPrnInfo;
}

void TfrEMFPages::Add(const TfrPage& Page) {
  // The new page is last, so pageNo is its zero-based index: the first page added fires
  // OnBeginPage(0).
  Insert(Count(), Page);
  const TfrEngineState& state = frState();
  // The report at work during a build takes the event; FParent only when none is active.
  TfrReport* report = state.ActiveReport ? state.ActiveReport : FParent;
  const int pageNo = Count() - 1;
  if (report->OnBeginPage) report->OnBeginPage(pageNo);
  if (state.RootReport && state.RootReport != report && state.RootReport->OnBeginPage)
    state.RootReport->OnBeginPage(pageNo);
}

void TfrEMFPages::RebuildPage(int Index) {
  TfrPreparedPage& record = Pages(Index);
  record.Page.reset();
  auto page = std::make_unique<TfrPage>(record.Size, record.Width, record.Height, record.PaperBin, record.Orientation);
  page->LeftMargin = record.Margins[0];
  page->TopMargin = record.Margins[1];
  page->RightMargin = record.Margins[2];
  page->BottomMargin = record.Margins[3];
  page->StretchToPrintable = record.StretchToPrintable >= 1;
  TfrEngineState& state = frState();
  // The page becomes the engine's active page before any of its objects is read or drawn.
  state.ActivePage = page.get();
  ReadObjects(record, [&page](std::unique_ptr<TfrView> view) {
    auto* memo = dynamic_cast<TfrMemoView*>(view.get());
    // An auto-width memo is drawn once as soon as it is read, on the scratch canvas and not on any
    // shown one.
    if (memo && (memo->Flags & flAutoWidth)) memo->Draw(&frScratchCanvas());
    page->Objects.push_back(std::move(view));
  });
  // The page is attached only after every object is read; when reading throws, the record is left
  // with no page at all.
  record.Page = std::move(page);
}

void TfrEMFPages::ReadObjects(TfrPreparedPage& Record, const std::function<void(std::unique_ptr<TfrView>)>& Take) {
  TfrEngineState& state = frState();
  // A page without a stream has no objects; FileVersion is still set, to the current version, as a
  // read would set it.
  if (!Record.HasStream()) {
    state.FileVersion = frCurrentVersion;
    return;
  }
  // The objects of a prepared page are not the report's: they take no name from each other.
  TfrNameIndex names(state.ActiveReport);
  // The fresh index is the engine state's name index for this read only.
  const TValueScope<TfrNameIndex*> nameIndex(state.NameIndex, &names);
  TMemoryStream& stream = Record.Stream();
  // Writing and earlier reads leave the position elsewhere, so every read starts again at the
  // version byte.
  stream.SetPosition(0);
  state.FileVersion = frReadByte(stream);
  while (stream.Position() < stream.Size()) {
    // Each record is its type byte, for add-in objects a class name, then the object's own data;
    // an unknown type ends the read with EReadError.
    const uint8_t type = frReadByte(stream);
    const String className = type == gtAddIn ? ReadVersionedString(stream) : String();
    std::unique_ptr<TfrView> view = frCreateObject(type, className);
    if (!view) throw EReadError("Invalid object in prepared page");
    // InPreparedPage is set only around LoadFromStream, so the object reads itself as a
    // prepared-page record.
    view->InPreparedPage = true;
    view->LoadFromStream(stream);
    view->InPreparedPage = false;
    Take(std::move(view));
  }
}

void TfrEMFPages::StorePage(int Index) {
  TfrPreparedPage& record = Pages(Index);
  // The old stream is dropped first: a page with no page object, or one whose page has no objects,
  // ends up without a stream, which means no objects.
  record.SetStream(nullptr);
  if (!record.Page) return;
  for (const auto& view : record.Page->Objects) {
    // Each object's ExpandedText takes its Memo before the object's record is written.
    view->ExpandedText.Assign(&view->Memo);
    view->WriteToPreparedPage(record.Stream());
  }
}
