// Prepared-report files: written and read back whole, the block positions, the older formats,
// and garbage, impossible counts, damaged or compressed files refused with the pages left as they
// were.
#include "BuildTestKit.h"
#include "ReportTestKit.h"
#include "support/TempDir.h"

namespace {

// Two pages: an A4 page with margins and three texts, and a landscape page with one text.
class PreparedFileTest : public TBuildTest {
 protected:
  void SetUp() override {
    TBuildTest::SetUp();
    Band(btReportTitle, 20, 60, "ReportTitle1");
    Memo("mmTitle", Bounds(20, 20, 200, 20), "成绩表");
    Memo("mmClass", Bounds(20, 40, 200, 20), "高一(1)班");
    Memo("mmDate", Bounds(300, 40, 100, 20), "2026");
    TfrPage& second = Page(1);
    second.ChangePaper(9, 0, 0, 1, frDefaultBin);
    Band(btReportTitle, 20, 40, "ReportTitle2", String(), 1);
    Memo("mmSecond", Bounds(20, 20, 200, 20), "第二页", 1);
    ASSERT_TRUE(Report->PrepareReport());
    ASSERT_EQ(Pages(), 2);
  }
  TBytes Saved() {
    TMemoryStream stream;
    Report->EMFPages().PreparedSaveToStream(stream);
    return StreamBytes(stream);
  }
  void Load(const TBytes& bytes) {
    TMemoryStream stream;
    FillStream(stream, bytes);
    Report->EMFPages().PreparedLoadFromStream(stream);
  }
};

int32_t IntAt(const TBytes& bytes, size_t at) {
  return int32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24);
}

// With a third page of a paper of its own and no objects, which keeps no stream once read.
TEST_F(PreparedFileTest, AFileReadBackKeepsPagesPaperMarginsAndObjectsAndWritesTheSameBytes) {
  Report->EMFPages().Insert(2, TfrPage(11, 0, 0, frDefaultBin, 0));
  const String before = AllTexts();
  const TfrPreparedPage first = [&] {
    TfrPreparedPage copy;
    const TfrPreparedPage& page = Report->EMFPages().Pages(0);
    copy.Size = page.Size, copy.Width = page.Width, copy.Height = page.Height;
    std::copy(std::begin(page.Margins), std::end(page.Margins), copy.Margins);
    return copy;
  }();
  const TBytes saved = Saved();
  TempDir dir;
  const String file = dir.File("report.frp");
  Report->SavePreparedFile(file);
  Report->EMFPages().Clear();
  Report->SetCanRebuild(true);
  Report->LoadPreparedFile(file);

  ASSERT_EQ(Pages(), 3);
  EXPECT_FALSE(Report->CanRebuild());
  EXPECT_EQ(AllTexts(), before);
  const TfrPreparedPage& page = Report->EMFPages().Pages(0);
  EXPECT_EQ(page.Size, first.Size);
  EXPECT_EQ(page.Width, first.Width);
  EXPECT_EQ(page.Height, first.Height);
  EXPECT_TRUE(std::equal(std::begin(page.Margins), std::end(page.Margins), first.Margins));
  EXPECT_EQ(page.PrnInfo->PageWidth, 758);
  EXPECT_EQ(Report->EMFPages().Pages(1).Orientation, 1);
  EXPECT_EQ(Report->EMFPages().Pages(1).PrnInfo->PageWidth, 1071);
  const TfrPreparedPage& empty = Report->EMFPages().Pages(2);
  EXPECT_EQ(empty.Size, 11);
  EXPECT_EQ(empty.PrnInfo->PageWidth, 534);
  EXPECT_FALSE(empty.HasStream());
  EXPECT_EQ(Printed(0)[1].Bounds, Bounds(20, 40, 200, 20));
  EXPECT_EQ(Saved(), saved);
}

TEST_F(PreparedFileTest, EachBlockStartsWithThePositionOfTheNext) {
  const TBytes bytes = Saved();
  ASSERT_EQ(bytes[0], 24);
  EXPECT_EQ(bytes[1], 0);  // not compressed
  const size_t name = 2 + 2 + size_t(bytes[2] | bytes[3] << 8) + 1;
  EXPECT_EQ(IntAt(bytes, name), 2);
  const int32_t second = IntAt(bytes, name + 4);
  ASSERT_GT(second, int32_t(name + 8));
  EXPECT_EQ(IntAt(bytes, size_t(second)), int32_t(bytes.size()));
}

TEST_F(PreparedFileTest, AFileWithoutVersionByteAndAnEmptyFileRead) {
  // No version byte: the compressed byte first, a zero-terminated printer name, and pages without
  // bin or margins.
  TBytesBuilder noVersion;
  noVersion.Byte(0).OldStr("虚拟打印机").Int(1);
  const size_t at = noVersion.Size();
  noVersion.Int(0).Word(9).Int(2100).Int(2970).Byte(1).Byte(0).Byte(24);
  noVersion.PatchInt(at, int32_t(noVersion.Size()));
  Load(noVersion.Bytes());
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(Report->EMFPages().Pages(0).Orientation, 1);
  EXPECT_EQ(Report->EMFPages().Pages(0).PaperBin, -1);
  EXPECT_TRUE(Printed(0).empty());

  TBytesBuilder none;
  none.Byte(24).Byte(0).Str("虚拟打印机").Int(0);
  Load(none.Bytes());
  EXPECT_EQ(Pages(), 0);
}

TEST_F(PreparedFileTest, AFileWhoseFirstByteIsTwoToTwentyThreeIsAMetafileFile) {
  for (int first : {2, 23}) {
    SCOPED_TRACE(first);
    // The old text list (its one line the printer), then a page whose picture is a metafile.
    TBytesBuilder old;
    old.OldStr(String(1, char(first)) + "LPT1").Int(1);
    const size_t at = old.Size();
    old.Int(0).Word(9).Int(2100).Int(2970).Byte(0).Byte(0).Byte(1).Byte(2).Byte(3);
    old.PatchInt(at, int32_t(old.Size()));
    Load(old.Bytes());
    ASSERT_EQ(Pages(), 1);
    const std::vector<TPrinted> printed = Printed(0);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Bounds, Bounds(0, 0, 758, 1071));
  }
}

// Each refusal says why; read from a stream, the file has no name to give.
TEST_F(PreparedFileTest, GarbageImpossibleCountsAndDamagedFilesAreRefusedAndThePagesKept) {
  const TBytes good = Saved();
  const size_t name = 2 + 2 + size_t(good[2] | good[3] << 8) + 1;
  auto with = [&](size_t at, int32_t value) {
    TBytes bytes = good;
    for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = uint8_t(uint32_t(value) >> (8 * k));
    return bytes;
  };
  TBytes compressed = good;
  compressed[1] = 1;
  TBytes trailing = good;
  trailing.push_back(0);
  TMemoryStream templateFile;
  Report->SaveToStream(templateFile);
  const String notAReport = "它不是报表文件。", damaged = "报表文件已损坏。";
  const struct {
    const char* What;
    TBytes Bytes;
    String Reason;
  } cases[] = {
      {"an empty file", TBytes(), notAReport},
      // No version byte, not compressed, no printer, no page: and then more.
      {"zeros", TBytes(300, 0), notAReport},
      {"a header text that never ends", TBytes(5000, 'A'), notAReport},
      {"a template", StreamBytes(templateFile), damaged},
      {"more pages than the file can hold", with(name, 1000),
       "它记载有 1000 页，文件的长度容不下这么多页，报表文件已损坏。"},
      {"a huge page count", with(name, 0x7FFFFFFF),
       "它记载有 2147483647 页，文件的长度容不下这么多页，报表文件已损坏。"},
      {"a negative page count", with(name, -1), damaged},
      {"a block pointing back at itself", with(name + 4, int32_t(name + 4)), damaged},
      {"a block pointing past the end", with(name + 4, int32_t(good.size() + 100)), damaged},
      {"a file cut short", TBytes(good.begin(), good.end() - 7), damaged},
      {"bytes after the last page", trailing, damaged},
      {"a compressed file", compressed, "报表文件是压缩保存的。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    try {
      Load(c.Bytes);
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), "无法打开报表文件：" + c.Reason);
    }
    EXPECT_EQ(Pages(), 2);
  }
}

// Ten megabytes of zeros are refused from the first bytes, without reading the rest.
TEST_F(PreparedFileTest, GarbageIsRefusedBeforeItIsRead) {
  class CountedStream : public TMemoryStream {
   public:
    int Read(void* buffer, int count) override {
      const int read = TMemoryStream::Read(buffer, count);
      BytesRead += read;
      return read;
    }
    int64_t BytesRead = 0;
  } zeros;
  zeros.SetSize(10 << 20);
  zeros.SetPosition(0);
  EXPECT_THROW(Report->EMFPages().PreparedLoadFromStream(zeros), EReadError);
  EXPECT_LE(zeros.BytesRead, 64 << 10);
}

TEST_F(PreparedFileTest, AMissingFileRaisesAnOpenError) {
  TempDir dir;
  EXPECT_THROW(Report->LoadPreparedFile(dir.File("none.frp")), EFOpenError);
  EXPECT_EQ(Pages(), 2);
}

}  // namespace
