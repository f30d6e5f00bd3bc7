// Whole-file reading and atomic replacement of settings files. Private to the settings library;
// failures raise EIniFileException with the file name and the system's reason.
#pragma once

#include <functional>
#include <string>

#include "rtl/Types.h"

// False when the file does not exist; the content otherwise. Only a plain file of at most 16 MB
// is read: a folder, a device, a FIFO, a socket or a larger file raises at once.
bool ReadSettingsFile(const String& fileName, std::string& content);
// Writes a temporary file beside the target and renames it over the target, so that a crash
// leaves either the old file or the new one, never a part; the folder is synced after the rename,
// so that the new name survives a crash too (a sync that fails is logged: the file is saved by
// then, and the caller goes on with it). Missing folders are created; a target that exists
// and is not a plain file is refused, never replaced. A symbolic link stays: the file it names is
// replaced (made, when it does not exist yet). The new file keeps the owner, group and
// permissions of the one it replaces, as far as the system lets this process give them.
void WriteSettingsFile(const String& fileName, const std::string& content);
// The second name for the plain file a settings path names (links followed), beside that file:
// "<file>.bad", else "<file>.bad2", …, the first that is free; empty when there is no file.
String SettingsFileAsideName(const String& fileName);
// Gives that file the second name asideName (as SettingsFileAsideName answered it), which must
// still be free; nothing when there is no file. The file is not changed, so a later
// WriteSettingsFile replaces the settings while that name keeps the old content.
void KeepSettingsFileAside(const String& fileName, const String& asideName);

// The step that makes a rename durable: syncing the folder that holds the renamed file, given
// as an open descriptor; answers 0 or the system's error number. A test sets its own to see the
// step; SetSettingsFolderSync answers the one it replaces.
using TSettingsFolderSync = std::function<int(int Folder)>;
TSettingsFolderSync SetSettingsFolderSync(TSettingsFolderSync Sync);
