// The program's log: what a user is not shown but whoever looks after the program may need (the
// database engine's own words, the statement that failed, a settings file passed over). It is the
// standard error stream; the windows show one sentence in the user's language instead.
#pragma once

#include "rtl/Types.h"

// Writes Text as one entry, "quorin: " before it and a line break after it.
void WriteLog(const String& Text);
