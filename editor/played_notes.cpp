/*
 * Tracks note ages as the difference between a step's clock and the clock value stored for each
 * pitch. Ageing a step is thus one addition, and notes past the oldest age drop out without being
 * erased.
 */
#include "editor/played_notes.h"

namespace tormo {

void PlayedNotes::MarkPlaying(int pitch, int step) {
  if (!IsMidiKey(pitch) || step < 0 || step >= kPatternStepCount) return;
  Step& column = steps_[step];
  // At clock 40 a new note is stored as 41, giving age -1; marked again while held, it is stored
  // as 40, giving age 0.
  column.born[pitch] = column.Holds(pitch) ? column.clock : column.clock + 1;
}

void PlayedNotes::AgeAllBut(int currentStep) {
  for (int step = 0; step < kPatternStepCount; ++step) steps_[step].clock += step != currentStep;
}

void PlayedNotes::Clear() {
  // Enough to outlive even a note of age -1.
  for (Step& step : steps_) step.clock += kOldestAge + 2;
}

void PlayedNotes::CopyTo(std::vector<PlayedNote>* notes) const {
  notes->clear();
  for (int step = 0; step < kPatternStepCount; ++step) {
    for (int pitch = 0; pitch < kKeyCount; ++pitch) {
      if (!steps_[step].Holds(pitch)) continue;
      notes->push_back({pitch, step, static_cast<int>(steps_[step].AgeOf(pitch))});
    }
  }
}

}  // namespace tormo
