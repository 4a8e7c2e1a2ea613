/*
 * Connects keys and blocks to the model: a key press wakes the scene before it reaches the pattern
 * engine, and the release of all keys stops the scene.
 */
#include "engine/tormo_app.h"

#include "engine/engine_model.h"

namespace tormo {

TormoApp::TormoApp(ProcessorListener* listener, EngineModel* model) : Application(listener, model) {
  model->noteEngine.SetListener(this);
  model->application = this;
}

// Clears both links that the constructor made, so the model keeps no pointer to a destroyed
// object.
TormoApp::~TormoApp() {
  Model().noteEngine.SetListener(nullptr);
  Model().application = nullptr;
}

bool TormoApp::NoteOn(double /*position*/, int note, int velocity) {
  Model().sceneManager.Wake();
  Model().FirstPatternEngine().NoteOn(note, velocity);
  return true;
}

bool TormoApp::NoteOff(double /*position*/, double entryTime, int note, int /*velocity*/) {
  return Model().FirstPatternEngine().NoteOff(note, static_cast<int>(entryTime));
}

bool TormoApp::IsHolding() const { return Model().FirstPatternEngine().IsHolding(); }

void TormoApp::OnAllKeysReleased() { Model().sceneManager.Stop(); }

void TormoApp::ProcessChunk(double position, double frames, double samplesPerBeat, bool /*restart*/,
                            int offset) {
  // The scene manager gets false whatever restart the caller passed.
  Model().sceneManager.ProcessChunk(position, frames, samplesPerBeat, false, offset);
}

}  // namespace tormo
