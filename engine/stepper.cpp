/*
 * Drives a step clock through chunks of samples. Process places a step if none is scheduled, lets
 * the subclass handle a step end and then a step start, and hands over the events last. Placement
 * ends in ScheduleStep, which sets nextStepTime_ to the end of the current step; Reset and
 * RejoinGrid unset it, so the next Process that is not bypassed places the step anew.
 */
#include "engine/stepper.h"

#include <algorithm>

namespace tormo {

Stepper::Stepper(double stepLength, const TransportState& transport)
    : transport_(transport), stepLength_(stepLength) {}

void Stepper::Process(double position, double frames, double samplesPerBeat, bool restart,
                      int offset) {
  if (bypass_) {
    ProcessEvents(position, frames, samplesPerBeat, restart, offset);
    return;
  }

  MarkStarted();
  // Read before scheduling, which makes IsScheduled true, because HandleStepStart still needs to
  // know.
  const bool first = !IsScheduled();
  if (first && rejoinsGrid_) {
    const double units = transport_.playing ? GetStepLengthFactor() : 1.0;
    ScheduleOnGrid(position, position, units, samplesPerBeat);
  } else if (first) {
    ScheduleStep(position, stepTimes_[GetCurrentStep()], position, samplesPerBeat, true,
                 kUnsetTime);
  }
  const double stepEnd = HandleStepEnd(position, frames, samplesPerBeat, offset);
  HandleStepStart(position, frames, samplesPerBeat, first);

  // With position 1000, 64 frames and a step end at 1010, the cut is 10: events get the last 54
  // frames, marked as a restart.
  const int cut = BlockOffsetOf(stepEnd, position, 0);
  ProcessEvents(position + cut, frames - cut, samplesPerBeat, restart || cut > 0, offset + cut);
}

void Stepper::Reset() {
  started_.Set(false);
  currentStep_.Set(0);
  nextStepTime_ = kUnsetTime;
  rejoinsGrid_ = false;
}

void Stepper::RejoinGrid() {
  nextStepTime_ = kUnsetTime;
  rejoinsGrid_ = true;
}

void Stepper::ChangeTempo(double from, double to) {
  if (!IsScheduled()) return;
  const GridStretch stretch = StretchOfSteps(from, to);
  StepTime& step = stepTimes_[GetCurrentStep()];
  step = {stretch(step.start), stretch(step.end)};
  nextStepTime_ = step.end;
}

void Stepper::ScheduleStep(double position, StepTime& record, double hint, double samplesPerBeat,
                           bool first, double previousEnd) {
  const StepPlacement step =
      ComputeStepTimes(transport_, position, stepLength_, GetStepLengthFactor(), 1.0, hint,
                       samplesPerBeat, first, previousEnd);
  record = {step.start, step.stepEnd};
  nextStepTime_ = step.stepEnd;
}

void Stepper::AdvanceTo(int step, double position, double samplesPerBeat) {
  // Must be read before currentStep_ changes, since CurrentStepTime looks up the current step.
  const double previousEnd = CurrentStepTime().end;
  currentStep_.Set(step);
  ScheduleOnGrid(position, previousEnd, 1.0, samplesPerBeat);
}

// `from` may lie on another grid, whose rounding can put a point they share one sample later.
void Stepper::ScheduleOnGrid(double position, double from, double units, double samplesPerBeat) {
  // With a grid of 12000 and `from` at 12001, rounding up from 12000 stays there and max gives
  // 12001; without the subtraction the step would slip to 24000.
  const double start = std::max(from, CeilToGrid(from - 1.0, stepLength_ * samplesPerBeat * units));
  ScheduleStep(position, stepTimes_[GetCurrentStep()], start, samplesPerBeat, false, start);
}

}  // namespace tormo
