/*
 * Turns an update kind into one call on the attached view, asking for the current pattern engine
 * only to show notes.
 */
#include "engine/pattern_view_notifier.h"

#include "engine/engine_model.h"

namespace tormo {

void PatternViewNotifier::Notify(ViewUpdate kind) const {
  if (!view_) return;
  if (kind == ViewUpdate::PlayedNotes) {
    view_->UpdatePlayedNotes(&model_.patternEngines.CurrentEngine()->PlayingNotes());
  } else if (kind == ViewUpdate::Clear) {
    view_->ClearPlayedNotes();
  }
}

}  // namespace tormo
