/*
 * Passes transport and tempo changes to the scene if it is active, and decides by the split which
 * keys belong to the engine.
 */
#include "engine/scene_manager.h"

#include <memory>
#include <utility>

#include "engine/engine_model.h"

namespace tormo {

SceneManager::SceneManager(const EngineModel& model) {
  // Without this activation ActiveScene gives null, and every call passed on to the scene does
  // nothing.
  scenes_.Adopt(std::make_unique<Scene>(0, model.patternEngines))->SetActive(true);
}

void SceneManager::ProcessChunk(double position, double frames, double samplesPerBeat, bool restart,
                                int offset) {
  stopped_ = false;
  if (Scene* scene = ActiveScene()) {
    scene->Process(position, frames, samplesPerBeat, restart, offset);
  }
}

void SceneManager::Stop() {
  // Repeated stops end here until ProcessChunk or Wake clears the flag, so an idle scene is not
  // reset again.
  if (std::exchange(stopped_, true)) return;
  if (Scene* scene = ActiveScene()) scene->Reset();
}

void SceneManager::Restart() {
  if (Scene* scene = ActiveScene()) scene->Restart();
}

void SceneManager::ChangeTempo(double from, double to) {
  if (Scene* scene = ActiveScene()) scene->ChangeTempo(from, to);
}

void SceneManager::SetBypass(bool bypass) {
  if (Scene* scene = ActiveScene()) scene->SetBypass(bypass);
}

bool SceneManager::AcceptsKey(int key) const {
  switch (splitSide_) {
    case SplitSide::Left:
      // The split note itself belongs to the right: at 47, key 46 is left and 47 is right.
      return key < splitNote_;
    case SplitSide::Right:
      return key >= splitNote_;
    default:
      return true;
  }
}

Scene* SceneManager::ActiveScene() const {
  Scene* const scene = SceneAt(0);
  return scene && scene->IsActive() ? scene : nullptr;
}

}  // namespace tormo
