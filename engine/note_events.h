#pragma once

#include "engine/arp_note.h"
#include "framework/containers/record_array.h"

namespace tormo {

/// A key going down or up. Both times count down, in samples from the start of the next chunk.
struct NoteInputEvent {
  int note;
  int velocity;
  double time;       ///< when it is due
  double entryTime;  ///< when it was played, which differs once it has been moved
  bool on;
};

enum class NoteEventKind { Off, On };

/// A generated note-on or note-off. It stays in the output list until it is marked as sent.
struct NoteOutputEvent {
  NoteOutputEvent(int note, double time, NoteEventKind kind, int velocity)
      : note(note), velocity(velocity), time(time), kind(kind) {}

  static NoteOutputEvent FromNote(const ArpNote& note, double time, bool on) {
    NoteOutputEvent event(note.note, time, on ? NoteEventKind::On : NoteEventKind::Off,
                          note.velocity);
    event.scaleOffset = note.scaleOffset;
    event.cc1 = note.cc1;
    event.cc2 = note.cc2;
    return event;
  }

  int Pitch() const { return note + scaleOffset; }
  bool IsSent() const { return kind == NoteEventKind::On ? noteOnSent : noteOffSent; }

  int note;
  int scaleOffset = 0;
  int velocity;
  double time;  ///< the sample offset in the block
  NoteEventKind kind;
  bool noteOffSent = false;
  bool noteOnSent = false;
  int cc1 = 0;  ///< the controller value + 1, or 0 for none
  int cc2 = 0;
};

using NoteOutputList = RecordArray<NoteOutputEvent>;

}  // namespace tormo
