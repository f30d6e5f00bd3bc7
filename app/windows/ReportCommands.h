// The main window's report commands as they run: the report routines (KvReports) with their pages
// shown in the preview window; those that build first do so under a progress window of their own,
// which is hidden when the preview shows and freed when the command ends, however it ends.
#pragma once

#include "app/data/KvCards.h"

// The list reports by the tag of their action (TListReport), the statistics of a level, and the
// fitness and examination cards of the class.
void RunListReport(int Tag, const String& ClassName);
void RunStatisticsReport(TSumLevel Level, const String& ClassName);
void RunStudentUptoReport(const String& ClassName);
void RunStudentExamReport(const String& ClassName);
