// The report routines: the template check, the print query, the header memos, the item slots of
// the fitness cards, and the road from a loaded template to the modal viewer.
#include "app/reports/KvReports.h"

#include <functional>

#include "app/data/KvStatements.h"
#include "app/reports/ReportModule.h"
#include "controls/Application.h"
#include "data/DB.h"
#include "rtl/Convert.h"
#include "report/FR_View.h"
#include "rtl/Files.h"

namespace {

constexpr int kItemSlots = 8;

struct TListReportInfo {
  const char* Template;
  String Sql;
};
// By action tag. The class is bound, never written into the statement.
const TListReportInfo kListReports[] = {
    {"RptBlankStudent.frf", ClassStudentListSql},   {"FreeStudentInfo.frf", ExemptStudentsSql},
    {"NoTestStudentInfo.frf", UntestedStudentsSql}, {"RptTeacherInfo.frf", TeachersSql},
    {"RptStudentInfo.frf", ClassStudentListSql},
};

struct TStatisticsReportInfo {
  const char* Task;
  const char* Template;
  const char* Sql;
  void (TCardBuilder::*Sum)(TTaskProgress*);
};
// By TSumLevel.
constexpr TStatisticsReportInfo kStatisticsReports[] = {
    {"统计班级成绩", "RptAchieveClass.frf", ClassSumsSql, &TCardBuilder::SumClasses},
    {"统计年级成绩...", "RptAchieveUptoGrade.frf", GradeSumsSql, &TCardBuilder::SumGrades},
    {"统计学校上报成绩...", "RptUpGrade.frf", SchoolSumsSql, &TCardBuilder::SumSchool},
};

const char* const kCardTask = "学生考核成绩统计...";

// Runs Build, the rebuild of the cards or statistics a report prints, over the program's
// connection. A file that can only be read cannot take them: the report shows those last stored,
// and the viewer says so, once.
void Rebuild(TReportViewer& Viewer, const std::function<void(TCardBuilder&)>& Build) {
  try {
    TCardBuilder cards(*dmGym->adcConnect);
    Build(cards);
  } catch (const EDatabaseError& e) {
    if (e.Kind() != dekReadOnly) throw;
    Viewer.ShowNotice("数据库文件是只读的，成绩统计不能更新；报表中是上次统计保存的结果。");
  }
}

void CheckTemplate(const String& Template) {
  if (!FileExists(Template)) throw Exception("没有找到对应的打印模板。");
}

// The class of the class box is bound where the statement names it.
void OpenPrintQuery(const String& Sql, const String& ClassName) {
  TADOQuery* query = dmGym->adqprint;
  query->Close();
  query->SQL()->SetText(Sql);
  if (TParameter* param = query->Parameters().FindParam("AClass")) param->SetValue(ClassName);
  query->Open();
}

// The template into the report, shown in the viewer's preview, with the value handler of the
// report (none for the plain reports). False when the engine could not read the template; it has
// said so in its error box.
bool LoadTemplate(TReportViewer& Viewer, const String& Template, TDetailEvent OnGetValue) {
  TfrReport* report = ReportModule().rptPrint;
  if (!report->LoadFromFile(Template)) return false;
  report->SetPreview(Viewer.Preview());
  report->OnGetValue = std::move(OnGetValue);
  return true;
}

void ShowPreparedReport(TReportViewer& Viewer, const String& ClassName) {
  TfrReport* report = ReportModule().rptPrint;
  SetReportHeader(report, ClassName);
  if (!report->PrepareReport()) return;
  report->ShowPrepared();
  Viewer.ShowModal();
}

void SetMemoText(TfrReport& Report, const String& Name, const String& Text) {
  if (TfrView* memo = Report.FindObject(Name)) memo->Memo.SetText(Text);
}

// An item's name as the fitness card's header shows it. A name of two parts, the boys' and the
// girls' item ("1000米跑(男)/800米跑(女)"), goes on two lines after its slash: wrapped where the
// narrow header is full, it would break inside a part ("1000米跑(男)/80", "0米跑(女)").
String ItemCaption(const String& ProgName) {
  const size_t slash = ProgName.find('/');
  if (slash == 0 || slash == String::npos || slash + 1 == ProgName.size()) return ProgName;
  return ProgName.substr(0, slash + 1) + "\n" + ProgName.substr(slash + 1);
}

}  // namespace

String ReportTemplatePath(const String& FileName) { return AppPath + "Report/" + FileName; }

// The viewer's window is made before the print query opens.
void PrintReport(TReportViewer& Viewer, const String& Template, const String& Sql, const String& ClassName) {
  CheckTemplate(Template);
  Viewer.Preview();
  dmGym->adtDetail->SetMasterSource(nullptr);
  OpenPrintQuery(Sql, ClassName);
  if (LoadTemplate(Viewer, Template, nullptr)) ShowPreparedReport(Viewer, ClassName);
}

// The school's name and manager are read as the report prints, so that a change saved since the
// log-on, in this program or by a colleague, heads it.
void SetReportHeader(TfrReport* Report, const String& ClassName) {
  dmGym->LoadSchoolInfo();
  SetMemoText(*Report, "mmSchoolName", "学校：" + LogUserInfo->SchoolName);
  SetMemoText(*Report, "mmManager", "负责人：" + LogUserInfo->Manager);
  SetMemoText(*Report, "mmClass", "班级：" + ClassName);
  SetMemoText(*Report, "mmPrinter", "打印人：" + LogUserInfo->Name);
}

void PrintListReport(TReportViewer& Viewer, int Tag, const String& ClassName) {
  if (Tag < lrBlankStudent || Tag > lrStudents) return;
  TScreenCursorScope hourglass(crHourGlass);
  const TListReportInfo& report = kListReports[Tag];
  PrintReport(Viewer, ReportTemplatePath(report.Template), report.Sql, ClassName);
}

void PrintStatisticsReport(TReportViewer& Viewer, TTaskProgress& Progress, TSumLevel Level,
                           const String& ClassName) {
  const TStatisticsReportInfo& report = kStatisticsReports[Level];
  Progress.SetTask(report.Task, 1);
  Rebuild(Viewer, [&](TCardBuilder& Cards) { (Cards.*report.Sum)(&Progress); });
  PrintReport(Viewer, ReportTemplatePath(report.Template), report.Sql, ClassName);
}

void PrintStudentUptoReport(TReportViewer& Viewer, TTaskProgress& Progress, const String& ClassName) {
  Progress.SetTask(kCardTask, 1);
  Viewer.Preview();
  // A new installation has no print options: the teacher is told where they are chosen.
  const String config = GetUptoPrintConfig(ClassName);
  if (config.empty()) {
    Viewer.ShowNotice("还没有为该班级所在的年级选择要打印的达标项目，请先在“达标项目打印选项设置”中选择。");
    return;
  }
  Progress.SetTask("正在统计学生考试成绩...", 1);
  Rebuild(Viewer, [&](TCardBuilder& Cards) { Cards.BuildClassUptoCard(&Progress, ClassName); });
  Progress.SetTask("正在处理可打印的学生考试项目...", 1);
  const std::vector<TPrintConfig> items = ParsePrintConfig(config);
  const String templatePath = ReportTemplatePath("RptStudentUpto.frf");
  CheckTemplate(templatePath);
  if (!LoadTemplate(Viewer, templatePath,
                    [](const String& Name, Variant& Value) { dmGym->GetUptoCardValue(Name, Value); }))
    return;
  dmGym->adtDetail->SetMasterSource(nullptr);
  const String columns = FillItemSlots(*ReportModule().rptPrint, items);
  OpenPrintQuery(UptoCardPrintSql(columns), ClassName);
  ShowPreparedReport(Viewer, ClassName);
}

void PrintStudentExamReport(TReportViewer& Viewer, TTaskProgress& Progress, const String& ClassName) {
  Progress.SetTask(kCardTask, 1);
  Rebuild(Viewer, [&](TCardBuilder& Cards) { Cards.PrepareExamCard(&Progress, ClassName); });
  const String templatePath = ReportTemplatePath("RptStudentExam.frf");
  CheckTemplate(templatePath);
  Viewer.Preview();
  OpenPrintQuery(ExamCardPrintSql(), ClassName);
  if (!LoadTemplate(Viewer, templatePath,
                    [](const String& Name, Variant& Value) { dmGym->GetExamCardValue(Name, Value); }))
    return;
  // The results follow the card being printed.
  dmGym->adtDetail->SetMasterSource(dmGym->dsPrint);
  ShowPreparedReport(Viewer, ClassName);
}

String FillItemSlots(TfrReport& Report, const std::vector<TPrintConfig>& Items) {
  String columns;
  for (int slot = 1; slot <= kItemSlots; ++slot) {
    const String number = IntToStr(slot);
    const TPrintConfig* item = size_t(slot) <= Items.size() ? &Items[size_t(slot - 1)] : nullptr;
    SetMemoText(Report, "Prog" + number, item ? ItemCaption(item->ProgName) : String());
    SetMemoText(Report, "mmCj" + number, item ? "[" + item->ProgNo + "]" : String());
    SetMemoText(Report, "mmFen" + number, item ? "[adqPrint.\"" + item->FenField + "\"]" : String());
    if (item) columns += "a." + QuotedColumn(item->ProgNo) + "," + CardScoreAsText(QuotedColumn(item->FenField)) + ",";
  }
  return columns;
}
