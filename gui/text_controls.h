#pragma once

#include "framework/containers/text_buffer.h"
#include "gui/control.h"

namespace tormo {

class ITextControl : public IControl {
 public:
  ITextControl(IEffectBase* plug, const Rect& rect, const char* text = "")
      : ITextControl(plug, rect, TextStyle(), text) {}
  ITextControl(IEffectBase* plug, const Rect& rect, const TextStyle& style, const char* text = "")
      : ITextControl(plug, rect, kNoParam, style, text) {}

  /// Off the editor thread, a text of up to 128 characters needs no allocation. [any thread]
  void SetText(const char* text);
  const char* GetText() const { return text_.Get(); }

  void ApplyHandedOver() override;
  bool Paint(IGraphics* graphics) override;

 protected:
  ITextControl(IEffectBase* plug, const Rect& rect, int paramIndex, const TextStyle& style,
               const char* text);

 private:
  void ShowText(const char* text);

  TextBuffer text_;
  HandOver<TextBuffer> handedText_;
  TextBuffer takenText_;
};

/// Shows its parameter's value, and asks for a new one when clicked.
class IParamValueTextControl : public ITextControl {
 public:
  IParamValueTextControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                         const TextStyle& style, bool showLabel)
      : ITextControl(plug, rect, paramIndex, style, ""), showLabel_(showLabel) {}

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDoubleClicked(int, int, const MouseModifiers&) override { PromptForOwnParamValue(); }
  bool Paint(IGraphics* graphics) override;

 private:
  bool showLabel_;
};

}  // namespace tormo
