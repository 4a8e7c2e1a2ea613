#pragma once

#include "engine/arp_note.h"

namespace tormo {

class PatternEngine;

enum class VelocityMode { Note, First, Last, Average };

/// Keeps statistics of the held slots' velocities, and gives each note its velocity from them.
class VelocityTracker {
 public:
  explicit VelocityTracker(const PatternEngine& engine) : engine_(engine) {}

  void SetMode(VelocityMode mode) { mode_ = mode; }

  void Add(const ArpNote& slot);
  void Remove(const ArpNote& slot);
  /// A slot changes its velocity without being played anew.
  void Change(int from, int to) { sum_ += to - from; }
  void Clear() { count_ = sum_ = first_ = 0; }

  /// The base velocity, moved so that every step's accent fits into 0..127, plus the note's accent.
  int Compute(const ArpNote& note) const;

 private:
  int BaseVelocity(const ArpNote& note) const;

  const PatternEngine& engine_;
  VelocityMode mode_ = VelocityMode::Note;
  int count_ = 0;
  int sum_ = 0;
  int first_ = 0;
  int last_ = 0;
};

}  // namespace tormo
