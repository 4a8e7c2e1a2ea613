#include "engine/stepper.h"

namespace tormo {
namespace {

constexpr double kOutpacingTempoRatio = 8.0;

}  // namespace

Stepper::Stepper(double stepLength, const TransportState& transport)
    : transport_(transport), stepLength_(stepLength) {}

void Stepper::Process(double position, double frames, double samplesPerBeat, bool restart,
                      int offset) {
  if (bypass_) {
    ProcessEvents(position, frames, samplesPerBeat, restart, offset);
    return;
  }

  MarkStarted();
  const bool first = !IsScheduled();
  if (first) {
    ScheduleStep(position, stepTimes_[GetCurrentStep()], position, samplesPerBeat, true,
                 kUnsetTime);
  }
  const double stepEnd = HandleStepEnd(position, frames, samplesPerBeat, offset);
  HandleStepStart(position, frames, samplesPerBeat, first);

  const int cut = BlockOffsetOf(stepEnd, position, 0);
  ProcessEvents(position + cut, frames - cut, samplesPerBeat, restart || cut > 0, offset + cut);
}

void Stepper::Reset() {
  started_.Set(false);
  currentStep_.Set(0);
  nextStepTime_ = kUnsetTime;
}

bool Stepper::IsOutpaced(double samplesPerBeat) const {
  return IsScheduled() && samplesPerBeat * kOutpacingTempoRatio < scheduledSamplesPerBeat_;
}

void Stepper::ScheduleStep(double position, StepTime& record, double hint, double samplesPerBeat,
                           bool first, double previousEnd) {
  const StepPlacement step =
      ComputeStepTimes(transport_, position, stepLength_, GetStepLengthFactor(), 1.0, hint,
                       samplesPerBeat, first, previousEnd);
  record = {step.start, step.stepEnd};
  nextStepTime_ = step.stepEnd;
  scheduledSamplesPerBeat_ = samplesPerBeat;
}

void Stepper::AdvanceTo(int step, double position, double samplesPerBeat) {
  const double previousEnd = CurrentStepTime().end;
  currentStep_.Set(step);
  ScheduleStep(position, stepTimes_[step], previousEnd, samplesPerBeat, false, previousEnd);
}

}  // namespace tormo
