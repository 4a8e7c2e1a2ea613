/*
 * Turns clicks on a few tagged controls into actions: a double click on the note light requests
 * all notes off, a release on the about box toggles it, and the right button on a knob shows its
 * value without changing it.
 */
#include "src/ui_event_handler.h"

#include "editor/control_tag.h"
#include "src/tormo.h"

namespace tormo {

UIEventHandler::UIEventHandler(Tormo* plug, EngineModel* model, PatternView* patternView)
    : plug_(*plug), model_(*model), patternView_(*patternView) {
  status_.SetLength(0);
}

void UIEventHandler::OnSubjectEvent(ISubject* subject, int, int, ControlEventKind kind,
                                    const MouseModifiers& modifiers) {
  const int tag = subject->GroupTag();
  if (tag == kTagNoteLight && kind == ControlEventKind::DoubleClick) {
    plug_.RequestAllNotesOff();
  } else if (tag == kTagAboutBox && kind == ControlEventKind::Release) {
    plug_.ToggleAboutBox();
  } else if (tag == kTagKnob && modifiers.right) {
    const int paramIndex = static_cast<IControl*>(subject)->ParamIndex();
    PlugLock lock(&plug_);
    ShowParameterStatus(paramIndex, plug_.GetParamValue(paramIndex));
  }
}

int UIEventHandler::SlotOffset(int first, int index) { return (index - first) % kPatternSlotCount; }
int UIEventHandler::StepOffset(int first, int index) { return (index - first) % kPatternStepCount; }

// Integer division drops the place within the scene: with a span of 8, offset 19 gives scene 2.
Scene* UIEventHandler::SceneForSpan(int first, int index, int span) const {
  return model_.sceneManager.SceneAt((index - first) / span);
}

}  // namespace tormo
