#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "framework/vst_effect.h"
#include "src/param_id.h"
#include "src/plugin_entry.h"
#include "tools/host/headless_graphics.h"
#include "tools/host/test_host.h"

// The whole instrument in the test host, in blocks of 512 frames at 48 kHz.

namespace tormo {
namespace {

constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 512;

// The least that any plug-in which follows the transport must do: Tormo's four calls to the host,
// and silence on two outputs.
class EmptyPlugin : public IVstEffect {
 public:
  explicit EmptyPlugin(audioMasterCallback hostCallback)
      : IVstEffect(hostCallback, {.doesMidi = true}) {}

  void ProcessDouble(double**, double** outputs, int frames) override {
    HostTimeInfo time;
    GetHostTempo();
    GetHostSamplePos();
    GetHostTimeInfo(&time);
    for (int i = 0; i < OutputChannelCount(); ++i) std::fill_n(outputs[i], frames, 0.0);
  }
};

struct BenchHost : TestHost {
  explicit BenchHost(const Entry& entry = VSTPluginMain)
      : TestHost(entry, kSampleRate, kBlockSize) {
    recording = false;
    // The host's own buffers, so that no conversion hides the plug-in's share of the time.
    callback = Callback::Double;
  }

  void HoldOrdinaryChord() {
    TypeParameter(ParamStepRate, "1/16");
    TypeParameter(ParamOctaves, "2");
    for (const int key : {48, 55, 60, 63}) NoteOn(key);
  }

  void SetEveryStep(int kindBase, const std::string& text) {
    for (int step = 0; step < kPatternStepCount; ++step) TypeParameter(kindBase + step, text);
  }

  void MeasureBlocks(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) RunBlock(kBlockSize);
  }
};

void EmptyBlock(benchmark::State& state) {
  BenchHost([](auto callback) {
    return (new EmptyPlugin(callback))->GetEffect();
  }).MeasureBlocks(state);
}

void OrdinaryBlock(benchmark::State& state) {
  BenchHost host;
  host.HoldOrdinaryChord();
  host.MeasureBlocks(state);
}

void OrdinaryBlockAfterAnHour(benchmark::State& state) {
  BenchHost host;
  host.HoldOrdinaryChord();
  host.Run(static_cast<int64_t>(3600 * kSampleRate));
  host.MeasureBlocks(state);
}

void DensestBlock(benchmark::State& state) {
  BenchHost host;
  host.TypeParameter(ParamStepRate, "1/128");
  host.SetEveryStep(ParamStepDataFirst, "Chord");
  host.SetEveryStep(ParamStepDivFirst, "7");
  for (int key = 0; key < 128; ++key) host.NoteOn(key);
  host.MeasureBlocks(state);
}

// Every step has a label and a tall bar, and with every frame a note arrives and a knob moves.
void EditorFrame(benchmark::State& state) {
  constexpr int kFrameSamples = 1920;
  BenchHost host;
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

// Five minutes of music each, so that the first does not run on into the hour.
constexpr int kOrdinaryBlocks = 28125;

BENCHMARK(EmptyBlock);
BENCHMARK(OrdinaryBlock)->Iterations(kOrdinaryBlocks);
BENCHMARK(OrdinaryBlockAfterAnHour)->Iterations(kOrdinaryBlocks);
BENCHMARK(DensestBlock);
BENCHMARK(EditorFrame);

}  // namespace
}  // namespace tormo
