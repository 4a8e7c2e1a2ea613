#pragma once

#include "engine/arp_note.h"

namespace tormo {

/// One scheduled note.
struct StepEvent {
  bool started = false;
  double stepEnd = kUnsetTime;
  double noteEnd = kUnsetTime;
  double start = kUnsetTime;
  double blockOffset = 0;  ///< of the start or the end, whichever is being reported
  ArpNote note;
  int step = 0;

  void Clear() {
    started = false;
    note = {};
  }
};

/// Told by a `PatternStepper` when its notes and steps start and end.
class ActionListener {
 public:
  /// Reported in place of the index of a pattern's last step, so that the next is always one more.
  static constexpr int kLastStep = -1;

  virtual ~ActionListener() = default;

  virtual void OnNoteStart(StepEvent& event) = 0;
  virtual void OnNoteEnd(StepEvent& event) = 0;
  virtual void OnStepStart(double /*position*/, int /*step*/, double /*start*/, double /*end*/,
                           double /*samplesPerBeat*/, bool /*resetRequested*/) {}
  virtual void OnStepEnd(int /*step*/, double /*end*/, double /*samplesPerBeat*/, int /*offset*/) {}
};

}  // namespace tormo
