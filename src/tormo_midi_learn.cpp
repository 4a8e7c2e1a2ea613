/*
 * Binds MIDI controllers to editor controls and lets them move those controls. A Learn choice arms
 * learnTarget_; the next learnable message takes it, stores the pair as a parameter value and then
 * drives the control through the same lookup that later messages use.
 */
#include "gui/graphics.h"
#include "src/tormo.h"

namespace tormo {

bool Tormo::HandleLearnedCc(int controller, int value) {
  // Taking the target disarms learning even when no control has that index, so one Learn choice
  // binds at most one controller.
  const int target = std::exchange(learnTarget_, MidiLearnTable::kUnbound);
  if (graphics_->ControlAt(target)) SetCcMapping(controller, target);

  const int editorIndex = learnTable_.ControlOf(controller);
  if (editorIndex == MidiLearnTable::kUnbound) return false;
  if (IControl* const control = graphics_->ControlAt(editorIndex)) {
    control->TakeValueFromUser(value / 127.0);
  }
  return true;
}

void Tormo::SetCcMapping(int controller, int editorIndex) {
  const int paramIndex = MidiLearnTable::ParamOf(controller);
  IControl* const learnSwitch = registry_.Find(ControlRegistry::kPatternGroup, paramIndex);
  learnSwitch->TakeValueFromUser(ParamByIndex(paramIndex)->NormalizeValue(editorIndex));
}

void Tormo::OnParamMenuChoice(int controlIndex, int, int menuParam, int x, int y) {
  if (menuParam != ParamMidiLearnMenu && menuParam != ParamStepViewMenu) return;
  const auto choice = static_cast<ParamMenu>(ParamByIndex(menuParam)->AsInt());
  const bool isForStep = menuParam == ParamStepViewMenu;

  if (isForStep) {
    if (choice == ParamMenu::ResetSteps) return patternView_->ResetSteps();
    const IControl* const carrier =
        StepCarrier(patternView_->ShownKind(), patternView_->StepAt(x, y), false);
    if (!carrier) return;
    // From here on the choice acts on the step's carrier instead of the control that was clicked.
    controlIndex = carrier->IndexInEditor();
  }

  if (choice == ParamMenu::Learn) {
    learnTarget_ = controlIndex;
    return;
  }
  // Unlearning a step frees only that step; anywhere else it frees every controller.
  learnTarget_ = MidiLearnTable::kUnbound;
  for (int controller = 0; controller < kControllerCount; ++controller) {
    if (isForStep && learnTable_.ControlOf(controller) != controlIndex) continue;
    SetCcMapping(controller, MidiLearnTable::kUnbound);
  }
}

}  // namespace tormo
