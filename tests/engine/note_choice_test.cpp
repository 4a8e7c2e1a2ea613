// Which pitches and velocities the held keys turn into.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "tests/engine/rig.h"

namespace tormo {
namespace {

using Values = std::vector<int>;

/// Holds the keys, pressed in this order, and gives the pitches of the first `steps` steps.
Values Arpeggiate(Rig& rig, const Values& held, size_t steps) {
  // One call per key keeps the pressing order, although all go down at sample 0.
  for (const int key : held) rig.Down(0, {key});
  // The first step is at 0, so this stops just before step number `steps`. A chord step gives
  // several pitches, so the result can be longer than `steps`.
  rig.RunTo(static_cast<int64_t>(steps) * 1000);
  return rig.NoteOns();
}

// A walk downwards opens on the second note from the top, E4 of C4, E4 and G4. The alternating
// walks turn at the ends without repeating them, and a lone key simply repeats.
TEST(NoteChoice, WalksTheSortedKeysAndTheirOctaves) {
  using enum ArpDirection;
  using enum NoteSortOrder;
  // Keys 0, 115 and 116 over three octaves give 0, 12, 24, 115, 116 and 127. 115 + 12 just fits,
  // while 116 + 12 = 128 is left out. In the AsPlayed and Reversed cases 55 comes first both times
  // although it was pressed second; only E4 and C4, which lie in one octave, change places.
  const struct {
    ArpDirection direction = Up;
    NoteSortOrder order = LoHi;
    int octaves = 1;
    Values held, heard;
  } cases[] = {
      {.held = {G4, C4, E4}, .heard = {C4, E4, G4, C4, E4}},
      {.direction = Down, .held = {C4, E4, G4}, .heard = {E4, C4, G4, E4, C4}},
      {.direction = UpAlt, .held = {C4, E4, G4}, .heard = {C4, E4, G4, E4, C4, E4}},
      {.direction = DownAlt, .held = {C4, E4, G4}, .heard = {E4, C4, E4, G4, E4, C4}},
      {.direction = UpAlt, .held = {C4}, .heard = {C4, C4, C4}},
      {.order = HiLo, .held = {E4, C4, G4}, .heard = {G4, E4, C4, G4}},
      {.order = AsPlayed, .held = {E4, 55, C4}, .heard = {55, E4, C4, 55}},
      {.order = Reversed, .held = {E4, 55, C4}, .heard = {55, C4, E4, 55}},
      {.octaves = 2, .held = {C4, E4}, .heard = {C4, E4, C5, E5, C4}},
      {.octaves = 2, .held = {C5, C4}, .heard = {C4, C5, C6, C4}},
      {.octaves = 3, .held = {0, 115, 116}, .heard = {0, 12, 24, 115, 116, 127, 0}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.arp.SetDirection(c.direction);
    rig.SetSortOrder(c.order);
    rig.arp.SetOctaves(c.octaves);
    EXPECT_EQ(Arpeggiate(rig, c.held, c.heard.size()), c.heard) << "case " << &c - cases;
  }
}

// The three keys over two octaves make six notes. The order 3, 1 plays notes 3 and 1, then moves
// on by its own length: 3 + 2 = 5 and 1 + 2 = 3. The third time, 3 + 4 = 7 wraps round to note 1,
// and 1 + 4 gives note 5.
TEST(NoteChoice, CustomOrderRepeatsOverEachGroupOfNotes) {
  constexpr int kAny = 0, kStop = 9;
  const struct {
    Values order, heard;
  } cases[] = {
      {{3, 1, kStop}, {G4, C4, E5, G4, C4, E5}},
      {{3, 1, 2, kStop}, {G4, C4, E4, 79, C5, E5}},
      {{2, kAny, 7, 6, 5, 4, 3, 1}, {E4, C4, C4, 79, E5, C5, G4, C4, E4}},
      {{kStop, 2, kStop}, {C4, E4, C4, E4}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.SetSortOrder(NoteSortOrder::Custom);
    rig.arp.SetOctaves(2);
    for (int i = 0; i < std::ssize(c.order); ++i) {
      rig.arp.Stepper().SetCustomOrder(i, static_cast<CustomOrderValue>(c.order[i]));
    }
    EXPECT_EQ(Arpeggiate(rig, {C4, E4, G4}, c.heard.size()), c.heard) << "case " << &c - cases;
  }
}

// In every mode but Play, the third step leaves the walk where it was, so C4 is heard on the
// fourth step instead. First and Last go by the sort order, here as played: E4 and F4. Highest and
// Lowest go by pitch: G4 and C4.
TEST(NoteChoice, TheThirdStepPlaysWhatItsDataModeSays) {
  using enum StepDataMode;
  const struct {
    StepDataMode mode;
    Values heard;
  } cases[] = {
      {Play, {E4, G4, C4, F4, E4}},     {Off, {E4, G4, C4, F4}},
      {Previous, {E4, G4, G4, C4, F4}}, {First, {E4, G4, E4, C4, F4}},
      {Last, {E4, G4, F4, C4, F4}},     {Highest, {E4, G4, G4, C4, F4}},
      {Lowest, {E4, G4, C4, C4, F4}},   {Chord, {E4, G4, C4, E4, F4, G4, C4, F4}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.SetSortOrder(NoteSortOrder::AsPlayed);
    rig.arp.SetStepData(2, c.mode);
    EXPECT_EQ(Arpeggiate(rig, {E4, G4, C4, F4}, 5), c.heard) << "case " << &c - cases;
  }
}

TEST(NoteChoice, RandomStepsAndPositionsDrawFromAllHeldNotes) {
  for (const bool custom : {false, true}) {
    // A fixed seed makes each run draw the same notes.
    std::srand(1);
    Rig rig;
    if (custom) {
      rig.SetSortOrder(NoteSortOrder::Custom);
      rig.arp.Stepper().SetCustomOrder(0, CustomOrderValue::Random);
      for (int i = 1; i < kCustomOrderLength; ++i) {
        rig.arp.Stepper().SetCustomOrder(i, CustomOrderValue::First);
      }
    } else {
      for (int step = 0; step < kPatternStepCount; ++step) {
        // All other steps play the first note, C4, so E4 and G4 can come only from the random
        // step.
        rig.arp.SetStepData(step, step == 0 ? StepDataMode::Random : StepDataMode::First);
      }
    }
    const Values heard = Arpeggiate(rig, {C4, E4, G4}, 500);
    EXPECT_EQ(std::set(heard.begin(), heard.end()), (std::set<int>{C4, E4, G4}));
  }
}

// A step switched off still moves the walk on: E4 is passed over in silence. This differs from
// StepDataMode::Off, which keeps the note for the next step.
TEST(NoteChoice, ThePatternShapesTheWalk) {
  const struct {
    const char* name;
    void (*set)(PatternEngine&);
    Values heard;
  } cases[] = {
      {"a step that is off uses up its note",
       [](PatternEngine& arp) { arp.SetStepOn(1, false); },
       {C4, G4, C4}},
      {"a short pattern wraps while the walk goes on",
       [](PatternEngine& arp) {
         // Two steps over three keys: step 0 meets C4 and then G4, raised to 72 and 79, and step 1
         // meets E4 and then C4.
         arp.Stepper().SetStepCount(2);
         arp.SetStepTranspose(0, 12);
       },
       {C5, E4, 79, C4}},
      {"the walk restarts with the pattern",
       [](PatternEngine& arp) {
         arp.Stepper().SetStepCount(2);
         arp.Stepper().SetRestartOnWrap(true);
       },
       {C4, E4, C4, E4}},
      {"with the pattern off, the steps do not count",
       [](PatternEngine& arp) {
         arp.SetPatternOn(false);
         arp.SetStepOn(0, false);
         arp.SetStepTranspose(1, 12);
         arp.SetStepData(2, StepDataMode::Chord);
       },
       {C4, E4, G4, C4}},
      {"the scale applies after both transpositions",
       [](PatternEngine& arp) {
         // E4 becomes 64 + 1 + 1 = 66, which the scale lifts to 67, G4. Quantizing after the first
         // transposition alone would give 65 + 1 = 66.
         arp.GetScale().SelectScale(0);
         arp.SetTranspose(1);
         arp.SetStepTranspose(1, 1);
         arp.SetStepData(3, StepDataMode::Chord);
       },
       {D4, G4, A4, D4, F4, A4}},
  };
  for (const auto& c : cases) {
    Rig rig;
    c.set(rig.arp);
    EXPECT_EQ(Arpeggiate(rig, {C4, E4, G4}, 4), c.heard) << c.name;
  }
}

TEST(NoteChoice, FixedNotesStandInForTheKeys) {
  Rig rig;
  PatternEngine::FixedNotes fixed;
  // Unused places hold kNoNote. The two notes are found wherever they stand in the array and
  // sorted by pitch, so D4 comes before A4.
  fixed.fill(kNoNote);
  fixed[0] = A4;
  fixed[5] = D4;
  rig.arp.SetFixedNotes(&fixed);
  Arpeggiate(rig, {C4}, 3);
  // C4 has been down all along, so it is heard at the next step without a new key-down.
  rig.arp.SetFixedNotes(nullptr);
  rig.RunTo(4000);
  EXPECT_EQ(rig.NoteOns(), (Values{D4, A4, D4, C4}));
}

TEST(Velocity, FollowsTheModeAndLeavesRoomForEveryAccent) {
  using enum VelocityMode;
  // An accent narrows the range of velocities beforehand. With a highest accent of 40, 100 is
  // first limited to 127 - 40 = 87, and its own 20 makes 107. With a lowest of -30, 10 is first
  // raised to 30. In mode Note a chord starts from 127, so an accent of -7 gives 120.
  const struct {
    VelocityMode mode = Note;
    bool chord = false;
    Values accents = {};
    Values heard;
  } cases[] = {
      {.heard = {10, 100, 41}},
      {.mode = First, .heard = {100, 100, 100}},
      {.mode = Last, .heard = {41, 41, 41}},
      {.mode = Average, .heard = {50, 50, 50}},
      {.accents = {0, 20, 40}, .heard = {10, 107, 81}},
      {.accents = {0, -30, 0}, .heard = {30, 70, 41}},
      {.accents = {-30}, .heard = {1, 100, 41}},  // 0 would be a note-off
      {.accents = {100, -100}, .heard = {127, 1, 100}},
      {.chord = true, .accents = {-7}, .heard = {120, 120, 120, 10, 100}},
      {.mode = Average, .chord = true, .heard = {50, 50, 50, 50, 50}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.arp.GetVelocityTracker().SetMode(c.mode);
    for (int i = 0; i < std::ssize(c.accents); ++i) rig.arp.SetStepAccent(i, c.accents[i]);
    if (c.chord) rig.arp.SetStepData(0, StepDataMode::Chord);
    // Pressing order and pitch order differ on purpose: First takes 100 from E4, while the walk
    // starts with C4 at 10. The average is 151 / 3, rounded down to 50.
    rig.Down(0, {E4}, 100);
    rig.Down(0, {C4}, 10);
    rig.Down(0, {G4}, 41);
    rig.RunTo(3000);
    EXPECT_EQ(rig.NoteOns(&HeardEvent::velocity), c.heard) << "case " << &c - cases;
  }
}

TEST(Velocity, ASharedSlotTakesThatOfTheKeyThatRemains) {
  Rig rig;
  rig.arp.SetOctaves(2);
  rig.Down(0, {C5}, 20);
  rig.Down(0, {C4}, 110);
  // C5 stays down, so the shared slot falls back to its velocity, 20. The average must forget the
  // 110 as well: it is 20, not 65.
  rig.Up(500, {C4});
  rig.RunTo(3000);
  rig.arp.GetVelocityTracker().SetMode(VelocityMode::Average);
  rig.RunTo(4000);
  EXPECT_EQ(rig.NoteOns(&HeardEvent::velocity), (Values{110, 20, 20, 20}));
}

// The two divisions of step 0 both carry its 128, and both notes of the chord on step 1 carry its
// 5. Step 2 has no values set and sends 0, so nothing lingers from the steps before.
TEST(StepControllers, GoWithEveryNoteOfTheirStep) {
  Rig rig;
  rig.arp.SetStepCc(0, 1, 128);
  rig.arp.SetStepDiv(0, 2);
  rig.arp.SetStepCc(1, 2, 5);
  rig.arp.SetStepData(1, StepDataMode::Chord);
  Arpeggiate(rig, {C4, E4}, 3);
  EXPECT_EQ(rig.NoteOns(&HeardEvent::cc1), (Values{128, 128, 0, 0, 0}));
  EXPECT_EQ(rig.NoteOns(&HeardEvent::cc2), (Values{0, 0, 5, 5, 0}));
}

// The MIDI range comes last and wins over the scale. In key 1, note 127 would move up to 128, so
// it stays at 127 although the scale lacks it. Without a scale only this limit applies. With
// Nearest, 64 lies one semitone from both 63 and 65, and the tie goes up.
TEST(Scale, MovesNotesOntoItsPitchesAndIntoTheMidiRange) {
  using enum QuantizeDirection;
  constexpr int kMajor = 0, kMelodicMinor = 2, kMinorPentatonic = 4, kDominantSeventh = 39;
  const struct {
    int scale, key = 0, mode = 0;
    QuantizeDirection direction = Upward;
    Values played, heard;
  } cases[] = {
      {.scale = kNoScale, .played = {-5, 61, 130}, .heard = {0, 61, 127}},
      {.scale = kMajor, .played = {-11, 61, 64}, .heard = {0, 62, 64}},
      {.scale = kMajor, .key = 2, .played = {60, 65, 67}, .heard = {61, 66, 67}},
      {.scale = kMajor, .mode = 2, .played = {63, 64, 71}, .heard = {63, 65, 72}},
      {.scale = kMajor, .key = 1, .played = {127}, .heard = {127}},
      {.scale = kMelodicMinor, .played = {68, 69}, .heard = {68, 71}},
      {.scale = kDominantSeventh, .played = {70, 71}, .heard = {70, 72}},
      {.scale = kMinorPentatonic, .direction = Downward, .played = {62}, .heard = {60}},
      {.scale = kMinorPentatonic, .direction = Nearest, .played = {61, 64}, .heard = {60, 65}},
  };
  for (const auto& c : cases) {
    Scale scale;
    scale.SetKey(c.key);
    scale.SelectScale(c.scale);
    // The mode turns the scale's steps while the key stays: major from its third note lacks 64 and
    // 71, which move to 65 and 72.
    scale.SetMode(c.mode);
    scale.SetDirection(c.direction);
    Values heard = c.played;
    for (int& note : heard) note = scale.Quantize(note);
    EXPECT_EQ(heard, c.heard) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace tormo
