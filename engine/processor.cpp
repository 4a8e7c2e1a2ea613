#include "engine/processor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine_model.h"

namespace tormo {
namespace {

// Years into any song, and still far from where a double stops counting single samples.
constexpr double kFarthestPosition = 0x1p48;
// Bounds the output list, however long the block.
constexpr int kLongestChunk = 1024;

constexpr double kShortestBeat = 8000 * 60.0 / 1000;
constexpr double kLongestBeat = 768000 * 60.0;
constexpr double kFallbackBeat = 44100 * 60.0 / 120;

double UsableBeat(double samplesPerBeat) {
  return samplesPerBeat > 0 ? std::clamp(samplesPerBeat, kShortestBeat, kLongestBeat)
                            : kFallbackBeat;
}

}  // namespace

// Hosts tell of a new tempo only with the next block, so any part of this one may have run at it.
bool PlayedBlock::LeadsTo(double next, double newSamplesPerBeat) const {
  const double ratio = newSamplesPerBeat / samplesPerBeat;
  const double advance = next - position * ratio;
  return advance > frames * std::min(ratio, 1.0) - kJumpDistance &&
         advance < frames * std::max(ratio, 1.0) + kJumpDistance;
}

Processor::Processor(ProcessorListener* listener, EngineModel* model)
    : listener_(listener), model_(*model) {}

void Processor::ProcessBlock(double position, double samplesPerBeat, bool playing,
                             bool /*loopActive*/, double /*loopStart*/, double /*loopEnd*/,
                             int frames) {
  NoteEngine& notes = model_.noteEngine;
  position = std::floor(position);
  playing = playing && std::abs(position) < kFarthestPosition;

  ResetOnceIdle();
  notes.BeginBlock(playing ? position : freeRunningPosition_);
  if (frames <= 0) return;
  FollowTempo(samplesPerBeat);
  const bool jumped = FollowTransport(position, playing, frames) && notes.GetHeldCount() > 0;

  for (int offset = 0; offset < frames;) {
    const double now = playing ? position + offset : std::floor(freeRunningPosition_);
    notes.SetChunkOffset(offset);
    const int chunk = notes.NextChunkLength(now, std::min(frames - offset, kLongestChunk));
    // After the keys of the first sample, because a host that jumps changes the chord there too.
    if (jumped && offset == 0) model_.sceneManager.Restart();

    if (notes.GetHeldCount() > 0) {
      ProcessChunk(now, chunk, samplesPerBeat_, IsRestart(playing), offset);
      lastPlaying_ = playing;
      freeRunningPosition_ = playing ? 0 : freeRunningPosition_ + chunk;
    }
    ResetOnceIdle();
    SendOutput(chunk);
    offset += chunk;
  }
  notes.SetChunkOffset(0);
  if (!playing) lastPlaying_ = false;
}

void Processor::ProcessUnsplit(int frames, double position, int offset, bool playing,
                               double samplesPerBeat) {
  FollowTempo(samplesPerBeat);
  ProcessChunk(position, frames, samplesPerBeat_, IsRestart(playing), offset);
  SendOutput(frames);
}

void Processor::FollowTempo(double samplesPerBeat) {
  const double old = std::exchange(samplesPerBeat_, UsableBeat(samplesPerBeat));
  if (old == samplesPerBeat_ || old == 0) return;
  model_.sceneManager.ChangeTempo(old, samplesPerBeat_);
  // The fraction is kept, or a ramp would add up its roundings; but only so much of it that adding
  // samples stays exact, however the blocks are cut.
  constexpr double kFractions = 4096;
  freeRunningPosition_ =
      std::round(freeRunningPosition_ * samplesPerBeat_ / old * kFractions) / kFractions;
}

// Returns whether the transport has started, stopped or jumped since the last block.
bool Processor::FollowTransport(double position, bool playing, int frames) {
  const bool jumped = playing && lastBlock_ ? !lastBlock_->LeadsTo(position, samplesPerBeat_)
                                            : playing != lastBlock_.has_value();
  lastBlock_.reset();
  if (playing) lastBlock_ = {position, frames, samplesPerBeat_};
  return jumped;
}

void Processor::ResetOnceIdle() {
  NoteEngine& notes = model_.noteEngine;
  if (notes.GetHeldCount() > 0 || notes.IsReset()) return;
  notes.Reset();
  model_.notifier.Notify(ViewUpdate::Clear);
  freeRunningPosition_ = 0;
}

void Processor::SendOutput(int frames) {
  NoteOutputList& events = model_.noteEngine.GetOutputList();
  if (listener_ && !events.IsEmpty()) listener_->OnNoteEvents(events, frames);
  model_.noteEngine.PurgeSentOutput();
}

}  // namespace tormo
