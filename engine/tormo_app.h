#pragma once

#include "engine/note_engine.h"
#include "engine/processor.h"

namespace tormo {

/// What the note engine and the block driver need from the program around them.
class Application : public NoteEngineListener, public Processor {
 public:
  Application(ProcessorListener* listener, EngineModel* model) : Processor(listener, model) {}
};

/// Joins the engine's parts: keys go to the first pattern engine, and time to the scene. It links
/// itself into the model, which must outlive it.
class TormoApp final : public Application {
 public:
  TormoApp(ProcessorListener* listener, EngineModel* model);
  ~TormoApp() override;
  TormoApp(const TormoApp&) = delete;
  TormoApp& operator=(const TormoApp&) = delete;

  bool NoteOn(double position, int note, int velocity) override;
  bool NoteOff(double position, double entryTime, int note, int velocity) override;
  bool IsHolding() const override;
  void OnReset() override {}
  void OnAllKeysReleased() override;

  void ProcessChunk(double position, double frames, double samplesPerBeat, bool restart,
                    int offset) override;
};

}  // namespace tormo
