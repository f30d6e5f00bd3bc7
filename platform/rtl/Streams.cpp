// Byte streams over memory and over POSIX files (see Streams.h).
#include "rtl/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The chunk size for copies, saves and loads, and the buffer size of TBufferedReadStream. It also
// bounds each int count passed to Read and Write.
constexpr int kCopyChunk = 64 * 1024;

// Computes the position a seek asks for, without clamping, so memory and buffered streams may
// stand before the start or past the end.
int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t position, int64_t size) {
  switch (origin) {
    case soBeginning: return offset;
    case soCurrent: return position + offset;
    case soEnd: return size + offset;
  }
  // Reached only for an origin outside the three enumerators; the position then stays as it is.
  return position;
}

String SystemReason(int error) { return std::strerror(error); }

}  // namespace

// --- TStream ------------------------------------------------------------------------------------

int64_t TStream::Size() {
  // Works for any stream whose Seek answers the new position: it remembers the position, seeks to
  // the end to learn the size, then restores the position.
  const int64_t position = Seek(0, soCurrent);
  const int64_t size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* buffer, int count) {
  if (count > 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  // A count of 0 means the whole source, while a negative count copies nothing and answers 0.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  // The chunk is no larger than the copy, so a small copy allocates only what it needs.
  std::vector<uint8_t> chunk(size_t(std::min<int64_t>(std::max<int64_t>(count, 0), kCopyChunk)));
  for (int64_t left = count; left > 0;) {
    const int n = int(std::min<int64_t>(left, kCopyChunk));
    // ReadBuffer raises on a short source after the earlier chunks have already been written.
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return std::max<int64_t>(count, 0);
}

// --- memory streams -----------------------------------------------------------------------------

int TCustomMemoryStream::Read(void* buffer, int count) {
  // A position outside 0 to FSize - 1 reads nothing rather than raising.
  if (count <= 0 || FPosition < 0 || FPosition >= FSize) return 0;
  const int n = int(std::min<int64_t>(count, FSize - FPosition));
  std::memcpy(buffer, FMemory + FPosition, size_t(n));
  FPosition += n;
  return n;
}

int64_t TCustomMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  FPosition = SeekTarget(offset, origin, FPosition, FSize);
  return FPosition;
}

// Leaves the position alone; the callers in TMemoryStream adjust it themselves.
void TCustomMemoryStream::SetPointer(uint8_t* memory, int64_t size) {
  FMemory = memory;
  FSize = size;
}

// Writes from the start of the block and leaves this stream's position unchanged.
void TCustomMemoryStream::SaveToStream(TStream& stream) {
  int64_t done = 0;
  while (done < FSize) {
    const int n = int(std::min<int64_t>(FSize - done, kCopyChunk));
    stream.WriteBuffer(FMemory + done, n);
    done += n;
  }
}

void TCustomMemoryStream::SaveToFile(const String& fileName) {
  // The file is closed by TFileStream's destructor when this returns or raises.
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

int TMemoryStream::Write(const void* buffer, int count) {
  // Example: with size 4 and position 10, writing 2 bytes calls SetSize(12), which zero-fills
  // bytes 4 to 9; the data lands at 10 and the position becomes 12.
  const int64_t position = CurrentPosition();
  if (count <= 0 || position < 0) return 0;
  if (position + count > Size()) SetSize(position + count);
  // Memory() is read only after SetSize, because resizing may move the buffer.
  std::memcpy(Memory() + position, buffer, size_t(count));
  Seek(position + count, soBeginning);
  return count;
}

void TMemoryStream::SetSize(int64_t size) {
  size = std::max<int64_t>(size, 0);
  const int64_t position = CurrentPosition();
  // resize may reallocate, so SetPointer refreshes the pointer and size; new bytes are zero.
  FData.resize(size_t(size), 0);
  SetPointer(FData.data(), size);
  // A position beyond the shrunken end moves to the new end.
  if (position > size) Seek(0, soEnd);
}

void TMemoryStream::Clear() {
  FData.clear();
  SetPointer(FData.data(), 0);
  Seek(0, soBeginning);
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  // The source is read from its start whatever its position. SetSize makes room first, so chunks
  // are read straight into the buffer, and a short source raises EReadError.
  stream.SetPosition(0);
  const int64_t size = stream.Size();
  SetSize(size);
  int64_t done = 0;
  while (done < size) {
    const int n = int(std::min<int64_t>(size - done, kCopyChunk));
    stream.ReadBuffer(Memory() + done, n);
    done += n;
  }
  Seek(0, soBeginning);
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

// --- buffered reading ---------------------------------------------------------------------------

TBufferedReadStream::TBufferedReadStream(TStream& source)
    : FSource(source), FStart(source.Position()), FSize(std::max<int64_t>(source.Size() - FStart, 0)),
      FBuffer(kCopyChunk) {}

int TBufferedReadStream::Read(void* buffer, int count) {
  int done = 0;
  // Each pass either copies from the buffer or refills it. Example: the buffer covers 0 to 65535
  // and a read of 10 starts at 65530; it copies 6 bytes, then offset 65536 forces a Fill at 65536
  // for the other 4.
  while (done < count && FPosition >= 0 && FPosition < FSize) {
    const int64_t offset = FPosition - FBufferPosition;
    if (offset < 0 || offset >= FBuffered) {
      // An empty or failed fill ends the read with a short count.
      if (!Fill()) break;
      continue;
    }
    const int n = int(std::min<int64_t>(count - done, FBuffered - offset));
    std::memcpy(static_cast<uint8_t*>(buffer) + done, FBuffer.data() + offset, size_t(n));
    done += n;
    FPosition += n;
  }
  return done;
}

// Only moves the position and keeps the buffer, so seeking back into the buffered window costs no
// read of the source.
int64_t TBufferedReadStream::Seek(int64_t offset, TSeekOrigin origin) {
  FPosition = SeekTarget(offset, origin, FPosition, FSize);
  return FPosition;
}

bool TBufferedReadStream::Fill() {
  // The source is positioned on every fill, so moving the source between reads does not change
  // what is read.
  FSource.SetPosition(FStart + FPosition);
  FBufferPosition = FPosition;
  // Read calls Fill only while FPosition < FSize, so the count here is positive and stops at the
  // size taken at construction. A negative result counts as nothing buffered.
  FBuffered = std::max(FSource.Read(FBuffer.data(), int(std::min<int64_t>(kCopyChunk, FSize - FPosition))), 0);
  return FBuffered > 0;
}

// --- file stream --------------------------------------------------------------------------------

TFileStream::TFileStream(const String& fileName, uint16_t mode) : FFileName(fileName) {
  // fmCreate is 0xFF00, so every one of those bits must be set. The access mode is the low two
  // bits, and the share flags are not used.
  const bool create = (mode & fmCreate) == fmCreate;
  int flags = O_CLOEXEC;
  if (create) {
    flags |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    const int access = mode & 0x3;
    flags |= access == fmOpenWrite ? O_WRONLY : access == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  }
  // The mode 0666 matters only when O_CREAT makes the file, and the process umask narrows it.
  FHandle = ::open(fileName.c_str(), flags, 0666);
  // errno is saved before fstat or close can change it.
  int error = errno;
  struct stat info {};
  // Opening a directory read-only succeeds on POSIX, so a directory is caught here and reported as
  // EISDIR.
  if (FHandle >= 0 && ::fstat(FHandle, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(FHandle);
    FHandle = -1;
    error = EISDIR;
  }
  if (FHandle >= 0) return;
  if (create) throw EFCreateError("Cannot create file \"" + fileName + "\". " + SystemReason(error));
  throw EFOpenError("Cannot open file \"" + fileName + "\". " + SystemReason(error));
}

// The constructor raises unless the handle is open, so each constructed stream has a handle to
// close.
TFileStream::~TFileStream() { ::close(FHandle); }

int TFileStream::Read(void* buffer, int count) {
  int done = 0;
  while (done < count) {
    // Loops because read may return fewer bytes than asked. EINTR retries, while end of file or
    // another error ends with a short count.
    const ssize_t n = ::read(FHandle, static_cast<char*>(buffer) + done, size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += int(n);
  }
  return done;
}

int TFileStream::Write(const void* buffer, int count) {
  int done = 0;
  while (done < count) {
    // Loops for the same reasons as Read; a failing write ends with a short count.
    const ssize_t n = ::write(FHandle, static_cast<const char*>(buffer) + done, size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += int(n);
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  // Answers lseek's result, which is -1 on failure.
  return ::lseek(FHandle, off_t(offset), whence);
}

void TFileStream::SetSize(int64_t size) {
  // On a file opened for reading only, ftruncate fails and this raises.
  if (::ftruncate(FHandle, off_t(size)) != 0)
    throw EStreamError("Cannot set the size of \"" + FFileName + "\". " + SystemReason(errno));
  // A position beyond the new end moves to the end.
  if (Position() > size) Seek(0, soEnd);
}
