#pragma once

#include <atomic>

#include "framework/effect_base.h"
#include "gui/hand_over.h"
#include "gui/paint_types.h"
#include "gui/subject.h"

namespace tormo {

class IGraphics;

inline constexpr int kNoParam = -1;

/// The way a control is dragged or laid out.
enum class Direction { Vertical, Horizontal };

/// A rectangle of the editor with a value from 0 to 1, which may stand for a parameter.
///
/// Controls belong to the editor thread. The operations tagged [any thread] may also be called
/// under `PlugLock` from the host's threads: the plug-in's side of the change then happens at once,
/// and the control's at the next frame.
class IControl : public ISubject {
 public:
  /// Starts at the parameter's value, which is also what a double click returns to.
  IControl(IEffectBase* plug, const Rect& rect, int paramIndex = kNoParam, BlendSpec blend = {});

  virtual void MousePressed(int x, int y, const MouseModifiers& modifiers);
  virtual void MouseReleased(int x, int y, const MouseModifiers& modifiers);
  virtual void MouseDragged(int x, int y, int dX, int dY, const MouseModifiers& modifiers);
  virtual void MouseDoubleClicked(int x, int y, const MouseModifiers& modifiers);
  virtual void MouseWheelTurned(int x, int y, const MouseModifiers& modifiers, int notches);
  virtual void MouseHovered(int x, int y, const MouseModifiers& modifiers);
  virtual void MouseExited() {}
  /// Answers whether the key was used.
  virtual bool KeyPressed(int x, int y, EditorKeyCode key);
  virtual bool HitTest(int x, int y) const { return targetRect_.Contains(x, y); }
  /// What was typed into an entry opened without a parameter.
  virtual void TakeEnteredText(const char* text);
  virtual void OnBroadcast() {}

  virtual bool Paint(IGraphics* graphics) = 0;
  /// Limits the value and asks for a repaint; with `push`, also sends the value to the plug-in.
  virtual void Invalidate(bool push);
  virtual bool NeedsRedraw() { return dirty_; }
  /// Answers whether the control still needs another repaint.
  virtual bool FinishRedraw();
  void RequestRedrawAgain() { redrawAgain_ = true; }

  /// Shows a value and tells nobody. [any thread]
  virtual void TakeValueFromPlug(double value);
  void TakeOwnParamValue();
  /// Acts as if the user had moved the control there. [any thread]
  void TakeValueFromUser(double value);
  double Value() const { return value_.load(std::memory_order_relaxed); }
  /// What the control shows, or is about to. [any thread]
  double LatestValue() const;
  /// [any thread]
  virtual void SetHidden(bool hidden);
  virtual void SetDisabled(bool disabled);
  /// Catches up with what other threads have done.
  virtual void ApplyHandedOver();

  /// Each opens a menu or a text entry, unless the control has no such parameter or allows no
  /// prompts. A menu opens only after the control's mouse handler has returned.
  void PromptForOwnParam(int x, int y) { PromptIfAllowed(x, y, paramIndex_); }
  void PromptForMenuParam(int x, int y) { PromptIfAllowed(x, y, menuParam_); }
  void PromptForOwnParamValue();
  void PromptForParam(int x, int y, int paramIndex);
  bool IsMenuParamObject(const IParameter* param) const { return ParamOrNull(menuParam_) == param; }
  void SendMenuChoiceToPlug(double value, int x, int y);

  int ParamIndex() const { return paramIndex_; }
  int IndexInEditor() const { return indexInEditor_; }
  const Rect& GetRect() const { return rect_; }
  TextStyle* GetTextStyle() { return &textStyle_; }
  int TextEntryLength() const { return textEntryLength_; }
  bool IsHidden() const { return hidden_; }
  bool IsDisabled() const { return disabled_; }
  bool HoversWhenDisabled() const { return hoversWhenDisabled_; }
  bool DoubleClickActsAsPress() const { return doubleClickActsAsPress_; }

  void SetIndexInEditor(IGraphics* editor, int index);
  /// The display texts of this parameter become the control's context menu.
  void SetMenuParam(int paramIndex) { menuParam_ = paramIndex; }
  void SetPromptAtMouse(bool atMouse) { promptAtMouse_ = atMouse; }
  void SetTargetRect(const Rect& rect) { targetRect_ = rect; }
  void SetClampRange(double low, double high);

 protected:
  /// The user's change: stores the value and pushes it.
  void PushValue(double value);
  IParameter* ParamOrNull(int paramIndex) const;
  IGraphics* Editor() const { return editor_; }
  /// False where a change has to be handed over, under `HandOverLock()`.
  bool IsOnEditorThread() const;
  Mutex* HandOverLock() const;

  Rect rect_;
  /// Where the control takes the mouse.
  Rect targetRect_;
  BlendSpec blend_;
  TextStyle textStyle_;
  int textEntryLength_ = 7;
  bool promptsAllowed_ = true;
  bool doubleClickActsAsPress_ = false;
  bool hoversWhenDisabled_ = false;

 private:
  void PromptIfAllowed(int x, int y, int paramIndex);
  bool WouldChangeParam(double value) const;
  void HandValueOver(double value);
  void ShowValue(double value);
  void ShowHidden(bool hidden);

  IEffectBase* plug_;
  IGraphics* editor_ = nullptr;
  int indexInEditor_ = -1;
  int paramIndex_;
  int menuParam_ = kNoParam;
  std::atomic<double> value_ = 0.0;
  /// Negative until known.
  double defaultValue_ = -1.0;
  /// These two change under `PlugLock`.
  double low_ = 0.0;
  double high_ = 1.0;
  bool dirty_ = true;
  bool redrawAgain_ = false;
  bool hidden_ = false;
  bool disabled_ = false;
  bool promptAtMouse_ = false;
  HandOver<double> handedValue_;
  HandOver<bool> handedHidden_;
};

}  // namespace tormo
