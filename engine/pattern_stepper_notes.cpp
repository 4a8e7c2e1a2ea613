// Turning a step into scheduled notes: gate, swing, shift and ratchets.

#include <algorithm>
#include <limits>

#include "engine/pattern_stepper.h"

namespace tormo {
namespace {

constexpr double kShortestGate = 0.1;
constexpr double kLongestGate = 8.0;

/// How far a note is moved off the grid. Its own shift takes the place of swing.
double Displacement(const ArpNote& note, double stepSamples, double swing) {
  // The shift is a percentage of the step: -25 on a step of 6000 samples moves the note 1500
  // samples earlier.
  if (note.shift != 0) return stepSamples * note.shift / 100.0;
  const bool offBeat = RoundHalfAway(note.start / stepSamples) % 2 != 0;
  // Swing delays odd steps by up to half a step at a swing of 1. With 6000 samples and a swing of
  // 0.5 that is 1500.
  return offBeat ? static_cast<double>(RoundHalfAway(stepSamples * swing * 0.5)) : 0;
}

// Shift, gate, div and length factor are left at their defaults, since ScheduleRatchets has
// already turned div, gate and length into times.
ArpNote MakeRatchet(const ArpNote& note, int index) {
  return {.velocity = note.velocity,
          .accent = note.accent,
          .silent = note.silent,
          .chord = note.chord,
          .isRatchet = true,
          .ratchetIndex = index,
          .step = note.step,
          .transpose = note.transpose,
          .cc1 = note.cc1,
          .cc2 = note.cc2};
}

}  // namespace

ArpNote PatternStepper::MakeStepNote(int step) const {
  // With the pattern off the step list is not read, and all but the step number keeps the defaults
  // of ArpNote.
  if (!patternOn_) return {.step = step};
  const PatternStep& source = (*steps_)[step];
  return {.accent = source.accent,
          .silent = !source.on || source.dataMode == StepDataMode::Off,
          .chord = source.dataMode == StepDataMode::Chord,
          .step = step,
          .gate = source.gate,
          .lengthFactor = source.lengthFactor,
          .div = source.div,
          .shift = source.shift,
          .transpose = source.transpose,
          .cc1 = source.cc1,
          .cc2 = source.cc2};
}

double PatternStepper::ScheduleStepNotes(double position, int step, double hint,
                                         double samplesPerBeat, bool first, double previousEnd) {
  ArpNote note = MakeStepNote(step);
  if (note.lengthFactor <= 0) note.lengthFactor = 1.0;
  // The engine's gate is added to the step's own, so the sum can go below zero: 0.5 and -0.6 give
  // -0.1, which is raised to 0.1.
  const double gate = std::clamp(note.gate + gateFactor_, kShortestGate, kLongestGate);

  const StepPlacement placed =
      ComputeStepTimes(Transport(), position, GetStepLength(), note.lengthFactor, gate, hint,
                       samplesPerBeat, first, previousEnd);
  note.start = placed.start;
  note.noteEnd = placed.noteEnd;
  note.stepEnd = placed.stepEnd;

  if (note.div > 1.0) return ScheduleRatchets(note, gate, samplesPerBeat);
  ScheduleSingleNote(note, position, samplesPerBeat);
  // This is the end before any displacement, so the next step starts on the grid however far this
  // note was shifted.
  return placed.stepEnd;
}

void PatternStepper::ScheduleSingleNote(ArpNote note, double position, double samplesPerBeat) {
  const double stepSamples = GetStepLength() * note.lengthFactor * samplesPerBeat;
  const double displacement = Displacement(note, stepSamples, swing_);

  // No note starts in the past or during the one before it, so an early shift may leave nothing.
  const double earliest = std::max(position, LastNoteEnd()) + StretchedSlack(samplesPerBeat);
  // A shift that would move the whole note before the earliest possible start is dropped, and the
  // note sounds on the grid. A silent one is moved regardless, as there is nothing to lose.
  const bool vanishes = note.noteEnd > earliest && note.noteEnd + displacement <= earliest;
  if (!vanishes || note.silent) {
    note.start += displacement;
    note.noteEnd += displacement;
  }
  AddNote(note);
}

double PatternStepper::ScheduleRatchets(const ArpNote& note, double gate, double samplesPerBeat) {
  const double beats = GetStepLength() / note.div;
  // For a step of 6000 samples, a div of 2 and a gate of 1.5, this is 3000 / 2 * 0.5 = 750 samples
  // past the ratchet's end. A gate below 1 makes it negative and so shortens the note.
  const double overhang = beats * samplesPerBeat / note.div * (gate - 1.0);
  double start = note.start;
  for (int index = 0; index < note.div; ++index) {
    ArpNote ratchet = MakeRatchet(note, index);
    ratchet.start = start;
    // Going back to the grid for each end keeps roundings from adding up: ratchets of 1837.5
    // samples from 0 end at 1838, 3675 and 5513.
    ratchet.stepEnd = StepBoundary(start, beats, samplesPerBeat, note.lengthFactor);
    ratchet.noteEnd = ratchet.stepEnd + overhang;
    AddNote(ratchet);
    start = ratchet.stepEnd;
  }
  return start;
}

void PatternStepper::AddNote(const ArpNote& note) {
  AddStepEvent({.stepEnd = note.stepEnd,
                .noteEnd = note.noteEnd,
                .start = note.start,
                .note = note,
                .step = note.step});
}

double PatternStepper::LastNoteEnd() const {
  // Minus infinity lets the first event pass both std::max and the overlap test without a special
  // case.
  return events_.IsEmpty() ? -std::numeric_limits<double>::infinity()
                           : events_[events_.GetSize() - 1].noteEnd;
}

void PatternStepper::AddStepEvent(StepEvent event) {
  // Event and note hold separate copies of the start, so both are moved. The ends stay, so an
  // overlap shortens the later note instead of delaying what follows.
  if (LastNoteEnd() > event.start) event.start = event.note.start = LastNoteEnd() + 1.0;
  events_.Add(event);
}

}  // namespace tormo
