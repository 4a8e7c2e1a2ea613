#include "engine/processor.h"

#include <algorithm>
#include <cmath>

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

Processor::Processor(ProcessorListener* listener, EngineModel* model)
    : listener_(listener), model_(*model) {}

void Processor::ProcessBlock(double position, double samplesPerBeat, bool playing,
                             bool /*loopActive*/, double /*loopStart*/, double /*loopEnd*/,
                             int frames) {
  NoteEngine& notes = model_.noteEngine;
  samplesPerBeat = UsableBeat(samplesPerBeat);
  position = std::floor(position);
  playing = playing && std::abs(position) < kFarthestPosition;

  ResetOnceIdle();
  notes.BeginBlock(playing ? position : freeRunningPosition_);
  if (frames <= 0) return;
  const bool jumped = FollowTransport(position, playing, frames) && notes.GetHeldCount() > 0;

  for (int offset = 0; offset < frames;) {
    const double now = playing ? position + offset : freeRunningPosition_;
    notes.SetChunkOffset(offset);
    const int chunk = notes.NextChunkLength(now, std::min(frames - offset, kLongestChunk));
    // After the keys of the first sample, because a host that jumps changes the chord there too.
    if (jumped && offset == 0) model_.sceneManager.Restart();

    if (notes.GetHeldCount() > 0) {
      ProcessChunk(now, chunk, samplesPerBeat, IsRestart(playing), offset);
      lastPlaying_ = playing;
      freeRunningPosition_ = playing ? 0 : now + chunk;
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
  ProcessChunk(position, frames, UsableBeat(samplesPerBeat), IsRestart(playing), offset);
  SendOutput(frames);
}

// Returns whether the transport has started, stopped or jumped since the last block.
bool Processor::FollowTransport(double position, bool playing, int frames) {
  const bool jumped = playing && expectedPosition_
                          ? std::abs(position - *expectedPosition_) >= kJumpDistance
                          : playing != expectedPosition_.has_value();
  expectedPosition_ = playing ? std::optional(position + frames) : std::nullopt;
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
