#pragma once

#include "engine/step_timing.h"
#include "framework/containers/record_array.h"

namespace tormo {

inline constexpr int kKeyCount = 128;
inline constexpr int kHighestKey = kKeyCount - 1;
inline constexpr int kMaxVelocity = 127;
inline constexpr int kSemitonesPerOctave = 12;
inline constexpr int kNoNote = -1;

constexpr bool IsMidiKey(int key) { return key >= 0 && key < kKeyCount; }

/// The engine's one note record: a held-note slot, a scheduled note or a sounding note.
struct ArpNote {
  int note = kNoNote;
  int scaleOffset = 0;  ///< what transposition and the scale add to `note`
  int velocity = kMaxVelocity;
  double accent = 0;

  // As a slot.
  bool isCopy = false;    ///< an octave copy of a lower key
  int orderIndex = 0;     ///< its place in the walk
  int arrivalIndex = -1;  ///< its place in its octave's order of arrival

  // As a scheduled or sounding note.
  double start = kUnsetTime;
  double noteEnd = kUnsetTime;
  double stepEnd = kUnsetTime;
  int soundingCount = 0;
  bool silent = false;  ///< takes its turn in the walk, but sends no note-on
  bool chord = false;
  bool isRatchet = false;
  int ratchetIndex = 0;

  // Taken from its step.
  int step = 0;
  double gate = 0;
  double lengthFactor = 1.0;
  double div = 1.0;
  double shift = 0;
  int transpose = 0;
  int cc1 = 0;
  int cc2 = 0;

  int Pitch() const { return note + scaleOffset; }
};

using ArpNoteList = RecordArray<ArpNote>;

}  // namespace tormo
