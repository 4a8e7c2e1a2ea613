#include <algorithm>

#include "framework/effect_base.h"

namespace tormo {

void IEffectBase::EnterLock() {
  mutex_.Enter();
  ++lockDepth_;
}

void IEffectBase::LeaveLock() {
  // A call that the host makes while it takes a report must not bring it the next one.
  if (--lockDepth_ > 0 || !std::exchange(hasNewReports_, false)) return mutex_.Leave();

  const PlugUse use(this);
  mutex_.Leave();
  while (const std::optional<EditReport> report = TakeOwnReport()) {
    switch (report->phase) {
      case EditPhase::Begin:
        BeginHostParamEdit(report->paramIndex);
        break;
      case EditPhase::Value:
        NotifyHostParamValue(report->paramIndex, report->normalized);
        break;
      case EditPhase::End:
        EndHostParamEdit(report->paramIndex);
        break;
    }
  }
}

void IEffectBase::ReportEdit(EditPhase phase, int paramIndex, double normalized) {
  PlugLock lock(this);
  reports_.Add({CurrentThreadId(), phase, paramIndex, normalized});
  hasNewReports_ = true;
}

// Each thread delivers its own, so that the audio thread never waits for the editor's.
std::optional<IEffectBase::EditReport> IEffectBase::TakeOwnReport() {
  MutexLock lock(&mutex_);
  const EditReport* const own = std::ranges::find(reports_, CurrentThreadId(), &EditReport::thread);
  if (own == reports_.end()) return std::nullopt;
  const EditReport report = *own;
  reports_.Delete(static_cast<int>(own - reports_.begin()));
  return report;
}

void IEffectBase::Close() {
  if (!isClosed_.exchange(true)) EndUse();
}

void IEffectBase::EndUse() {
  if (--useCount_ == 0) delete this;
}

}  // namespace tormo
