// The program's log on the standard error stream (see Log.h).
#include "rtl/Log.h"

#include <cstdio>

// One call per entry, so that entries of several threads never mix within a line.
void WriteLog(const String& Text) {
  const String entry = "quorin: " + Text + "\n";
  std::fwrite(entry.data(), 1, entry.size(), stderr);
}
