#include "gui/edit_gesture.h"

namespace tormo {

void EditGesture::Include(int paramIndex) {
  if (!isUnderWay_ || !plug_->IsParamVisibleToHost(paramIndex)) return;
  if (std::find(begun_.begin(), begun_.end(), paramIndex) != begun_.end()) return;
  if (begun_.Add(paramIndex)) plug_->BeginHostParamEdit(paramIndex);
}

void EditGesture::End() {
  isUnderWay_ = false;
  // Each is forgotten before the host hears of it, because the host may call back in.
  while (!begun_.IsEmpty()) {
    const int paramIndex = begun_[0];
    begun_.Delete(0);
    plug_->EndHostParamEdit(paramIndex);
  }
}

}  // namespace tormo
