/*
 * Keeps the value a control shows in step with its parameter, whichever side changes it. The
 * user's changes run through PushValue into Invalidate, which limits the value, marks the control
 * for repainting and sends it on. Changes from the plug-in run through ShowValue, which repaints
 * but sends nothing back. On a thread other than the editor's, the control's part of a change
 * waits in a HandOver slot until ApplyHandedOver fetches it.
 */
#include "gui/control.h"

#include "framework/numeric.h"
#include "gui/graphics.h"

namespace tormo {
namespace {

constexpr double kWheelStep = 0.01;
constexpr double kFineWheelStep = 0.001;
constexpr float kDisabledWeight = 0.25F;
constexpr int kEntryWidth = 36;
constexpr int kEntryHeight = 16;

}  // namespace

IControl::IControl(IEffectBase* plug, const Rect& rect, int paramIndex, BlendSpec blend)
    : rect_(rect), targetRect_(rect), blend_(blend), plug_(plug), paramIndex_(paramIndex) {
  // Without a parameter the default stays negative, and ShowValue then adopts the first value from
  // the plug-in as the default.
  if (const IParameter* const param = ParamOrNull(paramIndex)) {
    value_ = defaultValue_ = param->NormalizedValue();
  }
}

void IControl::SetIndexInEditor(IGraphics* editor, int index) {
  editor_ = editor;
  indexInEditor_ = index;
}

IParameter* IControl::ParamOrNull(int paramIndex) const {
  return plug_ ? plug_->ParamByIndex(paramIndex) : nullptr;
}

// Without an editor there is no other thread to wait for, so changes apply at once.
bool IControl::IsOnEditorThread() const { return !editor_ || editor_->IsEditorThread(); }
Mutex* IControl::HandOverLock() const { return editor_ ? editor_->HandOverLock() : nullptr; }

void IControl::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  NotifyObservers(x, y, ControlEventKind::Press, modifiers);
  if (modifiers.right) PromptForOwnParam(x, y);
}

void IControl::MouseReleased(int x, int y, const MouseModifiers& modifiers) {
  NotifyObservers(x, y, ControlEventKind::Release, modifiers);
}

void IControl::MouseDoubleClicked(int x, int y, const MouseModifiers& modifiers) {
  NotifyObservers(x, y, ControlEventKind::DoubleClick, modifiers);
  if (defaultValue_ >= 0.0) PushValue(defaultValue_);
}

void IControl::MouseWheelTurned(int, int, const MouseModifiers& modifiers, int notches) {
  // Three notches add 0.03, or 0.003 in fine steps. The sum may leave the range, because
  // Invalidate limits it before it is sent.
  PushValue(Value() + notches * (modifiers.WantsFineSteps() ? kFineWheelStep : kWheelStep));
}

void IControl::MouseDragged(int, int, int, int, const MouseModifiers&) {}
void IControl::MouseHovered(int, int, const MouseModifiers&) {}
bool IControl::KeyPressed(int, int, EditorKeyCode) { return false; }
void IControl::TakeEnteredText(const char*) {}

void IControl::PushValue(double value) {
  value_ = value;
  Invalidate(true);
}

void IControl::Invalidate(bool push) {
  value_ = Limit(Value(), low_, high_);
  dirty_ = true;
  SetChanged();
  // Without a parameter the change ends here, as a repaint and a notice to the subject base class.
  if (!push || !ParamOrNull(paramIndex_)) return;

  // Comes before the change, so that the parameter is already part of the gesture when its new
  // value goes out.
  if (editor_) editor_->IncludeInGesture(paramIndex_);
  // Under the lock no host thread can come between these two, so the control and the parameter
  // agree on which value was the last.
  PlugLock lock(plug_);
  // A value still waiting from another thread is older than this one. If it stayed,
  // ApplyHandedOver would later put it back over the user's change.
  handedValue_.Discard();
  plug_->SetParameterFromGUI(paramIndex_, Value());
}

bool IControl::FinishRedraw() {
  // Uses up the request for another repaint: the control stays dirty for one more round, and the
  // next call clears it unless somebody has asked again.
  dirty_ = std::exchange(redrawAgain_, false);
  return dirty_;
}

void IControl::HandValueOver(double value) {
  handedValue_.Put(HandOverLock(), [value](double& waiting) { waiting = value; });
}

double IControl::LatestValue() const {
  double value = 0.0;
  // A waiting value wins over the shown one, which it is about to replace.
  return handedValue_.Peek(HandOverLock(), &value) ? value : Value();
}

void IControl::TakeValueFromPlug(double value) {
  if (!IsOnEditorThread()) return HandValueOver(value);
  handedValue_.Discard();
  ShowValue(value);
}

void IControl::ShowValue(double value) {
  if (defaultValue_ < 0.0) {
    value_ = defaultValue_ = value;
  } else if (value != Value()) {
    value_ = value;
    Invalidate(false);
    RequestRedrawAgain();
  }
}

void IControl::TakeOwnParamValue() {
  const IParameter* const param = ParamOrNull(paramIndex_);
  if (param) TakeValueFromPlug(param->NormalizedValue());
}

bool IControl::WouldChangeParam(double value) const {
  const IParameter* const param = ParamOrNull(paramIndex_);
  // Compares in the parameter's own units, so two normalized values that map to the same setting
  // count as no change.
  return param && param->ValueFromNormalized(value) != param->CurrentValue();
}

void IControl::TakeValueFromUser(double value) {
  // Held from the comparison to the change, so that both see the same state. PushValue leads to
  // Invalidate, which takes the lock again on this thread, so it has to allow nesting.
  PlugLock lock(plug_);
  // What a control shows can lag behind its parameter, so it alone cannot rule out a change.
  if (value == LatestValue() && !WouldChangeParam(value)) return;

  if (IsOnEditorThread()) {
    handedValue_.Discard();
    PushValue(value);
    RequestRedrawAgain();
  } else {
    // Invalidate limits the control's value only when the editor catches up, so the plug-in must
    // get a limited one now. With a range of 0.2 to 0.8, a 0.9 is handed over and sent as 0.8.
    value = Limit(value, low_, high_);
    HandValueOver(value);
    if (plug_) plug_->SetParameterFromGUI(paramIndex_, value);
  }
}

void IControl::SetHidden(bool hidden) {
  if (!IsOnEditorThread()) {
    return handedHidden_.Put(HandOverLock(), [hidden](bool& waiting) { waiting = hidden; });
  }
  // Drops an older request from another thread, which would otherwise undo this one at the next
  // ApplyHandedOver.
  handedHidden_.Discard();
  ShowHidden(hidden);
}

void IControl::ShowHidden(bool hidden) {
  hidden_ = hidden;
  RequestRedrawAgain();
  Invalidate(false);
}

void IControl::SetDisabled(bool disabled) {
  disabled_ = disabled;
  // Enabling sets full weight and does not bring back a weight that was there before.
  blend_.weight = disabled ? kDisabledWeight : 1.0F;
  Invalidate(false);
}

void IControl::ApplyHandedOver() {
  // Nothing is pushed here, because the plug-in's side was dealt with when the value was handed
  // over.
  if (double value = 0.0; handedValue_.Take(HandOverLock(), &value)) ShowValue(value);
  if (bool hidden = false; handedHidden_.Take(HandOverLock(), &hidden)) ShowHidden(hidden);
}

void IControl::SetClampRange(double low, double high) {
  PlugLock lock(plug_);
  low_ = low;
  high_ = high;
}

void IControl::PromptIfAllowed(int x, int y, int paramIndex) {
  // A negative index means that no parameter was set, as with a control that has no menu.
  if (paramIndex < 0 || !promptsAllowed_) return;
  RequestRedrawAgain();
  PromptForParam(x, y, paramIndex);
}

void IControl::PromptForParam(int x, int y, int paramIndex) {
  const Rect area = promptAtMouse_ ? Rect(x, rect_.top, rect_.right, y) : rect_;
  if (editor_) editor_->PromptForValue(this, ParamOrNull(paramIndex), area);
}

void IControl::PromptForOwnParamValue() {
  IParameter* const param = ParamOrNull(paramIndex_);
  if (!param || !promptsAllowed_ || !editor_) return;
  // Centres the entry box on the control, whatever the control's size: around a centre of 100 it
  // runs from 82 to 118.
  const Rect box =
      Rect::FromSize(Truncate(rect_.CenterX()) - kEntryWidth / 2,
                     Truncate(rect_.CenterY()) - kEntryHeight / 2, kEntryWidth, kEntryHeight);
  RequestRedrawAgain();
  // A parameter with display texts gets the whole control as its area, and one without gets the
  // small box.
  editor_->PromptForValue(this, param, param->DisplayTextCount() > 0 ? rect_ : box);
}

void IControl::SendMenuChoiceToPlug(double value, int x, int y) {
  // The menu's parameter is the one about to change, so it joins the gesture in place of the
  // control's own.
  if (editor_) editor_->IncludeInGesture(menuParam_);
  plug_->SetParameterFromMenu(indexInEditor_, paramIndex_, menuParam_, value, x, y);
}

}  // namespace tormo
