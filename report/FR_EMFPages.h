// TfrEMFPages, the prepared pages of a report: per page its paper, margins and geometry, the stream
// of object records that building wrote into it, and a page object rebuilt from that stream only
// while the page is drawn or looked into (FR_EMFPages.cpp the list and its streams,
// FR_EMFPagesDraw.cpp drawing and finding the object under a point, FR_EMFPagesFile.cpp the
// prepared-report file and exporting a page).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controls/ControlTypes.h"
#include "graphics/Canvas.h"
#include "report/FR_Page.h"
#include "rtl/Streams.h"

class TfrReport;

// A prepared-report file whose pages are compressed, which this program cannot read.
QUORIN_EXCEPTION(ECompressedFile, EReadError);

// One prepared page. An empty page is small, so that a file of millions of them reads in memory
// in proportion: it holds no object stream, pages of one geometry share it, and the fields are in
// the order that packs them.
struct TfrPreparedPage {
  TRect PreviewRect;  // where the preview shows the page
  int Width = 0, Height = 0;  // tenths of a millimetre
  int PaperBin = 0;
  int Margins[4] = {0, 0, 0, 0};  // left, top, right, bottom in page pixels
  uint16_t Size = 0;
  uint8_t Orientation = 0;
  uint8_t StretchToPrintable = 0;
  // The preview shows the page; drawing a page out of view frees its rebuilt page.
  bool Visible = true;
  // The page's geometry on the printer; every page has one.
  std::shared_ptr<const TfrPrnInfo> PrnInfo;
  std::unique_ptr<TfrPage> Page;

  // The object stream: the version byte, then the records of the page's objects. It is made, with
  // the version byte alone, when first asked for.
  TMemoryStream& Stream();
  // Whether the page has a stream of its own; a page without one holds no object.
  bool HasStream() const { return FStream != nullptr; }
  // The page's stream replaced; none leaves it without objects.
  void SetStream(std::unique_ptr<TMemoryStream> Objects) { FStream = std::move(Objects); }

 private:
  std::unique_ptr<TMemoryStream> FStream;
};

class TfrEMFPages {
 public:
  explicit TfrEMFPages(TfrReport* AParent) : FParent(AParent) {}
  TfrEMFPages(const TfrEMFPages&) = delete;
  TfrEMFPages& operator=(const TfrEMFPages&) = delete;

  int Count() const { return int(FPages.size()); }
  // A page's record; adding or deleting pages moves the records, so none is held across that.
  TfrPreparedPage& Pages(int Index) { return FPages.at(size_t(Index)); }
  const TfrPreparedPage& Pages(int Index) const { return FPages.at(size_t(Index)); }
  // Every page deleted, and the list's slots for them given back.
  void Clear() { std::vector<TfrPreparedPage>().swap(FPages); }
  // Every page deleted for a build that adds its pages again, as each pass of a build begins. Only
  // the list's slots are kept, one page record each, so that the pass adds its pages into them
  // instead of growing the list again from none; what the pages hold (their object streams, their
  // rebuilt pages) goes with them, and the pass makes its own.
  void ClearForRebuild() { FPages.clear(); }
  void Delete(int Index);
  // A page at Index (appended when Index is not below the count) with the template page's paper,
  // margins and geometry and no object.
  void Insert(int Index, const TfrPage& Page);
  // Appends, then fires the report's OnBeginPage, and the root report's when that is another.
  void Add(const TfrPage& Page);

  // The page object made from the page's stream (its objects read as prepared-page records).
  void RebuildPage(int Index);
  // The page object's objects written back into the stream.
  void StorePage(int Index);

  // Draws page Index into Rect: scaled from the page's size in engine units, objects outside the
  // canvas's clip region (widened by 10 pixels) skipped except on a printer or a recording canvas.
  // A page not Visible only loses its rebuilt page.
  void Draw(int Index, TCanvas* Canvas, const TRect& Rect);
  // The object of the page under Point (page pixels as the preview places them), the last of
  // overlapping ones; fires the report's OnObjectClick with Click, else OnMouseOverObject.
  bool ObjectAt(int Index, TPoint Point, bool Click, TCursor& Cursor);
  // Reads page Index's objects one by one and hands each to its ExportData.
  void ExportPage(int Index);

  // The prepared-report file (".frp"). Positions in it count from its first byte. Loading reads
  // the new format, the old one without a version byte and the still older one whose pages are
  // metafiles; the pages are replaced only when the whole file could be read. A file is refused
  // with EReadError, before anything is made for its pages, when it is not a prepared report (its
  // header reads as none, or its length is not the one its header and pages state) and when its
  // page count is more than its length can hold; also when it ends early, points outside itself or
  // holds a page that cannot be read (a compressed one: ECompressedFile). A refused file leaves the
  // pages as they were. The messages say why, naming the file when it is read from one.
  void PreparedSaveToStream(TStream& Stream);
  void PreparedLoadFromStream(TStream& Stream);
  // The same from a file; a path that cannot be opened for reading (a folder among them) raises
  // EFOpenError with the message of a damaged file.
  void PreparedLoadFromFile(const String& FileName);

  // The page's geometry taken from the printer layer's current paper.
  void FillPrnInfo(TfrPreparedPage& Record);

 private:
  class TFileReader;  // FR_EMFPagesFile.cpp
  // The pages of a prepared-report file read from the stream, FileName naming it in refusals.
  void Load(TStream& Stream, const String& FileName);

  // Reads a page's objects from the start of its stream, handing each object on as it is read.
  static void ReadObjects(TfrPreparedPage& Record, const std::function<void(std::unique_ptr<TfrView>)>& Take);
  // The geometry to give a page: the one given last when it is the same, else a new one.
  std::shared_ptr<const TfrPrnInfo> SharedPrnInfo(const TfrPrnInfo& Info);

  TfrReport* FParent;
  std::vector<TfrPreparedPage> FPages;
  std::shared_ptr<const TfrPrnInfo> FLastPrnInfo;
};
