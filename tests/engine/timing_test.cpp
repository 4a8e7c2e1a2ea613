// When notes start and end.

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/rig.h"

namespace tormo {
namespace {

// Pins down the exact samples at which steps and notes begin and end. The table here calls
// ComputeStepTimes directly, and most of the other tests play short pieces on a Rig and compare
// the notes heard at several block sizes. Unless a piece says otherwise, a step is a quarter of a
// beat, or 1000 samples. Settings made before RunTo hold from the start, and those after it take
// effect at that very sample. An expected note without an end is still sounding when the piece
// stops, which is often one sample after its start.
TEST(StepTimes, LieOnTheGridAndGiveEachNoteAHundredSamplesIfTheyCan) {
  const struct {
    const char* name;
    bool playing, first;
    double unit, factor, gate, from;
    double start, stepEnd, noteEnd;
  } cases[] = {
      {"first, playing", true, true, 5512.5, 1, 1, 1000, 5513, 11025, 11025},
      {"first, on its own length's grid", true, true, 1000, 4, 1, 1, 4000, 8000, 8000},
      {"first, stopped", false, true, 5512.5, 1, 1, 1000, 1000, 5513, 5513},
      {"following", true, false, 5512.5, 2, 0.5, 11025, 11025, 22050, 16538},
      {"nothing to follow", true, false, 1000, 1, 3, kUnsetTime, 0, 1000, 3000},
      {"a remnant is skipped", true, false, 1000, 1, 1, 1950, 2000, 3000, 3000},
      {"a short gate is lengthened", true, true, 500, 1, 0.1, 500, 500, 1000, 600},
      {"a remnant of a short step stays", true, false, 500, 1, 0.1, 950, 950, 1000, 1000},
      {"a short step stays", true, false, 99.5, 1, 1, 100, 100, 199, 199},
      {"a step lasts a sample", false, true, 0.25, 1, 1, 7, 7, 8, 8},
      {"beyond 32 bits", true, true, 1000, 1, 1, 5e9 + 1, 5e9 + 1000, 5e9 + 2000, 5e9 + 2000},
  };
  for (const auto& c : cases) {
    // At a rate of 0.25 beats, a beat of four units makes the step one unit long. The 10 is the
    // sample that relativeStart is counted from, hence c.start - 10 below.
    const StepPlacement step = ComputeStepTimes({.playing = c.playing}, 10, 0.25, c.factor, c.gate,
                                                c.from, c.unit * 4, c.first, c.from);
    EXPECT_EQ((std::vector{step.start, step.stepEnd, step.noteEnd, step.relativeStart}),
              (std::vector{c.start, c.stepEnd, c.noteEnd, c.start - 10}))
        << c.name;
  }
}

TEST(Timing, RateGateAndLength) {
  ExpectHeard({
      {"the first note waits for the grid",
       [](Rig& rig) {
         rig.Down(300, {C4, E4});
       },
       2500,
       {{C4, 1000, 2000}, {E4, 2000}}},
      {"triplet eighths",
       [](Rig& rig) {
         // Half a beat is 2000 samples and a triplet of it 1333.33. The times are rounded from the
         // exact grid; adding up rounded lengths would give 3999 instead of 4000.
         rig.arp.SetStepRate(0.5);
         rig.arp.SetStepRateType(StepRateType::Triplet);
         rig.Down(0, {C4});
       },
       4001,
       {{C4, 0, 1333}, {C4, 1333, 2667}, {C4, 2667, 4000}, {C4, 4000}}},
      {"dotted sixteenths",
       [](Rig& rig) {
         rig.arp.SetStepRateType(StepRateType::Dotted);
         rig.Down(0, {C4});
       },
       2000,
       {{C4, 0, 1500}, {C4, 1500}}},
      {"gates add up, to no less than a tenth",
       [](Rig& rig) {
         // Step 1 gets 0.5 + 0.25 = 0.75 and sounds for 750 samples. Step 2 would get -0.5 and is
         // raised to 0.1, so it ends at 2100.
         rig.arp.SetGate(0.5);
         rig.arp.SetStepGate(1, 0.25);
         rig.arp.SetStepGate(2, -1);
         rig.Down(0, {C4});
       },
       3000,
       {{C4, 0, 500}, {C4, 1000, 1750}, {C4, 2000, 2100}}},
      {"a long gate delays the next note",
       [](Rig& rig) {
         // E4 belongs at 1000 but has to wait until C4 has ended at 1500. Its own end still counts
         // from 1000, so it is 2500 and not 3001.
         rig.arp.SetGate(1.5);
         rig.Down(0, {C4, E4});
       },
       3000,
       {{C4, 0, 1500}, {E4, 1501, 2500}, {C4, 2501}}},
      {"a note delayed past its own end ends as it starts",
       [](Rig& rig) {
         rig.arp.SetGate(2);
         rig.arp.SetStepGate(0, 0.5);
         rig.arp.SetStepGate(1, -1);
         rig.Down(0, {C4, E4, G4});
       },
       2600,
       {{C4, 0, 2500}, {E4, 2000}, {G4, 2501, 2501}}},
      {"a long step",
       [](Rig& rig) {
         rig.arp.SetStepLength(1, 3);
         rig.Down(0, {C4, E4});
       },
       4500,
       {{C4, 0, 1000}, {E4, 1000, 4000}, {C4, 4000}}},
  });
}

TEST(Timing, SwingShiftAndRatchets) {
  ExpectHeard({
      {"swing delays the off-beats, and with them the note after",
       [](Rig& rig) {
         // The off-beat comes 250 samples late and ends at 2250. The C4 after it starts at 2251
         // but keeps its end at 3000.
         rig.arp.SetSwing(0.5);
         rig.Down(0, {C4, E4});
       },
       3500,
       {{C4, 0, 1000}, {E4, 1250, 2250}, {C4, 2251, 3000}, {E4, 3250}}},
      {"a shift takes the place of swing, and its fraction is dropped",
       [](Rig& rig) {
         rig.arp.SetGate(0.5);
         rig.arp.SetSwing(1);
         // 24.95 percent of 1000 is 249.5, cut to 249, and start and end both move by it. Full
         // swing would otherwise have delayed this step.
         rig.arp.SetStepShift(1, 24.95);
         rig.arp.SetStepShift(2, -10);
         rig.Down(0, {C4});
       },
       3000,
       {{C4, 0, 500}, {C4, 1249, 1749}, {C4, 1900, 2400}}},
      {"a first note shifted into the past starts at once",
       [](Rig& rig) {
         // The shift asks for 1500 to 2500, but the key comes at 2000. The start moves up to the
         // key while the end stays.
         rig.arp.SetStepShift(0, -50);
         rig.Down(2000, {C4, E4});
       },
       3500,
       {{C4, 2000, 2500}, {E4, 3000}}},
      {"a note that its shift would leave nothing of is not shifted",
       [](Rig& rig) {
         rig.arp.SetGate(0.5);
         // Step 0 would end at 0, just as it begins, so it stays at 0 to 500. Step 1 has room and
         // moves to 500. Step 3 would end at 3000, when the C4 before it is only just ending, so
         // it stays too.
         for (const int step : {0, 1, 3}) rig.arp.SetStepShift(step, -50);
         rig.arp.SetStepGate(2, 0.5);
         rig.Down(0, {C4, E4});
       },
       4000,
       {{C4, 0, 500}, {E4, 500, 1000}, {C4, 2000, 3000}, {E4, 3000, 3500}}},
      {"ratchets repeat one note",
       [](Rig& rig) {
         rig.arp.SetStepDiv(0, 4);
         rig.Down(0, {C4, E4});
       },
       1500,
       {{C4, 0, 250}, {C4, 250, 500}, {C4, 500, 750}, {C4, 750, 1000}, {E4, 1000}}},
      {"the note after them has its own step's data, though rounding puts it a sample early",
       [](Rig& rig) {
         // A step is 1002.5 samples. The three ratchets end at 1002, while the grid point itself
         // would round to 1003. The note at 1002 must already follow step 1 and play the highest
         // key, G4.
         rig.samplesPerBeat = 4010;
         rig.arp.SetStepDiv(0, 3);
         rig.arp.SetStepData(1, StepDataMode::Highest);
         rig.Down(0, {C4, E4, G4});
       },
       1500,
       {{C4, 0, 334}, {C4, 334, 668}, {C4, 668, 1002}, {G4, 1002}}},
      {"ratchets of a long, gated step",
       [](Rig& rig) {
         rig.arp.SetGate(0.5);
         rig.arp.SetStepDiv(0, 2);
         rig.arp.SetStepLength(0, 2);
         rig.Down(0, {C4, E4});
       },
       2100,
       {{C4, 0, 875}, {C4, 1000, 1875}, {E4, 2000}}},
  });
}

TEST(Timing, Resets) {
  ExpectHeard({
      {"on the beat, the walk starts as it did at first",
       [](Rig& rig) {
         rig.arp.SetDirection(ArpDirection::Down);
         rig.arp.SetResetOnBeat(true);
         rig.arp.SetResetOnBeatValue(0.5);
         rig.Down(0, {C4, E4, G4});
       },
       4001,
       {{E4, 0, 1000}, {C4, 1000, 2000}, {E4, 2000, 3000}, {C4, 3000, 4000}, {E4, 4000}}},
      {"on the beat, which loses none of the notes just before it",
       [](Rig& rig) {
         rig.arp.SetResetOnBeat(true);
         // The thirds of the step start at 1000, 1333 and 1667, and the last one ends right at the
         // reset. That C4 and not E4 follows at 2000 shows that the walk restarted.
         rig.arp.SetStepDiv(0, 3);
         rig.Down(900, {C4, E4});
       },
       2100,
       {{C4, 1000, 1333}, {C4, 1333, 1667}, {C4, 1667, 2000}, {C4, 2000}}},
      {"on the beat, a longer step is shortened",
       [](Rig& rig) {
         rig.arp.SetStepRate(2);
         rig.arp.SetResetOnBeat(true);
         // The step of 8000 samples is cut to the interval of 3000, and the gate takes half of
         // that: 1500.
         rig.arp.SetResetOnBeatValue(0.75);
         rig.arp.SetGate(0.5);
         rig.Down(0, {C4, E4});
       },
       5000,
       {{C4, 0, 1500}, {C4, 3000, 4500}}},
      {"on a new note, which also ends the sounding one",
       [](Rig& rig) {
         rig.arp.SetResetOnNewNote(true);
         // The octave on step 0 shows where the pattern restarts. G4 ends the sounding E4 at 1500,
         // and the restart waits for the grid at 2000.
         rig.arp.SetStepTranspose(0, 12);
         rig.Down(0, {C4, E4});
         rig.Down(1500, {G4});
       },
       3500,
       {{C5, 0, 1000}, {E4, 1000, 1500}, {C5, 2000, 3000}, {E4, 3000}}},
      {"on a new chord that takes over at a step end",
       [](Rig& rig) {
         rig.arp.SetResetOnNewNote(true);
         // D4 is released at 300 but sounds to its step end. The new chord starts there with step
         // 0 again, so C4 is heard as C5 at 1000.
         rig.arp.SetStepTranspose(0, 12);
         rig.Down(0, {D4});
         rig.Up(300, {D4});
         rig.Down(600, {C4, E4});
       },
       2500,
       {{74, 0, 1000}, {C5, 1000, 2000}, {E4, 2000}}},
      {"switching the pattern off ends the note, only once, and every step is then one unit",
       [](Rig& rig) {
         rig.arp.SetStepLength(1, 3);
         rig.Down(0, {C4, E4});
         // The first call cuts the long E4 at 1500. The second changes nothing, so the E4 from
         // 3000 lasts its full unit.
         for (const int time : {1500, 3500}) {
           rig.RunTo(time);
           rig.arp.SetPatternOn(false);
         }
       },
       4001,
       {{C4, 0, 1000}, {E4, 1000, 1500}, {C4, 2000, 3000}, {E4, 3000, 4000}, {C4, 4000}}},
      {"a pattern shortened to before the running step wraps after it",
       [](Rig& rig) {
         rig.arp.SetStepTranspose(0, 12);
         rig.Down(0, {C4});
         rig.RunTo(2500);
         rig.arp.Stepper().SetStepCount(2);
       },
       5500,
       {{C5, 0, 1000},
        {C4, 1000, 2000},
        {C4, 2000, 3000},
        {C4, 3000, 4000},
        {C4, 4000, 5000},
        {C5, 5000}}},
  });
}

TEST(Timing, ResetPointsLeaveTheStepsAsTheyAre) {
  static constexpr auto kHoldWithResetEvery = [](Rig& rig, double beats) {
    rig.arp.SetResetOnBeat(true);
    rig.arp.SetResetOnBeatValue(beats);
    rig.Down(0, {C4, E4, G4});
  };
  ExpectHeard({
      {"triplets",
       [](Rig& rig) {
         rig.arp.SetStepRateType(StepRateType::Triplet);
         // Three triplets fill the interval of 2000 samples exactly, so the reset must not leave a
         // short extra step at 2000.
         kHoldWithResetEvery(rig, 0.5);
       },
       2700,
       {{C4, 0, 667}, {E4, 667, 1333}, {G4, 1333, 2000}, {C4, 2000, 2667}, {E4, 2667}}},
      {"triplets that meet a reset point half way between two samples",
       [](Rig& rig) {
         // The reset point is at 1002.5. G4 ends at 1002 and the walk restarts at 1003, with no
         // note in the gap.
         rig.samplesPerBeat = 2005;
         rig.arp.SetStepRateType(StepRateType::Triplet);
         kHoldWithResetEvery(rig, 0.5);
       },
       1400,
       {{C4, 0, 334}, {E4, 334, 668}, {G4, 668, 1002}, {C4, 1003, 1337}, {E4, 1337}}},
      {"dotted steps go on on their grid, also with the host stopped",
       [](Rig& rig) {
         rig.playing = false;
         rig.arp.SetStepRateType(StepRateType::Dotted);
         // The reset at 4000 cuts G4 short, but the next step waits for 4500, a multiple of 1500.
         kHoldWithResetEvery(rig, 1);
       },
       6001,
       {{C4, 0, 1500}, {E4, 1500, 3000}, {G4, 3000, 4000}, {C4, 4500, 6000}, {E4, 6000}}},
      {"a long step",
       [](Rig& rig) {
         rig.arp.SetStepLength(1, 2);
         kHoldWithResetEvery(rig, 1);
       },
       4001,
       {{C4, 0, 1000}, {E4, 1000, 3000}, {G4, 3000, 4000}, {C4, 4000}}},
      {"but a longer rate becomes the interval, whatever its type, and shifts by a part of that",
       [](Rig& rig) {
         rig.arp.SetStepRate(1);
         rig.arp.SetStepRateType(StepRateType::Dotted);
         // The dotted beat of 6000 samples gives way to the interval of 2000, and a quarter of
         // that is 500. The notes start that much late but still end at the reset points.
         rig.arp.SetStepShift(0, 25);
         kHoldWithResetEvery(rig, 0.5);
       },
       4501,
       {{C4, 500, 2000}, {C4, 2500, 4000}, {C4, 4500}}},
  });
}

TEST(Timing, ANewStepLengthHoldsFromTheEndOfTheRunningStep) {
  static constexpr auto kChangeRate = [](Rig& rig, int time, double beats) {
    rig.RunTo(time);
    rig.arp.SetStepRate(beats);
  };
  ExpectHeard({
      {"a shorter one",
       [](Rig& rig) {
         rig.arp.SetStepRate(0.5);
         rig.Down(0, {C4, E4, G4});
         // The change ends the sounding note at once, yet E4 waits for 2000, where the old step of
         // half a beat would have ended.
         kChangeRate(rig, 500, 0.25);
       },
       4001,
       {{C4, 0, 500}, {E4, 2000, 3000}, {G4, 3000, 4000}, {C4, 4000}}},
      {"another type waits for its grid, and the running step keeps its ratchets",
       [](Rig& rig) {
         rig.arp.SetStepDiv(0, 2);
         rig.Down(0, {C4, E4, G4});
         rig.RunTo(200);
         // The sounding ratchet is cut at 200, but the second one still plays from 500 to 1000. E4
         // then waits for 1500, the next point on the dotted grid.
         rig.arp.SetStepRateType(StepRateType::Dotted);
       },
       3001,
       {{C4, 0, 200}, {C4, 500, 1000}, {E4, 1500, 3000}, {G4, 3000}}},
      {"a step that is waiting so does not wait on for a rate that has gone",
       [](Rig& rig) {
         rig.arp.SetStepTranspose(1, 12);
         rig.Down(0, {C4, E4, G4});
         // For a while step 1 waits for a grid of 16000 samples. Back at the short rate it plays
         // at 2000, and its octave, E5, shows that the wait did not skip it.
         kChangeRate(rig, 500, 4);
         kChangeRate(rig, 1500, 0.25);
       },
       3001,
       {{C4, 0, 500}, {E5, 2000, 3000}, {G4, 3000}}},
      {"the end of a long note that was cut does not cut a later one",
       [](Rig& rig) {
         rig.arp.SetGate(1.5);
         rig.Down(0, {C4});
         // The first note was due to end at 1500, in the middle of the next one. That one lasts
         // 1.5 * 500 = 750 samples, so it must reach 1750.
         kChangeRate(rig, 500, 0.125);
       },
       1751,
       {{C4, 0, 500}, {C4, 1000, 1750}}},
  });
}

TEST(Timing, NoStepIsLostWhenSeveralFitIntoABlock) {
  Rig rig(512);
  rig.samplesPerBeat = 22050;
  rig.arp.SetStepRate(0.03125);
  rig.arp.SetStepRateType(StepRateType::Triplet);
  rig.Down(0, {C4, E4});
  rig.RunTo(44100);
  const std::vector<HeardNote> notes = rig.Notes();
  ASSERT_EQ(notes.size(), 96u);
  // A step is 22050 * 0.03125 * 2 / 3 = 459.375 samples, and 96 of them fill the 44100. The
  // tolerance of half a sample holds for the last note as for the first, so rounding must not add
  // up.
  for (int i = 0; i < 96; ++i) EXPECT_NEAR(notes[i].start, i * 459.375, 0.5);
}

TEST(NoteOffs, HaveThePitchOfTheirNoteOnWhateverChanged) {
  ExpectHeard({
      {"transposition and scale",
       [](Rig& rig) {
         rig.arp.SetStepData(1, StepDataMode::Chord);
         rig.Down(0, {C4, E4});
         rig.RunTo(500);
         // C4 still ends as C4. The chord of step 1 is then D4 and 66, two above the keys, and
         // both keep these pitches at their ends though the scale has changed at 1500.
         rig.arp.SetTranspose(2);
         rig.RunTo(1500);
         rig.arp.GetScale().SelectScale(0);
       },
       2001,
       {{C4, 0, 1000}, {D4, 1000, 2000}, {66, 1000, 2000}, {G4, 2000}}},
      {"a silent note of the same slot ends meanwhile, and then the schedule is dropped",
       [](Rig& rig) {
         rig.arp.SetGate(2);
         rig.arp.SetStepLength(0, 4);
         rig.arp.SetStepTranspose(0, 12);
         for (const int step : {1, 2, 3}) {
           rig.arp.SetStepOn(step, false);
           rig.arp.SetStepGate(step, -1);
         }
         rig.Down(0, {C4});
         // The gate would let C5 sound for 8000 samples. With the key gone at 6500, it ends with
         // the running step at 7000 instead.
         rig.Up(6500, {C4});
       },
       9000,
       {{C5, 0, 7000}}},
  });
}

TEST(NoteOffs, AreSentForAStepThatIsOffButNotForANoteWithoutPitch) {
  Rig rig;
  NoteSlots nothing;
  rig.arp.SetStepOn(0, false);
  rig.Down(0, {C4});
  rig.RunTo(500);
  rig.arp.SetStepperNoteTable(&nothing);
  rig.RunTo(4000);
  // Compares the raw events, since Notes starts from note-ons and would not show a lone note-off.
  EXPECT_EQ(rig.Events(), (std::vector<HeardEvent>{{1000, false, C4, 100, 0, 0}}));
}

}  // namespace
}  // namespace tormo
