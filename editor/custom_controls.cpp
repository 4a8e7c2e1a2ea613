/*
 * Handles the mouse and painting for Tormo's variants of the standard controls. Presses go by
 * button either to a parameter menu or to the base class. The paint methods measure each text with
 * BitmapTextWidth first, because its left edge depends on the width.
 */
#include "editor/custom_controls.h"

#include "framework/containers/fixed_text.h"

namespace tormo {
namespace {

constexpr int kLabelHeight = 7;
constexpr int kLineGap = 2;

// Text wider than the box starts outside it: a width of 14 in a box of 10 starts 2 pixels to the
// left.
int CenteredLeft(const Rect& box, int textWidth) {
  return box.left + (box.Width() - textWidth) / 2;
}

// The top of a label's line in the middle of a box.
int LabelTop(const Rect& box) { return box.top + box.Height() / 2 - kLabelHeight / 2; }

}  // namespace

void ICustomSwitchControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (!modifiers.left) {
    PromptForMenuParam(x, y);
  } else if (drawAsText_) {
    PromptForOwnParam(x, y);
  } else {
    ISwitchControl::MousePressed(x, y, modifiers);
    NotifyObservers(x, y, ControlEventKind::Press, modifiers);
  }
}

bool ICustomSwitchControl::Paint(IGraphics* graphics) {
  // A hidden control goes to the base class even in its text form, so no text is drawn for it
  // here.
  if (!drawAsText_ || IsHidden()) return IBitmapControl::Paint(graphics);
  const IParameter* const param = ParamOrNull(ParamIndex());
  const char* const text = param ? param->FindDisplayText(param->AsInt()) : "";
  PaintBitmapText(graphics, bitmap_, text, CenteredLeft(rect_, BitmapTextWidth(text)),
                  LabelTop(rect_) + 1, kLabelHeight, &blend_);
  return true;
}

bool ICustomTextControl::Paint(IGraphics* graphics) {
  std::string_view rest = GetText();
  const int lineCount = std::min<int>(std::count(rest.begin(), rest.end(), '\n') + 1, kMaxLines);
  int y = rect_.top + 1;
  // In a box of height 40, two lines of height 7 start at top + 1 + 20 - 6 = top + 15, and the
  // second is 9 lower.
  if (!topAligned_) y += rect_.Height() / 2 - lineHeight_ / 2 * lineCount;

  for (int i = 0; i < lineCount; ++i, y += lineHeight_ + kLineGap) {
    // A later line starts with its line feed, which takes the room of a character.
    const std::string_view line = rest.substr(0, rest.find('\n', i > 0 ? 1 : 0));
    // The feed stays at the front of the remainder, so the next search begins at 1; from 0 it
    // would find that same feed and yield an empty line.
    rest.remove_prefix(line.size());
    const int centered = CenteredLeft(rect_, BitmapTextWidth(line));
    const int x = leftAligned_[i] ? rect_.left : std::max(centered, rect_.left);
    PaintBitmapText(graphics, font_, line, x, y, lineHeight_, &blend_);
  }
  return true;
}

void ICustomKnobMultiControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.left) {
    IControl::MousePressed(x, y, modifiers);
  } else if (menuEnabled_) {
    PromptForMenuParam(x, y);
  }
  // Resending the value is what puts it on the status line.
  Invalidate(true);
}

void ICustomKnobMultiControl::MouseDragged(int x, int y, int dX, int dY,
                                           const MouseModifiers& modifiers) {
  if (dragEnabled_) IKnobControl::MouseDragged(x, y, dX, dY, modifiers);
}

void ICustomRadioButtonsControl::AddLabel(const char* text) {
  Label label{};
  CopyText(label.text, text);
  labels_.Add(label);
}

bool ICustomRadioButtonsControl::Paint(IGraphics* graphics) {
  IRadioButtonsControl::Paint(graphics);
  // Labels pair with buttons by index, so AddLabel must be called in button order; surplus buttons
  // or labels are passed over.
  for (int i = 0; i < std::min(buttons_.GetSize(), labels_.GetSize()); ++i) {
    const char* const text = labels_[i].text;
    PaintBitmapText(graphics, labelFont_, text, CenteredLeft(buttons_[i], BitmapTextWidth(text)),
                    LabelTop(buttons_[i]), kLabelHeight, &blend_);
  }
  return true;
}

}  // namespace tormo
