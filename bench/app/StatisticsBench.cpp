// Rebuilding the student cards and the class, grade and school statistics of a school of 3,000
// students in 60 classes with 50,000 fitness and 30,000 examination results (and of ten times
// that), beside one plain read of the fitness results stepped with the SQLite library alone; and
// reading the class and grade statistics as their reports print them.
// Targets, checked at the end of the run: the rebuild takes at most three times that read, and
// stays linear, the school ten times as large taking at most eleven times as long.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/data/KvCards.h"
#include "app/data/KvData.h"
#include "app/data/KvStatements.h"
#include "support/BenchDatabase.h"
#include "support/RatioTargets.h"
#include "support/SqliteStepping.h"
#include "tools/DatabaseBuilder.h"

namespace {

// A school of Scale × 3,000 students in Scale × 60 classes, made once per scale in a temporary
// folder from the schema and the seed: boys and girls alternate, every 37th student is exempt;
// every student has results of every fitness item, and examination results of every part.
std::string SchoolRows(int Scale) {
  const std::string classes = std::to_string(60 * Scale), students = std::to_string(3000 * Scale);
  return "with recursive n(i) as (select 0 union all select i + 1 from n where i < " + classes + " - 1)"
         " insert into Tb_Classes (Fd_Grade, Fd_Class, Fd_OrderNo)"
         " select g.Fd_Grade, g.Fd_Grade || '(' || (i / 3 + 1) || ')班', i from n, Tb_Grade g where g.rowid = i % 3 + 1;"
         "with recursive n(i) as (select 0 union all select i + 1 from n where i < " + students + " - 1)"
         " insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_FreeSign)"
         " select 20260000 + i, '学生' || i, case when i % 2 = 0 then '男' else '女' end,"
         " (select Fd_Class from Tb_Classes where Fd_OrderNo = i % " + classes + "), i % 37 = 0 from n;"
         "with recursive n(i) as (select 0 union all select i + 1 from n where i < " + std::to_string(50000 * Scale) +
         " - 1) insert into Tb_UptoProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal)"
         " select 20260000 + i % " + students + ", '2026-10-12 09:30:00',"
         " (select Fd_ProgNo from Tb_UptoProg p where p.rowid = (i / " + students + ") % 8 + 1), '高一',"
         " 1.5 + i % 97, (i * 7 % 21) * 5 from n;"
         "with recursive n(i) as (select 0 union all select i + 1 from n where i < " + std::to_string(30000 * Scale) +
         " - 1) insert into Tb_ExamProcess (Fd_StuNo, Fd_TestDate, Fd_ProgNo, Fd_Grade, Fd_Achieve, Fd_FenVal,"
         " Fd_TestPart, Fd_TermType)"
         " select 20260000 + i % " + students + ", '2026-11-02 00:00:00', 'E01', '高一', 7.5, i * 13 % 101,"
         " (i / " + students + ") % 4, 1 from n;";
}

const BenchDatabase& School(int Scale) {
  static std::map<int, std::unique_ptr<BenchDatabase>> schools;
  auto& school = schools[Scale];
  if (!school) {
    school = std::make_unique<BenchDatabase>(
        "quorin-bench-school-" + std::to_string(Scale) + ".db", SchoolRows(Scale),
        [](const std::filesystem::path& Path) { BuildDatabase(Path, {QUORIN_SCHEMA_FILE, QUORIN_SEED_FILE}); });
  }
  return *school;
}

// A connection to the school's file, opened as the program opens its database; the cards and
// statistics are built over it alone, without the data module, a layout or the settings.
TComponentPtr<TADOConnection> Connect(const std::filesystem::path& Path) {
  TComponentPtr<TADOConnection> connection = MakeComponent<TADOConnection>();
  OpenSystemDatabase(*connection, Path.string(), DatabaseUser, DatabasePassword);
  return connection;
}

// Every row of the fitness results, stepped as a user would write it; answers the rows.
int64_t ReadResults(sqlite3* Db) { return StepEveryValue(Db, "select * from Tb_UptoProcess"); }

// Both cards and the three summary tables, each rebuilt once, in one transaction.
void RebuildAll(TCardBuilder& Cards) {
  Cards.RebuildInTransaction([&] {
    Cards.ClearUptoCard();
    Cards.BuildUptoCard(nullptr, String());
    Cards.BuildExamCard(nullptr, String());
    Cards.SumUnits(nullptr, slClasses);
    Cards.SumUnits(nullptr, slGrades);
    Cards.SumUnits(nullptr, slSchool);
  });
}

// Each benchmark runs its work once untimed, so that every iteration finds the file's pages in
// the system's cache.
void BM_ReadResultsWithSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(School(int(state.range(0))).Path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  ReadResults(db);
  for (auto _ : state)
    if (ReadResults(db) != 50000 * state.range(0)) state.SkipWithError("wrong row count");
  sqlite3_close(db);
}
BENCHMARK(BM_ReadResultsWithSqlite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_RebuildCardsAndStatistics(benchmark::State& state) {
  TComponentPtr<TADOConnection> connection = Connect(School(int(state.range(0))).Path());
  TCardBuilder cards(*connection);
  RebuildAll(cards);
  for (auto _ : state) RebuildAll(cards);
}
BENCHMARK(BM_RebuildCardsAndStatistics)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// One statistics run as the class report starts it: the fitness cards, then the class table.
void BM_SumClasses(benchmark::State& state) {
  TComponentPtr<TADOConnection> connection = Connect(School(int(state.range(0))).Path());
  TCardBuilder cards(*connection);
  cards.SumClasses(nullptr);
  for (auto _ : state) cards.SumClasses(nullptr);
}
BENCHMARK(BM_SumClasses)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The class and grade statistics read whole, every value as text, by the statements their reports
// print, in the school's order.
void BM_ReadClassAndGradeStatistics(benchmark::State& state) {
  TComponentPtr<TADOConnection> connection = Connect(School(int(state.range(0))).Path());
  TCardBuilder cards(*connection);
  cards.SumClasses(nullptr);
  cards.SumGrades(nullptr);
  TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
  query->SetConnection(connection.get());
  const auto readAll = [&](const String& Sql) {
    OpenSql(query.get(), Sql);
    size_t length = 0;
    for (; !query->Eof(); query->Next())
      for (int i = 0; i < query->Fields().Count(); ++i) length += query->Fields()[i]->AsString().size();
    query->Close();
    return length;
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(readAll(ClassSumsSql));
    benchmark::DoNotOptimize(readAll(GradeSumsSql));
  }
}
BENCHMARK(BM_ReadClassAndGradeStatistics)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatioTargets(
      argc, argv,
      {{"rebuild of the school / one read of its results", "BM_RebuildCardsAndStatistics/1",
        "BM_ReadResultsWithSqlite/1", 3.0},
       {"rebuild of the ten times larger school / rebuild of the school", "BM_RebuildCardsAndStatistics/10",
        "BM_RebuildCardsAndStatistics/1", 11.0}});
}
