#pragma once

#include "gui/control.h"

namespace tormo {

/// Shows the frame of a bitmap that stands for its value.
class IBitmapControl : public IControl {
 public:
  IBitmapControl(IEffectBase* plug, const Rect& rect, int paramIndex, const BitmapInfo& bitmap,
                 BlendKind blendKind = BlendKind::AlphaOver)
      : IControl(plug, rect, paramIndex, {blendKind}), bitmap_(bitmap) {}
  IBitmapControl(IEffectBase* plug, int x, int y, int paramIndex, const BitmapInfo& bitmap,
                 BlendKind blendKind = BlendKind::AlphaOver)
      : IBitmapControl(plug, Rect::FromBitmap(x, y, bitmap), paramIndex, bitmap, blendKind) {}
  IBitmapControl(IEffectBase* plug, int x, int y, const BitmapInfo& bitmap,
                 BlendKind blendKind = BlendKind::AlphaOver)
      : IBitmapControl(plug, x, y, kNoParam, bitmap, blendKind) {}

  bool Paint(IGraphics* graphics) override;

 protected:
  BitmapInfo bitmap_;
};

/// Steps to the next frame with each click, and from the last to the first.
class ISwitchControl : public IBitmapControl {
 public:
  using IBitmapControl::IBitmapControl;

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDoubleClicked(int x, int y, const MouseModifiers& modifiers) override {
    MousePressed(x, y, modifiers);
  }
};

/// On only while it is held down.
class IMomentaryControl : public IBitmapControl {
 public:
  using IBitmapControl::IBitmapControl;

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseReleased(int x, int y, const MouseModifiers& modifiers) override;
};

/// A row or a column of buttons, of which one is on. Frame 1 of the bitmap is off, frame 2 on.
class IRadioButtonsControl : public IControl {
 public:
  IRadioButtonsControl(IEffectBase* plug, const Rect& rect, int paramIndex, int buttonCount,
                       const BitmapInfo& bitmap, Direction direction);

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  bool Paint(IGraphics* graphics) override;

 protected:
  RecordArray<Rect> buttons_;

 private:
  BitmapInfo bitmap_;
};

/// A handle that slides along a track; up and right are more.
class ITrackHandleControl : public IControl {
 public:
  ITrackHandleControl(IEffectBase* plug, int x, int y, int trackLength, int paramIndex,
                      const BitmapInfo& handle, Direction direction);

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDragged(int x, int y, int, int, const MouseModifiers&) override { SnapToMouse(x, y); }
  bool Paint(IGraphics* graphics) override;

 private:
  void SnapToMouse(int x, int y);

  BitmapInfo handle_;
  bool isHorizontal_;
  int handleLength_;
  /// How far the handle can move.
  int travel_;
};

}  // namespace tormo
