#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/arp_note.h"
#include "engine/pattern_step.h"

namespace tormo {

struct PlayedNote {
  bool operator==(const PlayedNote&) const = default;

  int pitch;
  int step;
  /// How often it has aged since it was last seen playing; -1 when it is new.
  int age;
};

/// The notes lately played on each step, fading with age. The audio thread updates it for every
/// note, so it has a fixed size, and ages a whole step by moving that step's clock.
class PlayedNotes {
 public:
  static constexpr int kOldestAge = 30;

  void MarkPlaying(int pitch, int step);
  void AgeAllBut(int currentStep);
  void Clear();
  void CopyTo(std::vector<PlayedNote>* notes) const;

 private:
  struct Step {
    int64_t AgeOf(int pitch) const { return clock - born[pitch]; }
    bool Holds(int pitch) const { return AgeOf(pitch) <= kOldestAge; }

    int64_t clock = kOldestAge + 1;
    std::array<int64_t, kKeyCount> born{};
  };

  std::array<Step, kPatternStepCount> steps_;
};

}  // namespace tormo
