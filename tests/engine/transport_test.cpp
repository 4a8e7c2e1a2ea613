// Following a host that starts, stops, seeks, drifts, loops and changes its tempo.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "tests/engine/rig.h"

namespace tormo {
namespace {

/// Holds a triad until the middle of its second note.
void PlayIntoSecondNote(Rig& rig) {
  // Steps last 1000 samples at the rig's starting tempo, so 1500 is half way through the E4 that
  // began at 1000.
  rig.Down(0, {C4, E4, G4});
  rig.RunTo(1500);
}

TEST(Transport, StoppedThePatternStartsWithEachFirstKey) {
  // A note listed without an end is still sounding when the run stops.
  ExpectHeard({
      {"also a sample after the last one ended",
       [](Rig& rig) {
         rig.playing = false;
         rig.Down(123, {C4});
         rig.Up(1500, {C4});
         // The C4 released at 1500 still plays out to 2123. A stopped host gives no grid to wait
         // for, so E4 starts on its own sample.
         rig.Down(2124, {E4});
       },
       3500,
       {{C4, 123, 1123}, {C4, 1123, 2123}, {E4, 2124, 3124}, {E4, 3124}}},
  });
}

// Moving the position by 2048 samples restarts the pattern, while the drift test goes ahead by
// 2047 without a restart. A jump cuts the running note, and the first note then waits for the next
// step on the host's grid.
TEST(Transport, AJumpStartsThePatternAgain) {
  ExpectHeard({
      {"a seek back",
       [](Rig& rig) {
         rig.position = 8000;
         PlayIntoSecondNote(rig);
         // The host goes from 9500 to 7452 and reaches the step at 8000 after 548 samples, hence
         // the C4 at 2048.
         rig.position -= 2048;
       },
       3100,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 2048, 3048}, {E4, 3048}}},
      {"a seek far ahead",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         // Beyond 32 bits, and 100 samples before a step, so C4 starts at 1600.
         rig.position = 6e9 - 100;
       },
       2700,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 1600, 2600}, {E4, 2600}}},
      {"a stop, and a start",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         rig.playing = false;
         rig.RunTo(2700);
         // The position stood at 1500 during the stop, so the step at 2000 is 500 samples away and
         // C4 starts at 3200.
         rig.playing = true;
       },
       3300,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 1500, 2500}, {E4, 2500, 2700}, {C4, 3200}}},
      {"a stop that releases the keys is silent at once",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         rig.playing = false;
         rig.Up(1500, {C4, E4, G4});
       },
       4000,
       {{C4, 0, 1000}, {E4, 1000, 1500}}},
      {"a seek that changes the chord plays the new one at once",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         rig.position = 16000;
         rig.Up(1500, {C4, E4, G4});
         rig.Down(1500, {A4});
       },
       2000,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {A4, 1500}}},
  });
}

TEST(Transport, DriftNeitherRepeatsNorRestartsAnything) {
  ExpectHeard({
      {"back over a step start",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         // From 800 the end of E4's step, at 2000, is 1200 samples away, so E4 lasts until 2700.
         // Passing 1000 again must not start it anew.
         rig.position -= 700;
       },
       3800,
       {{C4, 0, 1000}, {E4, 1000, 2700}, {G4, 2700, 3700}, {C4, 3700}}},
      {"ahead over two step ends",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         // From 3547 the steps ending at 2000 and 3000 are both over. G4 is passed through with no
         // length, and C4 gets the 453 samples up to 4000.
         rig.position += 2047;
       },
       2000,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {G4, 1500, 1500}, {C4, 1500, 1953}, {E4, 1953}}},
      {"ahead over a reset point, and back over it",
       [](Rig& rig) {
         rig.arp.SetResetOnBeat(true);
         rig.arp.SetResetOnBeatValue(0.5);
         PlayIntoSecondNote(rig);
         rig.position += 600;
         rig.RunTo(1600);
         // The reset point at 2000 was passed at once by the move to 2100. Going back to 1600
         // means crossing it again, which must not restart the C4 that now lasts until position
         // 3000.
         rig.position -= 600;
       },
       3100,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 1500, 3000}, {E4, 3000}}},
  });
}

TEST(Transport, TempoChangesAndCountIns) {
  ExpectHeard({
      {"the rest of the running step is played at the new tempo",
       [](Rig& rig) {
         PlayIntoSecondNote(rig);
         // Half of E4's step is left, which is 1000 samples now that a step takes 2000.
         rig.ChangeTempo(8000);
       },
       4501,
       {{C4, 0, 1000}, {E4, 1000, 2500}, {G4, 2500, 4500}, {C4, 4500}}},
      {"however much faster that is, and with the host stopped",
       [](Rig& rig) {
         rig.playing = false;
         rig.samplesPerBeat = 1.2e6;
         rig.arp.SetStepData(0, StepDataMode::Chord);
         rig.Down(0, {C4, E4});
         rig.RunTo(1500);
         // Of a step of 300000 samples, 1500 are played, or 0.5 percent. The other 99.5 percent
         // take 995 samples at the new tempo, so the step ends at 2495.
         rig.ChangeTempo(4000);
       },
       3000,
       {{C4, 0, 2495}, {E4, 0, 2495}, {C4, 2495}}},
      {"a step before the start of the song that lies half way between two samples",
       [](Rig& rig) {
         rig.samplesPerBeat = 4097;
         // A step is 4097 / 6 samples, so one starts at -2048.5. Rounded away from zero that is
         // -2049, the first sample played; the next, at -1365.67, becomes -1366, which is 683
         // samples later.
         rig.position = -2049;
         rig.arp.SetStepRateType(StepRateType::Triplet);
         rig.Down(0, {C4, E4});
       },
       700,
       {{C4, 0, 683}, {E4, 683}}},
      {"positions before the start of the song play like any others",
       [](Rig& rig) {
         rig.position = -4000;
         rig.arp.SetStepLength(1, 2);
         rig.Down(0, {C4, E4, G4});
       },
       4001,
       {{C4, 0, 1000}, {E4, 1000, 3000}, {G4, 3000, 4000}, {C4, 4000}}},
  });
}

TEST(Transport, StoppedARampAddsUpNoRoundings) {
  Rig rig(1);
  rig.playing = false;
  rig.Down(0, {C4, E4});
  // Adds up the share of a beat that each one-sample block covers, at a tempo that changes every
  // time. The first step is over after a quarter of a beat, some 1136 samples; rounding the rest
  // of the step in each block would miss that by far more than the one sample allowed.
  for (double beat = 0; beat < 0.25; beat += 1 / rig.samplesPerBeat) {
    rig.ChangeTempo(rig.samplesPerBeat + 1);
    rig.RunBlock(1);
  }
  const int64_t due = rig.Now();
  rig.RunTo(due + 500);
  EXPECT_NEAR(rig.Notes().at(1).start, due, 1);
}

TEST(Loop, EveryPassPlaysTheSameNotes) {
  constexpr int kLength = 8000, kPasses = 6;
  const struct {
    const char* name;
    int released;  // in each pass; the chord is pressed at its start
    int notes;
  } cases[] = {
      {"a chord up to the wrap", kLength, 8},
      {"a chord up to just before the wrap", kLength - 1, 8},
      {"a chord that ends earlier", 4500, 5},
  };
  for (const auto& c : cases) {
    // Blocks of 64 and 500 samples end exactly at the wrap; with 509 and 3001 it falls inside a
    // block.
    for (const int blockSize : {64, 500, 509, 3001}) {
      SCOPED_TRACE(testing::Message() << c.name << ", in blocks of " << blockSize);
      Rig rig(blockSize);
      rig.position = 16000;
      rig.loop = {16000, 16000 + kLength};
      rig.arp.SetGate(0.25);
      std::vector<HeardNote> expected;
      for (int pass = 0; pass < kPasses * kLength; pass += kLength) {
        rig.Down(pass, {C4, E4, G4});
        rig.Up(pass + c.released, {C4, E4, G4});
        for (int i = 0; i < c.notes; ++i) {
          expected.push_back(
              {std::array{C4, E4, G4}[i % 3], pass + i * 1000, pass + i * 1000 + 250});
        }
      }
      // One more pass without keys shows that nothing is left sounding or played late.
      rig.RunTo((kPasses + 1) * kLength);
      EXPECT_EQ(rig.Notes(), expected);
    }
  }
}

TEST(Loop, AHeldChordPlaysOnThroughTheWrapsWhenStepsAreNoWholeSamples) {
  Rig rig;
  rig.samplesPerBeat = 44100 * 60 / 133.0;
  // Rounded to 19895 samples, the loop is about 0.26 longer than its beat. Over 50 passes that
  // would add up to 13 samples, yet the notes must stay within half a sample of the tempo.
  rig.loop = {0, std::round(rig.samplesPerBeat)};
  rig.Down(0, {C4, E4, G4});
  rig.RunTo(RoundHalfAway(rig.samplesPerBeat * 50));
  const std::vector<HeardNote> notes = rig.Notes();
  ASSERT_EQ(notes.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(notes[i].pitch, (std::array{C4, E4, G4}[i % 3]));
    EXPECT_NEAR(notes[i].start, i * rig.samplesPerBeat / 4, 0.5);
  }
}

TEST(Loop, KeysNearItsEndAreMovedThere) {
  // Releases at 1400 and 1530 both take effect at the loop's end, 1500, while one at 1350 keeps
  // its own time.
  const struct { int released, ends; } cases[] = {{1350, 1350}, {1400, 1500}, {1530, 1500}};
  for (const auto& c : cases) {
    Rig rig;
    rig.loop = {0, 1500};
    rig.Down(0, {C4, E4});
    rig.Up(c.released, {E4});
    rig.RunTo(2000);
    EXPECT_EQ(rig.Notes().back(), (HeardNote{E4, 1000, c.ends}));
  }
}

TEST(Loop, AKeyPlayedTwiceAndReleasedOnTheWayToItsEndIsUp) {
  Rig rig;
  rig.loop = {0, 1500};
  rig.Down(0, {C4, E4});
  // This press and its release are both close enough to the end to be moved to 1500. They must
  // keep their order there, or E4 would stay held beside C4.
  rig.Down(1420, {E4});
  rig.Up(1440, {E4});
  rig.RunTo(2000);
  EXPECT_EQ(rig.model.noteEngine.GetHeldCount(), 1);
}

TEST(Transport, TheEngineRecoversFromAnyNonsense) {
  const double nonsense[] = {0,      -1,   1e-300,  0.5,      1e9 + 0.5, -1e13,
                             0x1p53, 1e30, DBL_MAX, -DBL_MAX, HUGE_VAL,  NAN};
  for (const double first : nonsense) {
    for (const double second : nonsense) {
      SCOPED_TRACE(testing::Message() << first << ", " << second);
      Rig rig;
      rig.arp.SetResetOnBeat(first < second);
      rig.arp.SetStepDiv(1, 8);
      PlayIntoSecondNote(rig);
      rig.position = first;
      rig.samplesPerBeat = second;
      rig.RunTo(3000);
      rig.loop = {second, first};
      // The ends may be reversed, equal, infinite or no numbers at all, depending on the pair.
      rig.Up(3100, {C4, E4, G4});
      rig.RunTo(4000);

      rig.loop.reset();
      rig.position = 100000;
      rig.samplesPerBeat = 4000;
      rig.RunTo(4001);
      EXPECT_TRUE(rig.IsSilent());
      // Position 100000 was set at sample 4000, so sample 5000 is a step start and A4 must sound
      // without delay.
      rig.Down(5000, {A4});
      rig.RunTo(5001);
      EXPECT_EQ(rig.Notes().back(), (HeardNote{A4, 5000}));
    }
  }
}

}  // namespace
}  // namespace tormo
