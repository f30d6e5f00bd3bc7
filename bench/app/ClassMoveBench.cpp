// Moving the 40,000 students of one class to another class of the same grade through the class-move
// window "学生分班处理" as a teacher does it: the source class picked (its students listed), the
// target class picked, the first line clicked and every line selected, >> (all of them across),
// 确定. The window is the program's own, made from its stored layout, over the data module
// connected to a school made from the schema and the seed. After each move, untimed, the window is
// closed as 确定 closes it and the students are put back; a move that left any of them behind is an
// error. The heap the move leaves held once its window is closed is the counter heap_added_bytes,
// measured after a first move that fills the caches of the file and the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/Startup.h"
#include "app/data/KvCommon.h"
#include "app/data/KvData.h"
#include "app/kits/FormKit.h"
#include "app/windows/SeperateClass.h"
#include "controls/Application.h"
#include "support/BenchDatabase.h"
#include "support/HeapInUse.h"
#include "tools/DatabaseBuilder.h"

namespace {

constexpr int Students = 40000;
const char* const From = "高一(1)班";
const char* const To = "高一(2)班";

// Two classes of one grade, every student in the first.
std::string ClassRows() {
  return std::string("insert into Tb_Classes (Fd_Grade, Fd_Class, Fd_OrderNo) values"
                     " ('高一', '") + From + "', 1), ('高一', '" + To + "', 2);"
         "with recursive n(i) as (select 0 union all select i + 1 from n where i < " + std::to_string(Students) +
         " - 1) insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday)"
         " select 20260000 + i, '学生' || i, case when i % 2 = 0 then '男' else '女' end, '" + From + "',"
         " '2026-09', '2010-05-01' from n;";
}

// The settings of the run: a file of its own, so that the user's are neither read nor written,
// removed when the run ends (the data module makes its key as it starts).
struct TRunSettings {
  TRunSettings() { setenv("QUORIN_REGISTRY", Path.c_str(), 1); }
  ~TRunSettings() { std::filesystem::remove(Path); }
  const std::filesystem::path Path = BenchTempFile("quorin-bench-settings.ini");
};

// The application object, offscreen, with the program's classes; made once, kept for the run.
QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_app";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* created = new QApplication(argc, argv);
    InitApplication();
    RegisterAppClasses();
    return created;
  }();
  return *app;
}

// The data module, owned by the application, connected to the school's file; made once.
TdmGym& DataModule() {
  static const BenchDatabase school("quorin-bench-class-move.db", ClassRows(),
                                    [](const std::filesystem::path& Path) {
                                      BuildDatabase(Path, {QUORIN_SCHEMA_FILE, QUORIN_SEED_FILE});
                                    });
  static const TRunSettings settings;
  static TdmGym* module = [] {
    App();
    TdmGym* created = TdmGym::Create(Application);
    const String error = created->ConnectDatabase(school.Path().string(), DatabaseUser, DatabasePassword);
    if (!error.empty()) throw std::runtime_error(error);
    return created;
  }();
  return *module;
}

// Picks Class in a class list, as a user's pick does: the list's change event follows.
void Pick(TComboBox* List, const String& Class) {
  List->SetItemIndex(List->Items()->IndexOf(Class));
  if (List->OnChange) List->OnChange(List);
}

// Puts the students of the target class back into the source class; answers how many they were.
int ReturnStudents(TdmGym& Module) {
  return Module.adcConnect->Execute(String("update Tb_Students set Fd_Class = '") + From + "' where Fd_Class = '" +
                                    To + "'");
}

// Why the move of the window's students to the target class failed; empty when it did not.
std::string MoveAll(TfmSeperatorClass* Window) {
  Pick(Window->cbxFrom, From);
  Pick(Window->cbxTo, To);
  Window->lbFromStudent->SetItemIndex(0);
  Window->lbFromStudent->SelectAll();
  if (!Window->actMultSelect->Execute()) return ">> is not enabled";
  if (!Window->actStartEdit->Execute()) return "确定 is not enabled";
  return "";
}

// Opens the class-move window as its command does.
TfmSeperatorClass* OpenWindow() {
  TfmSeperatorClass* window = HeldForm(fmSeperatorClass);
  window->Show();
  return window;
}

// Closes the window, puts the students back and answers why that failed; empty when it did not.
std::string CloseAndReturn(TdmGym& Module, TfmSeperatorClass* Window) {
  Window->Free();
  if (const int moved = ReturnStudents(Module); moved != Students) return "moved " + std::to_string(moved) + " students";
  return "";
}

void BM_MoveClassOf40000Students(benchmark::State& state) {
  TdmGym& module = DataModule();
  TfmSeperatorClass* first = OpenWindow();
  std::string error = MoveAll(first);
  error += CloseAndReturn(module, first);
  if (!error.empty()) return state.SkipWithError(error.c_str());
  const size_t before = HeapInUse();
  for (auto _ : state) {
    state.PauseTiming();
    TfmSeperatorClass* window = OpenWindow();
    state.ResumeTiming();
    error = MoveAll(window);
    state.PauseTiming();
    error += CloseAndReturn(module, window);
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["heap_added_bytes"] =
      benchmark::Counter(double(HeapInUse()) - double(before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * Students);
}
BENCHMARK(BM_MoveClassOf40000Students)->Unit(benchmark::kMillisecond);

}  // namespace
