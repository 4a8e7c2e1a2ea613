#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "tools/bench/bare_plugin.h"
#include "tools/bench/bench_host.h"
#include "tools/host/win32/plugin_library.h"

// The ordinary block once more, in the built library.

namespace tormo {
namespace {

double MicrosecondsPerBlock(const TestHost::Entry& entry) {
  BenchHost host(entry);
  host.HoldOrdinaryChord();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < BenchHost::kOrdinaryBlocks; ++i) host.RunBlock(BenchHost::kBlockSize);
  const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
  return time.count() / BenchHost::kOrdinaryBlocks;
}

// The best of many turns each, since other programs can only slow them down.
void Report() {
  const PluginLibrary library(TORMO_DLL);
  double bare = HUGE_VAL, ordinary = HUGE_VAL;
  for (int turn = 0; turn < 50; ++turn) {
    bare = std::min(bare, MicrosecondsPerBlock(BarePluginMain));
    ordinary = std::min(ordinary, MicrosecondsPerBlock(library.Entry()));
  }
  const double ratio = ordinary / bare;
  std::printf("OrdinaryBlock in the DLL: %.3f us, %.4f times BareBlock, limit %.0f%s\n", ordinary,
              ratio, BenchHost::kOrdinaryLimit, ratio > BenchHost::kOrdinaryLimit ? "  OVER" : "");
}

}  // namespace
}  // namespace tormo

int main() { tormo::Report(); }
