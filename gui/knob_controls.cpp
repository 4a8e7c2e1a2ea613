#include "gui/knob_controls.h"

#include "framework/numeric.h"
#include "gui/graphics.h"

namespace tormo {

void IKnobControl::MouseDragged(int, int, int dX, int dY, const MouseModifiers& modifiers) {
  const double gearing = modifiers.WantsFineSteps() ? gearing_ * 10.0 : gearing_;
  const bool isHorizontal = direction_ == Direction::Horizontal;
  const double extent = isHorizontal ? rect_.Width() : rect_.Height();
  if (extent == 0.0 || gearing == 0.0) return;
  PushValue(Value() + (isHorizontal ? dX : -dY) / extent / gearing);
}

bool IKnobMultiControl::Paint(IGraphics* graphics) {
  return graphics->PaintBitmapFrame(bitmap_, rect_, bitmap_.FrameForValue(Value()), &blend_);
}

INeedleKnobControl::INeedleKnobControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                                       const ArgbColor& color, float innerRadius, float outerRadius,
                                       AngleRange radians, Direction direction, double gearing)
    : IKnobControl(plug, rect, paramIndex, direction, gearing),
      color_(color),
      innerRadius_(innerRadius),
      outerRadius_(outerRadius != 0.0F ? outerRadius : 0.5F * rect.Width()),
      radians_(radians) {
  blend_.kind = BlendKind::OpaqueCopy;
}

bool INeedleKnobControl::Paint(IGraphics* graphics) {
  graphics->StrokeRay(color_, rect_.CenterX(), rect_.CenterY(), radians_.At(Value()), innerRadius_,
                      outerRadius_, &blend_, true);
  return true;
}

bool IRotatedImageKnobControl::Paint(IGraphics* graphics) {
  graphics->PaintRotatedBitmap(bitmap_, Truncate(rect_.CenterX()), Truncate(rect_.CenterY()),
                               radians_.At(Value()), yOffset_, &blend_);
  return true;
}

bool IMaskedRotationKnobControl::Paint(IGraphics* graphics) {
  graphics->PaintRotatedMaskedBitmap(base_, mask_, top_, rect_.left, rect_.top,
                                     degrees_.At(Value()), &blend_);
  return true;
}

}  // namespace tormo
