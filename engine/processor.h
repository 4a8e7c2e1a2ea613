#pragma once

#include <optional>

#include "engine/note_events.h"

namespace tormo {

struct EngineModel;

/// Sends the generated notes on.
class ProcessorListener {
 public:
  virtual ~ProcessorListener() = default;

  /// The events of one chunk of `frames` samples, in time order. Each is to be marked as sent.
  virtual void OnNoteEvents(NoteOutputList& events, int frames) = 0;
};

/// Where a block lay in the song.
struct PlayedBlock {
  /// A position that is off by less than this has only drifted.
  static constexpr double kJumpDistance = 2048.0;

  double position;
  int frames;
  double samplesPerBeat;

  /// Where it ended, counted at another tempo.
  double End(double newSamplesPerBeat) const {
    return (position + frames) * (newSamplesPerBeat / samplesPerBeat);
  }
  /// Whether the song gets from this block to `next` without a jump.
  bool LeadsTo(double next, double newSamplesPerBeat) const;
};

/// The block driver: it follows the host's transport and cuts each block into chunks at the samples
/// where keys go down or up.
class Processor {
 public:
  /// The listener may be null.
  Processor(ProcessorListener* listener, EngineModel* model);
  virtual ~Processor() = default;

  /// One audio block. The engine takes the loop from the model's transport, which the caller has
  /// written. No value is too wild for it. [audio thread, under PlugLock]
  void ProcessBlock(double position, double samplesPerBeat, bool playing, bool loopActive,
                    double loopStart, double loopEnd, int frames);

  /// A whole block as one chunk, without key input.
  void ProcessUnsplit(int frames, double position, int offset, bool playing, double samplesPerBeat);

  /// The engine's work on one chunk that starts `offset` samples into the block.
  virtual void ProcessChunk(double position, double frames, double samplesPerBeat, bool restart,
                            int offset) = 0;

 protected:
  EngineModel& Model() const { return model_; }

 private:
  void FollowTempo(double samplesPerBeat);
  bool FollowTransport(double position, bool playing, int frames);
  bool IsRestart(bool playing) const { return !(lastPlaying_ && playing); }
  void ResetOnceIdle();
  void SendOutput(int frames);

  ProcessorListener* listener_;
  EngineModel& model_;
  /// Stands in for the host's position while that is stopped. It starts with the first key.
  double freeRunningPosition_ = 0;
  bool lastPlaying_ = false;
  /// The tempo at which all the engine's times are counted; 0 before the first block.
  double samplesPerBeat_ = 0;
  /// None while the host is stopped.
  std::optional<PlayedBlock> lastBlock_;
};

}  // namespace tormo
