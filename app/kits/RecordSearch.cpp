// The searches of the current student's records: the query texts with their optional
// conditions, the dates given, the parameters bound in order, and the history grids' texts.
#include "app/kits/RecordSearch.h"

#include <cmath>

#include "app/data/ComponentKit.h"
#include "app/data/DataSetKit.h"
#include "app/data/KvConst.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "controls/Application.h"
#include "editors/dxDateEdit.h"
#include "rtl/Convert.h"

namespace {

// The optional conditions in the order of their parameters; Field is the condition box's.
String Conditions(const String& Field, const String& Param, const TSearchConditions& Search) {
  // The conditions come in the order the search binds their values: the box's value, then the
  // start date, then the end date; for example, a box value with only a start date gives "and
  // <Field>=:<Param> and Fd_TestDate>=:AStartDate".
  String cond = Search.Text.empty() ? String() : "and " + Field + "=:" + Param;
  if (Search.StartGiven) cond += " and Fd_TestDate>=:AStartDate";
  if (Search.EndGiven) cond += " and Fd_TestDate<=:AEndDate";
  return cond;
}

// From 0 to 3, one for each condition given; the search uses it only to tell whether any value
// beyond the student number is bound.
int ConditionCount(const TSearchConditions& Search) {
  return int(!Search.Text.empty()) + int(Search.StartGiven) + int(Search.EndGiven);
}

// An empty condition text leaves the query text as it is.
TSearchSql WithConditions(String Sql, const String& Cond, int Count) {
  if (!Cond.empty()) Sql += " " + Cond;
  return {Sql, Count};
}

// The last second of a date's day: results are stored with the time of day they were taken, and
// those of the end date belong to the range.
TDateTime EndOfDay(TDateTime Date) { return std::trunc(Date) + 1 - 1.0 / SecsPerDay; }

}  // namespace

// A masked box showing only its empty mask, or an unmasked box with no text, gives false;
// otherwise the answer is TextToDate's, so text that is no date also gives false.
bool DateGiven(const TdxInplaceMaskEdit* Editor, TDateTime& Date) {
  auto* editor = const_cast<TdxInplaceMaskEdit*>(Editor);
  const String& text = editor->GetEditText();
  if (editor->IsMasked() ? text == editor->GetEmptyEditText() : text.empty()) return false;
  return TextToDate(text, Date);
}

bool IsDateGiven(const TdxInplaceMaskEdit* Editor) {
  TDateTime date = 0;
  return DateGiven(Editor, date);
}

// Only a box text equal to the student's current grade searches the current table; any other grade
// searches the history table.
TSearchSql BuildHistorySql(const THistoryTables& Tables, const String& CurrentGrade, const TSearchConditions& Search) {
  const String table = Search.Text == CurrentGrade ? Tables.Current : Tables.History;
  return WithConditions(HistorySearchSql(table, Tables.Items), Conditions("Fd_Grade", "AGrade", Search),
                        ConditionCount(Search));
}

TSearchSql BuildDutySql(const TSearchConditions& Search) {
  return WithConditions(DutySearchSql, Conditions("Fd_Duty", "ADuty", Search), ConditionCount(Search));
}

TfmRecordSearch::~TfmRecordSearch() = default;

void TfmRecordSearch::Publish(TClassBuilder<TfmRecordSearch>& c) {
  c.Method("FormCreate", &TfmRecordSearch::FormCreate);
  c.Method("FormClose", &TfmRecordSearch::FormClose);
  c.Method("sbSearchClick", &TfmRecordSearch::sbSearchClick);
}

void TfmRecordSearch::Loaded() {
  TForm::Loaded();
  BindComponent(this, DBEdit1, "DBEdit1");
  BindComponent(this, DBEdit2, "DBEdit2");
  BindComponent(this, deStart, "deStart");
  BindComponent(this, deEnd, "deEnd");
  BindComponent(this, dgUptoProgress, "dgUptoProgress");
  BindComponent(this, adqSql, "adqSql");
}

// The condition box is filled here, after Loaded has bound the derived window's controls, once for
// the window's life.
void TfmRecordSearch::FormCreate(TObject*) {
  ConnectDataSets(this);
  DBEdit1->SetDataSource(dmGym->dsStudents);
  DBEdit2->SetDataSource(dmGym->dsStudents);
  FillConditionBox();
}

void TfmRecordSearch::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

// A date typed that is no date counts as not given.
void TfmRecordSearch::sbSearchClick(TObject*) {
  // Both dates are read before the query is built, so the conditions and the bound values agree on
  // which dates were given.
  TSearchConditions search;
  search.Text = ConditionBox()->Text();
  TDateTime start = 0, end = 0;
  search.StartGiven = DateGiven(deStart, start);
  search.EndGiven = DateGiven(deEnd, end);
  const TSearchSql query = BuildSql(search);
  TScreenCursorScope cursor(crHourGlass);
  TDisabledControls quiet(adqSql);
  adqSql->Close();
  adqSql->SQL()->SetText(query.Sql);
  TParameters& params = adqSql->Parameters();
  int next = 0;
  // The first parameter is always the main window's current student number; the optional values
  // follow in the order Conditions wrote them.
  params[next++].SetValue(dmGym->adqStudents->FieldByName("Fd_StuNo")->AsInteger());
  if (query.Count > 0) {
    if (!search.Text.empty()) params[next++].SetValue(search.Text);
    if (search.StartGiven) params[next++].SetValue(Variant::FromDateTime(start));
    // The end date binds as the last second of its day, so results taken later that day still fall
    // in the range.
    if (search.EndGiven) params[next++].SetValue(Variant::FromDateTime(EndOfDay(end)));
  }
  adqSql->Open();
}

void TfmHistorySearch::Publish(TClassBuilder<TfmHistorySearch>& c) {
  c.Method("FormShow", &TfmHistorySearch::FormShow);
  c.Method("clmUptoDateCustomDrawCell", &TfmHistorySearch::clmUptoDateCustomDrawCell);
  c.Method("clmUptoAchieveCustomDrawCell", &TfmHistorySearch::clmUptoAchieveCustomDrawCell);
}

void TfmHistorySearch::Loaded() {
  TfmRecordSearch::Loaded();
  BindComponent(this, cbbGrade, "cbbGrade");
}

// Each grade name is added once, from FormCreate.
void TfmHistorySearch::FillConditionBox() {
  for (const char* grade : GradeNames) cbbGrade->Items()->Add(grade);
}

// The grade box keeps what the user left in it.
void TfmHistorySearch::FormShow(TObject*) {
  // Read on every show, since the main window's current student may have changed; BuildHistorySql
  // compares the box's text with it.
  FCurrentGrade = dmGym->GetClassGrade(dmGym->adqStudents->FieldByName("Fd_Class")->AsString());
}

TSearchSql TfmHistorySearch::BuildSql(const TSearchConditions& Search) const {
  return BuildHistorySql(FTables, FCurrentGrade, Search);
}

void TfmHistorySearch::clmUptoDateCustomDrawCell(TObject*, TCanvas*, TRect, TdxTreeListNode* ANode,
                                                 TdxTreeListColumn* AColumn, bool, bool, bool, String& AText, TColor&,
                                                 TFont*, TAlignment&, bool&) {
  const Variant value = ANode->GetValue(AColumn->GetIndex());
  // Only date values are reformatted; any other value keeps the grid's own text.
  if (value.VarType() == varDate) AText = FormatDateTime("yyyy-mm-dd", value.AsDateTime());
}

// The unit is the row's "单位" cell, the grid's second column.
void TfmHistorySearch::clmUptoAchieveCustomDrawCell(TObject*, TCanvas*, TRect, TdxTreeListNode* ANode,
                                                    TdxTreeListColumn* AColumn, bool, bool, bool, String& AText,
                                                    TColor&, TFont*, TAlignment&, bool&) {
  const Variant value = ANode->GetValue(AColumn->GetIndex());
  // A null or empty cell keeps its text; otherwise the value is formatted with the unit read from
  // column 1 of the same row.
  if (!value.IsNull() && !value.IsEmpty()) AText = FormatAchieve(VarToStr(ANode->GetValue(1)), value.AsDouble());
}
