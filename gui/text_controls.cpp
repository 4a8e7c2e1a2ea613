#include "gui/text_controls.h"

#include <cstring>

#include "gui/graphics.h"

namespace tormo {

ITextControl::ITextControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                           const TextStyle& style, const char* text)
    : IControl(plug, rect, paramIndex), text_(text) {
  textStyle_ = style;
  // Allocates the texts now, so that the audio thread neither does it nor waits for it.
  takenText_.SetLength(0);
  text_.SetLength(text_.Length());
  handedText_.Put(nullptr, [](TextBuffer& waiting) { waiting.SetLength(0); });
  handedText_.Discard();
}

void ITextControl::SetText(const char* text) {
  if (!IsOnEditorThread()) {
    return handedText_.Put(HandOverLock(), [text](TextBuffer& waiting) { waiting.Set(text); });
  }
  handedText_.Discard();
  ShowText(text ? text : "");
}

void ITextControl::ShowText(const char* text) {
  if (std::strcmp(text, text_.Get()) == 0) return;
  Invalidate(false);
  text_.Set(text);
}

void ITextControl::ApplyHandedOver() {
  IControl::ApplyHandedOver();
  if (handedText_.Take(HandOverLock(), &takenText_)) ShowText(takenText_.Get());
}

bool ITextControl::Paint(IGraphics* graphics) {
  return graphics->PaintText(&textStyle_, text_.Get(), rect_);
}

void IParamValueTextControl::MousePressed(int, int, const MouseModifiers& modifiers) {
  if (modifiers.left || modifiers.right) PromptForOwnParamValue();
}

bool IParamValueTextControl::Paint(IGraphics* graphics) {
  const IParameter* const param = ParamOrNull(ParamIndex());
  if (!param) return true;
  char value[kParamTextSize];
  param->FormatDisplay(param->CurrentValue(), false, value, true);
  TextBuffer text(value);
  if (showLabel_) {
    text.Append(" ");
    text.Append(param->GetLabel());
  }
  return graphics->PaintText(&textStyle_, text.Get(), rect_);
}

}  // namespace tormo
