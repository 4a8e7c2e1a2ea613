/*
 * Running totals from Add and Remove supply the base velocity, which Compute shifts to make room
 * for the step accents.
 */
#include "engine/velocity_tracker.h"

#include <algorithm>

#include "engine/pattern_engine.h"

namespace tormo {

void VelocityTracker::Add(const ArpNote& slot) {
  if (count_ == 0) first_ = slot.velocity;
  last_ = slot.velocity;
  sum_ += slot.velocity;
  ++count_;
}

// The slot must carry the velocity that was added, as updated by Change, or the sum drifts. first_
// outlives its own slot while others remain.
void VelocityTracker::Remove(const ArpNote& slot) {
  sum_ -= slot.velocity;
  if (--count_ == 0) first_ = 0;
}

int VelocityTracker::Compute(const ArpNote& note) const {
  constexpr double kLoudest = kMaxVelocity;
  double strongestAccent = 0;
  double weakestAccent = kLoudest;
  for (const PatternStep& step : engine_.Steps()) {
    strongestAccent = std::max(strongestAccent, step.accent);
    weakestAccent = std::min(weakestAccent, step.accent);
  }

  double base = BaseVelocity(note);
  // A base of 120 with a strongest accent of 20 drops to 107, so that step reaches 127 and keeps
  // its full accent.
  if (base + strongestAccent > kLoudest) base = kLoudest - strongestAccent;
  if (base + weakestAccent < 0) base = -weakestAccent;
  return std::clamp(static_cast<int>(base + note.accent), 0, kMaxVelocity);
}

int VelocityTracker::BaseVelocity(const ArpNote& note) const {
  switch (mode_) {
    case VelocityMode::First:
      return first_;
    case VelocityMode::Last:
      return last_;
    case VelocityMode::Average:
      return count_ > 0 ? sum_ / count_ : 0;
    default:
      return note.velocity;
  }
}

}  // namespace tormo
