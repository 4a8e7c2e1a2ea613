#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/action_listener.h"
#include "engine/latch_buffer.h"
#include "engine/note_slots.h"
#include "engine/pattern_stepper.h"
#include "engine/scale.h"
#include "engine/velocity_tracker.h"

namespace tormo {

struct EngineModel;

enum class StepRateType { Normal, Triplet, Dotted };

/// The arpeggiator of one pattern: keys come in, and timed notes go to the note engine's output.
///
/// Two rules keep notes from hanging. A note leaves the playing list only with a note-off of its
/// pitch, and whoever drops the stepper's schedule ends the notes that were waiting for it.
///
/// An offset is a sample of the current block; one that has passed, such as 0, means at once.
class PatternEngine final : public ActionListener {
 public:
  using FixedNotes = std::array<int, kPatternStepCount>;

  explicit PatternEngine(EngineModel& model);

  /// The editor may call those of its operations that are tagged for any thread.
  PatternStepper& Stepper() { return stepper_; }
  const PatternStepper& Stepper() const { return stepper_; }
  Scale& GetScale() { return scale_; }
  VelocityTracker& GetVelocityTracker() { return velocityTracker_; }
  const PatternSteps& Steps() const { return steps_; }
  /// The notes started and not yet ended, silent ones included.
  const ArpNoteList& PlayingNotes() const { return playing_; }

  // Time.

  void Process(double position, double frames, double samplesPerBeat, bool restart, int offset);
  /// Ends the sounding notes, applies a waiting latch, and starts again as for a first key.
  void Restart(int offset);
  /// Both values are samples per beat.
  void ChangeTempo(double from, double to);
  /// Ends the sounding notes and forgets every key.
  void StopAll(double position);
  void ResetAll() { StopAll(0); }
  void ResetBlockState();
  void OnSceneSlotEnd() {}
  double ScheduleStepNotes(double position, int step, double hint, double samplesPerBeat,
                           bool first, double previousEnd);

  // Keys and their slots.

  void NoteOn(int key, int velocity);
  /// Returns whether the key counts as up; otherwise a latch keeps it.
  bool NoteOff(int key, int offset);
  void AddNoteSlot(int octave, int key, int velocity);
  /// A slot that also stands for another key passes to that one. Returns true above the table.
  bool RemoveNoteSlot(int octave, int key, int offset);
  void SortNotes() { liveSlots_.Sort(sortOrder_); }
  void ApplyOctaves(int oldOctaves);
  /// The walk takes its pitches from `notes` (those not below 0), or from the keys again for null.
  void SetFixedNotes(const FixedNotes* notes);
  void SetStepperNoteTable(NoteSlots* table) { stepper_.SetNoteTable(table); }

  // Latches.

  void SetHold(bool on);
  /// Whether "Hold" or the release latch keeps released keys sounding.
  bool IsHolding() const { return holdOn_ || releaseLatchActive_; }
  /// Replaces the chord by the keys that the latch has collected, if any.
  void ApplyLatch(int offset);

  // Sounding notes.

  void StartNote(ArpNote note, double offset);
  void EndNote(int note, int offset);
  void PlayChord(const ArpNote& stepNote, double offset);
  const ArpNote* FindPlaying(int note) const;
  void RemovePlaying(int note);
  /// Ends every sounding note and clears the pattern view.
  void ReleasePlaying(int offset);
  void ReleasePlayingNow() { ReleasePlaying(0); }

  // Settings. Numbers are limited to their ranges, and a step that does not exist is ignored.

  void SetPatternOn(bool on);
  void SetStepOn(int step, bool on);
  void SetStepGate(int step, double gate);
  void SetStepLength(int step, double factor);
  void SetStepAccent(int step, double accent);
  void SetStepTranspose(int step, int semitones);
  void SetStepData(int step, StepDataMode mode);
  void SetStepDiv(int step, double ratchets);
  void SetStepShift(int step, double percent);
  /// `which` is 1 for the first controller, anything else for the second.
  void SetStepCc(int step, int which, int value);
  /// Sets the shifts of the first steps.
  void CopyStepField(std::span<const int> shifts);
  void SetGate(double factor);
  void SetSwing(double swing);
  void SetDirection(ArpDirection direction) { stepper_.SetDirection(direction); }
  /// Takes effect with the next `SortNotes`.
  void SetSortOrder(NoteSortOrder order) { sortOrder_ = order; }
  void SetCustomSortOn(bool on) { stepper_.SetCustomOrderOn(on); }
  void SetOctaves(int octaves);
  void SetTranspose(int semitones);
  void SetStepRate(double beats);
  void SetStepRateType(StepRateType type);
  void SetResetOnNewNote(bool on) { resetOnNewNote_ = on; }
  void SetResetOnBeat(bool on);
  void SetResetOnBeatValue(double beats);

 private:
  void OnNoteStart(StepEvent& event) override;
  void OnNoteEnd(StepEvent& event) override;
  void OnStepStart(double position, int step, double start, double end, double samplesPerBeat,
                   bool resetRequested) override;
  void OnStepEnd(int step, double end, double samplesPerBeat, int offset) override;

  void RestartOnGrid(int offset);
  double NextResetPoint() const;

  void PrepareForNewKey();
  void RemoveKey(int key, int offset);
  int FindKeyOfSlot(int pitch, int exceptKey) const;

  LatchBuffer& ActiveLatch() { return holdOn_ ? holdLatch_ : releaseLatch_; }
  bool PressIntoLatch(int key, int velocity);
  void ApplyWaitingLatch(int offset);
  void LetGoOfChord(int offset);
  void PressChord(const ArpNoteList& keys);
  void BeginHold();
  void EndHold();
  void ResetReleaseLatch();

  void EndChord(const ArpNote& stepNote, double offset);
  void EndAllNotes(int offset);
  void SendNoteOff(const ArpNote& note, double offset);

  template <class Field>
  void SetStepField(int step, Field PatternStep::*field, Field value);
  double RateFactor() const;
  void UpdateStepLength();

  EngineModel& model_;
  PatternSteps steps_;
  Scale scale_;
  VelocityTracker velocityTracker_{*this};

  /// The velocity of each key of the chord. The slots cannot tell, as copies may cover a key.
  std::array<std::optional<int>, kKeyCount> keys_;
  int keyCount_ = 0;
  NoteSlots liveSlots_;
  NoteSlots secondSlots_;
  bool slotsAccented_ = false;

  bool holdOn_ = false;
  LatchBuffer holdLatch_{false};
  bool releaseLatchActive_ = false;
  LatchBuffer releaseLatch_{true};

  PatternStepper stepper_;
  ArpNoteList playing_;
  /// The next step to start has no notes scheduled yet.
  bool firstNote_ = false;
  /// Reset points before this sample have been dealt with.
  double resetSearchStart_ = 0;
  /// Of the chunk being processed.
  double samplesPerBeat_ = 0;

  NoteSortOrder sortOrder_ = NoteSortOrder::LoHi;
  int octaves_ = 1;
  int transpose_ = 0;
  double stepRate_ = PatternStepper::kSixteenth;
  StepRateType rateType_ = StepRateType::Normal;
  bool resetOnNewNote_ = false;
  bool resetOnBeat_ = false;
  double resetValue_ = PatternStepper::kSixteenth;
};

}  // namespace tormo
