// The keys of the chord, and the slots that stand for them and their octaves.

#include <utility>

#include "engine/pattern_engine.h"

namespace tormo {
namespace {

// An octave below 0 goes down: FindKeyOfSlot uses that to get from a slot back to the keys that
// could own it.
int SlotOf(int key, int octave) { return key + octave * kSemitonesPerOctave; }

}  // namespace

void PatternEngine::NoteOn(int key, int velocity) {
  if (!IsMidiKey(key)) return;
  if (IsHolding() && !PressIntoLatch(key, velocity)) return;

  // This has to run before the slots are added, since it tells the first key of a chord by
  // liveSlots_ still being empty.
  PrepareForNewKey();
  // A key pressed again only changes its velocity. keyCount_ has to equal the number of set
  // entries in keys_, because NoteOff looks for the last key by it.
  if (!keys_[key]) ++keyCount_;
  keys_[key] = velocity;
  for (int octave = 0; octave < octaves_; ++octave) AddNoteSlot(octave, key, velocity);
  SortNotes();
}

bool PatternEngine::NoteOff(int key, int offset) {
  if (IsHolding()) {
    ActiveLatch().ReleaseNote(key);
    return releaseLatchActive_;
  }
  if (!IsMidiKey(key) || !keys_[key]) return true;

  // The last key stays in the chord, which sounds on until ApplyLatch lets go of it. The result
  // false tells the caller that the key still counts as down.
  if (keyCount_ == 1) {
    releaseLatch_.state = LatchState::Collecting;
    releaseLatchActive_ = true;
    return false;
  }
  RemoveKey(key, offset);
  SortNotes();
  return true;
}

void PatternEngine::AddNoteSlot(int octave, int key, int velocity) {
  const int pitch = SlotOf(key, octave);
  if (!IsMidiKey(pitch)) return;
  // Two keys can share a slot: with two octaves, 60 and 72 both stand for 72. The old velocity
  // leaves the tracker before Put replaces it, or it would be counted twice.
  if (const ArpNote* old = liveSlots_.At(pitch)) velocityTracker_.Remove(*old);
  velocityTracker_.Add(liveSlots_.Put(pitch, velocity, octave > 0));
}

bool PatternEngine::RemoveNoteSlot(int octave, int key, int offset) {
  const int pitch = SlotOf(key, octave);
  // True means that this pitch and those of all higher octaves are out of range, so RemoveKey can
  // stop its loop.
  if (!IsMidiKey(pitch)) return true;
  ArpNote* const slot = liveSlots_.At(pitch);
  if (!slot) return false;

  // Another held key may still need the slot. With two octaves and keys 60 and 72 down, releasing
  // 72 leaves slot 72 to key 60, as a copy with the velocity of 60.
  if (const int heir = FindKeyOfSlot(pitch, key); heir != kNoNote) {
    velocityTracker_.Change(slot->velocity, *keys_[heir]);
    slot->velocity = *keys_[heir];
    slot->isCopy = heir != pitch;
    return false;
  }

  // The tracker reads the slot, so it comes before Erase.
  velocityTracker_.Remove(*slot);
  liveSlots_.Erase(pitch);
  EndNote(pitch, offset);
  if (liveSlots_.IsEmpty()) {
    EndAllNotes(offset);
    if (IsHolding()) {
      stepper_.ClearNoteIndex();
    } else {
      stepper_.Reset();
    }
  }
  return false;
}

void PatternEngine::ApplyOctaves(int oldOctaves) {
  // With one octave no key can inherit a copy, so they all go.
  const int octaves = std::exchange(octaves_, 1);
  for (int key = 0; key < kKeyCount; ++key) {
    if (!keys_[key]) continue;
    // Octave 0 is left out, so the slots of the held keys themselves stay and the table cannot run
    // empty here, which would reset the stepper.
    for (int octave = 1; octave < oldOctaves; ++octave) RemoveNoteSlot(octave, key, 0);
  }
  octaves_ = octaves;
  for (int key = 0; key < kKeyCount; ++key) {
    if (!keys_[key]) continue;
    for (int octave = 1; octave < octaves_; ++octave) AddNoteSlot(octave, key, *keys_[key]);
  }
  SortNotes();
}

void PatternEngine::SetFixedNotes(const FixedNotes* notes) {
  SetStepperNoteTable(notes ? &secondSlots_ : &liveSlots_);
  if (!notes) return;

  secondSlots_.Clear();
  for (const int key : *notes) {
    if (!IsMidiKey(key)) continue;
    PrepareForNewKey();
    for (int octave = 0; octave < octaves_ && IsMidiKey(SlotOf(key, octave)); ++octave) {
      secondSlots_.Put(SlotOf(key, octave), kMaxVelocity, octave > 0);
    }
  }
  secondSlots_.Sort(sortOrder_);
}

// RequestReset drops the scheduled notes without reporting their ends, so the sounding ones are
// ended here first.
void PatternEngine::PrepareForNewKey() {
  if (liveSlots_.IsEmpty()) {
    firstNote_ = true;
  } else if (resetOnNewNote_) {
    EndAllNotes(0);
    stepper_.RequestReset();
  }
}

void PatternEngine::RemoveKey(int key, int offset) {
  keys_[key].reset();
  --keyCount_;
  for (int octave = 0; octave < octaves_; ++octave) {
    if (RemoveNoteSlot(octave, key, offset)) break;
  }
}

// The nearest key of the chord that the slot stands for, as itself or as one of its octaves.
int PatternEngine::FindKeyOfSlot(int pitch, int exceptKey) const {
  // With three octaves, slot 84 is looked up as key 84, then 72, then 60.
  for (int octave = 0; octave < octaves_; ++octave) {
    const int key = SlotOf(pitch, -octave);
    if (key != exceptKey && IsMidiKey(key) && keys_[key]) return key;
  }
  return kNoNote;
}

}  // namespace tormo
