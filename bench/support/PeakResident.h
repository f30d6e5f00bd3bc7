// The resident memory's peak of this process, for benchmarks that state the memory a piece of work
// takes: the growth of the peak over the work, with the peak first brought down to what is
// resident then.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

// The resident memory's peak (from /proc/self/status, "VmHWM"), in MiB.
inline double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The peak brought down to what is resident now, the freed heap handed back first.
inline void ResetPeakResident() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}
