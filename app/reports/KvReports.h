// The report routines of the main window's report commands. Each prints a template of the folder
// "Report" beside the program over the data module's print query, with the school, the manager,
// the class and the user in the template's header memos, and shows the prepared pages through the
// viewer the command gives, modal until the user closes it; the statistics and card reports build
// first, telling the command's progress. A missing template ("没有找到对应的打印模板。") and the
// errors of the statistics, the card builds and the print query are raised to the caller; a
// template the engine cannot read or build has been reported by the engine and shows nothing. On a
// database file that can only be read, the statistics and card reports show what was last stored,
// with one notice that it could not be brought up to date.
#pragma once

#include <vector>

#include "app/data/KvCards.h"
#include "app/data/KvData.h"
#include "app/data/TaskProgress.h"
#include "app/reports/PrintConfig.h"
#include "report/FR_Class.h"
#include "report/FR_Preview.h"

// Where a report command shows its pages: the preview window, which the windows give.
class TReportViewer {
 public:
  virtual ~TReportViewer() = default;
  // The preview control the report's pages go into; its window is made when there is none.
  virtual TfrPreview* Preview() = 0;
  // Shows the prepared pages, modal until the user closes them.
  virtual void ShowModal() = 0;
  // Tells the user something about the pages before they show.
  virtual void ShowNotice(const String& Text) = 0;
};

// The list reports, by the tag of the action that prints them.
enum TListReport { lrBlankStudent = 0, lrFreeStudent = 1, lrNoTestStudent = 2, lrTeacher = 3, lrStudents = 4 };

// A template file of the program: its folder (AppPath), "Report/", then the file's name.
String ReportTemplatePath(const String& FileName);

// Prints the template over Sql, in which the class is the parameter ":AClass", through Viewer.
// Raises "没有找到对应的打印模板。" when no file exists at Template.
void PrintReport(TReportViewer& Viewer, const String& Template, const String& Sql, const String& ClassName);
// Fills the header memos the template has: mmSchoolName, mmManager, mmClass and mmPrinter, the
// school's name and manager as the database holds them now.
void SetReportHeader(TfrReport* Report, const String& ClassName);

// Student blank form, exempt students, untested students, teachers and students by the action's
// tag; another tag prints nothing.
void PrintListReport(TReportViewer& Viewer, int Tag, const String& ClassName);
// Rebuilds the statistics of the level (every class, every grade, or the school) and prints them.
void PrintStatisticsReport(TReportViewer& Viewer, TTaskProgress& Progress, TSumLevel Level,
                           const String& ClassName);
// The fitness cards of the class, with the items that the print configuration of its grade names
// (at most 8); nothing is built or shown when the grade has no configuration.
void PrintStudentUptoReport(TReportViewer& Viewer, TTaskProgress& Progress, const String& ClassName);
// The examination cards of the class (of the school for an empty class), each with its results.
void PrintStudentExamReport(TReportViewer& Viewer, TTaskProgress& Progress, const String& ClassName);

// The fitness report's eight item slots: slot i (from 1) shows the i-th item, its memos Prog<i>,
// mmCj<i> and mmFen<i> get the item's name, its performance and its score; the slots after the
// last item are emptied. Answers the print query's columns of the items, each followed by ",": the
// performance column ("a." and the quoted column) and the score column as text under its own name.
String FillItemSlots(TfrReport& Report, const std::vector<TPrintConfig>& Items);
