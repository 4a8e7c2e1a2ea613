// Giving scheduled notes their pitch and velocity, and keeping track of those that sound.

#include <algorithm>

#include "engine/engine_model.h"
#include "engine/pattern_engine.h"

namespace tormo {

void PatternEngine::OnNoteStart(StepEvent& event) {
  if (liveSlots_.IsEmpty()) return;
  // Only rounding has put such a note before the reset point, which brings a note of its own.
  if (event.start + StretchedSlack(samplesPerBeat_) >= NextResetPoint()) return;
  ArpNote& note = event.note;
  if (note.chord) {
    PlayChord(note, event.blockOffset);
    return;
  }

  if (!note.isRatchet || note.ratchetIndex == 0) stepper_.AdvanceNoteIndex();
  const ArpNote* const slot = stepper_.SelectNote();
  if (!slot) return;
  slotsAccented_ = true;

  note.note = slot->note;
  note.velocity = velocityTracker_.Compute(*slot);
  note.scaleOffset = scale_.Quantize(transpose_ + note.transpose + slot->note) - slot->note;
  StartNote(note, event.blockOffset);
  ++note.soundingCount;
}

void PatternEngine::OnNoteEnd(StepEvent& event) {
  ArpNote& note = event.note;
  if (note.chord) {
    EndChord(note, event.blockOffset);
    return;
  }
  if (note.note == kNoNote) return;

  SendNoteOff(note, event.blockOffset);
  if (--note.soundingCount > 0) return;
  // The same slot may be sounding at another pitch by now, which this note-off does not end.
  playing_.DeleteIf([&note](const ArpNote& playing) {
    return playing.note == note.note && playing.Pitch() == note.Pitch();
  });
}

void PatternEngine::PlayChord(const ArpNote& stepNote, double offset) {
  ArpNote note = stepNote;
  note.velocity = velocityTracker_.Compute(stepNote);
  for (int pitch = 0; pitch < kKeyCount; ++pitch) {
    if (!liveSlots_.At(pitch)) continue;
    note.note = scale_.Quantize(transpose_ + pitch + stepNote.transpose);
    StartNote(note, offset);
  }
}

void PatternEngine::EndChord(const ArpNote& stepNote, double offset) {
  const auto belongs = [&stepNote](const ArpNote& note) {
    return note.chord && note.start == stepNote.start && note.noteEnd == stepNote.noteEnd;
  };
  for (const ArpNote& note : playing_) {
    if (belongs(note)) SendNoteOff(note, offset);
  }
  playing_.DeleteIf(belongs);
}

void PatternEngine::StartNote(ArpNote note, double offset) {
  if (!note.silent) EndNote(note.note, static_cast<int>(offset));

  // A note-on of velocity 0 would be read as a note-off.
  note.velocity = std::max(note.velocity, 1);
  ++note.soundingCount;
  if (!playing_.Add(note) || note.silent) return;
  model_.noteEngine.AddOutputNoteOn(NoteOutputEvent::FromNote(note, offset, true));
}

// `StartNote` sees to it that, of the notes with one number, only the first can be audible.
void PatternEngine::EndNote(int note, int offset) {
  const ArpNote* const playing = FindPlaying(note);
  if (!playing) return;
  SendNoteOff(*playing, offset);
  RemovePlaying(note);
}

const ArpNote* PatternEngine::FindPlaying(int note) const {
  for (const ArpNote& playing : playing_) {
    if (playing.note == note) return &playing;
  }
  return nullptr;
}

void PatternEngine::RemovePlaying(int note) {
  playing_.DeleteIf([note](const ArpNote& playing) { return playing.note == note; });
}

void PatternEngine::ReleasePlaying(int offset) {
  EndAllNotes(offset);
  model_.notifier.Notify(ViewUpdate::Clear);
}

void PatternEngine::EndAllNotes(int offset) {
  while (!playing_.IsEmpty()) EndNote(playing_[0].note, offset);
}

void PatternEngine::SendNoteOff(const ArpNote& note, double offset) {
  model_.noteEngine.AddOutputNoteOff(NoteOutputEvent::FromNote(note, offset, false));
}

}  // namespace tormo
