// How long work (the data module's card builds and statistics, the result commits of the entry
// windows, the reports that build first) tells of its progress: a phase with a text and a number
// of steps, then steps done. The progress window implements it; work run without a window is given
// none and tells nothing.
#pragma once

#include <functional>

#include "rtl/Types.h"

class TTaskProgress {
 public:
  virtual ~TTaskProgress() = default;
  // A new phase: the text, and nothing done of Max steps.
  virtual void SetTask(const String& Text, int Max) = 0;
  // Count steps done at once, up to the phase's Max.
  virtual void StepBy(int Count) = 0;
};

// Runs Work with a progress to tell, as the window that starts the work shows it: the windows'
// RunProgressTask shows the progress window for the work's time.
using TProgressRun = std::function<void(const std::function<void(TTaskProgress*)>& Work)>;
