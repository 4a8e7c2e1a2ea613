#pragma once

#include <array>

namespace tormo {

inline constexpr int kPatternStepCount = 16;

/// Which of the held notes a step plays.
enum class StepDataMode { Play, Off, Previous, First, Last, Highest, Lowest, Chord, Random };

struct PatternStep {
  PatternStep() = default;
  PatternStep(bool on, double accent, double div, int transpose, int cc1, int cc2)
      : on(on), transpose(transpose), accent(accent), div(div), cc1(cc1), cc2(cc2) {}

  bool on = true;
  double gate = 0;            ///< added to the pattern's gate factor, -1..1
  double lengthFactor = 1.0;  ///< in step units, 1..8
  int transpose = 0;
  double accent = 0;  ///< added to the velocity
  StepDataMode dataMode = StepDataMode::Play;
  double div = 0;  ///< the number of ratchets; up to 1 gives a single note
  int cc1 = 0;     ///< the controller value + 1, or 0 for none
  int cc2 = 0;
  double shift = 0;  ///< in percent of the step
};

using PatternSteps = std::array<PatternStep, kPatternStepCount>;

}  // namespace tormo
