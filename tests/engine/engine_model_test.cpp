// The engine as a whole: its scene, its split, its view and its use of memory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/rig.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

// Two rigs get the same keys and must give the same events, although only one has its scene clock
// running and a slot pointing elsewhere. The checks on IsStarted and the step show that the clock
// did run in one and not in the other.
TEST(Scene, PlaysTheSameWithItsClockRunningAndWithPatternsThatDoNotExist) {
  Rig bypassed, running;
  running.model.sceneManager.SetBypass(false);
  Scene& scene = *running.model.sceneManager.SceneAt(0);
  scene.SetSlotPattern(1, 0, 1);
  for (Rig* rig : {&bypassed, &running}) {
    rig->Down(0, {C4, E4, G4});
    rig->RunTo(33 * 64000 + 1);
  }
  EXPECT_EQ(running.Events(), bypassed.Events());
  EXPECT_TRUE(scene.IsStarted());
  EXPECT_EQ(scene.GetCurrentStep(), 1);
  EXPECT_FALSE(bypassed.model.sceneManager.SceneAt(0)->IsStarted());
}

TEST(Split, GivesTheSplitNoteToTheRightSide) {
  EngineModel model;
  SceneManager& split = model.sceneManager;
  split.SetSplitNote(60);
  // Until a side is chosen, both sides are accepted.
  EXPECT_TRUE(split.AcceptsKey(59) && split.AcceptsKey(60));
  split.SetSplitSide(SplitSide::Left);
  EXPECT_TRUE(split.AcceptsKey(59) && !split.AcceptsKey(60));
  split.SetSplitSide(SplitSide::Right);
  EXPECT_TRUE(!split.AcceptsKey(59) && split.AcceptsKey(60));
}

TEST(PatternViewNotifier, ShowsEachNoteAndClearsTheViewAtTheEnd) {
  struct View : PlayedNotesView {
    void UpdatePlayedNotes(const ArpNoteList* playing) override {
      for (const ArpNote& note : *playing) {
        shown += std::to_string(note.Pitch()) + " on " + std::to_string(note.step) + ", ";
      }
    }
    void ClearPlayedNotes() override { shown.clear(); }
    std::string shown;
  } view;

  Rig rig;
  rig.model.notifier.SetView(&view);
  rig.arp.SetTranspose(1);
  rig.Down(0, {C4, E4});
  rig.Up(1500, {C4, E4});
  // The second note, E4 plus the transposition, 64 + 1 = 65, ends at sample 2000. A run to 2000
  // stops just short of that sample, so the view is cleared only by the one after it.
  rig.RunTo(2000);
  EXPECT_EQ(view.shown, "61 on 0, 65 on 1, ");
  rig.RunTo(2001);
  EXPECT_EQ(view.shown, "");
}

TEST(AllNotesOff, ForgetsHeldKeysAndLeavesHoldOn) {
  ExpectHeard({
      {"the next key starts anew",
       [](Rig& rig) {
         rig.playing = false;
         rig.arp.SetHold(true);
         rig.Down(0, {C4, E4});
         rig.RunTo(500);
         // This cuts C4 at 500 and drops both held keys, so G4 sounds at once instead of E4. Hold
         // itself stays on, which is why G4 goes on after its key-up at 600.
         rig.AllNotesOff();
         rig.Down(500, {G4});
         rig.Up(600, {C4, E4, G4});
       },
       2000,
       {{C4, 0, 500}, {G4, 500, 1500}, {G4, 1500}}},
  });
}

TEST(Engine, NeverAllocatesOnceBuiltEvenAtItsDensest) {
  struct Sink : ProcessorListener {
    void OnNoteEvents(NoteOutputList& events, int /*frames*/) override {
      for (NoteOutputEvent& event : events) event.noteOnSent = event.noteOffSent = true;
      count += events.GetSize();
    }
    int count = 0;
  } sink;
  EngineModel model;
  TormoApp app(&sink, &model);
  PatternEngine& arp = model.FirstPatternEngine();
  const auto run = [&](int frames) { app.ProcessBlock(0, 24000, false, false, 0, -1, frames); };

  // The model and the app are built before this point, so only their use is counted.
  const int allocations = CountAllocations([&] {
    arp.SetStepRate(0.03125);
    arp.SetHold(true);
    model.noteEngine.QueueNoteOn(0, 100, 0);
    for (int tap = 0; tap < 1000; ++tap) {
      // The remainder plus 1 gives keys 1 to kHighestKey, so the taps never touch key 0, which
      // stays down throughout.
      model.noteEngine.QueueNoteOn(tap % kHighestKey + 1, 100, 10);
      model.noteEngine.QueueNoteOff(tap % kHighestKey + 1, 20);
      run(64);
    }
    arp.GetScale().SelectScale(kNoScale);
    for (int step = 0; step < kPatternStepCount; ++step) {
      arp.SetStepData(step, StepDataMode::Chord);
      arp.SetStepDiv(step, 8);
    }
    run(8192);
    arp.SetOctaves(5);
    arp.SetHold(false);
    run(512);
  });
  EXPECT_EQ(allocations, 0);
  // Shows that the run really was dense; without events, a count of zero allocations would prove
  // little.
  EXPECT_GT(sink.count, 15000);
}

}  // namespace
}  // namespace tormo
