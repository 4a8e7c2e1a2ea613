// Key events on their way from the host to the listener.

#include <algorithm>
#include <cmath>

#include "engine/engine_model.h"
#include "engine/note_engine.h"

namespace tormo {
namespace {

// Keys this close to the end of the host's loop count as played at the wrap.
constexpr double kLoopEndMargin = 100.0;

/// Inserts the last of a run of events into its place, after those that are due as early.
void SortLastIn(NoteInputEvent* begin, NoteInputEvent* last) {
  const auto isEarlier = [](const NoteInputEvent& a, const NoteInputEvent& b) {
    return a.time < b.time;
  };
  std::rotate(std::upper_bound(begin, last, *last, isEarlier), last, last + 1);
}

}  // namespace

void NoteEngine::QueueNoteOn(int note, int velocity, int offset) {
  Queue(note, std::clamp(velocity, 0, kMaxVelocity), offset, true);
}

// Whether the key is down is known only once the events before this one have been dispatched.
void NoteEngine::QueueNoteOff(int note, int offset) { Queue(note, kMaxVelocity, offset, false); }

void NoteEngine::Queue(int note, int velocity, int offset, bool on) {
  const double time = offset;
  if (IsMidiKey(note)) incoming_.Add({note, velocity, time, time, on});
}

void NoteEngine::DiscardQueuedInput() {
  incoming_.Empty();
  pending_.Empty();
}

void NoteEngine::BeginBlock(double position) {
  if (incoming_.IsEmpty()) return;

  const int carriedCount = pending_.GetSize();
  for (NoteInputEvent& event : incoming_) {
    MoveToLoopEnd(event, position);
    KeepOrderOfKey(event, carriedCount);
    pending_.Add(event);
  }
  incoming_.Empty();
  for (NoteInputEvent& event : pending_) SortLastIn(pending_.begin(), &event);
}

void NoteEngine::MoveToLoopEnd(NoteInputEvent& event, double position) const {
  const TransportState& transport = model_.transport;
  const double untilLoopEnd = std::trunc(transport.loopEnd - position);
  // On later passes the position has run on past the loop end, and keys keep their own time.
  if (transport.loopActive && untilLoopEnd >= 0 && event.time + kLoopEndMargin >= untilLoopEnd) {
    event.time = untilLoopEnd;
  }
}

// A key's events take effect in the order the host listed them, or a key-up that overtook its
// key-down would leave the key stuck. A key-down carried over from an earlier block comes forward
// to what the host has listed since. Within one block the host's order holds back what follows:
// its offset moves, but not its entry time, which still tells it apart from a chord change.
void NoteEngine::KeepOrderOfKey(NoteInputEvent& later, int carriedCount) {
  for (int i = 0; i < pending_.GetSize(); ++i) {
    NoteInputEvent& earlier = pending_[i];
    if (earlier.note != later.note) continue;
    if (i < carriedCount) {
      earlier.time = std::min(earlier.time, later.time);
    } else {
      later.time = std::max(later.time, earlier.time);
    }
  }
}

int NoteEngine::NextChunkLength(double position, double remaining) {
  if (pending_.IsEmpty()) return static_cast<int>(remaining);

  const double chunk =
      DispatchDueInput(position) ? 1.0 : std::min(std::ceil(pending_[0].time), remaining);
  ShiftPending(chunk);
  return static_cast<int>(chunk);
}

void NoteEngine::ShiftPending(double samples) {
  for (NoteInputEvent& event : pending_) {
    event.time -= samples;
    event.entryTime -= samples;
  }
}

bool NoteEngine::DispatchDueInput(double position) {
  const auto isDue = [](const NoteInputEvent& event) { return event.time <= 0; };
  const int dueCount = static_cast<int>(std::count_if(pending_.begin(), pending_.end(), isDue));
  if (dueCount == 0) return false;

  PutKeyUpsFirst(dueCount);
  for (int i = 0; i < dueCount; ++i) {
    const NoteInputEvent event = pending_[i];
    pressed_[event.note] = event.on;
    if (event.on) {
      DispatchKeyDown(event, position);
    } else {
      DispatchKeyUp(event, position);
    }
  }
  pending_.DeleteIf(isDue);
  return true;
}

// Where one chord follows another, the old keys go up before the new ones go down, in whatever
// order the host lists them. A key-up that answers one of these key-downs stays behind it.
void NoteEngine::PutKeyUpsFirst(int dueCount) {
  std::bitset<kKeyCount> downBefore = pressed_ & held_;
  NoteInputEvent* const begin = pending_.begin();
  for (NoteInputEvent* event = begin; event != begin + dueCount; ++event) {
    if (event->on || !downBefore[event->note]) continue;
    downBefore[event->note] = false;

    const auto wasPlayedApart = [event](const NoteInputEvent& other) {
      return other.note == event->note && other.entryTime != event->entryTime;
    };
    if (std::none_of(begin, event, wasPlayedApart)) std::rotate(begin, event, event + 1);
  }
}

// A key that is down already goes up first.
void NoteEngine::DispatchKeyDown(const NoteInputEvent& event, double position) {
  if (listener_) {
    if (!listener_->IsHolding()) DispatchKeyUp(event, position);
    listener_->NoteOn(position, event.note, event.velocity);
  }
  SetNoteState(event.note);
}

void NoteEngine::DispatchKeyUp(const NoteInputEvent& event, double position) {
  if (!listener_ || !held_[event.note]) return;
  if (!listener_->NoteOff(position, chunkOffset_, event.note, event.velocity)) return;

  ClearNoteState(event.note);
  if (heldCount_ == 0) listener_->OnAllKeysReleased();
}

}  // namespace tormo
