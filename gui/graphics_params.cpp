#include "gui/graphics.h"

namespace tormo {
namespace {

template <class Visit>
void ForEachControlOf(const PtrArray<IControl>& controls, int paramIndex, Visit visit) {
  for (IControl* control : controls) {
    if (control->ParamIndex() == paramIndex) visit(*control);
  }
}

double Normalized(const IParameter* param, double value, bool isNormalized) {
  return isNormalized || !param ? value : param->NormalizeValue(value);
}

}  // namespace

void IGraphics::PushParamToControls(int paramIndex, double value, bool isNormalized) {
  value = Normalized(plug_->ParamByIndex(paramIndex), value, isNormalized);
  ForEachControlOf(controls_, paramIndex, [&](IControl& each) { each.TakeValueFromPlug(value); });
}

void IGraphics::RefreshControlsFromParams() {
  for (IControl* control : controls_) control->TakeOwnParamValue();
}

void IGraphics::PushValueToControl(int controlIndex, double value) {
  if (IControl* const control = ControlAt(controlIndex)) control->TakeValueFromPlug(value);
}

void IGraphics::SetUserValueOfParam(int paramIndex, double value) {
  ForEachControlOf(controls_, paramIndex, [&](IControl& each) { each.TakeValueFromUser(value); });
}

void IGraphics::HideControlsOfParam(int paramIndex, bool hidden) {
  ForEachControlOf(controls_, paramIndex, [&](IControl& each) { each.SetHidden(hidden); });
}

void IGraphics::DisableControlsOfParam(int paramIndex, bool disabled) {
  ForEachControlOf(controls_, paramIndex, [&](IControl& each) { each.SetDisabled(disabled); });
}

void IGraphics::SetControlClampRange(int paramIndex, double low, double high, bool isNormalized) {
  low = Normalized(plug_->ParamByIndex(paramIndex), low, isNormalized);
  high = Normalized(plug_->ParamByIndex(paramIndex), high, isNormalized);
  ForEachControlOf(controls_, paramIndex, [&](IControl& each) { each.SetClampRange(low, high); });
}

void IGraphics::BroadcastToControls() {
  for (IControl* control : controls_) control->OnBroadcast();
}

}  // namespace tormo
