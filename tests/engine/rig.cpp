/*
 * Feeds queued keys and a simulated transport to the engine block by block, and records the note
 * events that come back. now_ ties it together: it turns the time of a key into an offset within
 * the block, and the offset of an event back into a time. Notes and NoteOns are worked out
 * afterwards from the recorded events, and ExpectHeard compares them with what a piece should
 * sound like.
 */
#include "tests/engine/rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tormo {

std::ostream& operator<<(std::ostream& out, const HeardEvent& event) {
  return out << (event.on ? "on " : "off ") << event.pitch << " at " << event.time;
}

std::ostream& operator<<(std::ostream& out, const HeardNote& note) {
  return out << '{' << note.pitch << ", " << note.start << ", " << note.end << '}';
}

Rig::Rig(int blockSize) : nextBlockSize([blockSize] { return blockSize; }) {
  model.sceneManager.SetBypass(true);
  arp.GetScale().SelectScale(kNoScale);
}

// DeliverKeys walks this list once, front to back, so a key must be added before the block that
// holds its time has run. A velocity of 0 makes it a key-up.
void Rig::Down(int64_t time, std::initializer_list<int> keys, int velocity) {
  for (const int key : keys) keys_.push_back({time, key, velocity});
}

void Rig::Up(int64_t time, std::initializer_list<int> keys) { Down(time, keys, 0); }

void Rig::RunTo(int64_t time) {
  while (now_ < time) RunBlock(static_cast<int>(std::min<int64_t>(nextBlockSize(), time - now_)));
}

// Like the instrument, it hides the wrap of a loop behind a position that runs on.
void Rig::RunBlock(int frames) {
  DeliverKeys(frames);
  const Loop window = loop.value_or(Loop{0, -1});
  const bool inLoop = playing && loop && position >= window.start && position <= window.end;
  // With a loop from 0 to 1000 and a block of 200 from 900, position wraps to 100 while this runs
  // on to 1100. It is dropped when the transport stops or leaves the loop.
  inLoopPosition_ = inLoop ? std::optional(inLoopPosition_.value_or(position)) : std::nullopt;

  frames_ = frames;
  model.transport = {playing, loop.has_value(), window.start, window.end};
  app.ProcessBlock(inLoopPosition_.value_or(position), samplesPerBeat, playing, loop.has_value(),
                   window.start, window.end, frames);

  // Moved only after the block, since OnNoteEvents adds the offsets of events to the block's
  // start.
  now_ += frames;
  if (playing) position += frames;
  if (inLoop) {
    *inLoopPosition_ += frames;
    if (position >= window.end) position -= window.end - window.start;
  }
}

void Rig::ChangeTempo(double newSamplesPerBeat) {
  const double ratio = newSamplesPerBeat / std::exchange(samplesPerBeat, newSamplesPerBeat);
  // From 4000 to 2000 samples per beat the ratio is 0.5, and position 6000 becomes 3000, still
  // beat 1.5.
  position *= ratio;
  if (loop) loop = {std::round(loop->start * ratio), std::round(loop->end * ratio)};
  if (inLoopPosition_) *inLoopPosition_ *= ratio;
}

void Rig::AllNotesOff() {
  for (int pitch = 0; pitch < kKeyCount; ++pitch) {
    // The rig writes these note-offs itself, at a time no earlier than the last event, so the
    // order check in OnNoteEvents still holds.
    if (sounding_[pitch]) events_.push_back({now_, false, pitch, kMaxVelocity, 0, 0});
  }
  sounding_.reset();
  model.noteEngine.AllNotesOff();
}

void Rig::SetSortOrder(NoteSortOrder order) {
  arp.SetSortOrder(order);
  arp.SortNotes();
  arp.SetCustomSortOn(order == NoteSortOrder::Custom);
}

std::vector<HeardNote> Rig::Notes() const {
  std::vector<HeardNote> notes;
  for (auto event = events_.begin(); event != events_.end(); ++event) {
    if (!event->on) continue;
    const auto off = std::find_if(event, events_.end(), [&](const HeardEvent& later) {
      return !later.on && later.pitch == event->pitch;
    });
    notes.push_back(
        {event->pitch, event->time, off == events_.end() ? HeardNote::kSounding : off->time});
  }
  return notes;
}

std::vector<int> Rig::NoteOns(int HeardEvent::*field) const {
  std::vector<int> values;
  for (const HeardEvent& event : events_) {
    if (event.on) values.push_back(event.*field);
  }
  return values;
}

void Rig::DeliverKeys(int frames) {
  // A key on the block's end sample waits for the next block, where its offset is 0.
  for (; nextKey_ < keys_.size() && keys_[nextKey_].time < now_ + frames; ++nextKey_) {
    const KeyEvent& event = keys_[nextKey_];
    const int offset = static_cast<int>(event.time - now_);
    if (event.velocity > 0) {
      model.noteEngine.QueueNoteOn(event.key, event.velocity, offset);
    } else {
      model.noteEngine.QueueNoteOff(event.key, offset);
    }
  }
}

void Rig::OnNoteEvents(NoteOutputList& events, int /*frames*/) {
  for (NoteOutputEvent& event : events) {
    const bool on = event.kind == NoteEventKind::On;
    (on ? event.noteOnSent : event.noteOffSent) = true;
    const HeardEvent heard{now_ + static_cast<int>(event.time),
                           on,
                           event.Pitch(),
                           event.velocity,
                           event.cc1,
                           event.cc2};

    // Checked before the pitch is used as an index into sounding_. A failure leaves the function,
    // and the rest of the list goes unrecorded.
    ASSERT_TRUE(IsMidiKey(heard.pitch)) << heard;
    ASSERT_TRUE(heard.velocity >= (on ? 1 : 0) && heard.velocity <= kMaxVelocity) << heard;
    ASSERT_TRUE(event.time >= 0 && event.time < frames_) << heard << " is outside its block";
    ASSERT_TRUE(events_.empty() || events_.back().time <= heard.time) << heard << " is late";
    sounding_[heard.pitch] = on;
    events_.push_back(heard);
  }
}

void ExpectHeard(std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    // 250 divides the usual step of 1000 samples, so blocks and steps meet; 509 is prime, so they
    // drift apart. Each size gets a fresh rig.
    for (const int blockSize : {1, 250, 509, 16384}) {
      SCOPED_TRACE(testing::Message() << piece.name << ", in blocks of " << blockSize);
      Rig rig(blockSize);
      piece.play(rig);
      rig.RunTo(piece.until);
      const std::vector<HeardNote> heard = rig.Notes();
      EXPECT_EQ(heard, piece.heard);
      if (heard != piece.heard) break;
    }
  }
}

}  // namespace tormo
