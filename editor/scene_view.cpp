/*
 * Draws a scene's pattern slots as narrow bars and lets the mouse edit them. An edit is stored in
 * the view's own columns first and then sent to the receiver, so the bar follows the mouse at
 * once. The columns are guarded by a lock that is taken for one column at a time, and the scene
 * index is atomic.
 */
#include "editor/scene_view.h"

#include "gui/graphics.h"

namespace tormo {
namespace {

constexpr int kColumnPitch = 12;
constexpr int kColumnWidth = 10;
constexpr int kMarkHeight = 25;
constexpr int kStepTextTop = 50;
constexpr int kStepTextSize = 50;
constexpr ArgbColor kBarColor = {180, 255, 155, 0};
constexpr ArgbColor kMarkColor = {100, 255, 0, 0};

}  // namespace

SceneView::SceneView(IEffectBase* plug, const Rect& rect, int paramIndex,
                     const SceneManager* scenes, StepEditReceiver* receiver)
    : IControl(plug, rect, paramIndex),
      scenes_(scenes),
      receiver_(receiver),
      geometry_(rect, kColumnPitch, kColumnWidth) {
  ResetColumns();
}

void SceneView::ResetColumns() {
  // The scene index is atomic and needs no lock; only the columns do.
  currentScene_ = 0;
  MutexLock lock(&mutex_);
  columns_.fill({25.0, 0.0, 100.0});
}

void SceneView::SetColumnValue(int kindBase, int column, double minimum, double maximum,
                               double value) {
  // Other kinds and columns out of range are ignored, so a caller may pass on every step value
  // without sorting them first.
  if (kindBase != kPatternSlotBase || column < 0 || column >= kPatternStepCount) return;
  MutexLock lock(&mutex_);
  columns_[column] = {value, minimum, maximum};
}

ColumnValue SceneView::CopyColumn(int column) const {
  MutexLock lock(&mutex_);
  return columns_[column];
}

void SceneView::EditColumn(int column, double value, double normalized) {
  const ColumnValue old = CopyColumn(column);
  SetColumnValue(kPatternSlotBase, column, old.minimum, old.maximum, value);
  // The lock is free again by now, so the receiver may call SetColumnValue in return without
  // blocking on it. The receiver is used unchecked and must not be null.
  receiver_->SetStepParameterFromView(kPatternSlotBase, column, normalized, true);
}

void SceneView::ResetSlots() {
  for (int column = 0; column < kPatternStepCount; ++column) ZeroColumn(column);
}

void SceneView::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.right) return PromptForMenuParam(x, y);
  // A press counts as a drag of no distance, so a single click already sets the value.
  MouseDragged(x, y, 0, 0, modifiers);
}

void SceneView::MouseDragged(int x, int y, int, int, const MouseModifiers&) {
  const int column = geometry_.DragColumnAt(x, y);
  if (column < 0) return;
  // Both forms of the value come from the same copy, so they refer to the same range.
  const ColumnValue old = CopyColumn(column);
  EditColumn(column, geometry_.RawValueAt(old, y), geometry_.NormalizedValueAt(old, y));
}

void SceneView::MouseDoubleClicked(int x, int y, const MouseModifiers&) {
  // Unlike a drag, a double click must hit the bar area itself; the leeway above and below does
  // not count.
  const int column = geometry_.ColumnAt(x, y);
  if (column >= 0) ZeroColumn(column);
}

bool SceneView::Paint(IGraphics* graphics) {
  TextBuffer text;
  for (int i = 0; i < kPatternStepCount; ++i) {
    const ColumnValue column = CopyColumn(i);
    if (column.HasLabel()) {
      text.Format(kParamTextSize, "%.0f", column.value);
      graphics->PaintText(&labelStyle_, text.Get(), geometry_.LabelBox(PaintedLeft(i)));
    }
    graphics->FillRectArea(kBarColor, geometry_.BarOf(column, PaintedLeft(i)));
  }

  const Scene* const scene = scenes_->SceneAt(currentScene_);
  // Without a scene the bars are still painted, but neither the mark nor the step text.
  if (!scene) return true;
  const int step = scene->GetCurrentStep();
  // The mark needs a running scene, while the step text below is drawn for a stopped one too.
  if (scene->IsStarted()) {
    graphics->FillRectArea(kMarkColor,
                           Rect::FromSize(PaintedLeft(step), rect_.top, kColumnWidth, kMarkHeight));
  }
  text.Format(kParamTextSize, "Step: %d", step);
  graphics->PaintText(
      &labelStyle_, text.Get(),
      Rect::FromSize(PaintedLeft(0), rect_.top + kStepTextTop, kStepTextSize, kStepTextSize));
  return true;
}

}  // namespace tormo
