#pragma once

#include <string>

#include "src/param_id.h"
#include "tools/host/test_host.h"

namespace tormo {

/// The test host as most hosts run a plug-in: float blocks, here of 512 frames at 48 kHz.
struct BenchHost : TestHost {
  static constexpr double kSampleRate = 48000.0;
  static constexpr int kBlockSize = 512;
  /// Five minutes of music.
  static constexpr int kOrdinaryBlocks = 28125;
  /// How many times a bare plug-in's block an ordinary one may cost.
  static constexpr double kOrdinaryLimit = 7;

  explicit BenchHost(const Entry& entry) : TestHost(entry, kSampleRate, kBlockSize) {
    recording = false;
  }

  void HoldOrdinaryChord() {
    TypeParameter(ParamStepRate, "1/16");
    TypeParameter(ParamOctaves, "2");
    for (const int key : {48, 55, 60, 63}) NoteOn(key);
  }

  void SetEveryStep(int kindBase, const std::string& text) {
    for (int step = 0; step < kPatternStepCount; ++step) TypeParameter(kindBase + step, text);
  }
};

}  // namespace tormo
