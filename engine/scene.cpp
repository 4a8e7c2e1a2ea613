/*
 * Drives the pattern engines from a slot clock: the stepper base supplies the timing, and the
 * current slot decides which engine gets each chunk, restart or tempo change.
 */
#include "engine/scene.h"

#include "engine/engine_model.h"

namespace tormo {
namespace {

constexpr double kBeatsPerBar = 4.0;

}  // namespace

Scene::Scene(int index, const PatternEngineList& patternEngines)
    : Stepper(kBeatsPerBar, patternEngines.Model().transport),
      patternEngines_(patternEngines),
      index_(index) {
  slots_.fill(index);
}

void Scene::SetSlotPattern(int slot, int kind, int pattern) {
  // The pattern number is stored unchecked, because EngineOrFirst resolves it at each use.
  if (kind == 0 && slot >= 0 && slot < kMaxSteps) slots_[slot] = pattern;
}

void Scene::Reset() {
  Stepper::Reset();
  EngineOrFirst(index_).StopAll(0);
}

void Scene::Restart() {
  // The engine is looked up first, since the base reset changes the current step.
  EngineOfSlot(GetCurrentStep()).Restart(0);
  Stepper::Reset();
}

void Scene::ChangeTempo(double from, double to) {
  Stepper::ChangeTempo(from, to);
  EngineOfSlot(GetCurrentStep()).ChangeTempo(from, to);
}

double Scene::HandleStepEnd(double position, double frames, double samplesPerBeat, int offset) {
  const double end = CurrentStepTime().end;
  if (!IsDue(end, position, frames)) return position;

  // The old slot plays up to the boundary before the step advances: with a chunk at 1000 and an
  // end at 1200, it gets 200 samples.
  if (end > position) ProcessEvents(position, end - position, samplesPerBeat, false, offset);
  const int nextSlot = (GetCurrentStep() + 1) % kMaxSteps;
  EngineOfSlot(nextSlot).OnSceneSlotEnd();
  AdvanceTo(nextSlot, position, samplesPerBeat);
  return end;
}

void Scene::ProcessEvents(double position, double frames, double samplesPerBeat, bool restart,
                          int offset) {
  EngineOfSlot(GetCurrentStep()).Process(position, frames, samplesPerBeat, restart, offset);
}

PatternEngine& Scene::EngineOrFirst(int pattern) const {
  PatternEngine* const engine = patternEngines_.EngineAt(pattern);
  // The list must hold at least one engine, as this result is not checked.
  return engine ? *engine : *patternEngines_.EngineAt(0);
}

}  // namespace tormo
