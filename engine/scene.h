#pragma once

#include <array>

#include "engine/stepper.h"

namespace tormo {

class PatternEngine;
class PatternEngineList;

/// A second clock above the patterns: it runs the pattern of one slot after another, each for four
/// bars. Bypassed, it stays on its first slot.
class Scene final : public Stepper {
 public:
  Scene(int index, const PatternEngineList& patternEngines);

  using Stepper::IsActive;
  using Stepper::SetActive;
  using Stepper::SetBypass;

  /// Only `kind` 0 names a pattern. A slot whose pattern does not exist runs the first one.
  void SetSlotPattern(int slot, int kind, int pattern);

  /// Back to the first slot; the pattern falls silent and forgets its keys.
  void Reset() override;
  /// Back to the first slot; the pattern starts again with the keys it has.
  void Restart();
  void ChangeTempo(double from, double to) override;

 private:
  void HandleStepStart(double /*position*/, double /*frames*/, double /*samplesPerBeat*/,
                       bool /*first*/) override {}
  double HandleStepEnd(double position, double frames, double samplesPerBeat, int offset) override;
  void ProcessEvents(double position, double frames, double samplesPerBeat, bool restart,
                     int offset) override;

  PatternEngine& EngineOrFirst(int pattern) const;
  PatternEngine& EngineOfSlot(int slot) const { return EngineOrFirst(slots_[slot]); }

  const PatternEngineList& patternEngines_;
  std::array<int, kMaxSteps> slots_{};
  int index_;
};

}  // namespace tormo
