/*
 * Tracks which keys are held and stamps generated notes with block offsets. The held bits and
 * their count change together, so a repeated call counts once. Reset, AllNotesOff and ReleaseAllAt
 * end the playing notes through the first pattern engine, whose note-offs come back into the
 * output list here.
 */
#include "engine/note_engine.h"

#include <algorithm>

#include "engine/engine_model.h"
#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr int kReservedInputEvents = 1024;
// A chunk of the densest pattern at an ordinary tempo.
constexpr int kReservedOutputEvents = 4096;

}  // namespace

NoteEngine::NoteEngine(EngineModel& model) : model_(model) {
  incoming_.Reserve(kReservedInputEvents);
  pending_.Reserve(kReservedInputEvents);
  output_.Reserve(kReservedOutputEvents);
}

void NoteEngine::SetNoteState(int note) {
  if (!IsMidiKey(note) || held_[note]) return;
  held_[note] = true;
  ++heldCount_;
  isReset_ = false;
}

void NoteEngine::ClearNoteState(int note) {
  if (!IsMidiKey(note) || !held_[note]) return;
  held_[note] = false;
  --heldCount_;
}

void NoteEngine::Reset() {
  isReset_ = true;
  model_.FirstPatternEngine().ReleasePlayingNow();
  ClearAllNoteStates();
  if (listener_) listener_->OnReset();
  model_.sceneManager.Stop();
}

void NoteEngine::AllNotesOff() {
  // Emptied before the release, so that waiting notes are dropped but the note-offs that the
  // release adds are kept.
  output_.Empty();
  model_.FirstPatternEngine().ReleasePlayingNow();
  ClearAllNoteStates();
  if (listener_) listener_->OnAllKeysReleased();
}

void NoteEngine::ReleaseAllAt(double position) {
  model_.FirstPatternEngine().StopAll(position);
  ClearAllNoteStates();
}

// pressed_ is left as it is, since PutKeyUpsFirst reads it only together with held_.
void NoteEngine::ClearAllNoteStates() {
  held_.reset();
  heldCount_ = 0;
}

void NoteEngine::AddOutputNoteOn(const NoteOutputEvent& event) {
  AddOutput(event, NoteEventKind::On);
  model_.notifier.Notify(ViewUpdate::PlayedNotes);
}

void NoteEngine::AddOutputNoteOff(const NoteOutputEvent& event) {
  AddOutput(event, NoteEventKind::Off);
}

void NoteEngine::AddOutput(NoteOutputEvent event, NoteEventKind kind) {
  event.kind = kind;
  // With the offset at 40, an event for 12 goes out at 40; one for 64 keeps its time and raises
  // the offset to 64.
  event.time = chunkOffset_ = std::max(Truncate(event.time), chunkOffset_);
  output_.Add(event);
}

void NoteEngine::PurgeSentOutput() {
  if (!output_.IsEmpty()) {
    output_.DeleteIf([](const NoteOutputEvent& event) { return event.IsSent(); });
  }
  model_.FirstPatternEngine().ResetBlockState();
}

}  // namespace tormo
