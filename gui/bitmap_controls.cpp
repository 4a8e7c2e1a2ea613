/*
 * Draws controls from bitmap frames and turns clicks into values from 0 to 1. Each control with
 * several positions uses one mapping for the mouse and its inverse for painting, so the two must
 * be changed together. Values go out through PushValue, which limits them and sends them to the
 * parameter, if there is one.
 */
#include "gui/bitmap_controls.h"

#include "framework/numeric.h"
#include "gui/graphics.h"

namespace tormo {

bool IBitmapControl::Paint(IGraphics* graphics) {
  return graphics->PaintBitmapFrame(bitmap_, rect_, bitmap_.FrameForValue(Value()), &blend_);
}

void ISwitchControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.right) {
    PromptForOwnParam(x, y);
    return Invalidate(true);
  }
  // The wheel and automation leave values between the positions.
  const int last = std::max(bitmap_.frameCount - 1, 1);
  // Rounds to the nearest position, then goes one further. With 4 frames `last` is 3: a value of
  // 0.4 gives 1.7, so position 1 is shown and 2/3 is pushed. From position 3 it returns to 0.
  const int shown = Truncate(last * Value() + 0.5);
  PushValue(shown < last ? (shown + 1.0) / last : 0.0);
}

void IMomentaryControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  PushValue(1.0);
  // Observers are told after the push, so they already find the new value.
  NotifyObservers(x, y, ControlEventKind::Press, modifiers);
}

void IMomentaryControl::MouseReleased(int x, int y, const MouseModifiers& modifiers) {
  PushValue(0.0);
  NotifyObservers(x, y, ControlEventKind::Release, modifiers);
}

IRadioButtonsControl::IRadioButtonsControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                                           int buttonCount, const BitmapInfo& bitmap,
                                           Direction direction)
    : IControl(plug, rect, paramIndex), bitmap_(bitmap) {
  const bool isRow = direction == Direction::Horizontal;
  const int buttonLength = isRow ? bitmap.width : bitmap.FrameHeight();
  // What the buttons leave free is shared out among the gaps. Three buttons of 20 in a width of
  // 100 leave 40, so the pitch is 20 + 40 / 2 = 40 and they start at 0, 40 and 80. The division
  // drops any remainder, which stays behind the last button.
  const int spare = (isRow ? rect.Width() : rect.Height()) - buttonCount * buttonLength;
  const int pitch = buttonLength + spare / std::max(buttonCount - 1, 1);
  for (int i = 0; i < buttonCount; ++i) {
    buttons_.Add(isRow ? Rect::FromBitmap(rect.left + i * pitch, rect.top, bitmap)
                       : Rect::FromBitmap(rect.left, rect.top + i * pitch, bitmap));
  }
}

void IRadioButtonsControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.right) return PromptForOwnParam(x, y);
  for (int i = 0; i < buttons_.GetSize(); ++i) {
    // Spreads the buttons evenly over the range: three of them stand for 0, 0.5 and 1. The lower
    // bound of 1.0 avoids dividing by zero with a single button.
    if (buttons_[i].Contains(x, y)) return PushValue(i / std::max(buttons_.GetSize() - 1.0, 1.0));
  }
  // A press between the buttons keeps the value, but still repaints and sends it.
  Invalidate(true);
}

bool IRadioButtonsControl::Paint(IGraphics* graphics) {
  // The inverse of MousePressed, rounded to the nearest button: with three buttons, 0.5 gives 2 *
  // 0.5 + 0.5 = 1.5, hence button 1.
  const int active = Truncate((buttons_.GetSize() - 1) * Limit(Value(), 0.0, 1.0) + 0.5);
  for (int i = 0; i < buttons_.GetSize(); ++i) {
    graphics->PaintBitmapFrame(bitmap_, buttons_[i], i == active ? 2 : 1, &blend_);
  }
  return true;
}

// The members are initialised in the order of their declaration, and travel_ needs handleLength_,
// which needs isHorizontal_. A track of 100 with a handle of 20 leaves a travel of 80.
ITrackHandleControl::ITrackHandleControl(IEffectBase* plug, int x, int y, int trackLength,
                                         int paramIndex, const BitmapInfo& handle,
                                         Direction direction)
    : IControl(plug,
               direction == Direction::Horizontal ? Rect::FromSize(x, y, trackLength, handle.height)
                                                  : Rect::FromSize(x, y, handle.width, trackLength),
               paramIndex),
      handle_(handle),
      isHorizontal_(direction == Direction::Horizontal),
      handleLength_(isHorizontal_ ? handle.width : handle.height),
      travel_(trackLength - handleLength_) {}

void ITrackHandleControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.right) return PromptForOwnParam(x, y);
  SnapToMouse(x, y);
}

void ITrackHandleControl::SnapToMouse(int x, int y) {
  // A handle as long as its track cannot move, and the division below would fail on zero.
  if (travel_ <= 0) return;
  // Half the handle is taken off so that its middle follows the mouse. With a travel of 80 and a
  // handle of 20, a press 50 into the track gives 40 / 80 = 0.5. Beyond the ends the share leaves
  // 0 to 1, and PushValue limits it.
  const int moved = (isHorizontal_ ? x - rect_.left : y - rect_.top) - handleLength_ / 2;
  const double share = static_cast<double>(moved) / travel_;
  PushValue(isHorizontal_ ? share : 1.0 - share);
}

bool ITrackHandleControl::Paint(IGraphics* graphics) {
  const int x = rect_.left + (isHorizontal_ ? Truncate(travel_ * Value()) : 0);
  // The y axis points down while values grow upwards, so the value is turned round here, as in
  // SnapToMouse.
  const int y = rect_.top + (isHorizontal_ ? 0 : Truncate(travel_ * (1.0 - Value())));
  return graphics->PaintBitmapFrame(handle_, Rect::FromSize(x, y, handle_.width, handle_.height), 1,
                                    &blend_);
}

}  // namespace tormo
