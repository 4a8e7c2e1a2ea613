#pragma once

#include "engine/arp_note.h"

namespace tormo {

/// The keys of one chord. Each list holds a key at most once.
struct NoteListPair {
  NoteListPair();

  /// A key that is pressed again moves to the end.
  void Add(const ArpNote& note);
  void RemoveNote(int key, bool fromFirst);
  void Clear();
  void ClearSecond() { second.Empty(); }

  bool IsAllReleased() const { return second.IsEmpty() && !first.IsEmpty(); }

  ArpNoteList first;   ///< every key, in order of arrival
  ArpNoteList second;  ///< those that are still down
};

enum class LatchState { Idle, Collecting, Sounding };

/// Keeps a chord sounding after its keys are released, and gathers the chord that is to replace it
/// at the next step end.
struct LatchBuffer {
  explicit LatchBuffer(bool removeBoth) : removeBoth(removeBoth) {}

  void Reset();

  /// Returns whether the key joins the sounding chord, rather than waiting in the next one.
  bool PressNote(int key, int velocity);
  void ReleaseNote(int key);

  bool IsCollecting() const { return state == LatchState::Collecting; }

  /// Appends the keys of `pair` that are still down.
  static void CopyListA(const NoteListPair& pair, ArpNoteList& target);
  /// Appends every key of `pair`.
  static void CopyListB(const NoteListPair& pair, ArpNoteList& target);

  LatchState state = LatchState::Idle;
  NoteListPair collected;
  NoteListPair sounding;
  const bool removeBoth;  ///< whether a collected key leaves the next chord when it is released
};

}  // namespace tormo
