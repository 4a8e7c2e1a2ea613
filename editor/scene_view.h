#pragma once

#include "editor/step_columns.h"
#include "editor/step_kind.h"
#include "engine/scene_manager.h"
#include "gui/control.h"

namespace tormo {

/// A narrow column editor for the pattern slots of a scene, with a mark on the slot that is
/// running. Tormo's editor does not show one.
class SceneView : public IControl {
 public:
  SceneView(IEffectBase* plug, const Rect& rect, int paramIndex, const SceneManager* scenes,
            StepEditReceiver* receiver);

  // [any thread]

  void ResetColumns();
  /// Kept only for the pattern slots' base.
  void SetColumnValue(int kindBase, int column, double minimum, double maximum, double value);
  void SetCurrentScene(int index) { currentScene_ = index; }

  // [editor thread]

  void ResetSlots();

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDragged(int x, int y, int dX, int dY, const MouseModifiers& modifiers) override;
  void MouseDoubleClicked(int x, int y, const MouseModifiers& modifiers) override;
  bool NeedsRedraw() override { return true; }
  bool Paint(IGraphics* graphics) override;

 private:
  ColumnValue CopyColumn(int column) const;
  void EditColumn(int column, double value, double normalized);
  void ZeroColumn(int column) { EditColumn(column, 0.0, CopyColumn(column).NormalizedZero()); }
  /// Bars and marks sit a pixel left of where the mouse finds them.
  int PaintedLeft(int column) const { return geometry_.Left(column) - 1; }

  const SceneManager* scenes_;
  StepEditReceiver* receiver_;
  StepColumns geometry_;
  TextStyle labelStyle_{18};
  std::atomic<int> currentScene_ = 0;

  mutable Mutex mutex_;
  ColumnValues columns_{};
};

}  // namespace tormo
