#include "engine/pattern_stepper.h"

#include <algorithm>
#include <cmath>

namespace tormo {
namespace {

// Two steps of ratchets, and long notes that outlast many more, fit with room to spare.
constexpr int kReservedEvents = 128;

}  // namespace

PatternStepper::PatternStepper(const TransportState& transport, NoteSlots* noteTable,
                               ActionListener* listener)
    : Stepper(kSixteenth, transport), listener_(listener), noteTable_(noteTable) {
  events_.Reserve(kReservedEvents);
  Init();
}

PatternStepper::PatternStepper(const TransportState& transport)
    : PatternStepper(transport, nullptr, nullptr) {}

void PatternStepper::Init() {
  restartOnWrap_ = false;
  direction_ = ArpDirection::Up;
  customOrder_.fill(CustomOrderValue::Unset);
  customOrderOn_ = false;
  Reset();
}

void PatternStepper::Reset() {
  Stepper::Reset();
  RewindWalk();
  downward_ = false;
  DeleteEvents();
  resetRequested_ = false;
  stepStartReported_ = false;
}

void PatternStepper::RequestReset() {
  Reset();
  resetRequested_ = true;
}

void PatternStepper::ClearNoteIndex() {
  noteIndex_ = kBeforeFirst;
  DeleteEvents();
}

// A note's own record keeps the times it was scheduled with: they tell one chord from the next.
void PatternStepper::ChangeTempo(double from, double to) {
  Stepper::ChangeTempo(from, to);
  const GridStretch stretch = StretchOfSteps(from, to);
  for (StepEvent& event : events_) {
    for (double* time : {&event.start, &event.noteEnd, &event.stepEnd}) *time = stretch(*time);
  }
}

double PatternStepper::NextDueTime() const {
  double due = stepStartReported_ ? CurrentStepTime().end : CurrentStepTime().start;
  for (const StepEvent& event : events_) {
    due = std::min(due, event.started ? event.noteEnd : event.start);
  }
  return std::floor(due);
}

void PatternStepper::SetPatternOn(bool on) {
  patternOn_ = on;
  if (!on) Reset();
}

void PatternStepper::SetStepCount(int count) {
  stepCount_.Set(std::clamp(count, 1, kPatternStepCount));
}

void PatternStepper::SetStepBeats(double beats) {
  SetStepLength(beats);
  const double end = CurrentStepTime().end;
  events_.DeleteIf([end](const StepEvent& event) {
    return event.started || event.stepEnd > end + kRoundingSlack || event.start >= end;
  });
  for (StepEvent& event : events_) event.noteEnd = std::min(event.noteEnd, end);
  if (IsScheduled() && !stepStartReported_) RejoinGrid();
}

void PatternStepper::HandleStepStart(double position, double frames, double samplesPerBeat,
                                     bool /*first*/) {
  const StepTime step = CurrentStepTime();
  if (!IsStarted() || stepStartReported_ || !IsDue(step.start, position, frames)) return;

  stepStartReported_ = true;
  listener_->OnStepStart(position, IsOnLastStep() ? ActionListener::kLastStep : GetCurrentStep(),
                         step.start, step.end, samplesPerBeat, resetRequested_);
  resetRequested_ = false;
}

double PatternStepper::HandleStepEnd(double position, double frames, double samplesPerBeat,
                                     int offset) {
  const double end = CurrentStepTime().end;
  if (!IsDue(end, position, frames)) return position;

  listener_->OnStepEnd(GetCurrentStep(), end, samplesPerBeat, BlockOffsetOf(end, position, offset));
  // A chord that takes over here may have asked for the pattern to start again from step 0.
  if (!IsStarted()) return end;

  if (IsOnLastStep() && patternOn_ && restartOnWrap_) RewindWalk();
  AdvanceTo(NextStep(), position, samplesPerBeat);
  stepStartReported_ = false;
  return end;
}

void PatternStepper::ProcessEvents(double position, double frames, double /*samplesPerBeat*/,
                                   bool /*restart*/, int offset) {
  do {
    EndDueEvents(position, frames, offset);
  } while (StartDueEvents(position, frames, offset));
}

bool PatternStepper::StartDueEvents(double position, double frames, int offset) {
  bool endsInChunk = false;
  for (StepEvent& event : events_) {
    if (event.started || !IsDue(event.start, position, frames)) continue;
    event.started = true;
    event.blockOffset = BlockOffsetOf(event.start, position, offset);
    // Rounding can bring a note that waits for another a sample short of the step it is meant for.
    const bool isAtStepEnd = event.start + 1.0 >= CurrentStepTime().end;
    choosingStep_ = isAtStepEnd ? NextStep() : GetCurrentStep();
    listener_->OnNoteStart(event);
    endsInChunk |= IsDue(event.noteEnd, position, frames);
  }
  return endsInChunk;
}

void PatternStepper::EndDueEvents(double position, double frames, int offset) {
  const auto ends = [&](const StepEvent& event) {
    return event.started && IsDue(event.noteEnd, position, frames);
  };
  for (StepEvent& event : events_) {
    if (!ends(event)) continue;
    // Waiting for an overlapping note can push a start past its own end.
    event.blockOffset = BlockOffsetOf(std::max(event.noteEnd, event.start), position, offset);
    listener_->OnNoteEnd(event);
  }
  events_.DeleteIf(ends);
}

}  // namespace tormo
