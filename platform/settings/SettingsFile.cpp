// Settings files read and replaced through POSIX calls: what is not a plain file is told at once,
// and every failure has the system's own reason, told in Chinese (see SettingsFile_p.h).
#include "settings/SettingsFile_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "rtl/ScopeExit.h"
#include "settings/IniFiles.h"

namespace {

// A settings file holds a few keys; anything larger is not one and is not read whole.
constexpr off_t kMaxSettingsFileSize = 16 * 1024 * 1024;

QString ToQ(const String& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

[[noreturn]] void FileError(const char* what, const String& fileName, const String& reason) {
  throw EIniFileException(String(what) + "设置文件“" + fileName + "”：" + reason);
}

// The reasons a user can act on in words; any other by its number, never in the C library's
// English.
String SystemReason(int error) {
  switch (error) {
    case EACCES: case EPERM: return "没有访问它的权限";
    case ENOSPC: case EDQUOT: return "磁盘已满";
    case EROFS: return "所在的磁盘只能读取";
    case ENOENT: case ENOTDIR: return "所在的文件夹不存在";
    case ENAMETOOLONG: return "文件名太长";
    case EFBIG: return "文件超出了系统允许的大小";
    case EIO: return "读写磁盘时出错";
    default: return "系统错误 " + std::to_string(error);
  }
}

// What a settings file may be: a plain file. A folder, a device, a FIFO or a socket is refused,
// so that a path named by mistake is neither read for ever nor replaced by a file.
void CheckPlainFile(const char* what, const String& fileName, const struct stat& status) {
  if (S_ISDIR(status.st_mode)) FileError(what, fileName, "这是一个文件夹");
  if (!S_ISREG(status.st_mode)) FileError(what, fileName, "这不是一个普通文件");
}

}  // namespace

// Opened without waiting, so that a FIFO is answered at once rather than when a writer comes, and
// checked and read through the same descriptor, so that what is read is what was checked.
bool ReadSettingsFile(const String& fileName, std::string& content) {
  const int file = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    FileError("无法读取", fileName, SystemReason(errno));
  }
  const auto closer = ScopeExit([file] { close(file); });
  struct stat status {};
  if (fstat(file, &status) != 0) FileError("无法读取", fileName, SystemReason(errno));
  CheckPlainFile("无法读取", fileName, status);
  // The size is read rather than trusted: a file may grow, and some report none.
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(file, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      FileError("无法读取", fileName, SystemReason(errno));
    }
    bytes.append(buffer, size_t(count));
    if (off_t(bytes.size()) > kMaxSettingsFileSize) FileError("无法读取", fileName, "文件大于 16 MB，不是设置文件");
  }
  content = std::move(bytes);
  return true;
}

namespace {

// A new file beside Target that no other writer uses; its name goes into Name. -1 with errno
// when none can be made.
int CreateTemporaryBeside(const String& Target, String& Name) {
  for (int attempt = 0;; ++attempt) {
    Name = Target + ".tmp" + std::to_string(getpid()) + "." + std::to_string(attempt);
    const int file = open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
}

bool WriteAll(int file, const std::string& content) {
  for (size_t done = 0; done < content.size();) {
    const ssize_t count = write(file, content.data() + done, content.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    done += size_t(count);
  }
  return true;
}

// Writes Content into a new file beside Target, with the permissions of Replaced (the file it
// replaces, if any), and renames it over Target. Answers 0, or the system's error number of the
// step that failed; the new file is then removed and Target left as it was.
int ReplaceFile(const String& Target, const struct stat* Replaced, const std::string& Content) {
  String temporary;
  const int file = CreateTemporaryBeside(Target, temporary);
  if (file < 0) return errno;
  int error = 0;
  if (Replaced && fchmod(file, Replaced->st_mode & 07777) != 0) error = errno;
  if (error == 0 && !(WriteAll(file, Content) && fsync(file) == 0)) error = errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), Target.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace

// A link is followed: the file it names is replaced, and the link stays.
void WriteSettingsFile(const String& fileName, const std::string& content) {
  const char* const what = "无法保存";
  if (fileName.empty()) FileError(what, fileName, "没有文件名");
  struct stat replaced {};
  const bool exists = stat(fileName.c_str(), &replaced) == 0;
  if (exists) CheckPlainFile(what, fileName, replaced);
  const QFileInfo info(ToQ(fileName));
  if (!QDir().mkpath(info.absolutePath())) FileError(what, fileName, "无法创建所在的文件夹");
  const String target = exists ? info.canonicalFilePath().toStdString() : fileName;
  if (const int error = ReplaceFile(target, exists ? &replaced : nullptr, content); error != 0)
    FileError(what, fileName, SystemReason(error));
}
