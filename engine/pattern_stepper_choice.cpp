// The walk over the held notes, and which of them a step plays.

#include <algorithm>

#include "engine/pattern_stepper.h"

namespace tormo {
namespace {

bool StartsDownward(ArpDirection direction) {
  return direction == ArpDirection::Down || direction == ArpDirection::DownAlt;
}

bool Alternates(ArpDirection direction) {
  return direction == ArpDirection::UpAlt || direction == ArpDirection::DownAlt;
}

// The other modes leave noteIndex_ where it is, so the next Play step goes on from the same place
// in the walk.
bool MovesWalk(StepDataMode mode) {
  return mode == StepDataMode::Play || mode == StepDataMode::Chord || mode == StepDataMode::Random;
}

}  // namespace

void PatternStepper::SetDirection(ArpDirection direction) {
  // Setting the same direction again must not turn round an alternating walk that is on its way
  // back.
  if (direction == direction_) return;
  direction_ = direction;
  downward_ = StartsDownward(direction);
}

void PatternStepper::SetCustomOrder(int position, CustomOrderValue value) {
  if (position >= 0 && position < kCustomOrderLength) customOrder_[position] = value;
}

void PatternStepper::InitDirection(bool first) {
  MarkStarted();
  downward_ = StartsDownward(direction_);
  RewindWalk();
  // The walk moves before it plays, so it then begins on the second-highest note.
  if (downward_ && (first || (patternOn_ && restartOnWrap_))) {
    // With orders 0 to 3, the walk stands on 3 here and its first move takes it to 2. Without
    // this, a Down walk would go from -1 to -2 and wrap to 3.
    noteIndex_ = noteTable_->MaxOrderOrNone();
  }
}

// OnNoteStart calls this before SelectNote, but not for the later ratchets of a step, which
// therefore stay on the same note. The custom position moves even on steps that leave the walk
// alone.
void PatternStepper::AdvanceNoteIndex() {
  if (customOrderOn_) AdvanceCustomPosition();
  if (MovesWalk(CurrentDataMode())) noteIndex_ += downward_ ? -1 : 1;

  const int highest = noteTable_->MaxOrderOrNone();
  WrapNoteIndex(highest);
  // An alternating walk over a single note needs this: index 1 turns to -1 and back to 1, past the
  // only order, 0. The outer min lets `highest` win should it be below 0, a case std::clamp does
  // not allow.
  noteIndex_ = std::min(std::max(noteIndex_, 0), highest);
}

ArpNote* PatternStepper::SelectNote() {
  const PatternStep& step = (*steps_)[choosingStep_];
  const StepDataMode mode = CurrentDataMode();

  // ChooseOrder also records lastChosen_, so it runs even when the custom order picks the note.
  ArpNote* const target = noteTable_->SlotAtOrder(ChooseOrder(mode));
  // The chord may have shrunk below the chosen order, and the walk then starts over at 0. A
  // Previous step leaves the walk alone and just falls back to order 0 below.
  if (!target && mode != StepDataMode::Previous) noteIndex_ = lastChosen_ = 0;
  ArpNote* const audible = customOrderOn_ ? noteTable_->SlotAtOrder(ChooseCustomOrder()) : target;

  const bool silent = !step.on || mode == StepDataMode::Off;
  // A silent step follows the plain walk and passes over the custom order.
  ArpNote* slot = silent ? target : audible;
  if (!slot) slot = noteTable_->SlotAtOrder(silent ? noteIndex_ : 0);
  if (slot) slot->accent = step.accent;
  return slot;
}

void PatternStepper::RewindWalk() {
  noteIndex_ = kBeforeFirst;
  customPosition_ = kBeforeFirst;
}

// With Stop at position 3, the positions run 0, 1, 2, 0. A Stop at position 0 keeps the walk
// there, and ChooseCustomOrder then gives order 0.
void PatternStepper::AdvanceCustomPosition() {
  ++customPosition_;
  if (customPosition_ >= kCustomOrderLength ||
      customOrder_[customPosition_] == CustomOrderValue::Stop) {
    customPosition_ = 0;
  }
}

void PatternStepper::WrapNoteIndex(int highest) {
  if (!Alternates(direction_)) {
    // The index can also be too high because keys were released since the last move.
    if (noteIndex_ < 0 || noteIndex_ > highest) {
      noteIndex_ = direction_ == ArpDirection::Down ? highest : 0;
    }
    return;
  }
  // Going back by two turns round without repeating the outermost note.
  if (noteIndex_ > highest) {
    // With orders 0 to 2, moving up from 2 gives 3, which becomes 1, so the walk runs 0, 1, 2, 1,
    // 0, 1.
    downward_ = true;
    noteIndex_ -= 2;
  }
  if (noteIndex_ < 0) {
    downward_ = false;
    noteIndex_ += 2;
  }
}

StepDataMode PatternStepper::CurrentDataMode() const {
  return patternOn_ ? (*steps_)[choosingStep_].dataMode : StepDataMode::Play;
}

// First, Last, Random and Off do not touch lastChosen_, so a Previous step after them returns to
// the note chosen before them.
int PatternStepper::ChooseOrder(StepDataMode mode) {
  switch (mode) {
    case StepDataMode::Off:
      return noteIndex_;
    case StepDataMode::Previous:
      return lastChosen_;
    case StepDataMode::First:
      return 0;
    case StepDataMode::Last:
      return noteTable_->MaxOrder();
    case StepDataMode::Highest:
      return lastChosen_ = noteTable_->HighestOrder();
    case StepDataMode::Lowest:
      return lastChosen_ = noteTable_->LowestOrder();
    case StepDataMode::Random:
      return noteTable_->RandomOrder();
    default:
      return lastChosen_ = noteIndex_;
  }
}

int PatternStepper::ChooseCustomOrder() const {
  // A later ratchet of a step can sound before the custom walk has moved at all.
  const CustomOrderValue value = customOrder_[std::max(customPosition_, 0)];
  int order = -1;
  if (value == CustomOrderValue::Random) {
    order = noteTable_->RandomOrder();
  } else if (value == CustomOrderValue::Stop) {
    order = 0;
  } else if (value >= CustomOrderValue::First && value <= CustomOrderValue::Seventh) {
    order = static_cast<int>(value) - static_cast<int>(CustomOrderValue::First);
  }

  // The order repeats over each group of its own length, such as the octaves of a chord.
  const auto stop = std::find(customOrder_.begin(), customOrder_.end(), CustomOrderValue::Stop);
  const int group = static_cast<int>(stop - customOrder_.begin());
  // With Stop at position 4, a group is 4 notes: at noteIndex_ 5, the value 3 gives order 2, moved
  // up by 4 to 6. A Stop at position 0 makes the group 0, which must not reach the division.
  return group > 0 && noteIndex_ >= group ? order + noteIndex_ / group * group : order;
}

}  // namespace tormo
