// The settings tests' registry file of their own, restored to the previous one afterwards, and a
// step run in a child process that is stopped when it does not end.
#pragma once

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "rtl/Exceptions.h"
#include "support/TempDir.h"

// Points the registry at a file in a fresh folder for the duration of a test.
class RegistryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("QUORIN_REGISTRY");
    FPrevious = previous ? previous : "";
    UseRegistryFile(Dir.File("registry.ini"));
  }
  void TearDown() override { setenv("QUORIN_REGISTRY", FPrevious.c_str(), 1); }

  void UseRegistryFile(const std::string& path) {
    RegistryPath = path;
    setenv("QUORIN_REGISTRY", path.c_str(), 1);
  }
  // What a new run of the program would see: the same bytes, read afresh from another file.
  void ReopenFromDisk() {
    const std::string copy = Dir.File("reopened-" + std::to_string(++FReopens) + ".ini");
    std::filesystem::copy_file(RegistryPath, copy);
    UseRegistryFile(copy);
  }

  TempDir Dir;
  std::string RegistryPath;

 private:
  std::string FPrevious;
  int FReopens = 0;
};

// What a step answered (its error's message, or "<done>"), how long it took and the most memory
// its process held.
struct TBoundedStep {
  std::string Answer;
  double Seconds = 0;
  long PeakMegabytes = 0;
};

// Runs Step in a child process, so that a step that never ends, or grows without end, is stopped
// after twenty seconds instead of stopping the tests; the answer comes back through a pipe. The
// limit is far above what any answer takes, so that a busy machine never fails a step that ends.
inline TBoundedStep RunInChild(const std::function<void()>& Step) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {"<no pipe>"};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return {"<no child process>"};
  }
  if (child == 0) {
    close(pipeEnds[0]);
    std::string answer = "<done>";
    try {
      Step();
    } catch (const Exception& e) {
      answer = e.Message();
    }
    (void)!write(pipeEnds[1], answer.data(), answer.size());
    _exit(0);
  }
  close(pipeEnds[1]);
  TBoundedStep result;
  pollfd waiting{pipeEnds[0], POLLIN, 0};
  if (poll(&waiting, 1, 20000) <= 0) kill(child, SIGKILL);
  char buffer[4096];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.Answer.append(buffer, size_t(count));
  close(pipeEnds[0]);
  rusage usage{};
  int status = 0;
  wait4(child, &status, 0, &usage);
  result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.PeakMegabytes = usage.ru_maxrss / 1024;
  if (result.Answer.empty()) result.Answer = "<no answer>";
  return result;
}
