/*
 * Loads the whole plug-in through its host interface and pins down its identity, its parameters
 * and what they do to the notes. Most tests set parameters by index and text, hold keys, run the
 * transport and compare the notes that come out. The last two save the state of one instance, load
 * it into others and require the same playing. Their inputs come from fixed formulas or seeded
 * generators, so a failure can be repeated.
 */
#include <random>
#include <sstream>

#include "tests/hosted/plugin_under_test.h"
#include "tests/support/seeds.h"
#include "tests/support/tormo_host.h"

namespace tormo {
namespace {

struct Parameters : testing::Test {
  TormoHost host{PluginUnderTest()};
};

TEST_F(Parameters, TheIdentityIsTormos) {
  const AEffect& effect = *host.Effect();
  EXPECT_EQ(std::tie(effect.uniqueID, effect.version, effect.flags, effect.initialDelay),
            std::tuple(0x66317937, 10202, 0x1131, 0));
  // The effect declares 187 parameters, yet the table below goes through 372 indices; those past
  // the declared count must answer as well.
  EXPECT_EQ(std::tie(effect.numPrograms, effect.numParams, effect.numInputs, effect.numOutputs),
            std::tuple(1, 187, 0, 2));
  EXPECT_EQ(host.AskText(effGetEffectName), "Tormo");
  EXPECT_EQ(host.AskText(effGetVendorString), "Pellinor");
  EXPECT_EQ(host.AskText(effGetProductString), "");
}

// Saved projects depend on every line of this. "#" stands for the number within a block.
TEST_F(Parameters, All372KeepTheirPlaceNameDefaultAndRange) {
  // A block stands for count parameters in a row, so the order of the rows is itself under test: a
  // parameter inserted anywhere would shift all the later ones.
  const struct {
    int count;
    // Three texts with bars between them: as found, then with the parameter at 0.0 and at 1.0.
    std::string name, defaultLowestHighest;
  } blocks[] = {
      {1, "Gate", "0|-100|100"},
      {1, "Hold", "0|0|1"},
      {1, "Step rate", "1/8|1|1/128"},
      {1, "Step rate type", "Normal|Normal|Dotted"},
      {1, "Direction", "Up|Up|Down Alt"},
      {1, "Sort order", "Lo-Hi|Lo-Hi|Custom"},
      {1, "Swing", "0.00|0.00|1.00"},
      {1, "Octaves", "1|1|5"},
      {1, "Transpose", "0|-12|12"},
      {1, "Velocity mode", "Note|Note|Average"},
      {1, "Reset on new note", "0|0|1"},
      {1, "Reset note list on pattern reset", "0|0|1"},
      {1, "Reset on beat (on/off)", "0|0|1"},
      {1, "Reset on beat value", "1|1|16"},
      {16, "Step on/off #", "1|0|1"},
      {1, "Pattern steps", "16|1|16"},
      {1, "Pattern on/off", "1|0|1"},
      {8, "Custom sort order", "*|*|S"},
      {1, "Scale", "Off|Off|Dominant 7th"},
      {1, "Scale key ", "C|C|B"},
      {1, "Scale mode", "0|0|11"},
      {16, "Step length #", "1|1|8"},
      {16, "Step gate #", "0|-100|100"},
      {16, "Step accent #", "0|-100|100"},
      {16, "Step transpose #", "0|-24|24"},
      {16, "Step div #", "0|0|7"},
      {16, "Step shift #", "0.0|-50.0|50.0"},
      {16, "Step data #", "Play|Play|Random"},
      {16, "Step CC1 #", "0|0|128"},
      {16, "Step CC2 #", "0|0|128"},
      {4, "", "0|0|1"},
      {32, "Pattern", "0|0|1"},
      {8, "", "0|0|1"},
      {1, "Step mode", "0|0|8"},
      {2, "", "0|0|1"},
      {1, "MIDI learn", "-1|MIDI learn|MIDI unlearn"},
      {1, "Reset steps", "MIDI learn|MIDI learn|Reset steps"},
      {1, "MIDI in channel", "1|1|16"},
      {1, "MIDI out channel", "1|1|16"},
      {1, "CC1 control", "0|0|127"},
      {1, "CC2 control", "1|0|127"},
      {1, "Split note name", "C|C|B"},
      {1, "Split note number", "0|0|10"},
      {1, "Split side", "Off|Off|Right"},
      {1, "MIDI output", "0|0|1"},
      {128, "", "-1|-1|1000"},
  };
  int index = 0;
  for (const auto& block : blocks) {
    for (int number = 1; number <= block.count; ++number, ++index) {
      // The default has to be read here, before the loop below moves the parameter. Each one is
      // left at 1.0, so later defaults are read with the earlier parameters already moved.
      std::string name = block.name, shown = host.Shown(index);
      if (name.ends_with('#')) name.replace(name.size() - 1, 1, std::to_string(number));
      for (const float end : {0.0F, 1.0F}) {
        host.SetParameter(index, end);
        shown += "|" + host.Shown(index);
      }
      EXPECT_EQ(host.AskText(effGetParamName, index), name) << index;
      EXPECT_EQ(shown, block.defaultLowestHighest) << index;
    }
  }
  // Catches a row with a wrong count, which the names alone might not show.
  EXPECT_EQ(index, 372);
}

// Holds G4, C4 and E4, played in that order with velocities 30, 60 and 90, for two beats. A note
// reads "pitch@start+length", in thousands of samples, with "v" and its velocity where asked for.
TEST(Settings, EachReachesTheEngine) {
  // Two beats are 48 thousand samples, so a step of 1/8 takes 12. A gate of -50 halves that to 6,
  // and a dotted step takes 18. A swing of 0.5 moves every second step by 3, from 12 to 15, and so
  // does a shift of 25 percent on the second step alone. A beat value of 4 counts sixteenths of 6
  // each, so the notes start over at 24.
  const struct {
    // Applied in the order written, before any key is down. A step that is switched off still uses
    // up its note: with the second one off, 60 is followed by 67. "Highest" doesn't use one up, so
    // after 60 and the inserted 67 the list goes on with 64. In D major, 60 isn't part of the
    // scale and becomes 61, while 64 and 67 stay.
    std::vector<std::pair<int, const char*>> settings;
    // The last note has no length where it is still sounding when the two beats are over.
    std::string heard;
  } cases[] = {
      {{}, "60@0+12 64@12+12 67@24+12 60@36"},
      {{{ParamGate, "-50"}}, "60@0+6 64@12+6 67@24+6 60@36+6"},
      {{{ParamStepRate, "1/4"}}, "60@0+24 64@24"},
      {{{ParamStepRateType, "Dotted"}}, "60@0+18 64@18+18 67@36"},
      {{{ParamDirection, "Down"}}, "64@0+12 60@12+12 67@24+12 64@36"},
      {{{ParamSortOrder, "As played"}}, "67@0+12 60@12+12 64@24+12 67@36"},
      {{{ParamSortOrder, "Custom"}, {ParamCustomSortFirst, "3"}, {ParamCustomSortFirst + 1, "2"}},
       "67@0+12 64@12+12 60@24+12 60@36"},
      {{{ParamSwing, "0.5"}, {ParamGate, "-50"}}, "60@0+6 64@15+6 67@24+6 60@39+6"},
      {{{ParamOctaves, "2"}, {ParamTranspose, "-1"}}, "59@0+12 63@12+12 66@24+12 71@36"},
      {{{ParamVelocityMode, "First"}}, "60@0+12v30 64@12+12v30 67@24+12v30 60@36v30"},
      {{{ParamStepOnFirst + 1, "0"}, {ParamPatternSteps, "2"}}, "60@0+12 67@24+12"},
      {{{ParamStepOnFirst + 1, "0"}, {ParamPatternOnOff, "0"}}, "60@0+12 64@12+12 67@24+12 60@36"},
      {{{ParamPatternSteps, "2"}, {ParamResetNoteList, "1"}}, "60@0+12 64@12+12 60@24+12 64@36"},
      {{{ParamPatternSteps, "2"}, {ParamResetOnNewNote, "1"}}, "60@0+12 64@12+12 67@24+12 60@36"},
      {{{ParamPatternSteps, "2"}, {ParamResetNoteList, "1"}, {ParamResetOnNewNote, "0"}},
       "60@0+12 64@12+12 60@24+12 64@36"},
      {{{ParamPatternSteps, "2"},
        {ParamResetOnBeatValue, "16"},
        {ParamResetOnBeat, "1"},
        {ParamResetNoteList, "1"}},
       "60@0+12 64@12+12 67@24+12 60@36"},
      {{{ParamResetOnBeatValue, "4"}, {ParamResetOnBeat, "1"}}, "60@0+12 64@12+12 60@24+12 64@36"},
      {{{ParamScale, "Major"}, {ParamScaleKey, "D"}}, "61@0+12 64@12+12 67@24+12 61@36"},
      {{{ParamScale, "Major"}, {ParamScaleMode, "2"}}, "60@0+12 65@12+12 67@24+12 60@36"},
      {{{ParamStepLengthFirst + 1, "2"}}, "60@0+12 64@12+24 67@36"},
      {{{ParamStepGateFirst + 1, "-75"}}, "60@0+12 64@12+3 67@24+12 60@36"},
      {{{ParamStepAccentFirst + 1, "20"}}, "60@0+12v60 64@12+12v110 67@24+12v30 60@36v60"},
      {{{ParamStepTransposeFirst + 1, "-24"}}, "60@0+12 40@12+12 67@24+12 60@36"},
      {{{ParamStepDivFirst + 1, "1"}}, "60@0+12 64@12+6 64@18+6 67@24+12 60@36"},
      {{{ParamStepShiftFirst + 1, "25"}, {ParamGate, "-50"}}, "60@0+6 64@15+6 67@24+6 60@36+6"},
      {{{ParamStepDataFirst + 1, "Highest"}}, "60@0+12 67@12+12 64@24+12 67@36"},
      {{{ParamPatternSlotFirst, "1"}}, "60@0+12 64@12+12 67@24+12 60@36"},
  };
  for (const auto& c : cases) {
    TormoHost host(PluginUnderTest());
    for (const auto& [paramIndex, text] : c.settings) host.Set(paramIndex, text);
    // Not in order of pitch, so that "As played" differs from the default sorting, and with
    // different velocities, so that each note's source can be told.
    for (const auto& [key, velocity] : {std::pair{67, 30}, {60, 60}, {64, 90}})
      host.NoteOn(key, velocity);
    host.RunBeats(2);

    std::ostringstream heard;
    for (const TestHost::Note& note : host.Notes()) {
      heard << (note.start > 0 ? " " : "") << note.pitch << '@' << note.start / 1000.0;
      // A negative length marks a note that hasn't ended.
      if (note.length >= 0) heard << '+' << note.length / 1000.0;
      if (c.heard.find('v') != std::string::npos) heard << 'v' << note.velocity;
    }
    EXPECT_EQ(heard.str(), c.heard) << testing::PrintToString(c.settings);
  }
}

TEST_F(Parameters, HoldKeepsTheChord) {
  host.Set(ParamHold, "1");
  host.NoteOn(60);
  // The key is up from here on; only Hold keeps it playing, so switching Hold off must silence it.
  host.NoteOff(60, 9);
  EXPECT_EQ(host.PlaySteps(3), (Pitches{60, 60, 60}));
  host.Set(ParamHold, "0");
  EXPECT_EQ(host.PlaySteps(3), Pitches{});
}

TEST(ResetOnNewNote, ActsWhileItIsOnAndNotOverruled) {
  // Two steps have played 60 and 64 when 67 joins. A restart gives 60 next, while going on gives
  // 67. The restart happens only in the first row: the second switches it off again, and in the
  // third the note list setting overrules it.
  for (const auto& [noteList, last, pitch] :
       {std::tuple{"0", "1", 60}, {"0", "0", 67}, {"1", "1", 67}}) {
    TormoHost host(PluginUnderTest());
    host.Set(ParamResetNoteList, noteList);
    host.Set(ParamResetOnNewNote, "1");
    host.Set(ParamResetOnNewNote, last);
    host.Hold({60, 64});
    // Stops 100 samples short of the third step, so the new key is down before that step chooses
    // its note.
    host.Run(2 * TormoHost::kStep - 100);
    host.NoteOn(67);
    EXPECT_EQ(host.PlaySteps(1), Pitches{pitch});
  }
}

TEST_F(Parameters, ASavedStateMakesANewInstancePlayTheSame) {
  TormoHost restored(PluginUnderTest()), untouched(PluginUnderTest());
  // Spreads values from 0.00 to 0.84 over the parameters, so that neighbours differ and a value
  // restored to the wrong place shows.
  for (int i = ParamStepKindFirst; i < kHostParamCount; ++i)
    host.SetParameter(i, i * 37 % 85 / 100.0F);
  host.Set(ParamOctaves, "3");
  host.Set(ParamMidiOutChannel, "9");
  ASSERT_TRUE(restored.LoadState(host.SaveState()));

  // Block by block in turn, which also shows that instances do not disturb each other.
  for (TormoHost* each : {&host, &restored, &untouched}) each->Hold({60, 64, 67});
  // Half the usual tempo and a loop of one beat, which would be heard in the other two instances
  // if they shared a clock or transport.
  untouched.transport = {.tempo = 60, .looping = true, .loopEnd = 1};
  for (int block = 0; block < 1500; ++block) {
    // In a different order from the one in which the keys were pressed, so that shared state could
    // not cancel out.
    for (TormoHost* each : {&host, &untouched, &restored}) each->RunBlock(512);
  }
  EXPECT_GT(host.heard.size(), 100);
  EXPECT_TRUE(restored.heard == host.heard);
  // 1500 blocks of 512 are 768000 samples, which at tempo 60 hold 32 steps of 24000. The last has
  // index 31, and 31 % 3 = 1 picks the second key, 64. It is still sounding, hence the -1.
  EXPECT_EQ(untouched.Notes().back(), (TestHost::Note{31 * 24000, -1, 64, 100, 0}));
}

// Leaves out the choices that depend on what was played before.
void EditAtRandom(TormoHost& host, std::mt19937& random) {
  for (int edit = 0; edit < 24; ++edit) {
    const int among[] = {ParamResetOnBeatValue + 1, ParamStepKindFirst, ParamMidiLearnFirst};
    // Two times in three the index is drawn below one of three limits, so the low indices come up
    // most often. Otherwise it is one of the three parameters from ParamResetOnNewNote on, which
    // affect each other.
    const int index =
        random() % 3 ? random() % among[random() % 3] : ParamResetOnNewNote + random() % 3;
    if (index == ParamMidiInChannel) continue;
    host.SetParameter(index, random() % 101 / 100.0F);
    const std::string shown = host.Shown(index);
    // The text shows what the value stands for, so these choices are recognised whatever the
    // parameter; 0.0 replaces them with the first choice.
    if (shown == "Random" || shown == "Previous" || shown == "R") host.SetParameter(index, 0.0F);
  }
}

// Keys that join and leave a chord, from the start of the song. It ends in silence.
std::vector<TestHost::Note> PlayPhrase(TormoHost& host) {
  host.transport = {};
  host.heard.clear();
  // An instance that has played before has a later clock. Taking the start off each note makes its
  // phrase comparable with that of a new one.
  const int64_t start = host.Now();
  for (const int key : {64, 60, 72, 67}) {
    // The key number serves as velocity too, so every key can be told by its loudness even after
    // its pitch has been changed.
    host.NoteOn(key, key);
    host.Run(50000);
  }
  host.NoteOff(60);
  host.Run(50000);
  // Controller 123 is MIDI's "all notes off". The short block after it lets the plug-in act on it,
  // so nothing sounds on into the next phrase.
  host.Controller(123, 0);
  host.RunBlock(64);
  std::vector<TestHost::Note> notes = host.Notes();
  for (TestHost::Note& note : notes) note.start -= start;
  return notes;
}

TEST(SavedProject, SoundsAsItDidInANewAndInAUsedInstance) {
  // Lives through all the seeds and gathers edits and phrases, so anything that loading a state
  // fails to reset has many chances to be heard.
  TormoHost used(PluginUnderTest(), 48000, 4096);
  size_t noteCount = 0;
  // Stops at the first seed that fails, which the message names.
  for (int seed = 0; seed < SeedCount(100) && !HasFailure(); ++seed) {
    std::mt19937 random(seed);
    TormoHost edited(PluginUnderTest(), 48000, 4096), fresh(PluginUnderTest(), 48000, 4096);
    EditAtRandom(edited, random);
    EditAtRandom(used, random);
    PlayPhrase(used);

    // Saved before the phrase is played, as a project would be; both copies then play from this
    // state.
    const auto state = edited.SaveState();
    const auto notes = PlayPhrase(edited);
    for (TormoHost* restored : {&fresh, &used}) {
      ASSERT_TRUE(restored->LoadState(state));
      EXPECT_EQ(PlayPhrase(*restored), notes) << "seed " << seed;
    }
    noteCount += notes.size();
  }
  // Silent phrases would match as well, so this makes sure that enough was actually played.
  EXPECT_GT(noteCount, 2000);
}

}  // namespace
}  // namespace tormo
