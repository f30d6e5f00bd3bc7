// Saving a settings file all the way: a symbolic link stays a link and the file it names takes the
// content, the owner, group and permissions of the replaced file stay (a new file has those of any
// new file), and the folder is synced after the rename, its failure logged as what it is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "settings/IniFiles.h"
#include "settings/SettingsFile_p.h"
#include "settings/SettingsTestFiles.h"

namespace {

namespace fs = std::filesystem;

// One value written through a TMemIniFile of Path, as every store saves.
void SaveValue(const std::string& Path, const String& Value) {
  TMemIniFile ini(Path);
  ini.WriteString("Database", "DataFile", Value);
  ini.UpdateFile();
}

std::vector<std::string> FilesIn(const fs::path& Folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Puts a folder sync of the test's in place while it lives.
class TFolderSyncScope {
 public:
  explicit TFolderSyncScope(TSettingsFolderSync Sync) : FSaved(SetSettingsFolderSync(std::move(Sync))) {}
  ~TFolderSyncScope() { SetSettingsFolderSync(std::move(FSaved)); }
  TFolderSyncScope(const TFolderSyncScope&) = delete;
  TFolderSyncScope& operator=(const TFolderSyncScope&) = delete;

 private:
  TSettingsFolderSync FSaved;
};

TEST(SettingsSaveTest, ALinkStaysALinkAndTheFileItNamesTakesTheContent) {
  struct Case {
    const char* name;
    std::string link;    // what the link says, relative to links/
    std::string target;  // the file that must take the content, relative to the temporary folder
    bool targetExists;
  };
  const std::vector<Case> cases = {
      {"absolute", "", "files/a.ini", true},  // link filled with the absolute path below
      {"relative", "../files/b.ini", "files/b.ini", true},
      {"not made yet", "../files/c.ini", "files/c.ini", false},
      {"a chain", "chain-end", "files/d.ini", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::create_directories(dir.Path() / "links");
    fs::create_directories(dir.Path() / "files");
    const std::string target = dir.File(c.target);
    if (c.targetExists) WriteFileText(target, "[Database]\nDataFile=old\n");
    const std::string link = dir.File("links/settings.ini");
    const std::string says = c.link.empty() ? target : c.link;
    if (c.link == "chain-end") fs::create_symlink(target, dir.File("links/chain-end"));
    fs::create_symlink(says, link);

    SaveValue(link, "new");
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    EXPECT_EQ(fs::read_symlink(link), says) << c.name;
    EXPECT_EQ(FileText(target), "[Database]\nDataFile=new\n") << c.name;
    EXPECT_EQ(FilesIn(dir.Path() / "files"), std::vector<std::string>{fs::path(target).filename()}) << c.name;
  }

  // A loop of links names no file: refused, and neither link is replaced (reading it is refused
  // alike, so the save is asked for directly). The save runs in a child process, so that a loop
  // followed for ever fails here instead of holding up the tests.
  TempDir dir;
  const std::string one = dir.File("one.ini"), two = dir.File("two.ini");
  fs::create_symlink(two, one);
  fs::create_symlink(one, two);
  EXPECT_EQ(RunInChild([&] { WriteSettingsFile(one, "[Database]\n"); }).Answer,
            "无法保存设置文件“" + one + "”：符号链接过多，找不到文件");
  EXPECT_TRUE(fs::is_symlink(one));
  EXPECT_TRUE(fs::is_symlink(two));
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"one.ini", "two.ini"}));
}

// Under root the file is given to another user and group first; otherwise to another group of the
// user's own, which is all a user may give a file.
TEST(SettingsSaveTest, TheReplacedFilesOwnerGroupAndPermissionsStay) {
  uid_t owner = geteuid();
  gid_t group = getegid();
  if (owner == 0) {
    owner = 4321;
    group = 4322;
  } else {
    std::vector<gid_t> groups(size_t(getgroups(0, nullptr)));
    groups.resize(size_t(getgroups(int(groups.size()), groups.data())));
    const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != getegid(); });
    if (other == groups.end()) GTEST_SKIP() << "the user has no second group to give the file";
    group = *other;
  }
  TempDir dir;
  const std::string path = dir.File("settings.ini");
  WriteFileText(path, "[Database]\nDataFile=old\n");
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  SaveValue(path, "new");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(FileText(path), "[Database]\nDataFile=new\n");
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A file the save makes new has no replaced file to take its owner and permissions from: it is the
// user's, with the permissions any new file of the user's gets.
TEST(SettingsSaveTest, AFileMadeNewIsTheUsersWithTheModeOfAnyNewFile) {
  TempDir dir;
  const std::string path = dir.File("settings.ini");
  const std::string plain = dir.File("plain");
  SaveValue(path, "new");
  WriteFileText(plain, "any new file");
  struct stat status {}, plainStatus {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  ASSERT_EQ(stat(plain.c_str(), &plainStatus), 0);
  EXPECT_EQ(FileText(path), "[Database]\nDataFile=new\n");
  EXPECT_EQ(status.st_uid, geteuid());
  EXPECT_EQ(status.st_mode & 07777, plainStatus.st_mode & 07777);
}

// The folder synced is the one the file was renamed in (through a link, the link target's), once
// the new content is in place. A sync that fails comes after the rename, so the save has worked:
// it is logged, and the caller goes on with the new settings.
TEST(SettingsSaveTest, TheFolderIsSyncedAfterTheRenameAndItsFailureIsLoggedNotAFailedSave) {
  TempDir dir;
  fs::create_directories(dir.Path() / "files");
  const std::string target = dir.File("files/settings.ini");
  const std::string link = dir.File("settings.ini");
  fs::create_symlink(target, link);
  std::vector<std::string> synced;
  int answer = 0;
  const TFolderSyncScope recording([&](int folder) {
    synced.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(folder)).string() + " holds " + FileText(target));
    return answer;
  });

  SaveValue(link, "new");
  EXPECT_EQ(synced, std::vector<std::string>{(dir.Path() / "files").string() + " holds [Database]\nDataFile=new\n"});

  answer = EIO;
  testing::internal::CaptureStderr();
  try {
    SaveValue(link, "again");
  } catch (const EIniFileException& e) {
    ADD_FAILURE() << "a save that worked was told as failed: " << e.Message();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(synced.size(), 2u);
  EXPECT_EQ(FileText(target), "[Database]\nDataFile=again\n");
  EXPECT_EQ(FilesIn(dir.Path() / "files"), std::vector<std::string>{"settings.ini"});
  EXPECT_EQ(log, "quorin: settings file " + link + " saved, but its folder could not be synced (" + std::strerror(EIO) +
                     "): a crash of the system may undo the save\n");
}

}  // namespace
