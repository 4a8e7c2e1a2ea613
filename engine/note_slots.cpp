/*
 * Stores held notes in a table indexed by pitch and numbers them in two ways. Put and Erase keep
 * the arrival indexes of each octave row running from 0 without gaps, and Sort turns pitch or
 * arrival into order indexes. A slot that Put creates has order index 0 until the next Sort, so
 * sort after changing the table and before looking slots up by order.
 */
#include "engine/note_slots.h"

#include <algorithm>
#include <cstdlib>

namespace tormo {
namespace {

// 127 / 12 + 1 gives 11 rows. The last one starts at 120 and runs past the table, where At returns
// null.
constexpr int kRowCount = kHighestKey / kSemitonesPerOctave + 1;
constexpr int kRandomRange = 100;

// Masked so that every runtime gives the 15 bits that Windows does.
int Random15() { return std::rand() & 0x7FFF; }

int RowOf(int pitch) { return pitch / kSemitonesPerOctave; }
int RowStart(int row) { return row * kSemitonesPerOctave; }

}  // namespace

const ArpNote* NoteSlots::At(int pitch) const {
  return IsMidiKey(pitch) && slots_[pitch] ? &*slots_[pitch] : nullptr;
}

ArpNote* NoteSlots::At(int pitch) {
  return IsMidiKey(pitch) && slots_[pitch] ? &*slots_[pitch] : nullptr;
}

ArpNote& NoteSlots::Put(int pitch, int velocity, bool isCopy) {
  if (slots_[pitch]) {
    // A refreshed slot gives up its old place first. With C, E and G at 0, 1 and 2, pressing C
    // again moves E and G to 0 and 1, and C then gets 2.
    LeaveArrivalOrder(*slots_[pitch]);
  } else {
    slots_[pitch] = ArpNote{.note = pitch};
    ++count_;
  }
  ArpNote& slot = *slots_[pitch];
  slot.velocity = velocity;
  slot.isCopy = isCopy;
  slot.arrivalIndex = MaxArrivalInRow(RowOf(pitch)) + 1;
  return slot;
}

void NoteSlots::Erase(int pitch) {
  ArpNote* const slot = At(pitch);
  if (!slot) return;
  LeaveArrivalOrder(*slot);
  slots_[pitch].reset();
  --count_;
}

void NoteSlots::Clear() {
  for (auto& slot : slots_) slot.reset();
  count_ = 0;
}

void NoteSlots::Sort(NoteSortOrder order) {
  if (order == NoteSortOrder::AsPlayed || order == NoteSortOrder::Reversed) {
    SortByArrival(order == NoteSortOrder::Reversed);
  } else {
    // Custom is sorted from low to high here, just like LoHi.
    SortByPitch(order == NoteSortOrder::HiLo);
  }
}

int NoteSlots::MaxArrivalInRow(int row) const {
  int latest = -1;
  for (int pitch = RowStart(row); pitch < RowStart(row + 1); ++pitch) {
    if (const ArpNote* slot = At(pitch)) latest = std::max(latest, slot->arrivalIndex);
  }
  return latest;
}

ArpNote* NoteSlots::FindInRow(int arrivalIndex, int row) {
  for (int pitch = RowStart(row); pitch < RowStart(row + 1); ++pitch) {
    ArpNote* const slot = At(pitch);
    if (slot && slot->arrivalIndex == arrivalIndex) return slot;
  }
  return nullptr;
}

ArpNote* NoteSlots::SlotAtOrder(int order) {
  for (auto& slot : slots_) {
    if (slot && slot->orderIndex == order) return &*slot;
  }
  return nullptr;
}

int NoteSlots::NoteAtOrder(int order) {
  const ArpNote* const slot = SlotAtOrder(order);
  return slot ? slot->note : kNoNote;
}

int NoteSlots::RandomOrder() const {
  // The empty check also prevents a division by zero. With 5 slots, a draw of 57 gives 57 % 5 = 2,
  // the third lowest pitch.
  return IsEmpty() ? 0 : OrderOfNthLowest(Random15() % kRandomRange % count_);
}

int NoteSlots::HighestOrder() const { return OrderOfNthLowest(count_ - 1); }

int NoteSlots::LowestOrder() const { return OrderOfNthLowest(0); }

int NoteSlots::MaxOrder() const { return std::max(MaxOrderOrNone(), 0); }

int NoteSlots::MaxOrderOrNone() const {
  int highest = -1;
  for (const auto& slot : slots_) {
    if (slot) highest = std::max(highest, slot->orderIndex);
  }
  return highest;
}

int NoteSlots::OrderOfNthLowest(int n) const {
  for (const auto& slot : slots_) {
    // Empty slots do not use up n, because the countdown runs only for an occupied one.
    if (slot && n-- == 0) return slot->orderIndex;
  }
  return 0;
}

void NoteSlots::LeaveArrivalOrder(ArpNote& leaving) {
  const int row = RowOf(leaving.note);
  for (int pitch = RowStart(row); pitch < RowStart(row + 1); ++pitch) {
    ArpNote* const slot = At(pitch);
    if (slot && slot->arrivalIndex > leaving.arrivalIndex) --slot->arrivalIndex;
  }
  leaving.arrivalIndex = -1;
}

void NoteSlots::SortByPitch(bool descending) {
  int rank = 0;
  for (auto& slot : slots_) {
    if (!slot) continue;
    slot->orderIndex = descending ? count_ - 1 - rank : rank;
    ++rank;
  }
}

// Rows go from low to high either way; only the order inside a row is reversed. Keys played as 72,
// 64, 60 are walked as 64, 60, 72, or as 60, 64, 72 with the latest first.
void NoteSlots::SortByArrival(bool latestFirst) {
  int order = 0;
  for (int row = 0; row < kRowCount; ++row) {
    const int latest = MaxArrivalInRow(row);
    for (int i = 0; i <= latest; ++i) {
      if (ArpNote* slot = FindInRow(latestFirst ? latest - i : i, row)) slot->orderIndex = order++;
    }
  }
}

// 128 divides the 32768 possible draws evenly, so each key comes from 256 of them.
int RandomBelow128() { return Random15() % kKeyCount; }

}  // namespace tormo
