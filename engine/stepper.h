#pragma once

#include <array>

#include "engine/relaxed.h"
#include "engine/step_timing.h"

namespace tormo {

struct StepTime {
  double start = kUnsetTime;
  double end = kUnsetTime;

  void Clear() { *this = {}; }
};

/// A step clock: it places one step after another on the beat grid and tells its subclass when one
/// starts or ends. A chunk is `frames` samples from `position`, `offset` samples into the block.
class Stepper {
 public:
  static constexpr int kMaxSteps = 32;

  /// `stepLength` is in beats.
  Stepper(double stepLength, const TransportState& transport);
  virtual ~Stepper() = default;

  /// Handles at most one step end, so a caller that needs exact times keeps its chunks short.
  void Process(double position, double frames, double samplesPerBeat, bool restart, int offset);

  /// Back to step 0, with nothing scheduled.
  virtual void Reset();
  /// Has the current step placed anew, on the next grid point even while the host is stopped.
  void RejoinGrid();
  /// Moves what is scheduled to the same beats at a new tempo. Both values are samples per beat.
  virtual void ChangeTempo(double from, double to);

  /// The length of the current step, in step lengths.
  virtual double GetStepLengthFactor() const { return stepLength_; }
  double GetStepLength() const { return stepLength_; }
  void SetStepLength(double beats) { stepLength_ = beats; }

  /// [any thread]
  bool IsStarted() const { return started_.Get(); }
  /// [any thread]
  int GetCurrentStep() const { return currentStep_.Get(); }
  bool IsScheduled() const { return nextStepTime_ != kUnsetTime; }

 protected:
  virtual void HandleStepStart(double position, double frames, double samplesPerBeat,
                               bool first) = 0;
  /// Returns the end of the step that ended in the chunk, or `position` when none did.
  virtual double HandleStepEnd(double position, double frames, double samplesPerBeat,
                               int offset) = 0;
  virtual void ProcessEvents(double position, double frames, double samplesPerBeat, bool restart,
                             int offset) = 0;

  void ScheduleStep(double position, StepTime& record, double hint, double samplesPerBeat,
                    bool first, double previousEnd);

  /// Makes `step` the current one, following on from the step that has ended.
  void AdvanceTo(int step, double position, double samplesPerBeat);

  const StepTime& CurrentStepTime() const { return stepTimes_[GetCurrentStep()]; }
  GridStretch StretchOfSteps(double from, double to) const {
    return {stepLength_ * from, stepLength_ * to};
  }
  const TransportState& Transport() const { return transport_; }
  void MarkStarted() { started_.Set(true); }

  bool IsActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  void SetBypass(bool bypass) { bypass_ = bypass; }

 private:
  void ScheduleOnGrid(double position, double from, double units, double samplesPerBeat);

  const TransportState& transport_;
  double stepLength_;
  Relaxed<int> currentStep_{0};
  std::array<StepTime, kMaxSteps> stepTimes_;
  Relaxed<bool> started_{false};
  double nextStepTime_ = kUnsetTime;
  bool rejoinsGrid_ = false;
  bool active_ = false;
  bool bypass_ = false;
};

}  // namespace tormo
