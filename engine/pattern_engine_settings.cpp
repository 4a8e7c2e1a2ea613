/*
 * Brings each setting into its range and stores it in the engine, in the table of steps or in the
 * stepper. The setters for single steps go through one helper, which ignores steps outside the
 * pattern. Settings that affect the step length meet in one function, which ends the sounding
 * notes before it gives the stepper a new length. Those and the octave count act only when the
 * limited value differs from the stored one, so resending a value disturbs nothing.
 */
#include <algorithm>
#include <utility>

#include "engine/pattern_engine.h"
#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr double kFastestRate = 0.03125;
constexpr double kWholeNote = 4.0;
constexpr double kSmallestGateFactor = 0.1;
constexpr double kLargestGateFactor = 2.0;
constexpr double kLongestStep = 8.0;
constexpr double kMostRatchets = 8.0;
constexpr double kLargestAccent = 100.0;
constexpr double kLargestShift = 50.0;
constexpr int kLargestTranspose = 12;
constexpr int kLargestStepTranspose = 24;
// A step stores the controller value plus 1, so 128 stands for controller value 127 and 0 for
// none.
constexpr int kLargestCc = 128;
constexpr int kMostOctaves = 5;

}  // namespace

void PatternEngine::SetPatternOn(bool on) {
  // Without this check, each repeated "off" would reset the stepper and drop its scheduled notes.
  if (on == stepper_.IsPatternOn()) return;
  stepper_.SetPatternOn(on);
  if (!on) RestartOnGrid(0);
}

// Field is deduced from both the member and the value, so the two types must match exactly.
template <class Field>
void PatternEngine::SetStepField(int step, Field PatternStep::*field, Field value) {
  if (step >= 0 && step < kPatternStepCount) steps_[step].*field = value;
}

void PatternEngine::SetStepOn(int step, bool on) { SetStepField(step, &PatternStep::on, on); }

void PatternEngine::SetStepGate(int step, double gate) {
  SetStepField(step, &PatternStep::gate, Limit(gate, -1.0, 1.0));
}

void PatternEngine::SetStepLength(int step, double factor) {
  SetStepField(step, &PatternStep::lengthFactor, Limit(factor, 1.0, kLongestStep));
}

void PatternEngine::SetStepAccent(int step, double accent) {
  SetStepField(step, &PatternStep::accent, Limit(accent, -kLargestAccent, kLargestAccent));
}

void PatternEngine::SetStepTranspose(int step, int semitones) {
  SetStepField(step, &PatternStep::transpose,
               std::clamp(semitones, -kLargestStepTranspose, kLargestStepTranspose));
}

void PatternEngine::SetStepData(int step, StepDataMode mode) {
  SetStepField(step, &PatternStep::dataMode, mode);
}

void PatternEngine::SetStepDiv(int step, double ratchets) {
  SetStepField(step, &PatternStep::div, Limit(ratchets, 0, kMostRatchets));
}

void PatternEngine::SetStepShift(int step, double percent) {
  SetStepField(step, &PatternStep::shift, Limit(percent, -kLargestShift, kLargestShift));
}

// Any `which` other than 1 sets the second controller.
void PatternEngine::SetStepCc(int step, int which, int value) {
  SetStepField(step, which == 1 ? &PatternStep::cc1 : &PatternStep::cc2,
               std::clamp(value, 0, kLargestCc));
}

// Shifts beyond the last step are ignored, and steps beyond the end of a shorter span keep theirs.
void PatternEngine::CopyStepField(std::span<const int> shifts) {
  int step = 0;
  for (const int shift : shifts) SetStepShift(step++, shift);
}

// A factor of 0 or less ends up as 0.1.
void PatternEngine::SetGate(double factor) {
  factor = Limit(factor, 0, kLargestGateFactor);
  stepper_.SetGateFactor(factor == 0 ? kSmallestGateFactor : factor);
}

void PatternEngine::SetSwing(double swing) { stepper_.SetSwing(Limit(swing, 0, 1.0)); }

void PatternEngine::SetOctaves(int octaves) {
  // The new count is stored first because ApplyOctaves reads it from octaves_. The old count tells
  // it which copies to remove: going from 3 to 1 takes away octaves 1 and 2.
  const int old = std::exchange(octaves_, std::clamp(octaves, 1, kMostOctaves));
  if (octaves_ != old) ApplyOctaves(old);
}

void PatternEngine::SetTranspose(int semitones) {
  transpose_ = std::clamp(semitones, -kLargestTranspose, kLargestTranspose);
}

void PatternEngine::SetStepRate(double beats) {
  // The comparison comes after limiting, so asking for 6 beats when the rate is already 4 changes
  // nothing.
  const double old = std::exchange(stepRate_, Limit(beats, kFastestRate, kWholeNote));
  if (stepRate_ != old) UpdateStepLength();
}

void PatternEngine::SetStepRateType(StepRateType type) {
  if (std::exchange(rateType_, type) != type) UpdateStepLength();
}

void PatternEngine::SetResetOnBeat(bool on) {
  if (std::exchange(resetOnBeat_, on) != on) UpdateStepLength();
}

void PatternEngine::SetResetOnBeatValue(double beats) {
  const double old =
      std::exchange(resetValue_, Limit(beats, PatternStepper::kSixteenth, kWholeNote));
  if (resetValue_ != old) UpdateStepLength();
}

// At a rate of 0.5 beats, a dotted step lasts 0.75 beats and a triplet step a third of a beat.
double PatternEngine::RateFactor() const {
  switch (rateType_) {
    case StepRateType::Triplet:
      return 2.0 / 3.0;
    case StepRateType::Dotted:
      return 1.5;
    default:
      return 1.0;
  }
}

// Only for a real change: a host that resends a value must not cut the sounding note.
void PatternEngine::UpdateStepLength() {
  // This comes first because SetStepBeats drops the events of notes that have started, and their
  // ends would then not be reported.
  ReleasePlayingNow();
  // A rate above the reset value gives way to it, without the triplet or dotted factor: rate 1
  // with a reset value of 0.5 gives steps of 0.5 beats.
  const bool isShortened = resetOnBeat_ && stepRate_ > resetValue_;
  const double beats = isShortened ? resetValue_ : stepRate_ * RateFactor();
  // The length can stay the same after a change, such as a new reset value while resetting is off.
  // The stepper then keeps its schedule.
  if (beats == stepper_.GetStepLength()) return;
  stepper_.SetStepBeats(beats);
  firstNote_ = true;
}

}  // namespace tormo
