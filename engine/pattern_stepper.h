#pragma once

#include <array>

#include "engine/action_listener.h"
#include "engine/note_slots.h"
#include "engine/pattern_step.h"
#include "engine/stepper.h"
#include "framework/containers/record_array.h"

namespace tormo {

enum class ArpDirection { Up, Down, UpAlt, DownAlt };

/// What one position of the custom order plays. The values between `First` and `Seventh` name the
/// notes in between.
enum class CustomOrderValue { Unset = -1, Any, First, Seventh = 7, Random, Stop };

inline constexpr int kCustomOrderLength = 8;

/// The clock of one pattern. It holds the notes scheduled one step ahead, reports them as they fall
/// due, and walks the held notes to choose their pitches.
class PatternStepper final : public Stepper {
 public:
  static constexpr double kSixteenth = 0.25;

  PatternStepper(const TransportState& transport, NoteSlots* noteTable, ActionListener* listener);
  /// It needs a note table, a listener and steps before it can run.
  explicit PatternStepper(const TransportState& transport);

  void Init();

  /// Drops the scheduled notes without reporting their ends: the caller ends those that sound.
  void Reset() override;
  /// Like `Reset`, and the next step to start is told so.
  void RequestReset();
  /// Restarts the walk and drops the scheduled notes, but keeps the place in the pattern.
  void ClearNoteIndex();
  void DeleteEvents() { events_.Empty(); }
  void ChangeTempo(double from, double to) override;

  /// The next sample at which a step or a note of the running stepper starts or ends.
  double NextDueTime() const;

  double GetStepLengthFactor() const override {
    return patternOn_ ? (*steps_)[GetCurrentStep()].lengthFactor : 1.0;
  }

  // Scheduling.

  /// Returns the end of the step.
  double ScheduleStepNotes(double position, int step, double hint, double samplesPerBeat,
                           bool first, double previousEnd);
  ArpNote MakeStepNote(int step) const;
  /// A note that would overlap the one scheduled before it waits for that one to end.
  void AddStepEvent(StepEvent event);
  /// Returns whether one of the notes it started also ends in the chunk.
  bool StartDueEvents(double position, double frames, int offset);
  void EndDueEvents(double position, double frames, int offset);

  // The walk.

  void InitDirection(bool first);
  void AdvanceNoteIndex();
  /// The slot that the current step plays, given that step's accent; null when none is held.
  ArpNote* SelectNote();

  // Settings.

  void SetListener(ActionListener* listener) { listener_ = listener; }
  void SetNoteTable(NoteSlots* table) { noteTable_ = table; }
  void SetSteps(const PatternSteps* steps) { steps_ = steps; }
  const PatternSteps* Steps() const { return steps_; }
  void SetDirection(ArpDirection direction);
  void SetPatternOn(bool on);
  bool IsPatternOn() const { return patternOn_; }
  void SetStepCount(int count);
  /// [any thread]
  int GetStepCount() const { return stepCount_.Get(); }
  /// Whether the walk starts again each time the pattern does.
  void SetRestartOnWrap(bool on) { restartOnWrap_ = on; }
  void SetCustomOrder(int position, CustomOrderValue value);
  void SetCustomOrderOn(bool on) { customOrderOn_ = on; }
  void SetSwing(double swing) { swing_ = swing; }
  void SetGateFactor(double factor) { gateFactor_ = factor; }
  /// The running step keeps its end, and its notes that have yet to start. All others are dropped:
  /// the caller ends those that sound, and schedules the next step again.
  void SetStepBeats(double beats);

 private:
  static constexpr int kBeforeFirst = -1;

  void HandleStepStart(double position, double frames, double samplesPerBeat, bool first) override;
  double HandleStepEnd(double position, double frames, double samplesPerBeat, int offset) override;
  void ProcessEvents(double position, double frames, double samplesPerBeat, bool restart,
                     int offset) override;

  bool IsOnLastStep() const { return GetCurrentStep() >= GetStepCount() - 1; }
  int NextStep() const { return IsOnLastStep() ? 0 : GetCurrentStep() + 1; }

  void ScheduleSingleNote(ArpNote note, double position, double samplesPerBeat);
  double ScheduleRatchets(const ArpNote& note, double gate, double samplesPerBeat);
  void AddNote(const ArpNote& note);
  double LastNoteEnd() const;

  void RewindWalk();
  void AdvanceCustomPosition();
  void WrapNoteIndex(int highest);
  StepDataMode CurrentDataMode() const;
  int ChooseOrder(StepDataMode mode);
  int ChooseCustomOrder() const;

  RecordArray<StepEvent> events_;
  ActionListener* listener_;
  NoteSlots* noteTable_;
  const PatternSteps* steps_ = nullptr;

  Relaxed<int> stepCount_{kPatternStepCount};
  bool patternOn_ = true;
  double swing_ = 0;
  double gateFactor_ = 1.0;
  bool resetRequested_ = false;
  bool stepStartReported_ = false;

  ArpDirection direction_ = ArpDirection::Up;
  bool downward_ = false;
  bool restartOnWrap_ = false;
  /// The step during which the latest note started. Its data and accent are that note's.
  int choosingStep_ = 0;
  int noteIndex_ = kBeforeFirst;
  int lastChosen_ = 0;
  bool customOrderOn_ = false;
  std::array<CustomOrderValue, kCustomOrderLength> customOrder_{};
  int customPosition_ = kBeforeFirst;
};

}  // namespace tormo
