#pragma once

namespace tormo {

/// The buttons and keys held during a mouse event.
struct MouseModifiers {
  bool WantsFineSteps() const { return shift || ctrl; }

  bool left = false;
  bool right = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// The keys that controls are offered. Digits and letters follow their first in order.
enum class EditorKeyCode { Space, Up, Down, Left, Right, Digit0 = 5, LetterA = 15 };

}  // namespace tormo
