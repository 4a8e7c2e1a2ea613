// Keys going down and up, and the two latches that keep them.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/engine/rig.h"

namespace tormo {
namespace {

/// Switches "Hold" at `time`.
void Hold(Rig& rig, int64_t time, bool on) {
  // The run comes first, so that everything before `time` is still played under the old setting.
  rig.RunTo(time);
  rig.arp.SetHold(on);
}

// Each case gives its name, what to do, how many samples to play and the notes to expect as pitch,
// start and end. The rig's steps are 1000 samples long, and a note listed without an end is still
// sounding when the case stops.
TEST(Keys, CountAtTheirOwnSample) {
  ExpectHeard({
      {"a tap within one block",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(100, {C4});
       },
       3000,
       {{C4, 0, 1000}}},
      {"a tap within one sample",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(0, {C4});
       },
       3000,
       {{C4, 0, 1000}}},
      {"a key-down is not held back by a later key-up",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.RunTo(900);
         // E4 arrives 50 samples before the step at 1000 and must sound there, although C4 goes up
         // only at 1100.
         rig.Down(950, {E4});
         rig.Up(1100, {C4});
       },
       1500,
       {{C4, 0, 1000}, {E4, 1000}}},
      {"a key listed as going down again before it goes up stays down",
       [](Rig& rig) {
         rig.Down(0, {C4});
         // Both events fall on sample 1000, and the key-down is queued first. The key counts as
         // down afterwards and goes on sounding at 2000.
         rig.Down(1000, {C4});
         rig.Up(1000, {C4});
       },
       2500,
       {{C4, 0, 1000}, {C4, 1000, 2000}, {C4, 2000}}},
      {"a tap within one sample on a key that a latch keeps",
       [](Rig& rig) {
         Hold(rig, 0, true);
         for (const int time : {0, 500}) {
           rig.Down(time, {C4});
           rig.Up(time, {C4});
         }
         // Both taps were kept by Hold alone, so switching it off cuts the note at 1500, in mid
         // step.
         Hold(rig, 1500, false);
       },
       3000,
       {{C4, 0, 1000}, {C4, 1000, 1500}}},
      {"two taps within one sample leave nothing behind",
       [](Rig& rig) {
         for (const int time : {0, 1500, 1500}) {
           rig.Down(time, {C4});
           rig.Up(time, {C4});
         }
         // E4 must be alone from 2000 on. Had C4 stayed in the chord, it would turn up in one of
         // the two steps that follow.
         rig.Down(2000, {E4});
       },
       3500,
       {{C4, 0, 1000}, {E4, 2000, 3000}, {E4, 3000}}},
      {"a second key-down of a lone key, and then of one that is part of the next chord",
       [](Rig& rig) {
         rig.Down(0, {C4});
         // The repeated key-down must not add C4 twice: once E4 joins, the walk goes C4 at 2000
         // and E4 at 3000.
         rig.Down(500, {C4});
         rig.Down(1500, {C4, E4});
       },
       3500,
       {{C4, 0, 1000}, {C4, 1000, 2000}, {C4, 2000, 3000}, {E4, 3000}}},
      {"a key-up of a key that is up",
       [](Rig& rig) {
         rig.Up(0, {C4});
         rig.Down(0, {C4});
         rig.Up(500, {E4});
       },
       1500,
       {{C4, 0, 1000}, {C4, 1000}}},
  });
}

// Keys 128 and -1 are dropped, and events with offsets beyond either end of the block still take
// effect. With the transport stopped, C4 starts the steps at its own sample, 700, so the next one
// falls at 1700.
TEST(Keys, OffsetsOutsideTheBlockAndKeysOutsideMidi) {
  Rig rig;
  NoteEngine& keys = rig.model.noteEngine;
  rig.playing = false;
  keys.QueueNoteOn(128, 100, 0);
  keys.QueueNoteOn(-1, 100, 0);
  keys.QueueNoteOn(C4, 300, 700);
  // An empty block must not lose the queued keys.
  rig.RunBlock(0);
  rig.RunTo(1500);
  keys.QueueNoteOn(G4, 100, INT_MAX);
  keys.QueueNoteOn(E4, 100, INT_MIN);
  keys.QueueNoteOff(C4, -5);
  rig.RunTo(1600);
  keys.QueueNoteOn(A4, 100, 900);
  rig.RunTo(1650);
  // A4 and G4 go up before the step at 1700, so they never sound and E4 is alone there.
  rig.Up(1650, {A4, G4});
  rig.Up(2000, {E4});
  rig.RunTo(5000);
  EXPECT_EQ(rig.Notes(), (std::vector<HeardNote>{{C4, 700, 1700}, {E4, 1700, 2700}}));
  EXPECT_EQ(keys.GetHeldCount(), 0);
}

// With two octaves, C4 stands for C4 and C5, and C5 for C5 and C6. The shared C5 must neither
// sound twice nor vanish when one of the keys goes up, whichever was pressed first.
TEST(Keys, AnOctaveApartShareASlot) {
  const struct {
    int first, second, released;
    std::vector<int> heard;
  } cases[] = {
      {C5, C4, C4, {C5, C6, C5}},
      {C5, C4, C5, {C4, C5, C4}},
      {C4, C5, C4, {C5, C6, C5}},
      {C4, C5, C5, {C4, C5, C4}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.arp.SetOctaves(2);
    rig.Down(100, {c.first, c.second});
    rig.Up(200, {c.released});
    // The sum less the released key is the one still down: 72 + 60 - 60 = 72.
    rig.Up(3500, {c.first + c.second - c.released});
    rig.RunTo(8000);
    EXPECT_EQ(rig.NoteOns(), c.heard) << "case " << &c - cases;
    EXPECT_TRUE(rig.IsSilent());
  }
}

TEST(Keys, KeepTheirSlotsWhenTheOctavesChange) {
  Rig rig;
  rig.Down(0, {C4, C5});
  rig.RunTo(500);
  rig.arp.SetOctaves(2);
  rig.RunTo(2500);
  // C6 exists only through the second octave, so it stops right here at 2500. C5 stays, since its
  // own key is down.
  rig.arp.SetOctaves(1);
  rig.RunTo(5000);
  EXPECT_EQ(rig.Notes(),
            (std::vector<HeardNote>{
                {C4, 0, 1000}, {C5, 1000, 2000}, {C6, 2000, 2500}, {C4, 3000, 4000}, {C5, 4000}}));
}

TEST(ReleaseLatch, KeepsTheLastKeyUntilTheStepEnds) {
  ExpectHeard({
      {"the other keys leave at once",
       [](Rig& rig) {
         rig.Down(0, {C4, E4, G4});
         rig.Up(1200, {G4});
         // E4 is sounding but is not the last key, so it stops at 1300. C4, released at 2400, is
         // the last and plays on to 3000.
         rig.Up(1300, {E4});
         rig.Up(2400, {C4});
       },
       5000,
       {{C4, 0, 1000}, {E4, 1000, 1300}, {C4, 2000, 3000}}},
      {"keys pressed meanwhile take over, unless they are released again",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(300, {C4});
         rig.Down(500, {D4, F4, A4});
         rig.Up(700, {D4});
       },
       2500,
       {{C4, 0, 1000}, {F4, 1000, 2000}, {A4, 2000}}},
      {"they take over at a long step, and at the last one, as those are set",
       [](Rig& rig) {
         // Step 0 lasts 4000 samples, and steps 1 and 2 last 1000 each. C4 takes over at 5000 on
         // step 2, which raises it to C5; E4 follows at 6000 on the long step 0.
         rig.arp.Stepper().SetStepCount(3);
         rig.arp.SetStepLength(0, 4);
         rig.arp.SetStepTranspose(2, 12);
         rig.Down(0, {D4});
         rig.Up(4500, {D4});
         rig.Down(4500, {C4});
         rig.Up(6000, {C4});
         rig.Down(6000, {E4});
       },
       10500,
       {{D4, 0, 4000}, {D4, 4000, 5000}, {C5, 5000, 6000}, {E4, 6000, 10000}, {E4, 10000}}},
      {"a second release of that key ends it there and then",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(100, {C4});
         rig.Down(200, {C4});
         rig.Up(300, {C4});
       },
       2000,
       {{C4, 0, 300}}},
      {"a reset point is a step end",
       [](Rig& rig) {
         rig.arp.SetResetOnBeat(true);
         rig.Down(0, {C4});
         // The key-up falls exactly on the reset point, so C4 gets no further step and E4 starts
         // at 1000.
         rig.Up(1000, {C4});
         rig.Down(1000, {E4});
         rig.Up(1500, {E4});
       },
       4000,
       {{C4, 0, 1000}, {E4, 1000, 2000}}},
  });
}

TEST(Hold, KeepsTheChordUntilAnotherReplacesIt) {
  ExpectHeard({
      {"a new chord takes over at the step end",
       [](Rig& rig) {
         Hold(rig, 0, true);
         rig.Down(0, {C4, E4});
         rig.Up(100, {C4, E4});
         rig.Down(1200, {D4, F4});
         rig.Up(1300, {D4, F4});
       },
       3500,
       {{C4, 0, 1000}, {E4, 1000, 2000}, {D4, 2000, 3000}, {F4, 3000}}},
      {"or at a reset point",
       [](Rig& rig) {
         rig.arp.SetResetOnBeat(true);
         Hold(rig, 0, true);
         rig.Down(0, {C4});
         rig.Up(100, {C4});
         rig.Down(200, {D4});
       },
       1500,
       {{C4, 0, 1000}, {D4, 1000}}},
      {"a key joins while another is still down, and one pressed again goes last",
       [](Rig& rig) {
         rig.SetSortOrder(NoteSortOrder::AsPlayed);
         Hold(rig, 0, true);
         // C4 is still down at 200, so G4 and E4 join the chord instead of replacing it. E4 moves
         // behind G4, which gives C4, G4, E4.
         rig.Down(0, {C4, E4});
         rig.Up(100, {E4});
         rig.Down(200, {G4, E4});
       },
       2500,
       {{C4, 0, 1000}, {G4, 1000, 2000}, {E4, 2000}}},
      {"switched on, it takes the chord being played; switched off, only the keys still down stay",
       [](Rig& rig) {
         rig.Down(0, {C4, E4, G4});
         Hold(rig, 100, true);
         rig.Up(200, {E4, G4});
         Hold(rig, 1500, false);
         rig.Up(3500, {C4});
       },
       6000,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 2000, 3000}, {C4, 3000, 4000}}},
      {"switched off during a transposed chord",
       [](Rig& rig) {
         rig.arp.SetTranspose(2);
         rig.arp.SetStepData(0, StepDataMode::Chord);
         Hold(rig, 0, true);
         rig.Down(0, {G4});
         // Switching Hold off stops what is sounding, here G4 + 2 = A4, even though its key is
         // still down.
         Hold(rig, 500, false);
       },
       900,
       {{A4, 0, 500}}},
      {"resending its value changes nothing",
       [](Rig& rig) {
         rig.Down(0, {C4, E4});
         // Hold is already off, so nothing is cut at 500, unlike in the case above.
         Hold(rig, 500, false);
       },
       1500,
       {{C4, 0, 1000}, {E4, 1000}}},
      {"switched on just after the last key went up, it catches that key",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(300, {C4});
         // The key is up by now, but its note is kept until 1000. Hold takes it over, so it sounds
         // again at 1000 until E4 replaces it at 2000.
         Hold(rig, 500, true);
         rig.Down(1500, {E4});
       },
       2500,
       {{C4, 0, 1000}, {C4, 1000, 2000}, {E4, 2000}}},
      {"or the keys pressed since",
       [](Rig& rig) {
         rig.Down(0, {C4});
         rig.Up(300, {C4});
         rig.Down(400, {E4});
         Hold(rig, 500, true);
         rig.Up(600, {E4});
       },
       2500,
       {{C4, 0, 1000}, {E4, 1000, 2000}, {E4, 2000}}},
      {"afterwards the last key is still known as the last",
       [](Rig& rig) {
         Hold(rig, 0, true);
         // The second key-down of C4 must not be counted. Otherwise C4 would not be known as the
         // last key when it goes up at 1400 and is kept until 2000.
         rig.Down(0, {C4, C4, E4});
         Hold(rig, 500, false);
         rig.Up(1200, {E4});
         rig.Up(1400, {C4});
       },
       3000,
       {{C4, 0, 500}, {C4, 1000, 2000}}},
  });
}

TEST(Hold, LetsGoOfCollectedKeysThatNeverSound) {
  Rig rig;
  Hold(rig, 0, true);
  int time = 0;
  for (const int key : {C4, D4, E4, F4}) {
    rig.Down(time, {key});
    rig.Up(time + 50, {key});
    time += 100;
  }
  rig.RunTo(500);
  // Each tap replaces the chord that waits for the step at 1000. What is left is C4, which is
  // being played, and F4, the last to wait; D4 and E4 have been let go.
  EXPECT_EQ(rig.model.noteEngine.GetHeldCount(), 2);
  rig.arp.SetHold(false);
  EXPECT_EQ(rig.model.noteEngine.GetHeldCount(), 0);
}

}  // namespace
}  // namespace tormo
