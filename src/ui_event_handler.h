#pragma once

#include "editor/pattern_view.h"
#include "engine/engine_model.h"
#include "gui/subject.h"

namespace tormo {

class Tormo;

/// Where every parameter change ends up, whatever its source: it is applied to the engine or the
/// plug-in and named on the status line. It also watches the controls whose clicks mean more than a
/// value.
class UIEventHandler : public IObserverInterface {
 public:
  UIEventHandler(Tormo* plug, EngineModel* model, PatternView* patternView);

  // Control events: ui_event_handler.cpp. [editor thread]

  void OnSubjectChanged(ISubject*) override {}
  void OnSubjectEvent(ISubject* subject, int x, int y, ControlEventKind kind,
                      const MouseModifiers& modifiers) override;

  /// Where `index` lies in its block of slots or steps, when the blocks start at `first`.
  static int SlotOffset(int first, int index);
  static int StepOffset(int first, int index);
  /// The scene of `index` when each has `span` parameters; null when there is none.
  Scene* SceneForSpan(int first, int index, int span) const;

  // The router: ui_event_handler_router.cpp. [any thread, under PlugLock]

  void ApplyParameter(int paramIndex, double value);

  // The status line: ui_event_handler_status.cpp. [any thread, under PlugLock]

  /// A parameter that has nothing to say leaves the line as it is.
  void ShowParameterStatus(int paramIndex, double value);
  void ShowStatus(const char* text) { ShowStatusPair("", text); }
  void ShowStatusPair(const char* prefix, const char* text);
  void ShowStatusNumber(const char* prefix, int number);
  void ShowStatusDecimal(const char* prefix, double number);

 private:
  static constexpr int kLongestStatus = 127;

  void ApplyBlockParameter(int paramIndex, double value);
  void ApplyStepValue(StepKind kind, int step, double value);
  void ApplyPatternSetting(int paramIndex, double value);
  void ApplyResetSwitch(int paramIndex, bool on);
  void ApplyPlugSetting(int paramIndex, int value);
  void ShowStepKind(StepKind kind);

  Tormo& plug_;
  EngineModel& model_;
  PatternView& patternView_;
  int splitNoteName_ = 0;
  int splitNoteNumber_ = 0;
  /// Kept, so that the audio thread composes texts without allocating.
  TextBuffer status_;
};

}  // namespace tormo
