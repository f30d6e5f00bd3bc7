// The preview window as the report routines see it, and the report commands run with it and,
// where they build first, with the progress window.
#include "app/windows/ReportCommands.h"

#include <functional>

#include "app/data/KvCommon.h"
#include "app/kits/FormKit.h"
#include "app/reports/KvReports.h"
#include "app/windows/ProgressTask.h"
#include "app/windows/RptPreview.h"
#include "controls/Application.h"

namespace {

// The preview is modal and maximised; the command's progress window, which would stay on top of
// it, and the command's hourglass are not shown over it.
class TPreviewWindowViewer : public TReportViewer {
 public:
  explicit TPreviewWindowViewer(TProgressTask* Progress = nullptr) : FProgress(Progress) {}
  TfrPreview* Preview() override { return RptPreview()->frpPreview; }
  void ShowModal() override {
    if (FProgress) FProgress->Hide();
    TScreenCursorScope normal(crDefault);
    RptPreview()->ShowModal();
  }
  void ShowNotice(const String& Text) override {
    if (FProgress) FProgress->Hide();
    TScreenCursorScope normal(crDefault);
    ShowMsgBox(Text, "信息提示", mtInformation, MsgDlgBit(mbOK));
  }

 private:
  TProgressTask* FProgress;
};

void RunBuildingReport(const std::function<void(TReportViewer&, TTaskProgress&)>& Print) {
  RunProgressTask([&](TProgressTask* Progress) {
    TPreviewWindowViewer viewer(Progress);
    Print(viewer, *Progress);
  });
}

}  // namespace

void RunListReport(int Tag, const String& ClassName) {
  TPreviewWindowViewer viewer;
  PrintListReport(viewer, Tag, ClassName);
}

void RunStatisticsReport(TSumLevel Level, const String& ClassName) {
  RunBuildingReport([&](TReportViewer& Viewer, TTaskProgress& Progress) {
    PrintStatisticsReport(Viewer, Progress, Level, ClassName);
  });
}

void RunStudentUptoReport(const String& ClassName) {
  RunBuildingReport(
      [&](TReportViewer& Viewer, TTaskProgress& Progress) { PrintStudentUptoReport(Viewer, Progress, ClassName); });
}

void RunStudentExamReport(const String& ClassName) {
  RunBuildingReport(
      [&](TReportViewer& Viewer, TTaskProgress& Progress) { PrintStudentExamReport(Viewer, Progress, ClassName); });
}
