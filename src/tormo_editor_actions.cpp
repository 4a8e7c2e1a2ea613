/*
 * Moves values between parameters and the controls that show them. Controls are found through the
 * registry, or by editor index for the teach buttons. `TakeValueFromUser` carries a value on to
 * the parameter, while `TakeValueFromPlug` changes just the control.
 */
#include "gui/graphics.h"
#include "src/tormo.h"

namespace tormo {

void Tormo::ShowStatusText(const char* text) {
  // Opening the plug-in sets every parameter, which must not wipe out the greeting.
  if (processingStarted_) statusLine_->SetText(text);
}

void Tormo::SetCcTeach(bool isFirst, bool on) {
  Controller(isFirst).isTeaching = on;
  // Only switching on reaches across, so switching the other one off does not come back to this
  // one.
  if (on) graphics_->ControlAt(Controller(!isFirst).teachButtonIndex)->TakeValueFromUser(0.0);
}

void Tormo::SetResetOptionSwitch(int which, bool on) {
  // The three switches have consecutive parameters: `which` = 2 gives `ParamResetNoteList`.
  IControl* const control =
      registry_.Find(patternView_->CurrentPattern(), ParamResetOnNewNote + which - 1);
  if (control) control->TakeValueFromPlug(on ? 1.0 : 0.0);
}

void Tormo::SelectPattern(int index) {
  ShowControlGroup(ControlRegistry::kPatternGroup, index != 0);
  if (index != 0) return;
  patternView_->SetCurrentPattern(0);
  for (int step = 0; step < kPatternStepCount; ++step) {
    UpdateStepView(patternView_->ShownKind(), step, false);
  }
}

void Tormo::ShowControlGroup(int group, bool hidden) {
  if (group != ControlRegistry::kPatternGroup) return;
  for (const auto& entry : *registry_.GetGroup(group)) entry.control->SetHidden(hidden);
}

IControl* Tormo::StepCarrier(int kindBase, int step, bool isSlot) const {
  // The pattern's number doubles as its group, since pattern 0 is `kPatternGroup`.
  const int group = isSlot ? ControlRegistry::kSlotGroup : patternView_->CurrentPattern();
  // Carriers of one kind share a key and were registered in step order, so the nth match is step
  // n.
  return registry_.FindNth(group, kindBase, step);
}

void Tormo::UpdateStepView(int kindBase, int step, bool isSlot) {
  const IControl* const carrier = StepCarrier(kindBase, step, isSlot);
  // No view shows the slots.
  if (!carrier || isSlot) return;
  const IParameter& param = *ParamByIndex(carrier->ParamIndex());
  double minimum = 0.0, maximum = 0.0;
  param.GetRange(&minimum, &maximum);
  patternView_->SetStepValue(kindBase, step, minimum, maximum, param.CurrentValue());
}

void Tormo::SetStepParameterFromView(int kindBase, int step, double normalized, bool isSlot) {
  if (IControl* const carrier = StepCarrier(kindBase, step, isSlot)) {
    carrier->TakeValueFromUser(normalized);
  }
}

void Tormo::ToggleAboutBox() {
  // Flipped first, because the next line copies the new state to the version text.
  aboutBox_->SetHidden(!aboutBox_->IsHidden());
  versionText_->SetHidden(aboutBox_->IsHidden());
}

}  // namespace tormo
