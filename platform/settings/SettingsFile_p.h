// Whole-file reading and atomic replacement of settings files. Private to the settings library;
// failures raise EIniFileException with the file name and the system's reason.
#pragma once

#include <string>

#include "rtl/Types.h"

// False when the file does not exist; the content otherwise. Only a plain file of at most 16 MB
// is read: a folder, a device, a FIFO, a socket or a larger file raises at once.
bool ReadSettingsFile(const String& fileName, std::string& content);
// Writes a temporary file beside the target and renames it over the target, so that a crash
// leaves either the old file or the new one, never a part. Missing folders are created; a target
// that exists and is not a plain file is refused, never replaced.
void WriteSettingsFile(const String& fileName, const std::string& content);
