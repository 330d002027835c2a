// UnpackPayload against the 7zz program on the same archive, each into an empty folder, as
// whole wall times; the runs of the two alternate. Prints the ratio of their medians.
// usage: payload_bench ARCHIVE ENGINE_LIBRARY WORK_FOLDER [benchmark options]
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "payload/e7z_error.h"
#include "platform/native_files.h"
#include "payload/unpack_payload.h"
#include "tests/bench/payload/mapped_resources.h"
#include "tests/unit/payload/payload_test_support.h"

// The spawned 7zz gets this process's environment, PATH included, through this.
extern char** environ;

namespace dorv::bench {
namespace {
namespace fs = std::filesystem;

struct TSetup {
  std::string Archive;
  std::string Engine;
  fs::path Work;
};
// main fills this from argv before any benchmark runs, and both benchmark functions read it.
TSetup Setup;

void UnpackPayloadRun(benchmark::State& state) {
  TMappedResources resources;
  // Mapping happens once, outside the timed loop. If either file fails to map, the whole benchmark
  // is marked as skipped.
  if (!resources.Map(L"data", L"valzips", fs::path(Setup.Archive).wstring()) ||
      !resources.Map(L"kun", L"7z", fs::path(Setup.Engine).wstring())) {
    state.SkipWithError("cannot map the archive or the engine");
    return;
  }
  const std::wstring work = (Setup.Work / "unpack").wstring();
  IFileSystem& files = test::DiskFiles();
  files.CreateFolderChain(work);
  const TUnpackContext context{files, resources, work + L"\\Dorvtemp", work + L"\\dorvzip.dll"};
  for (auto _ : state) {
    state.PauseTiming();
    // Removing the previous run's output untimed gives every timed unpack an empty folder, so only
    // the unpack itself is measured.
    fs::remove_all(NativePath(context.UnpackRoot));
    state.ResumeTiming();
    try {
      UnpackPayload(context, nullptr);
    } catch (const E7zError& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}

void SevenZipRun(benchmark::State& state) {
  const fs::path out = Setup.Work / "7zz";
  const std::string outSwitch = "-o" + out.string();
  std::vector<std::string> arguments = {"7zz",   "x",          "-y",      "-bso0",
                                        "-bsp0", "-pquden482", outSwitch, Setup.Archive};
  // argv points into the strings held by arguments, so arguments must stay alive and unchanged for
  // as long as argv is used.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    pid_t child = 0;
    int status = 0;
    // This skips the benchmark on any of these: a spawn error, a wait that returns some other pid,
    // a child killed by a signal, or a non-zero exit status.
    if (posix_spawnp(&child, "7zz", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("7zz x failed");
      return;
    }
  }
}

// UseRealTime measures wall time rather than this process's CPU time. That matters here because
// the 7zz work runs in a child process whose CPU time this process does not count.
BENCHMARK(UnpackPayloadRun)->Name("UnpackPayload")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SevenZipRun)->Name("7zz x")->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps the median wall time of each benchmark.
class TMedianReporter final : public benchmark::ConsoleReporter {
 public:
  // Plain text: the last line goes to scripts.
  TMedianReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Only the median aggregate is kept, and it exists only when repetitions are requested. It
      // is keyed by the name set with Name() and given in the milliseconds set by Unit.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> Medians;
};

}  // namespace
}  // namespace dorv::bench

int main(int argc, char** argv) {
  using namespace dorv::bench;
  benchmark::Initialize(&argc, argv);
  // Initialize has already stripped the benchmark options from argv, so exactly the program name
  // and three positional arguments must remain.
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ARCHIVE ENGINE_LIBRARY WORK_FOLDER [benchmark options]\n",
                 argv[0]);
    return 2;
  }
  Setup = {argv[1], argv[2], argv[3]};
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto ours = reporter.Medians.find("UnpackPayload");
  const auto theirs = reporter.Medians.find("7zz x");
  if (ours == reporter.Medians.end() || theirs == reporter.Medians.end()) {
    std::fprintf(stderr, "no medians: run with --benchmark_repetitions of 3 or more\n");
    return 1;
  }
  std::printf("wall time, median: UnpackPayload %.1f ms, 7zz x %.1f ms, ratio %.3f\n", ours->second,
              theirs->second, ours->second / theirs->second);
  return 0;
}
