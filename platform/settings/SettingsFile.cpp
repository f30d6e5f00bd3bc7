// Settings file input through POSIX calls, so that what is not a plain file is told at once, and
// output through QSaveFile (see SettingsFile_p.h).
#include "settings/SettingsFile_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "rtl/ScopeExit.h"
#include "settings/IniFiles.h"

namespace {

// A settings file holds a few keys; anything larger is not one and is not read whole.
constexpr off_t kMaxSettingsFileSize = 16 * 1024 * 1024;

QString ToQ(const String& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

[[noreturn]] void FileError(const char* what, const String& fileName, const String& reason) {
  throw EIniFileException(String(what) + "设置文件“" + fileName + "”：" + reason);
}

String SystemReason(int error) {
  if (error == EACCES || error == EPERM) return "没有访问它的权限";
  return "系统错误 " + std::to_string(error);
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

void WriteSettingsFile(const String& fileName, const std::string& content) {
  if (fileName.empty()) FileError("无法保存", fileName, "没有文件名");
  if (struct stat status {}; stat(fileName.c_str(), &status) == 0) CheckPlainFile("无法保存", fileName, status);
  const QFileInfo info(ToQ(fileName));
  if (!QDir().mkpath(info.absolutePath())) FileError("无法保存", fileName, "无法创建所在的文件夹");
  QSaveFile file(info.filePath());
  if (!file.open(QIODevice::WriteOnly)) FileError("无法保存", fileName, file.errorString().toStdString());
  if (file.write(content.data(), qint64(content.size())) != qint64(content.size()) || !file.commit())
    FileError("无法保存", fileName, file.errorString().toStdString());
}
