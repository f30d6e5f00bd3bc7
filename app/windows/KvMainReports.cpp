// The main window's report commands and its print-configuration command: each runs its report
// command (ReportCommands) with the class chosen in the search strip, or shows the print options.
#include "app/reports/KvReports.h"
#include "app/windows/KvMain.h"
#include "app/windows/ReportCommands.h"
#include "app/windows/SetPrintOption.h"

void TfmKvMain::actPrintBlanStudentExecute(TObject*) { RunListReport(lrBlankStudent, cbbClass->Text()); }

void TfmKvMain::actPrintStudentUptoReportExecute(TObject*) { RunStudentUptoReport(cbbClass->Text()); }

void TfmKvMain::actPrintStudentExamReportExecute(TObject*) { RunStudentExamReport(cbbClass->Text()); }

void TfmKvMain::actPrintClassUptoReportExecute(TObject*) { RunStatisticsReport(slClasses, cbbClass->Text()); }

void TfmKvMain::actPrintGradeUptoReportExecute(TObject*) { RunStatisticsReport(slGrades, cbbClass->Text()); }

void TfmKvMain::actPrintSchoolUptoReportExecute(TObject*) { RunStatisticsReport(slSchool, cbbClass->Text()); }

void TfmKvMain::actPrintNoTestStudentExecute(TObject*) { RunListReport(lrNoTestStudent, cbbClass->Text()); }

void TfmKvMain::actPrintFreeStudentExecute(TObject*) { RunListReport(lrFreeStudent, cbbClass->Text()); }

void TfmKvMain::actPrintStudentsExecute(TObject*) { RunListReport(lrStudents, cbbClass->Text()); }

void TfmKvMain::actPrintTeacherExecute(TObject*) { RunListReport(lrTeacher, cbbClass->Text()); }

void TfmKvMain::actSetPrintOptionExecute(TObject*) { ShowSetPrintOption(); }
