#pragma once

#include <array>
#include <optional>

#include "engine/arp_note.h"

namespace tormo {

enum class NoteSortOrder { LoHi, HiLo, AsPlayed, Reversed, Custom };

/// The held-note list: one slot for each pitch. A row is one octave of slots, from C to B, and
/// keeps its own order of arrival. `Sort` numbers the occupied slots for the walk.
class NoteSlots {
 public:
  int GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  /// Null for an empty slot, and for a pitch outside the table.
  const ArpNote* At(int pitch) const;
  ArpNote* At(int pitch);

  /// Fills or refreshes the slot of a MIDI key. It becomes the latest arrival of its row.
  ArpNote& Put(int pitch, int velocity, bool isCopy);
  void Erase(int pitch);
  void Clear();

  void Sort(NoteSortOrder order);

  /// -1 for an empty row.
  int MaxArrivalInRow(int row) const;
  ArpNote* FindInRow(int arrivalIndex, int row);

  ArpNote* SlotAtOrder(int order);
  /// `kNoNote` when no slot has that order index.
  int NoteAtOrder(int order);

  /// These give an order index, and 0 when the table is empty.
  int RandomOrder() const;
  int HighestOrder() const;
  int LowestOrder() const;
  int MaxOrder() const;

  /// -1 when the table is empty.
  int MaxOrderOrNone() const;

 private:
  int OrderOfNthLowest(int n) const;
  void LeaveArrivalOrder(ArpNote& leaving);
  void SortByPitch(bool descending);
  void SortByArrival(bool latestFirst);

  std::array<std::optional<ArpNote>, kKeyCount> slots_;
  int count_ = 0;
};

int RandomBelow128();

}  // namespace tormo
