// "Hold" and the release latch, which make chords change on step ends. The note engine counts a key
// as down for as long as it is in the chord or collected for the next one.

#include "engine/engine_model.h"
#include "engine/pattern_engine.h"

namespace tormo {

void PatternEngine::SetHold(bool on) {
  // Some hosts resend every automated value each block; only a real change may touch the chord.
  if (on == holdOn_) return;
  if (on) {
    BeginHold();
  } else {
    EndHold();
  }
}

void PatternEngine::ApplyLatch(int offset) {
  LatchBuffer& latch = ActiveLatch();
  if (releaseLatchActive_ || !latch.collected.first.IsEmpty()) LetGoOfChord(offset);
  ReleasePlaying(offset);

  latch.state = LatchState::Sounding;
  releaseLatchActive_ = false;
  latch.sounding.Clear();
  PressChord(latch.collected.first);
  if (holdOn_) {
    latch.sounding.ClearSecond();
    LatchBuffer::CopyListA(latch.collected, latch.sounding.second);
  }
  latch.collected.Clear();
}

void PatternEngine::ApplyWaitingLatch(int offset) {
  if (IsHolding() && ActiveLatch().IsCollecting()) ApplyLatch(offset);
}

bool PatternEngine::PressIntoLatch(int key, int velocity) {
  LatchBuffer& latch = ActiveLatch();
  if (latch.collected.IsAllReleased()) {
    // The key replaces a chord that never got to sound.
    for (const ArpNote& replaced : latch.collected.first) {
      if (replaced.note == key || keys_[replaced.note]) continue;
      model_.noteEngine.ClearNoteState(replaced.note);
    }
  }
  return latch.PressNote(key, velocity);
}

void PatternEngine::LetGoOfChord(int offset) {
  for (int key = 0; key < kKeyCount; ++key) {
    if (!keys_[key]) continue;
    model_.noteEngine.ClearNoteState(key);
    RemoveKey(key, offset);
  }
}

void PatternEngine::PressChord(const ArpNoteList& keys) {
  for (const ArpNote& key : keys) {
    NoteOn(key.note, key.velocity);
    model_.noteEngine.SetNoteState(key.note);
  }
}

void PatternEngine::BeginHold() {
  holdOn_ = true;
  for (int key = 0; key < kKeyCount; ++key) {
    if (keys_[key]) holdLatch_.PressNote(key, *keys_[key]);
  }
  if (releaseLatchActive_) {
    // The chord's keys are up already, and any pressed since go on waiting for the step end.
    holdLatch_.sounding.ClearSecond();
    for (const ArpNote& key : releaseLatch_.collected.first) {
      holdLatch_.PressNote(key.note, key.velocity);
    }
  }
  ResetReleaseLatch();
}

void PatternEngine::EndHold() {
  LetGoOfChord(0);
  for (const ArpNote& key : holdLatch_.collected.first) model_.noteEngine.ClearNoteState(key.note);
  holdOn_ = false;

  const ArpNoteList& stillDown =
      holdLatch_.IsCollecting() ? holdLatch_.collected.second : holdLatch_.sounding.second;
  PressChord(stillDown);
  if (stillDown.IsEmpty()) model_.notifier.Notify(ViewUpdate::Clear);
  holdLatch_.Reset();
}

void PatternEngine::ResetReleaseLatch() {
  releaseLatch_.Reset();
  releaseLatchActive_ = false;
}

}  // namespace tormo
