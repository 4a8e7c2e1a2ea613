/*
 * Turns mouse and key events into calls on controls and brackets the edits they cause for the
 * host. A handler first finds its target, then hands the call to Route, which opens the gesture,
 * runs the call, shows a requested menu and ends the gesture unless a control still holds the
 * mouse. The host may close the editor during any of this, so weak copies of `interruption_` are
 * checked before members or controls are touched again.
 */
#include "gui/graphics.h"

namespace tormo {

void IGraphics::Route(const std::function<void()>& deliver) {
  // Input raised from within a control's answer joins the gesture under way; only the outermost
  // call opens and ends it.
  if (isRouting_) return deliver();

  const PlugUse use(plug_);
  const std::weak_ptr<void> interruption = WatchInterruption();
  isRouting_ = true;
  gesture_.Begin();
  try {
    deliver();
  } catch (...) {
    // Also clears `isRouting_`; left set, it would make all later input look nested, and no
    // gesture would open again.
    if (!interruption.expired()) InterruptInput();
    throw;
  }
  // The menu waits until now so that no control is in the middle of a call while the host, which
  // runs on during it, is free to close the window.
  if (!interruption.expired() && menuRequest_) ShowValueMenu(*std::exchange(menuRequest_, {}));
  // InterruptInput has already reset the routing state and ended the gesture.
  if (interruption.expired()) return;
  isRouting_ = false;
  // After a press the gesture stays open through the drags, until the release has dropped the
  // capture.
  if (captureIndex_ < 0) gesture_.End();
}

void IGraphics::DropMouseCapture() {
  captureIndex_ = lastMouseX_ = lastMouseY_ = -1;
  // During routing the end is left to Route, so that values set by the release still fall inside
  // the gesture.
  if (!isRouting_) gesture_.End();
}

void IGraphics::InterruptInput() {
  // Replacing the pointer expires every watch. This comes first, because ending the gesture below
  // calls the host.
  interruption_ = std::make_shared<char>();
  isRouting_ = false;
  menuRequest_.reset();
  hoverIndex_ = -1;
  DropMouseCapture();
}

int IGraphics::ControlIndexAt(int x, int y, bool hoverRules) const {
  if (captureIndex_ >= 0) return captureIndex_;
  for (int i = ControlCount() - 1; i >= 0; --i) {
    const IControl& control = *ControlAt(i);
    const bool isLive = !control.IsDisabled() || (hoverRules && control.HoversWhenDisabled());
    if (isLive && !control.IsHidden() && control.HitTest(x, y)) return i;
  }
  return -1;
}

IControl* IGraphics::TargetAt(int x, int y) {
  // Input acts on the true values, not on those of the last frame.
  ApplyHandedOver();
  return ControlAt(ControlIndexAt(x, y));
}

// A press ends the gesture before it, and the host may answer that by closing the editor.
IControl* IGraphics::TargetOfNewPress(int x, int y) {
  const std::weak_ptr<void> interruption = WatchInterruption();
  DropMouseCapture();
  return interruption.expired() ? nullptr : TargetAt(x, y);
}

int IGraphics::ParamAt(int x, int y) {
  const int index = ControlIndexAt(x, y);
  // Index 0, where a background is inserted, counts as no parameter, just as -1 does.
  lastClickedParam_ = index > 0 ? ControlAt(index)->ParamIndex() : kNoParam;
  return lastClickedParam_;
}

bool IGraphics::Press(IControl* control, int x, int y, const MouseModifiers& modifiers) {
  captureIndex_ = control->IndexInEditor();
  lastMouseX_ = x;
  lastMouseY_ = y;
  const std::weak_ptr<void> interruption = WatchInterruption();
  Route([&] {
    // The host must hear of the edit before the control changes the value, and may answer by
    // closing the editor.
    gesture_.Include(control->ParamIndex());
    if (!interruption.expired()) control->MousePressed(x, y, modifiers);
  });
  // Expiry is tested first: once Route has returned, this object may be gone, and `captureIndex_`
  // with it.
  return !interruption.expired() && captureIndex_ >= 0;
}

void IGraphics::MouseDownAt(int x, int y, const MouseModifiers& modifiers) {
  if (IControl* const control = TargetOfNewPress(x, y)) Press(control, x, y, modifiers);
}

void IGraphics::MouseUpAt(int x, int y, const MouseModifiers& modifiers) {
  // Found before the capture is dropped, so the control that was pressed gets the release even
  // when the pointer has left it.
  IControl* const control = TargetAt(x, y);
  Route([&] {
    DropMouseCapture();
    if (control) control->MouseReleased(x, y, modifiers);
  });
}

void IGraphics::MouseDragTo(int x, int y, const MouseModifiers& modifiers) {
  if (captureIndex_ < 0 || (x == lastMouseX_ && y == lastMouseY_)) return;
  // The exchange yields the old position while storing the new one: from 100 to 104 gives a `dX`
  // of 4.
  const int dX = x - std::exchange(lastMouseX_, x);
  const int dY = y - std::exchange(lastMouseY_, y);
  IControl* const control = TargetAt(x, y);
  Route([&] { control->MouseDragged(x, y, dX, dY, modifiers); });
}

bool IGraphics::MouseDoubleClickAt(int x, int y, const MouseModifiers& modifiers) {
  IControl* const control = TargetOfNewPress(x, y);
  if (!control) return false;
  if (control->DoubleClickActsAsPress()) return Press(control, x, y, modifiers);
  Route([&] { control->MouseDoubleClicked(x, y, modifiers); });
  return false;
}

void IGraphics::MouseWheelAt(int x, int y, const MouseModifiers& modifiers, int notches) {
  IControl* const control = TargetAt(x, y);
  if (control) Route([&] { control->MouseWheelTurned(x, y, modifiers, notches); });
}

bool IGraphics::MouseMoveOver(int x, int y, const MouseModifiers& modifiers) {
  if (!hoverTracking_) return false;
  const int index = ControlIndexAt(x, y, true);
  if (index < 0) return true;
  lastMouseX_ = x;
  lastMouseY_ = y;
  // On the first hover the old index is -1, which gives a null `previous`. Going from control 2 to
  // 5, 5 hears of the hover before 2 hears of the exit.
  IControl* const previous = ControlAt(std::exchange(hoverIndex_, index));
  Route([&] {
    ControlAt(index)->MouseHovered(x, y, modifiers);
    if (previous && previous != ControlAt(index)) previous->MouseExited();
  });
  return true;
}

void IGraphics::MouseLeftWindow() {
  for (IControl* control : controls_) control->MouseExited();
  hoverIndex_ = -1;
}

bool IGraphics::KeyDownAt(int x, int y, EditorKeyCode key) {
  IControl* control = TargetAt(x, y);
  // The bottom control counts as empty ground, so its keys go to the receiver; without one the key
  // is reported as unused.
  if (!control || control == ControlAt(0)) control = keyReceiver_.get();
  bool wasUsed = false;
  if (control) Route([&] { wasUsed = control->KeyPressed(x, y, key); });
  return wasUsed;
}

}  // namespace tormo
