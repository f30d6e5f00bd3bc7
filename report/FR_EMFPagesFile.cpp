// The prepared-report file: the pages with their paper and object streams written and read back,
// files of older writers read too, a file that is none or cannot hold what it states refused
// before its pages are read, and a page's objects handed to an export filter one by one.
#include "report/FR_EMFPages.h"

#include <algorithm>
#include <string>

#include "graphics/Metafile.h"
#include "report/FR_Class.h"
#include "report/FR_Factory.h"
#include "report/FR_Globals.h"
#include "report/FR_Limits.h"
#include "report/FR_Picture.h"
#include "report/FR_Prntr.h"
#include "report/FR_State.h"
#include "report/FR_Utils.h"
#include "rtl/ScopeExit.h"

namespace {

// Files of this version and later ones up to 31 carry a version byte; a first byte outside that
// range is already the compressed flag.
constexpr int frFirstVersionByte = 24;
constexpr int frLastVersionByte = 31;
// A page block up to its objects: the next position and the paper, from version 24 with the bin
// and the margins.
constexpr int64_t frPageHeaderBytes = 4 + 2 + 4 + 4 + 1 + 4 + 1 + 4 * 4;
constexpr int64_t frShortPageHeaderBytes = 4 + 2 + 4 + 4 + 1 + 1;
// The zero-terminated header text of files without a version byte names a printer: a file whose
// first bytes run on without a zero is not a prepared report.
constexpr int frMostHeaderTextBytes = 4096;

const char* const NotAReport = "它不是报表文件。";
const char* const Damaged = "报表文件已损坏。";

// A file refused with a sentence of its own, passed on as it is.
QUORIN_EXCEPTION(ERefusedFile, EReadError);

// The sentence of a refusal for Reason, naming the file when there is one.
String RefusalMessage(const String& FileName, const String& Reason) {
  return (FileName.empty() ? String("无法打开报表文件：") : "无法打开“" + FileName + "”：") + Reason;
}

}  // namespace

// Reads a prepared-report file into a list of pages of its own, through a buffer, checking what
// the header states against the file's length before anything is made for the pages.
class TfrEMFPages::TFileReader {
 public:
  TFileReader(TStream& Source, const String& FileName, TfrEMFPages& Pages)
      : FStream(Source), FFileName(FileName), FPages(Pages) {}

  void Read() {
    if (FStream.Size() == 0) Refuse(NotAReport);
    TfrEngineState& state = frState();
    int version = frReadByte(FStream);
    if (version < frFirstVersionByte || version > frLastVersionByte) {
      version = 0;
      FStream.SetPosition(0);
    }
    const uint8_t compressed = frReadByte(FStream);
    if (compressed >= 2 && compressed <= 254) {
      FStream.SetPosition(0);
      state.FileVersion = 0;
      ReadOldPages();
    } else {
      // Without a decompressor a compressed page would read as an empty one.
      if (compressed != 0 && !frCompressor().IsActive())
        throw ECompressedFile(RefusalMessage(FFileName, "报表文件是压缩保存的。"));
      state.FileVersion = version;
      ReadPages(version > 23, compressed != 0);
    }
    if (FStream.Position() != FStream.Size()) Refuse(Damaged);
  }

 private:
  [[noreturn]] void Refuse(const String& Reason) const { throw ERefusedFile(RefusalMessage(FFileName, Reason)); }

  void ReadPages(bool BinAndMargins, bool Compressed) {
    if (frState().FileVersion < 23) ExpectHeaderTextEnds();
    const String printerName = ReadVersionedString(FStream);
    // Objects that are not compressed have at least their version byte.
    const int32_t count = ReadPageCount((BinAndMargins ? frPageHeaderBytes : frShortPageHeaderBytes) + (Compressed ? 0 : 1));
    FPages.FPages.reserve(size_t(count));
    if (FPages.FParent) FPages.FParent->SetPrinterTo(printerName);
    for (int32_t i = 0; i < count; ++i) {
      int32_t next = 0;
      TfrPreparedPage& record = ReadPageHeader(BinAndMargins, next);
      const int64_t length = next - FStream.Position();
      if (Compressed) {
        auto objects = std::make_unique<TMemoryStream>();
        frCompressor().Decompress(*ReadBytes(length), *objects);
        record.SetStream(std::move(objects));
      } else if (length < 1) {
        Refuse(Damaged);  // not even the version byte
      } else if (length > 1) {
        // The version byte alone is a page without objects, which keeps no stream.
        record.SetStream(ReadBytes(length));
      }
      FStream.SetPosition(next);
      // Every page must read as objects, so that a damaged file is refused here and not when drawn.
      if (record.HasStream()) {
        FPages.RebuildPage(FPages.Count() - 1);
        record.Page.reset();
      }
    }
  }

  // The next Length bytes of the file as a stream at its start.
  std::unique_ptr<TMemoryStream> ReadBytes(int64_t Length) {
    auto bytes = std::make_unique<TMemoryStream>();
    bytes->SetSize(Length);
    FStream.ReadBuffer(bytes->Memory(), int(Length));
    return bytes;
  }

  void ReadOldPages() {
    ExpectHeaderTextEnds();
    TStringList header;
    frReadOldMemo(FStream, header);
    const int32_t count = ReadPageCount(frShortPageHeaderBytes);
    FPages.FPages.reserve(size_t(count));
    if (header.Count() > 0 && FPages.FParent) FPages.FParent->SetPrinterTo(header[0]);
    for (int32_t i = 0; i < count; ++i) {
      int32_t next = 0;
      TfrPreparedPage& record = ReadPageHeader(false, next);
      // The page was a metafile: it becomes one picture over the whole page.
      TBytes data(size_t(next - FStream.Position()));
      if (!data.empty()) FStream.ReadBuffer(data.data(), int(data.size()));
      TfrPictureView picture;
      picture.SetBounds(0, 0, record.PrnInfo->PageWidth, record.PrnInfo->PageHeight);
      picture.Picture.Metafile()->LoadFromBytes(data);
      picture.WriteToPreparedPage(record.Stream());
    }
  }

  // A zero-terminated text must end within its first bytes.
  void ExpectHeaderTextEnds() {
    const int64_t at = FStream.Position();
    char head[frMostHeaderTextBytes];
    const int got = FStream.Read(head, frMostHeaderTextBytes);
    if (std::find(head, head + got, '\0') == head + got) Refuse(NotAReport);
    FStream.SetPosition(at);
  }

  // The page count, refused when the rest of the file cannot hold as many blocks of at least
  // BlockBytes; no page at all leaves nothing to follow.
  int32_t ReadPageCount(int64_t BlockBytes) {
    const int32_t count = frReadInteger(FStream);
    const int64_t rest = FStream.Size() - FStream.Position();
    if (count < 0) Refuse(Damaged);
    if (count == 0 && rest > 0) Refuse(NotAReport);
    if (count > rest / BlockBytes)
      Refuse("它记载有 " + std::to_string(count) + " 页，文件的长度容不下这么多页，报表文件已损坏。");
    return count;
  }

  // A page block up to its objects, appended as a page with its paper and geometry: Next is the
  // position of the next block, after this block's start and within the file, so that reading
  // always moves forward and never past the end. Files before version 24, and the metafile files,
  // hold no bin and no margins.
  TfrPreparedPage& ReadPageHeader(bool BinAndMargins, int32_t& Next) {
    const int64_t start = FStream.Position();
    Next = frReadInteger(FStream);
    if (Next <= start || Next > FStream.Size()) Refuse(Damaged);
    TfrPreparedPage& record = FPages.FPages.emplace_back();
    record.Size = frReadWord(FStream);
    record.Width = frReadPaperTenths(FStream);
    record.Height = frReadPaperTenths(FStream);
    record.Orientation = frReadByte(FStream);
    record.PaperBin = BinAndMargins ? frReadInteger(FStream) : -1;
    record.StretchToPrintable = frReadByte(FStream);
    if (BinAndMargins)
      for (int& margin : record.Margins) margin = frReadCoordinate(FStream);
    if (FStream.Position() > Next) Refuse(Damaged);
    TakeGeometry(record);
    return record;
  }

  // The printer layer is set to the paper only when it differs from the page before's.
  void TakeGeometry(TfrPreparedPage& Record) {
    const int count = FPages.Count();
    if (count > 1) {
      const TfrPreparedPage& before = FPages.Pages(count - 2);
      if (before.Size == Record.Size && before.Width == Record.Width && before.Height == Record.Height &&
          before.Orientation == Record.Orientation && before.PaperBin == Record.PaperBin) {
        Record.PrnInfo = before.PrnInfo;
        return;
      }
    }
    frPrinter().SetPrinterInfo(Record.Size, Record.Width, Record.Height, Record.Orientation, Record.PaperBin, false);
    FPages.FillPrnInfo(Record);
  }

  TBufferedReadStream FStream;
  const String FFileName;
  TfrEMFPages& FPages;
};

void TfrEMFPages::ExportPage(int Index) {
  ReadObjects(Pages(Index), [](std::unique_ptr<TfrView> view) { view->ExportData(); });
}

void TfrEMFPages::PreparedSaveToStream(TStream& Stream) {
  TMemoryStream buffer;
  TfrCompressor& compressor = frCompressor();
  frWriteByte(buffer, uint8_t(frCurrentVersion));
  frWriteByte(buffer, compressor.IsActive() ? 1 : 0);
  const TfrPrinter& printer = frPrinter();
  frWriteString(buffer, printer.Printers()[size_t(printer.PrinterIndex())]);
  frWriteInteger(buffer, Count());
  // The stream of every page without objects, which keeps none of its own.
  TfrPreparedPage empty;
  for (auto& record : FPages) {
    const int64_t next = frWritePlaceholder(buffer);
    frWriteWord(buffer, record.Size);
    frWriteInteger(buffer, record.Width);
    frWriteInteger(buffer, record.Height);
    frWriteByte(buffer, record.Orientation);
    frWriteInteger(buffer, record.PaperBin);
    frWriteByte(buffer, record.StretchToPrintable);
    for (int margin : record.Margins) frWriteInteger(buffer, margin);
    TMemoryStream& objects = (record.HasStream() ? record : empty).Stream();
    objects.SetPosition(0);
    if (compressor.IsActive()) {
      compressor.Compress(objects, buffer);
    } else {
      buffer.CopyFrom(objects, objects.Size());
    }
    frPatchPosition(buffer, next);
  }
  buffer.SaveToStream(Stream);
}

void TfrEMFPages::PreparedLoadFromStream(TStream& Stream) { Load(Stream, String()); }

void TfrEMFPages::PreparedLoadFromFile(const String& FileName) {
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(FileName, fmOpenRead | fmShareDenyWrite);
  } catch (const EFOpenError&) {
    throw EFOpenError(RefusalMessage(FileName, Damaged));
  }
  Load(*file, FileName);
}

void TfrEMFPages::Load(TStream& Stream, const String& FileName) {
  const TValueScope<int> fileVersion(frState().FileVersion, frState().FileVersion);
  TfrEMFPages loaded(FParent);
  try {
    TFileReader(Stream, FileName, loaded).Read();
  } catch (const ERefusedFile&) {
    throw;
  } catch (const ECompressedFile&) {
    throw;
  } catch (const Exception&) {
    // Whatever else went wrong inside, the user is told the one thing that matters.
    throw EReadError(RefusalMessage(FileName, Damaged));
  }
  FPages.swap(loaded.FPages);
}
