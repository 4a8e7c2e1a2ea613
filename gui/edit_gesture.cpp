#include "gui/edit_gesture.h"

namespace tormo {

void EditGesture::Include(int paramIndex) {
  if (!isUnderWay_ || !plug_->IsParamVisibleToHost(paramIndex)) return;
  if (std::find(begun_.begin(), begun_.end(), paramIndex) != begun_.end()) return;
  if (begun_.Add(paramIndex)) plug_->ReportEdit(EditPhase::Begin, paramIndex);
}

void EditGesture::End() {
  isUnderWay_ = false;
  if (begun_.IsEmpty()) return;
  // The host may call back in, and so hears of it only once the list is empty.
  PlugLock lock(plug_);
  for (const int paramIndex : begun_) plug_->ReportEdit(EditPhase::End, paramIndex);
  begun_.Empty();
}

}  // namespace tormo
