#pragma once

#include "framework/effect_base.h"
#include "src/param_id.h"

namespace tormo {

/// Which editor control each controller drives. The bindings are hidden parameters, and so are
/// saved with the rest; `Tormo::SetCcMapping` writes them.
class MidiLearnTable {
 public:
  static constexpr int kUnbound = -1;
  /// The pitch wheel shares this controller's binding.
  static constexpr int kPitchWheelEntry = 119;

  explicit MidiLearnTable(const IEffectBase& plug) : plug_(plug) {}

  static int ParamOf(int controller) { return ParamMidiLearnFirst + controller; }
  /// An editor index, or `kUnbound`.
  int ControlOf(int controller) const { return plug_.ParamByIndex(ParamOf(controller))->AsInt(); }

 private:
  const IEffectBase& plug_;
};

}  // namespace tormo
