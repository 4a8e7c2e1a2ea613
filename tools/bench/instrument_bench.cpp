#include <benchmark/benchmark.h>

#include <string>

#include "framework/vst/vst_effect.h"
#include "src/plugin_entry.h"
#include "tools/bench/bare_plugin.h"
#include "tools/bench/bench_host.h"
#include "tools/host/headless_graphics.h"

// The whole instrument in the test host.

namespace tormo {
namespace {

void MeasureBlocks(benchmark::State& state, TestHost& host) {
  for ([[maybe_unused]] auto iteration : state) host.RunBlock(BenchHost::kBlockSize);
}

void BareBlock(benchmark::State& state) {
  BenchHost host(BarePluginMain);
  MeasureBlocks(state, host);
}

void OrdinaryBlock(benchmark::State& state) {
  BenchHost host(VSTPluginMain);
  host.HoldOrdinaryChord();
  MeasureBlocks(state, host);
}

void OrdinaryBlockAfterAnHour(benchmark::State& state) {
  BenchHost host(VSTPluginMain);
  host.HoldOrdinaryChord();
  host.Run(static_cast<int64_t>(3600 * BenchHost::kSampleRate));
  MeasureBlocks(state, host);
}

void DensestBlock(benchmark::State& state) {
  BenchHost host(VSTPluginMain);
  host.TypeParameter(ParamStepRate, "1/128");
  host.SetEveryStep(ParamStepDataFirst, "Chord");
  host.SetEveryStep(ParamStepDivFirst, "7");
  for (int key = 0; key < 128; ++key) host.NoteOn(key);
  MeasureBlocks(state, host);
}

// Every step has a label and a tall bar, and with every frame a note arrives and a knob moves.
void EditorFrame(benchmark::State& state) {
  constexpr int kFrameSamples = 1920;
  BenchHost host(VSTPluginMain);
  host.TypeParameter(ParamStepMode, std::to_string(static_cast<int>(StepKind::Cc1)));
  host.SetEveryStep(ParamStepCc1First, "120");
  host.HoldOrdinaryChord();
  host.Dispatch(effEditOpen);
  auto& editor =
      static_cast<HeadlessGraphics&>(*static_cast<IVstEffect*>(host.Effect()->object)->GetEditor());

  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    host.NoteOn(48);
    host.SetParameter(ParamGate, ++frame % 100 / 100.0F);
    host.Run(kFrameSamples);
    state.ResumeTiming();
    editor.TickFrame();
  }
}

BENCHMARK(BareBlock);
// A fixed count, so that the first does not run on into the hour.
BENCHMARK(OrdinaryBlock)->Iterations(BenchHost::kOrdinaryBlocks);
BENCHMARK(OrdinaryBlockAfterAnHour)->Iterations(BenchHost::kOrdinaryBlocks);
BENCHMARK(DensestBlock);
BENCHMARK(EditorFrame);

}  // namespace
}  // namespace tormo
