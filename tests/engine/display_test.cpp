/*
 * Runs the engine on one thread while a second reads the step positions, as a display would. The
 * writer keeps changing the pattern's step count, so that the reader meets values in motion, and
 * the reader checks that each one is within range until the writer reports its last block.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/engine_model.h"
#include "engine/tormo_app.h"

namespace tormo {
namespace {

// It is ThreadSanitizer that fails this test.
TEST(Display, ReadsTheStepsWithoutALockWhileTheEngineRuns) {
  EngineModel model;
  TormoApp app(nullptr, &model);
  std::atomic<bool> done = false;
  std::thread audio([&] {
    model.noteEngine.QueueNoteOn(60, 100, 0);
    for (int block = 0; block < 200; ++block) {
      // The remainder plus 1 keeps the count between 1 and kPatternStepCount, never 0.
      model.FirstPatternEngine().Stepper().SetStepCount(block % kPatternStepCount + 1);
      app.ProcessBlock(0, 1000, false, false, 0, -1, 512);
    }
    done = true;
  });

  const PatternStepper& pattern = model.patternEngines.CurrentEngine()->Stepper();
  const Scene& scene = *model.sceneManager.SceneAt(0);
  do {
    EXPECT_LT(pattern.GetCurrentStep(), kPatternStepCount);
    EXPECT_GE(pattern.GetStepCount(), 1);
    EXPECT_LT(scene.IsStarted() ? scene.GetCurrentStep() : 0, Scene::kMaxSteps);
  } while (!done);
  // The thread uses the model and the app, so it must end before they are destroyed.
  audio.join();
}

}  // namespace
}  // namespace tormo
