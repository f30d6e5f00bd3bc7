// Settings files read and replaced through POSIX calls: what is not a plain file is told at once,
// and every failure has the system's own reason, told in Chinese (see SettingsFile_p.h).
#include "settings/SettingsFile_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "rtl/Log.h"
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
    case ELOOP: return "符号链接过多，找不到文件";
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

TSettingsFolderSync& FolderSync() {
  // A file system that cannot sync a folder (EINVAL) has nothing more to make durable.
  static TSettingsFolderSync sync = [](int folder) { return fsync(folder) == 0 || errno == EINVAL ? 0 : errno; };
  return sync;
}

// The folder part of a path, with its "/"; "./" for a name without one.
String FolderOf(const String& path) {
  const size_t slash = path.rfind('/');
  return slash == String::npos ? String("./") : path.substr(0, slash + 1);
}

// The file a write to Name lands on: Name itself, or the end of its chain of symbolic links, which
// need not exist yet. A relative link is read from the link's folder. Error gets ELOOP for a chain
// the system would not follow either, or the system's reason a link could not be read.
String FileBehindLinks(String name, int& error) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit for one path
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
    char target[PATH_MAX];
    const ssize_t length = readlink(name.c_str(), target, sizeof target);
    if (length < 0 || size_t(length) == sizeof target) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return name;
    }
    const String next(target, size_t(length));
    name = next.starts_with('/') ? next : FolderOf(name) + next;
  }
  error = ELOOP;
  return name;
}

// The plain file Name leads to, through its links, and its status when it exists (false when not).
bool ExistingPlainFile(const char* what, const String& fileName, String& target, struct stat& status) {
  int error = 0;
  target = FileBehindLinks(fileName, error);
  if (error != 0) FileError(what, fileName, SystemReason(error));
  if (stat(target.c_str(), &status) != 0) return false;
  CheckPlainFile(what, fileName, status);
  return true;
}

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

// The owner, group and permissions of the replaced file. Only a privileged process may give a
// file to another user, and others only to a group of their own: what the system refuses so
// (EPERM) stays the writer's, as with any program that saves by replacing; any other failure fails
// the save. The mode comes last, as a change of owner clears the set-id bits.
int KeepAttributes(int file, const struct stat& Replaced) {
  if (fchown(file, Replaced.st_uid, Replaced.st_gid) != 0) {
    if (errno != EPERM) return errno;
    if (fchown(file, uid_t(-1), Replaced.st_gid) != 0 && errno != EPERM) return errno;
  }
  return fchmod(file, Replaced.st_mode & 07777) == 0 ? 0 : errno;
}

int SyncFolderOf(const String& Target) {
  const int folder = open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno;
  const int error = FolderSync()(folder);
  close(folder);
  return error;
}

// Writes Content into a new file beside Target, with the attributes of Replaced (the file it
// replaces, if any), and renames it over Target. Answers 0, or the system's error number of the
// step that failed; the new file is then removed and Target left as it was.
int ReplaceFile(const String& Target, const struct stat* Replaced, const std::string& Content) {
  String temporary;
  const int file = CreateTemporaryBeside(Target, temporary);
  if (file < 0) return errno;
  int error = Replaced ? KeepAttributes(file, *Replaced) : 0;
  if (error == 0 && !(WriteAll(file, Content) && fsync(file) == 0)) error = errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), Target.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace

void WriteSettingsFile(const String& fileName, const std::string& content) {
  const char* const what = "无法保存";
  if (fileName.empty()) FileError(what, fileName, "没有文件名");
  String target;
  struct stat replaced {};
  const bool exists = ExistingPlainFile(what, fileName, target, replaced);
  if (!QDir().mkpath(QFileInfo(ToQ(target)).absolutePath())) FileError(what, fileName, "无法创建所在的文件夹");
  if (const int error = ReplaceFile(target, exists ? &replaced : nullptr, content); error != 0)
    FileError(what, fileName, SystemReason(error));
  // Once renamed the new settings are in place and read by everyone, so the save has worked: a
  // folder that cannot be synced only makes them less sure to outlive a crash of the system. That
  // is logged, not told as a failed save, which would have the caller go on with the old settings.
  if (const int error = SyncFolderOf(target); error != 0)
    WriteLog("settings file " + fileName + " saved, but its folder could not be synced (" + std::strerror(error) +
             "): a crash of the system may undo the save");
}

String SettingsFileAsideName(const String& fileName) {
  const char* const what = "无法保留";
  String target;
  struct stat status {};
  if (!ExistingPlainFile(what, fileName, target, status)) return String();
  for (int copy = 1;; ++copy) {
    const String aside = target + ".bad" + (copy > 1 ? std::to_string(copy) : String());
    struct stat taken {};
    if (lstat(aside.c_str(), &taken) != 0) {
      if (errno == ENOENT) return aside;
      FileError(what, fileName, SystemReason(errno));
    }
  }
}

// A hard link: no byte is copied, and the replacement that follows leaves this name on the old
// file. Linking never replaces a name, so a name taken since it was chosen is refused.
void KeepSettingsFileAside(const String& fileName, const String& asideName) {
  const char* const what = "无法保留";
  String target;
  struct stat status {};
  if (!ExistingPlainFile(what, fileName, target, status)) return;
  if (link(target.c_str(), asideName.c_str()) != 0)
    FileError(what, fileName, errno == EEXIST ? "“" + asideName + "”已存在" : SystemReason(errno));
}

TSettingsFolderSync SetSettingsFolderSync(TSettingsFolderSync Sync) {
  return std::exchange(FolderSync(), std::move(Sync));
}
