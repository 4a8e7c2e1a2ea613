#pragma once

namespace tormo {

/// A snapshot of the host's transport. What the host leaves out keeps the value given here.
struct HostTimeInfo {
  double tempo = 120.0;
  double samplePosition = -1.0;
  /// These four are in quarter notes. In a count-in, a position and a cycle may be negative.
  double quarterNotePosition = -1.0;
  double lastBarStart = -1.0;
  double cycleStart = -1.0;
  double cycleEnd = -1.0;
  int timeSigNumerator = 4;
  int timeSigDenominator = 4;
  bool hasQuarterNotePosition = false;
  bool playing = false;
  bool cycleActive = false;
};

}  // namespace tormo
