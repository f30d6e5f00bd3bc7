// Opening prepared-report files made to cost memory, as the preview's open command opens them: four
// million empty A4 pages (148 MB), and 1 GB of zeros (a sparse file). Each file is written once, in
// the temporary folder, before its first run. The figures: the time, and the growth of the resident
// memory's peak over opening the file (the largest of the runs), with the pages read or "refused".
// The smoke run (QUORIN_BENCH_SMOKE) opens a tenth of the pages; run by hand, the full sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "report/FR_Class.h"
#include "report/FR_Register.h"
#include "report/FR_Utils.h"
#include "support/BenchDatabase.h"
#include "support/PeakResident.h"

namespace {

// The files of this run, removed when it ends.
class CraftedFiles {
 public:
  ~CraftedFiles() {
    for (const auto& [name, path] : FPaths) std::filesystem::remove(path);
  }
  // The file of that name, made by Make when it is asked for the first time.
  const std::filesystem::path& Path(const std::string& Name, const std::function<void(const std::filesystem::path&)>& Make) {
    auto it = FPaths.find(Name);
    if (it != FPaths.end()) return it->second;
    const std::filesystem::path path = BenchTempFile(Name);
    Make(path);
    return FPaths.emplace(Name, path).first->second;
  }

 private:
  std::map<std::string, std::filesystem::path> FPaths;
};

CraftedFiles& Files() {
  static CraftedFiles files;
  return files;
}

void WriteStream(std::ofstream& File, TMemoryStream& Stream) {
  File.write(reinterpret_cast<const char*>(Stream.Memory()), std::streamsize(Stream.Size()));
}

// A prepared-report file of Pages empty A4 pages: each block 36 bytes and the version byte of its
// objects, the blocks written a thousand at a time.
void WriteEmptyPages(const std::filesystem::path& Path, int Pages) {
  std::ofstream file(Path, std::ios::binary | std::ios::trunc);
  TMemoryStream header;
  frWriteByte(header, 24);
  frWriteByte(header, 0);
  frWriteString(header, "虚拟打印机");
  frWriteInteger(header, Pages);
  WriteStream(file, header);
  TMemoryStream blocks;
  int64_t position = header.Size();
  for (int i = 0; i < Pages; ++i) {
    position += 37;
    frWriteInteger(blocks, int32_t(position));
    frWriteWord(blocks, 9);
    frWriteInteger(blocks, 2100);
    frWriteInteger(blocks, 2970);
    frWriteByte(blocks, 0);
    frWriteInteger(blocks, 0xFFFF);
    frWriteByte(blocks, 0);
    for (int margin = 0; margin < 4; ++margin) frWriteInteger(blocks, 0);
    frWriteByte(blocks, 24);
    if (blocks.Size() >= 37'000 || i == Pages - 1) {
      WriteStream(file, blocks);
      blocks.Clear();
    }
  }
  if (!file) throw std::runtime_error("cannot write " + Path.string());
}

// Zeros as a sparse file: made at once, without the disk space.
void WriteZeros(const std::filesystem::path& Path, int64_t Bytes) {
  std::ofstream(Path, std::ios::binary | std::ios::trunc);
  std::filesystem::resize_file(Path, uintmax_t(Bytes));
}

// Opens the file in a report of its own, as often as the benchmark runs; the pages are freed
// outside the timing.
void OpenFile(benchmark::State& state, const std::filesystem::path& Path) {
  RegisterReportClasses();
  auto report = MakeComponent<TfrReport>();
  double peak = 0;
  bool refused = false;
  for (auto _ : state) {
    state.PauseTiming();
    report->EMFPages().Clear();
    ResetPeakResident();
    const double before = PeakResidentMiB();
    state.ResumeTiming();
    try {
      report->LoadPreparedFile(Path.string());
    } catch (const EReadError&) {
      refused = true;
    }
    state.PauseTiming();
    peak = std::max(peak, PeakResidentMiB() - before);
    state.ResumeTiming();
  }
  state.counters["file MiB"] = double(std::filesystem::file_size(Path)) / (1 << 20);
  state.counters["pages"] = report->EMFPages().Count();
  state.counters["refused"] = refused;
  state.counters["peak MiB"] = peak;
}

void BM_OpenEmptyPages(benchmark::State& state) {
  const int pages = int(state.range(0));
  OpenFile(state, Files().Path("quorin-bench-empty-pages-" + std::to_string(pages) + ".frp",
                               [pages](const std::filesystem::path& path) { WriteEmptyPages(path, pages); }));
}

void BM_OpenZeros(benchmark::State& state) {
  const int64_t bytes = state.range(0);
  OpenFile(state, Files().Path("quorin-bench-zeros-" + std::to_string(bytes) + ".frp",
                               [bytes](const std::filesystem::path& path) { WriteZeros(path, bytes); }));
}

// A tenth of the pages in the smoke run.
int64_t Pages() { return std::getenv("QUORIN_BENCH_SMOKE") ? 400'000 : 4'000'000; }

BENCHMARK(BM_OpenEmptyPages)->Arg(Pages())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenZeros)->Arg(int64_t(1) << 30)->Unit(benchmark::kMillisecond);

}  // namespace
