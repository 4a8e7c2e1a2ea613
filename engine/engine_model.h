#pragma once

#include "engine/note_engine.h"
#include "engine/pattern_engine_list.h"
#include "engine/pattern_view_notifier.h"
#include "engine/scene_manager.h"
#include "engine/step_timing.h"

namespace tormo {

class Application;

/// The whole engine of one plug-in; its parts reach one another through it. Everything in it runs
/// under PlugLock, except the few readers that are tagged for any thread.
struct EngineModel {
  EngineModel() : notifier(*this), patternEngines(*this), sceneManager(*this), noteEngine(*this) {}
  EngineModel(const EngineModel&) = delete;
  EngineModel& operator=(const EngineModel&) = delete;

  /// The pattern engine that the keys are played into.
  PatternEngine& FirstPatternEngine() const { return *patternEngines.EngineAt(0); }

  TransportState transport;
  PatternViewNotifier notifier;
  PatternEngineList patternEngines;
  SceneManager sceneManager;
  NoteEngine noteEngine;
  Application* application = nullptr;
};

}  // namespace tormo
