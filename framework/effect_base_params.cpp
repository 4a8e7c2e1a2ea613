#include "framework/effect_base.h"
#include "framework/system/diagnostics.h"

namespace tormo {

bool IEffectBase::IsParamVisibleToHost(int paramIndex) const {
  const IParameter* const param = ParamByIndex(paramIndex);
  return param && !param->IsHiddenFromHost();
}

bool IEffectBase::StoreParamFromEditor(int paramIndex, double normalized) {
  Trace("IEffectBase::StoreParamFromEditor", __LINE__, "%d:%f", paramIndex, normalized);
  IParameter* const param = ParamByIndex(paramIndex);
  if (!param) return false;
  param->SetFromNormalized(normalized);
  if (!param->IsHiddenFromHost()) ReportEdit(EditPhase::Value, paramIndex, normalized);
  return true;
}

void IEffectBase::SetParameterFromGUI(int paramIndex, double normalized) {
  PlugLock lock(this);
  if (StoreParamFromEditor(paramIndex, normalized)) OnParameterChanged(paramIndex);
}

void IEffectBase::SetParameterFromMenu(int controlIndex, int controlParam, int menuParam,
                                       double normalized, int x, int y) {
  PlugLock lock(this);
  if (StoreParamFromEditor(menuParam, normalized)) {
    OnParamMenuChoice(controlIndex, controlParam, menuParam, x, y);
  }
}

void IEffectBase::NotifyAllParamsChanged() {
  for (int i = 0; i < ParamCount(); ++i) OnParameterChanged(i);
  OnReset();
}

void IEffectBase::NotifyHostOfAllParams() {
  PlugLock lock(this);
  for (int i = 0; i < ParamCount(); ++i) {
    if (IsParamVisibleToHost(i))
      ReportEdit(EditPhase::Value, i, ParamByIndex(i)->NormalizedValue());
  }
}

void IEffectBase::RefreshParamControls() {
  if (editor_) editor_->RefreshControlsFromParams();
}

bool IEffectBase::SerializeParams(IStateChunk* chunk) {
  PlugLock lock(this);
  Trace("IEffectBase::SerializeParams", __LINE__, "%d", ParamCount());
  for (const IParameter* param : params_) {
    const int oldSize = chunk->GetSize();
    if (chunk->AppendDouble(param->CurrentValue()) == oldSize) return false;
  }
  return true;
}

int IEffectBase::UnserializeParams(const IStateChunk& chunk, int position) {
  PlugLock lock(this);
  Trace("IEffectBase::UnserializeParams", __LINE__, "%d", position);
  // The first value that is missing reads as 0. Saved projects may count on that.
  for (int i = 0; i < ParamCount() && position >= 0; ++i) {
    double value = 0.0;
    position = chunk.ReadDouble(&value, position);
    ParamByIndex(i)->SetValueClamped(value);
  }
  NotifyAllParamsChanged();
  return position;
}

}  // namespace tormo
