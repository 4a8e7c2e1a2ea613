/*
 * Plays keys, settings and transport changes into a Tormo through a TormoHost and compares the
 * notes and messages that come back, to the sample. A test sends its events, runs the host for
 * some samples or steps, and then reads what was heard. Expected notes list start, length, pitch,
 * velocity and a channel counted from 0; a length of -1 stands for a note that still sounds.
 * Unless a test changes them, a beat lasts 24000 samples and a step half of that, 12000.
 */
#include <cmath>

#include "tests/hosted/plugin_under_test.h"
#include "tests/support/tormo_host.h"

namespace tormo {
namespace {

using Notes = std::vector<TestHost::Note>;

// GoogleTest builds the fixture anew for each test, so no key or setting carries over. Tests that
// need several hosts in turn, or another sample rate, make their own instead.
struct Playing : testing::Test {
  // Whether a message comes straight back, as it was.
  bool PassesThrough(const MidiShortMessage& message) {
    // Without this, messages left from earlier steps would spoil the comparison, which also fails
    // on one message too many.
    host.heard.clear();
    host.Send(message);
    return host.TakeMessages() == Messages{message};
  }

  TormoHost host{PluginUnderTest()};
};

// At 44100 Hz and 120 beats a minute a 1/16 step lasts 5512.5 samples. Steps therefore fall on
// 5512.5, 11025 and 16537.5, with halves rounded up to 5513 and 16538, and the lengths alternate
// between 5512 and 5513 without drifting.
TEST(Arpeggio, LandsOnItsSamplesThroughEveryCallback) {
  using Callback = TestHost::Callback;
  for (const Callback callback : {Callback::Float, Callback::Double, Callback::Accumulating}) {
    TormoHost host(PluginUnderTest(), 44100);
    host.callback = callback;
    host.Set(ParamStepRate, "1/16");
    // The keys arrive at sample 300, after the step at 0, so the first note waits for 5513. Each
    // velocity equals its key, which shows that a note keeps the velocity of its own key.
    for (const int key : {60, 64, 67}) host.NoteOn(key, key, 300);
    host.Run(20000);
    // The release at 20000 does not cut the third note short: it still ends at 16538 + 5512 =
    // 22050, inside the one long block that follows.
    for (const int key : {60, 64, 67}) host.NoteOff(key, key);
    host.RunBlock(20000);
    EXPECT_EQ(host.Notes(),
              (Notes{{5513, 5512, 60, 60, 0}, {11025, 5513, 64, 64, 0}, {16538, 5512, 67, 67, 0}}));
    EXPECT_TRUE(host.IsOutputSilent());
  }
}

// The host still passes a buffer for each output that the effect record declares.
TEST(Arpeggio, LeavesNoOldSamplesInOutputsThatAreNotArranged) {
  using Callback = TestHost::Callback;
  constexpr int32_t kEmpty = -1, kMono = 0;
  for (const int arranged : {0, 1}) {
    for (const Callback callback : {Callback::Float, Callback::Double, Callback::Accumulating}) {
      TormoHost host(PluginUnderTest());
      VstSpeakerArrangement input{kEmpty, 0, {}};
      VstSpeakerArrangement output{arranged == 0 ? kEmpty : kMono, arranged, {}};
      // The input arrangement travels as a pointer in the integer argument and the output
      // arrangement in the pointer argument.
      host.Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&input), &output);
      host.callback = callback;
      host.NoteOn(60);
      host.RunBlock(512);
      EXPECT_TRUE(host.IsOutputSilent()) << arranged << " " << static_cast<int>(callback);
    }
  }
}

TEST(Arpeggio, RunsAt120WithoutAUsableTempo) {
  // Zero, negative, not a number and infinite: each has to give the 12000-sample steps of tempo
  // 120.
  for (const double tempo : {0.0, -90.0, std::nan(""), HUGE_VAL}) {
    TormoHost host(PluginUnderTest());
    host.transport.tempo = tempo;
    host.NoteOn(60);
    host.Run(13000);
    EXPECT_EQ(host.Notes(), (Notes{{0, 12000, 60, 100, 0}, {12000, -1, 60, 100, 0}})) << tempo;
  }
}

TEST_F(Playing, KeepsTheGridBeyond32Bits) {
  // This is 5999999993, above the 4294967295 that 32 bits can hold. It lies 7 samples before a
  // multiple of 12000, so the first note is due at 7.
  host.transport.position = 12000.0 * 500000 - 7;
  host.NoteOn(60);
  host.Run(13000);
  EXPECT_EQ(host.Notes(), (Notes{{7, 12000, 60, 100, 0}, {12007, -1, 60, 100, 0}}));
}

// A clip of one bar, with a chord from its first sample nearly to its last, or held throughout.
TEST(LoopingHost, LosesAndDoublesNoNoteAtTheWrap) {
  constexpr int kPasses = 40;
  for (const double tempo : {120.0, 133.0, 97.0}) {
    for (const bool replaysChord : {false, true}) {
      TormoHost host(PluginUnderTest(), 44100);
      host.transport = {.tempo = tempo, .looping = true, .loopEnd = 4};
      // The host's loop is rarely a whole number of samples. At tempo 133 it lasts about 79578.9,
      // so the keys are replayed every 79579.
      const int64_t loop = std::llround(4 * host.SamplesPerBeat());
      // Stops at least 2000 samples short of the last wrap, so that no note of a further pass is
      // counted.
      for (int64_t start = 0; start < kPasses * loop - 2000; start += 512) {
        for (int offset = 0; offset < 512; ++offset) {
          const int64_t inLoop = (start + offset) % loop;
          // The offset puts the chord on the exact sample of the wrap, which mostly falls
          // somewhere inside a block.
          if (inLoop == 0 && (replaysChord || start == 0)) host.NoteOn(60, 100, offset);
          if (inLoop == loop - 500 && replaysChord) host.NoteOff(60, offset);
        }
        host.RunBlock(512);
      }

      const Notes notes = host.Notes();
      // A bar of four beats holds eight steps, so one lost or doubled note in any pass changes the
      // total.
      ASSERT_EQ(notes.size(), 8 * kPasses) << tempo << " " << replaysChord;
      for (size_t i = 0; i < notes.size(); ++i) {
        // The integer division gives the pass and the remainder the step within it. At tempo 120,
        // note 9 is step 1 of pass 1 and due at 88200 + 11025 = 99225.
        const int64_t passStart = i / 8 * loop;
        ASSERT_NEAR(notes[i].start, passStart + i % 8 * host.SamplesPerBeat() / 2, 1.5) << i;
      }
    }
  }
}

TEST(LoopingHost, StaysOnTheBeatAfterASeekOrATempoChange) {
  // The first pair seeks to the middle of a step at an unchanged tempo, and the second returns to
  // the loop start at a new one. Both tempos give steps of whole samples, 12000 and 11520, so the
  // exact comparison below is fair.
  for (const auto& [tempo, beat] : {std::pair{120.0, 1.25}, {125.0, 0.0}}) {
    TormoHost host(PluginUnderTest());
    host.transport = {.looping = true, .loopEnd = 4};
    host.NoteOn(60);
    host.RunBeats(12);
    host.transport.tempo = tempo;
    host.transport.position = beat * host.SamplesPerBeat();
    // The time at which the loop would have started had it been played up to the new position.
    // Loops are eight steps long, so later wraps keep notes a whole number of steps from here.
    const double loopStartTime = host.Now() - host.transport.position;
    host.RunBeats(12);
    const double steps = (host.Notes().back().start - loopStartTime) / (host.SamplesPerBeat() / 2);
    EXPECT_DOUBLE_EQ(steps, std::round(steps)) << tempo;
  }
}

TEST_F(Playing, AHostThatResendsEveryValueChangesNothing) {
  host.NoteOn(60);
  for (int block = 0; block < 30; ++block) {
    // Writing back a value just read must not restart or cut the note, which is why the 30 blocks
    // run to 15360, past the step at 12000.
    for (int i = 0; i < kHostParamCount; ++i) host.SetParameter(i, host.GetParameter(i));
    host.RunBlock(512);
  }
  EXPECT_EQ(host.Notes(), (Notes{{0, 12000, 60, 100, 0}, {12000, -1, 60, 100, 0}}));
}

TEST_F(Playing, ASettingChangedInsideTheMidiCallbackEndsTheNoteAfterItsStart) {
  // Puts the next step 300 samples into the block, so that the note starts in the middle of it.
  host.transport.position = TormoHost::kStep - 300;
  host.duringCallback = [&](HostOpcode opcode) {
    // The setting changes while the plugin is still handing over its messages. The note-off must
    // then carry offset 300 like its note-on, since an earlier one would leave the note hanging.
    if (opcode == audioMasterProcessEvents) host.Set(ParamStepRate, "1/16");
  };
  host.NoteOn(60);
  host.RunBlock(2048);
  EXPECT_EQ(host.TakeMessages(), (Messages{{300, 0x90, 60, 100}, {300, 0x80, 60, 127}}));
}

TEST_F(Playing, PassesOnWhatItDoesNotUse) {
  for (const MidiShortMessage& message : Messages{{5, 0x91, 60, 1},
                                                  {6, 0x81, 60, 2},
                                                  {7, 0xB1, 123, 0},
                                                  {0, 0xB0, 7, 9},
                                                  {0, 0xE0, 1, 2},
                                                  {0, 0xC0, 5, 0},
                                                  {0, 0xA0, 60, 9},
                                                  {0, 0xF8, 0, 0}}) {
    EXPECT_TRUE(PassesThrough(message)) << +message.status;
  }
  // These controllers and the notes on pitch 128, which is above MIDI's highest pitch, are neither
  // passed on nor played.
  for (const int controller : {0, 120, 127, 200}) host.Controller(controller, 1);
  for (const int status : {0x90, 0x81}) host.Send({0, status, 128, 100});
  host.Run(20000);
  EXPECT_EQ(host.TakeMessages(), Messages{});

  host.NoteOn(60, 255);
  host.Run(12000);
  EXPECT_EQ(host.Notes().at(0).velocity, 127);
}

TEST_F(Playing, TakesOnlyItsChannelAndItsSideOfTheSplit) {
  host.Set(ParamMidiInChannel, "3");
  // E3 is pitch 52 here. The split note itself belongs to the right side, so Left takes 51 and
  // Right takes 52.
  host.Set(ParamSplitNoteName, "E");
  host.Set(ParamSplitNoteNumber, "3");
  for (const auto& [side, taken, passed] : {std::tuple{"Left", 51, 52}, {"Right", 52, 51}}) {
    host.Set(ParamSplitSide, side);
    EXPECT_TRUE(PassesThrough({0, 0x90, taken, 100}));
    EXPECT_TRUE(PassesThrough({0, 0x92, passed, 100}));
    EXPECT_FALSE(PassesThrough({0, 0x92, taken, 100}));
    EXPECT_EQ(host.PlaySteps(2), (Pitches{taken, taken}));
    // A note-on of velocity 0 is a note-off, and has to go the same way as the press it ends.
    EXPECT_TRUE(PassesThrough({0, 0x92, passed, 0}));
    EXPECT_FALSE(PassesThrough({0, 0x92, taken, 0}));
    // Lets the released key's note run out, as its note-off could otherwise mix with the messages
    // compared for the next side.
    host.PlaySteps(2);
  }
}

// A release belongs to whatever its press did. A key that was taken must be let go although the
// new setting would pass it on, a key that was passed on must have its note-off passed on too, and
// a note ends on the output channel it started on.
TEST(NoteOff, FollowsItsNoteOnWhateverChangedInBetween) {
  const struct {
    int paramIndex;
    const char *before, *after;
  } changes[] = {
      {ParamMidiInChannel, "1", "2"},   {ParamMidiInChannel, "2", "1"},
      {ParamSplitSide, "Off", "Left"},  {ParamSplitSide, "Left", "Off"},
      {ParamMidiOutChannel, "16", "5"},
  };
  for (const auto& change : changes) {
    TormoHost host(PluginUnderTest());
    host.Set(change.paramIndex, change.before);
    host.NoteOn(60);
    host.Run(100);
    host.Set(change.paramIndex, change.after);
    host.NoteOff(60);
    // Two beats hold four steps, so a key that was not let go would show up as further notes.
    host.RunBeats(2);
    EXPECT_EQ(host.Notes().size(), 1) << change.paramIndex << " " << change.after;
    EXPECT_EQ(host.SoundingCount(), 0) << change.paramIndex << " " << change.after;
  }
}

// A key's events take effect in the order the host lists them, even where their offsets do not.
TEST(NoteOff, NeverOvertakesTheNoteOnListedBeforeIt) {
  const struct {
    const char* name;
    std::function<void(TormoHost&)> play;
    Notes heard;
  } cases[] = {
      {"a note-off at an earlier offset",
       [](TormoHost& host) {
         // The press at 31 has missed the step at 0. Though let go within the same block, the key
         // still gets one full note at the next step, 12000.
         host.NoteOn(61, 100, 31);
         host.NoteOff(61, 0);
       },
       {{12000, 12000, 61, 100, 0}}},
      {"a note-on of velocity 0 at an earlier offset",
       [](TormoHost& host) {
         host.NoteOn(61, 100, 31);
         host.NoteOn(61, 0, 0);
       },
       {{12000, 12000, 61, 100, 0}}},
      {"a key that is down, pressed again and let go",
       [](TormoHost& host) {
         host.NoteOn(61, 90);
         host.RunBlock(512);
         // The second press ends the sounding note at 512 + 31 = 543. Applying the release at its
         // own offset would have ended it at 512.
         host.NoteOn(61, 100, 31);
         host.NoteOff(61, 0);
       },
       {{0, 543, 61, 90, 0}}},
  };
  for (const auto& [name, play, heard] : cases) {
    TormoHost host(PluginUnderTest());
    play(host);
    host.RunBeats(4);
    EXPECT_EQ(host.Notes(), heard) << name;
  }
}

TEST_F(Playing, Controller123EndsEveryNote) {
  host.Set(ParamSplitNoteNumber, "4");
  host.Set(ParamSplitSide, "Right");
  host.Set(ParamHold, "1");
  host.Set(ParamMidiOutChannel, "2");
  // Key 40 is below the split and passes straight through on channel 1, while 60 is arpeggiated on
  // channel 2. Controller 123 has to end both, though the output channel changes before it comes.
  host.Hold({40, 60});
  host.Run(100);
  host.Set(ParamMidiOutChannel, "3");
  ASSERT_EQ(host.SoundingCount(), 2);

  host.Controller(123, 0);
  host.Controller(123, 0);
  host.RunBeats(2);
  EXPECT_EQ(host.Notes(), (Notes{{0, 100, 40, 100, 0}, {0, 100, 60, 100, 1}}));
  const Messages sent = host.TakeMessages();
  for (const int pitch : {0, 127}) {
    // The new output channel, 3, gets a note-off for the lowest and the highest pitch, and just
    // once although the controller came twice.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), MidiShortMessage(0, 0x82, pitch, 127)), 1);
  }
  host.NoteOn(62);
  // Hold is still on, so hearing 62 alone shows that the earlier keys were dropped.
  EXPECT_EQ(host.PlaySteps(1), Pitches{62});

  // Within one block it ends the keys before it and spares those after it.
  host.Hold({41, 64});
  host.Controller(123, 0);
  host.Hold({43, 67});
  host.RunBlock(1);
  // The one that sounds is 43, which passes through at once; 67 waits for its step.
  EXPECT_EQ(host.SoundingCount(), 1);
  EXPECT_EQ(host.PlaySteps(2), (Pitches{67, 67}));
}

TEST_F(Playing, StepControllersFollowTheirNote) {
  host.Set(ParamMidiOutChannel, "16");
  host.Set(ParamCc1Controller, "74");
  // These settings count from 1 and the messages from 0, so 65 sends 64. The second controller has
  // no value for the first step and sends nothing there.
  host.Set(ParamStepCc1First, "1");
  host.Set(ParamStepCc1First + 1, "65");
  host.Set(ParamStepCc2First + 1, "128");
  host.NoteOn(60);
  host.RunBlock(13000);
  // At a shared offset the old note ends first, then the new one starts, and its controllers
  // follow.
  EXPECT_EQ(host.TakeMessages(), (Messages{{0, 0x9F, 60, 100},
                                           {0, 0xBF, 74, 0},
                                           {12000, 0x8F, 60, 127},
                                           {12000, 0x9F, 60, 100},
                                           {12000, 0xBF, 74, 64},
                                           {12000, 0xBF, 1, 127}}));
}

TEST_F(Playing, TeachSendsAMovingControllerWithEveryBlock) {
  host.Set(ParamCc1Controller, "20");
  // The first button is not switched off by the test. Pressing the second takes over from it, and
  // releasing the second leaves both silent.
  for (const int button : {ParamCc2Teach, ParamCc1Teach}) {
    host.Set(button, "1");
    host.Run(1024);
  }
  host.Set(ParamCc1Teach, "0");
  host.Run(1024);
  EXPECT_EQ(host.TakeMessages(),
            (Messages{{0, 0xB0, 1, 19}, {0, 0xB0, 1, 20}, {0, 0xB0, 20, 19}, {0, 0xB0, 20, 20}}));
}

}  // namespace
}  // namespace tormo
