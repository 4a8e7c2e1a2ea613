#pragma once

#include "gui/control.h"

namespace tormo {

/// Turned by dragging: over `gearing` times its own size for the whole range, and ten times as far
/// with Shift or Ctrl.
class IKnobControl : public IControl {
 public:
  IKnobControl(IEffectBase* plug, const Rect& rect, int paramIndex, Direction direction,
               double gearing)
      : IControl(plug, rect, paramIndex), direction_(direction), gearing_(gearing) {}

  void MouseDragged(int x, int y, int dX, int dY, const MouseModifiers& modifiers) override;

 private:
  Direction direction_;
  double gearing_;
};

/// A knob with one frame of a bitmap for each position.
class IKnobMultiControl : public IKnobControl {
 public:
  IKnobMultiControl(IEffectBase* plug, int x, int y, int paramIndex, const BitmapInfo& bitmap,
                    Direction direction, double gearing)
      : IKnobControl(plug, Rect::FromBitmap(x, y, bitmap), paramIndex, direction, gearing),
        bitmap_(bitmap) {}

  bool Paint(IGraphics* graphics) override;

 private:
  BitmapInfo bitmap_;
};

/// The angles at the values 0 and 1. An angle of 0 points up, and angles grow clockwise.
struct AngleRange {
  double At(double value) const { return minimum + value * (maximum - minimum); }

  double minimum;
  double maximum;
};

/// A knob drawn as a line. An outer radius of 0 means half its width.
class INeedleKnobControl : public IKnobControl {
 public:
  INeedleKnobControl(IEffectBase* plug, const Rect& rect, int paramIndex, const ArgbColor& color,
                     float innerRadius, float outerRadius, AngleRange radians, Direction direction,
                     double gearing);

  bool Paint(IGraphics* graphics) override;

 private:
  ArgbColor color_;
  float innerRadius_;
  float outerRadius_;
  AngleRange radians_;
};

/// A knob drawn by rotating one picture.
class IRotatedImageKnobControl : public IKnobControl {
 public:
  IRotatedImageKnobControl(IEffectBase* plug, int x, int y, int paramIndex,
                           const BitmapInfo& bitmap, AngleRange radians, int yOffset,
                           Direction direction, double gearing)
      : IKnobControl(plug, Rect::FromBitmap(x, y, bitmap), paramIndex, direction, gearing),
        bitmap_(bitmap),
        radians_(radians),
        yOffset_(yOffset) {}

  bool Paint(IGraphics* graphics) override;

 private:
  BitmapInfo bitmap_;
  AngleRange radians_;
  int yOffset_;
};

/// A knob whose outline and top turn while its shading stands still.
class IMaskedRotationKnobControl : public IKnobControl {
 public:
  IMaskedRotationKnobControl(IEffectBase* plug, int x, int y, int paramIndex,
                             const BitmapInfo& base, const BitmapInfo& mask, const BitmapInfo& top,
                             AngleRange degrees, Direction direction, double gearing)
      : IKnobControl(plug, Rect::FromBitmap(x, y, base), paramIndex, direction, gearing),
        base_(base),
        mask_(mask),
        top_(top),
        degrees_(degrees) {}

  bool Paint(IGraphics* graphics) override;

 private:
  BitmapInfo base_;
  BitmapInfo mask_;
  BitmapInfo top_;
  AngleRange degrees_;
};

}  // namespace tormo
