#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "tools/bench/bench_host.h"

// Runs the benchmarks and reports each as a ratio within this run, next to its limit.

namespace tormo {
namespace {

struct Ratio {
  const char* measured;
  const char* against;
  double limit;
};

constexpr char kBlockTime[] = "the 10.7 ms of its block";
constexpr char kFrameTime[] = "the 40 ms of its frame";

constexpr Ratio kRatios[] = {
    {"RasterOpaqueBlit", "RasterMemcpy", 1.5},
    {"RasterSourceAlphaBlit", "RasterMemcpy", 15},
    {"RasterTranslucentFill", "RasterMemcpy", 15},
    {"OrdinaryBlock", "BareBlock", BenchHost::kOrdinaryLimit},
    // No growth, give or take the noise of measuring.
    {"OrdinaryBlockAfterAnHour", "OrdinaryBlock", 1.2},
    {"DensestBlock", kBlockTime, 0.05},
    {"EditorFrame", kFrameTime, 0.025},
};

// Keeps the best of each benchmark's repetitions, since other programs can only slow it down.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      double& best = seconds_.try_emplace(run.run_name.function_name, seconds).first->second;
      best = std::min(best, seconds);
    }
  }

  void Finalize() override {
    std::printf("%-26s %10s  %-26s %8s %8s\n", "benchmark", "time in us", "against", "ratio",
                "limit");
    for (const auto& [measured, against, limit] : kRatios) {
      if (!seconds_.contains(measured) || !seconds_.contains(against)) continue;
      const double ratio = seconds_[measured] / seconds_[against];
      std::printf("%-26s %10.3f  %-26s %8.4f %8.4f%s\n", measured, seconds_[measured] * 1e6,
                  against, ratio, limit, ratio > limit ? "  OVER" : "");
    }
  }

 private:
  std::map<std::string, double> seconds_ = {{kBlockTime, 512 / 48000.0}, {kFrameTime, 0.040}};
};

}  // namespace
}  // namespace tormo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tormo::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
