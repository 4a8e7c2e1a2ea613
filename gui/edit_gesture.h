#pragma once

#include "framework/effect_base.h"

namespace tormo {

/// Brackets what the user does in one go for the host's automation: each parameter that takes part
/// is begun once, before its first value, and ended once. [editor thread]
class EditGesture {
 public:
  explicit EditGesture(IEffectBase* plug) : plug_(plug) {}

  void Begin() { isUnderWay_ = true; }
  /// Does nothing outside a gesture, or for a parameter that the host does not know.
  void Include(int paramIndex);
  void End();
  /// Ends the gesture without a word to the host.
  void Forget() { begun_.Empty(); }

 private:
  IEffectBase* plug_;
  bool isUnderWay_ = false;
  RecordArray<int> begun_;
};

}  // namespace tormo
