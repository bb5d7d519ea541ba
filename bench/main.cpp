/*
 * Runs the registered benchmarks and prints each figure as one plain line of name, number and
 * unit. Unknown arguments end it with 2 before anything runs, and logged errors with 1.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/Core.h"

namespace {

class LineReporter : public benchmark::BenchmarkReporter {
 public:
  // False here would make the library skip the benchmarks.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (run.error_occurred) {
        // A failed run is logged and prints no figure.
        Log::Error("{0}: {1}", name, run.error_message);
        continue;
      }
      std::printf("%s %.4g %s\n", name.c_str(), run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
      for (const auto& [counter, figure] : run.counters)
        std::printf("%s.%s %.6g count\n", name.c_str(), counter.c_str(), figure.value);
      std::fflush(stdout);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  LineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return Log::TakeErrors().empty() ? 0 : 1;
}
