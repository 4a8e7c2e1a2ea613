#pragma once

#include <array>

#include "editor/bitmap_font.h"
#include "gui/area_controls.h"
#include "gui/bitmap_controls.h"
#include "gui/knob_controls.h"
#include "gui/text_controls.h"

// Tormo's own variants of the standard controls. They letter with a bitmap font, and their right
// button opens a context menu.

namespace tormo {

/// Either a switch drawn from its bitmap, or a text field that shows its parameter's display text
/// and offers the others in a menu. For a text field the bitmap is a `BitmapFont`.
class ICustomSwitchControl : public ISwitchControl {
 public:
  ICustomSwitchControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                       const BitmapInfo& bitmap, bool drawAsText = true,
                       BlendKind blendKind = BlendKind::AlphaOver)
      : ISwitchControl(plug, rect, paramIndex, bitmap, blendKind), drawAsText_(drawAsText) {}

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDragged(int, int, int, int, const MouseModifiers&) override {}
  bool Paint(IGraphics* graphics) override;

 private:
  bool drawAsText_;
};

/// Up to ten lines of text, centred unless told otherwise.
class ICustomTextControl : public ITextControl {
 public:
  static constexpr int kMaxLines = 10;

  ICustomTextControl(IEffectBase* plug, const Rect& rect, const BitmapFont& font, int lineHeight)
      : ITextControl(plug, rect), font_(font), lineHeight_(lineHeight) {}

  void SetLeftAligned(int line, bool on) { leftAligned_.at(line) = on; }
  void SetTopAligned(bool on) { topAligned_ = on; }

  bool Paint(IGraphics* graphics) override;

 private:
  BitmapFont font_;
  int lineHeight_;
  std::array<bool, kMaxLines> leftAligned_{};
  bool topAligned_ = false;
};

/// With dragging off it is only a display.
class ICustomKnobMultiControl : public IKnobMultiControl {
 public:
  using IKnobMultiControl::IKnobMultiControl;

  bool IsDragEnabled() const { return dragEnabled_; }
  bool IsMenuEnabled() const { return menuEnabled_; }
  void SetDragEnabled(bool on) { dragEnabled_ = on; }
  void SetMenuEnabled(bool on) { menuEnabled_ = on; }

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDragged(int x, int y, int dX, int dY, const MouseModifiers& modifiers) override;

 private:
  bool dragEnabled_ = true;
  bool menuEnabled_ = false;
};

class ICustomRadioButtonsControl : public IRadioButtonsControl {
 public:
  ICustomRadioButtonsControl(IEffectBase* plug, const Rect& rect, int paramIndex, int buttonCount,
                             const BitmapInfo& bitmap, const BitmapFont& labelFont,
                             Direction direction)
      : IRadioButtonsControl(plug, rect, paramIndex, buttonCount, bitmap, direction),
        labelFont_(labelFont) {}

  /// For the next button that has none.
  void AddLabel(const char* text);

  void MouseDoubleClicked(int, int, const MouseModifiers&) override {}
  bool Paint(IGraphics* graphics) override;

 private:
  struct Label {
    char text[32];
  };

  BitmapFont labelFont_;
  RecordArray<Label> labels_;
};

class ICustomInvisibleSwitchControl : public IInvisibleSwitchControl {
 public:
  using IInvisibleSwitchControl::IInvisibleSwitchControl;
};

}  // namespace tormo
