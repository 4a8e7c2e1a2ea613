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

void PatternStepper::SetBeatGrid(double unit, double multiplier) {
  gridUnit_ = unit;
  gridMultiplier_ = multiplier;
}

void PatternStepper::SetStepBeats(double beats) {
  stepBeats_ = beats;
  SetStepLength(beats);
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

  const bool wraps = IsOnLastStep();
  if (wraps && patternOn_ && restartOnWrap_) RewindWalk();
  AdvanceTo(wraps ? 0 : GetCurrentStep() + 1, position, samplesPerBeat);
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
