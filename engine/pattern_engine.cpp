#include "engine/pattern_engine.h"

#include <algorithm>
#include <limits>

#include "engine/engine_model.h"

namespace tormo {
namespace {

// A chord of every key, and a silent one on top of it.
constexpr int kReservedPlayingNotes = 2 * kKeyCount;

}  // namespace

PatternEngine::PatternEngine(EngineModel& model)
    : model_(model), stepper_(model.transport, &liveSlots_, this) {
  stepper_.SetSteps(&steps_);
  playing_.Reserve(kReservedPlayingNotes);
}

// Goes from one sample at which something is due to the next, and runs the stepper for just that
// sample. That is why the music does not depend on how the host cuts time into blocks.
void PatternEngine::Process(double position, double frames, double samplesPerBeat, bool restart,
                            int offset) {
  samplesPerBeat_ = samplesPerBeat;
  double now = position;
  while (!liveSlots_.IsEmpty()) {
    const bool starts = !stepper_.IsStarted();
    if (starts) resetSearchStart_ = now + 1.0;
    const double resetPoint = NextResetPoint();
    if (stepper_.IsScheduled()) now = std::min(resetPoint, stepper_.NextDueTime());
    if (!IsDue(now, position, frames)) break;

    const int blockOffset = BlockOffsetOf(now, position, offset);
    if (now == resetPoint) {
      RestartOnGrid(blockOffset);
    } else {
      if (starts) stepper_.InitDirection(firstNote_);
      stepper_.Process(now, 1.0, samplesPerBeat, restart, blockOffset);
    }
  }
  resetSearchStart_ = std::max(resetSearchStart_, position + frames);
}

void PatternEngine::Restart(int offset) {
  ReleasePlaying(offset);
  ApplyWaitingLatch(offset);
  stepper_.Reset();
  firstNote_ = true;
}

void PatternEngine::RestartOnGrid(int offset) {
  Restart(offset);
  if (!liveSlots_.IsEmpty()) stepper_.RejoinGrid();
}

void PatternEngine::ChangeTempo(double from, double to) {
  if (!stepper_.IsStarted()) return;
  stepper_.ChangeTempo(from, to);
  resetSearchStart_ = GridStretch{from * resetValue_, to * resetValue_}(resetSearchStart_);
}

void PatternEngine::StopAll(double position) {
  for (const ArpNote& note : playing_) SendNoteOff(note, position);
  playing_.Empty();
  model_.notifier.Notify(ViewUpdate::Clear);

  holdLatch_.Reset();
  ResetReleaseLatch();
  stepper_.Reset();
  liveSlots_.Clear();
  velocityTracker_.Clear();
  keys_.fill(std::nullopt);
  keyCount_ = 0;
}

void PatternEngine::ResetBlockState() {
  if (!slotsAccented_) return;
  slotsAccented_ = false;
  for (int pitch = 0; pitch < kKeyCount; ++pitch) {
    if (ArpNote* slot = liveSlots_.At(pitch)) slot->accent = 0;
  }
}

double PatternEngine::ScheduleStepNotes(double position, int step, double hint,
                                        double samplesPerBeat, bool first, double previousEnd) {
  return stepper_.ScheduleStepNotes(position, step, hint, samplesPerBeat, first, previousEnd);
}

// Notes are scheduled a step ahead, because a negative shift starts one before its step does.
void PatternEngine::OnStepStart(double position, int step, double start, double end,
                                double samplesPerBeat, bool resetRequested) {
  if (firstNote_ || resetRequested) {
    end =
        ScheduleStepNotes(position, stepper_.GetCurrentStep(), start, samplesPerBeat, false, start);
    firstNote_ = false;
  }
  ScheduleStepNotes(position, step + 1, end, samplesPerBeat, false, end);
}

void PatternEngine::OnStepEnd(int /*step*/, double /*end*/, double /*samplesPerBeat*/, int offset) {
  ApplyWaitingLatch(offset);
}

double PatternEngine::NextResetPoint() const {
  if (!resetOnBeat_ || !stepper_.IsPatternOn()) return std::numeric_limits<double>::infinity();
  return CeilToGrid(resetSearchStart_, samplesPerBeat_ * resetValue_);
}

}  // namespace tormo
