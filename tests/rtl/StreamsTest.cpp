// Streams: positions and sizes, reading past the end, CopyFrom, memory laid over foreign bytes,
// the open modes of file streams with their errors, and reading through a buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "rtl/Streams.h"
#include "support/TempDir.h"

namespace {

String ReadAll(TStream& stream) {
  String bytes(size_t(stream.Size()), '\0');
  stream.SetPosition(0);
  stream.ReadBuffer(bytes.data(), int(bytes.size()));
  return bytes;
}

void WriteText(TStream& stream, const String& text) { stream.WriteBuffer(text.data(), int(text.size())); }

TEST(StreamsTest, SeekOriginsAndShortReads) {
  TMemoryStream stream;
  WriteText(stream, "0123456789");
  EXPECT_EQ(stream.Size(), 10);
  EXPECT_EQ(stream.Position(), 10);
  const std::vector<std::tuple<int64_t, TSeekOrigin, int64_t>> seeks = {
      {3, soBeginning, 3}, {2, soCurrent, 5}, {-4, soEnd, 6}, {0, soEnd, 10}, {5, soEnd, 15}};
  for (const auto& [offset, origin, expected] : seeks) EXPECT_EQ(stream.Seek(offset, origin), expected);

  char buffer[8] = {};
  stream.SetPosition(7);
  EXPECT_EQ(stream.Read(buffer, 8), 3);
  EXPECT_EQ(String(buffer, 3), "789");
  EXPECT_EQ(stream.Read(buffer, 8), 0);
  stream.SetPosition(15);
  EXPECT_EQ(stream.Read(buffer, 1), 0);
}

TEST(StreamsTest, ReadBufferPastTheEndRaisesAndWriteBufferOfAFixedStreamRaises) {
  TMemoryStream stream;
  WriteText(stream, "abc");
  stream.SetPosition(1);
  char buffer[4];
  try {
    stream.ReadBuffer(buffer, 3);
    FAIL() << "reading past the end did not raise";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Stream read error");
  }
  stream.SetPosition(1);
  stream.ReadBuffer(buffer, 2);  // exactly to the end is fine
  stream.ReadBuffer(buffer, 0);

  // A stream laid over bytes it does not own, which refuses writes.
  class ReadOnlyStream : public TCustomMemoryStream {
   public:
    explicit ReadOnlyStream(String& bytes) { SetPointer(reinterpret_cast<uint8_t*>(bytes.data()), int64_t(bytes.size())); }
    int Write(const void*, int) override { return 0; }
  };
  String bytes = "xyz";
  ReadOnlyStream view(bytes);
  EXPECT_EQ(ReadAll(view), "xyz");
  EXPECT_THROW(view.WriteBuffer("q", 1), EWriteError);
}

TEST(StreamsTest, MemoryStreamGrowsWithZerosAndOverwritesInPlace) {
  TMemoryStream stream;
  WriteText(stream, "head");
  stream.SetPosition(6);
  WriteText(stream, "tail");
  EXPECT_EQ(ReadAll(stream), String("head\0\0tail", 10));

  // A placeholder written first and filled in later, as record writers do.
  stream.SetPosition(4);
  WriteText(stream, "--");
  EXPECT_EQ(ReadAll(stream), "head--tail");

  stream.SetPosition(9);
  stream.SetSize(5);
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_EQ(ReadAll(stream), "head-");
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
}

TEST(StreamsTest, CopyFrom) {
  TMemoryStream source;
  WriteText(source, "abcdefgh");

  TMemoryStream whole;
  EXPECT_EQ(whole.CopyFrom(source, 0), 8);  // 0 means everything, from the start
  EXPECT_EQ(ReadAll(whole), "abcdefgh");

  TMemoryStream part;
  source.SetPosition(2);
  EXPECT_EQ(part.CopyFrom(source, 3), 3);
  EXPECT_EQ(ReadAll(part), "cde");
  EXPECT_EQ(source.Position(), 5);

  TMemoryStream tooMuch;
  EXPECT_THROW(tooMuch.CopyFrom(source, 4), EReadError);

  String big(200000, 'x');
  big[150000] = 'y';
  TMemoryStream large, copy;
  WriteText(large, big);
  copy.CopyFrom(large, 0);
  EXPECT_EQ(ReadAll(copy), big);
}

TEST(StreamsTest, FileStreamOpenModes) {
  TempDir dir;
  const String path = dir.File("data.bin");
  {
    TFileStream created(path, fmCreate);
    WriteText(created, "0123456789");
  }
  {
    TFileStream reader(path, fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(ReadAll(reader), "0123456789");
    EXPECT_THROW(WriteText(reader, "x"), EWriteError);
  }
  {
    TFileStream writer(path, fmOpenWrite | fmShareExclusive);
    writer.SetPosition(2);
    WriteText(writer, "ab");
    char c;
    EXPECT_THROW(writer.ReadBuffer(&c, 1), EReadError);
  }
  {
    TFileStream both(path, fmOpenReadWrite | fmShareDenyNone);
    EXPECT_EQ(ReadAll(both), "01ab456789");  // opening for writing keeps the content
    both.SetSize(4);
    EXPECT_EQ(both.Size(), 4);
  }
  {
    TFileStream recreated(path, fmCreate);  // creating an existing file empties it
    EXPECT_EQ(recreated.Size(), 0);
  }
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(StreamsTest, FileStreamErrorsNameTheFile) {
  TempDir dir;
  const String missing = dir.File("missing.bin");
  try {
    TFileStream stream(missing, fmOpenRead);
    FAIL() << "opening a missing file did not raise";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message().rfind("Cannot open file \"" + missing + "\". ", 0), 0u) << e.Message();
  }
  EXPECT_THROW(TFileStream(dir.File("no/such/dir.bin"), fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream(dir.Path().string(), fmOpenRead), EFOpenError);
  EXPECT_FALSE(std::filesystem::exists(missing));

  TMemoryStream stream;
  EXPECT_THROW(stream.LoadFromFile(missing), EFOpenError);
  WriteText(stream, "saved");
  stream.SaveToFile(dir.File("saved.bin"));
  TMemoryStream loaded;
  loaded.LoadFromFile(dir.File("saved.bin"));
  EXPECT_EQ(loaded.Position(), 0);
  EXPECT_EQ(ReadAll(loaded), "saved");
}

// A source under a buffered stream: its reads are counted, and each answers at most Limit bytes
// however many are asked for, as a pipe or a socket may.
class CountedSource : public TMemoryStream {
 public:
  int Read(void* buffer, int count) override {
    ++Reads;
    return TMemoryStream::Read(buffer, std::min(count, Limit));
  }
  int Reads = 0;
  int Limit = std::numeric_limits<int>::max();
};

// 200,000 bytes that differ from their neighbours, so that a byte out of place shows.
String Pattern() {
  String bytes(200'000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 % 251);
  return bytes;
}

TEST(StreamsTest, ABufferedStreamReadsFromWhereTheSourceStoodInFewReads) {
  CountedSource source;
  const String bytes = Pattern();
  WriteText(source, bytes);
  source.SetPosition(3);
  TBufferedReadStream stream(source);
  EXPECT_EQ(stream.Size(), 200'000 - 3);
  EXPECT_EQ(stream.Position(), 0);

  String oneByOne;
  for (char c; stream.Read(&c, 1) == 1;) oneByOne += c;
  EXPECT_EQ(oneByOne, bytes.substr(3));
  EXPECT_LE(source.Reads, 4);  // 64 KB at a time, not a read per byte

  // Back before the buffer, then one read across two of its fillings, then past the end.
  stream.SetPosition(10);
  String across(100'000, '\0');
  stream.ReadBuffer(across.data(), int(across.size()));
  EXPECT_EQ(across, bytes.substr(13, 100'000));
  EXPECT_EQ(stream.Seek(-2, soEnd), 200'000 - 5);
  char tail[4];
  EXPECT_EQ(stream.Read(tail, 4), 2);
  EXPECT_EQ(String(tail, 2), bytes.substr(200'000 - 2));
  stream.SetPosition(300'000);
  EXPECT_THROW(stream.ReadBuffer(tail, 1), EReadError);
  EXPECT_THROW(stream.WriteBuffer("x", 1), EWriteError);
}

// The offset of the first byte where Read differs from Expected, npos when none does: a failure
// names one offset instead of printing a hundred kilobytes.
size_t FirstDifference(const String& Read, const String& Expected) {
  if (Read == Expected) return String::npos;
  return size_t(std::mismatch(Read.begin(), Read.end(), Expected.begin(), Expected.end()).first - Read.begin());
}

// A source that answers fewer bytes than asked fills the buffer only in part: the buffered stream
// reads on from where the source stopped, and every read still answers the right bytes.
TEST(StreamsTest, ABufferedStreamOverASourceThatAnswersShortReadsEveryByteInPlace) {
  CountedSource source;
  const String bytes = Pattern();
  WriteText(source, bytes);
  source.SetPosition(0);
  source.Limit = 1000;
  TBufferedReadStream stream(source);

  String across(150'000, '\0');
  stream.ReadBuffer(across.data(), int(across.size()));
  EXPECT_EQ(FirstDifference(across, bytes.substr(0, 150'000)), String::npos);

  String oneByOne;
  stream.SetPosition(199'000);
  for (char c; stream.Read(&c, 1) == 1;) oneByOne += c;
  EXPECT_EQ(FirstDifference(oneByOne, bytes.substr(199'000)), String::npos);

  // A source that stops answering ends the reading short, never with bytes that were not read.
  source.SetPosition(0);
  source.Limit = 0;
  TBufferedReadStream stopped(source);
  EXPECT_EQ(stopped.Size(), 200'000);
  char c = 'x';
  EXPECT_EQ(stopped.Read(&c, 1), 0);
  EXPECT_EQ(c, 'x');
}

}  // namespace
