#pragma once

#include "engine/pattern_step.h"

namespace tormo {

/// The nine kinds of value that each step has. Each kind is a block of 16 parameters, and the views
/// know it by the index of the first: its base.
enum class StepKind { Length, Gate, Accent, Transpose, Div, Shift, Data, Cc1, Cc2 };

inline constexpr int kStepKindCount = 9;

constexpr int BaseOf(StepKind kind) { return 43 + kPatternStepCount * static_cast<int>(kind); }

/// The base of the scene's pattern slots, which are edited the same way.
inline constexpr int kPatternSlotBase = 191;

/// Whoever turns an edit in a view into a parameter change. [editor thread]
class StepEditReceiver {
 public:
  virtual ~StepEditReceiver() = default;

  virtual void SetStepParameterFromView(int kindBase, int step, double normalized, bool isSlot) = 0;
};

}  // namespace tormo
