#pragma once

#include "engine/arp_note.h"

namespace tormo {

struct EngineModel;

/// Whoever shows the notes being played. [any host thread, under PlugLock]
class PlayedNotesView {
 public:
  virtual ~PlayedNotesView() = default;

  /// Called for every note-on. The list may be read only during the call.
  virtual void UpdatePlayedNotes(const ArpNoteList* playing) = 0;
  virtual void ClearPlayedNotes() = 0;
};

enum class ViewUpdate { PlayedNotes, Clear };

/// The engine's link to the pattern view. Without a view it does nothing.
class PatternViewNotifier {
 public:
  explicit PatternViewNotifier(const EngineModel& model) : model_(model) {}

  PlayedNotesView* GetView() const { return view_; }
  void SetView(PlayedNotesView* view) { view_ = view; }

  void Notify(ViewUpdate kind) const;

 private:
  const EngineModel& model_;
  PlayedNotesView* view_ = nullptr;
};

}  // namespace tormo
