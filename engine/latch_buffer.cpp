/*
 * Keeps the chord that sounds apart from the one gathered to replace it, each as a list of its
 * keys and a list of those still down. A press joins the sounding chord until all of that chord's
 * keys are up; after that, presses are gathered.
 */
#include "engine/latch_buffer.h"

namespace tormo {

NoteListPair::NoteListPair() {
  first.Reserve(kKeyCount);
  second.Reserve(kKeyCount);
}

void NoteListPair::Add(const ArpNote& note) {
  RemoveNote(note.note, true);
  first.Add(note);
  second.Add(note);
}

void NoteListPair::RemoveNote(int key, bool fromFirst) {
  const auto isKey = [key](const ArpNote& note) { return note.note == key; };
  if (fromFirst) first.DeleteIf(isKey);
  second.DeleteIf(isKey);
}

void NoteListPair::Clear() {
  first.Empty();
  second.Empty();
}

void LatchBuffer::Reset() {
  state = LatchState::Idle;
  collected.Clear();
  sounding.Clear();
}

bool LatchBuffer::PressNote(int key, int velocity) {
  const ArpNote note{.note = key, .velocity = velocity};
  if (IsCollecting() || sounding.IsAllReleased()) {
    // Without removeBoth, released keys stay in the first list, so a gathered chord with every key
    // up is finished: after C down and up, E starts a new chord.
    if (collected.IsAllReleased()) collected.Clear();
    collected.Add(note);
    state = LatchState::Collecting;
    return false;
  }
  sounding.Add(note);
  state = LatchState::Sounding;
  return true;
}

void LatchBuffer::ReleaseNote(int key) {
  if (state == LatchState::Sounding) {
    sounding.RemoveNote(key, false);
  } else {
    collected.RemoveNote(key, removeBoth);
  }
}

void LatchBuffer::CopyListA(const NoteListPair& pair, ArpNoteList& target) {
  for (const ArpNote& note : pair.second) target.Add(note);
}

void LatchBuffer::CopyListB(const NoteListPair& pair, ArpNoteList& target) {
  for (const ArpNote& note : pair.first) target.Add(note);
}

}  // namespace tormo
