/*
 * Throws random and damaged input at the whole instrument and checks that it neither crashes,
 * sends malformed MIDI nor leaves notes sounding. A seeded random host picks one action after
 * another, and each processed block has its output checked at once. Finish then brings the
 * instrument to rest so that the sounding notes can be counted. Two further tests check that audio
 * processing allocates no memory, window open or not, and that creation fails cleanly when the
 * layout cannot be loaded.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "framework/vst/vst_midi.h"
#include "tests/src/instrument_rig.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/seeds.h"

namespace tormo {
namespace {

// A host that does anything at all, at any time.
class WildHost {
 public:
  WildHost(InstrumentRig* rig, unsigned seed) : rig_(*rig), host_(rig->host), random_(seed) {}

  void DoSomething() {
    // Cases 8 to 11 fall to the default, so a third of the actions run a block and the other input
    // gets processed.
    switch (Below(12)) {
      case 0:
        // Offsets run from -50 to 649 and may lie before or beyond the block. The bytes go up to
        // 255, although MIDI data bytes end at 127.
        return host_.Send({Below(700) - 50, Below(256), Below(256), Below(256)});
      case 1:
      case 2:
        return PlayKey();
      case 3:
        return host_.Controller(Below(128), Below(256));
      case 4:
      case 5:
        // Half the calls pick an index from -1 to kParamCount, one beyond either end. Values run
        // from -0.2 to 1.2, and one in nine is not finite.
        return host_.SetParameter(Below(2) ? Below(kParamCount + 2) - 1 : Below(ParamStepKindFirst),
                                  Below(9) ? Below(141) / 100.0F - 0.2F : Pick({NAN, INFINITY}));
      case 6:
        return MoveTransport();
      case 7:
        return Below(8) ? UseMouse() : LoadDamagedState();
      default:
        // A length of 0 can occur and must be survived as well.
        return RunBlock(Below(20) ? Below(600) : Below(9000));
    }
  }

  // Lets go of everything, then stops the transport rather than wait for the step to end.
  void Finish() {
    RunBlock(1024);
    host_.SetParameter(ParamHold, 0.0F);
    // This host may have timed a note-off before its own note-on. That key is still down, and only
    // a spare note-off, with no split in its way, releases it.
    host_.SetParameter(ParamSplitSide, 0.0F);
    // Passes 0 and 1 both give channel 0, passes 2 and 3 channel 1, so every key gets two
    // note-offs on every channel.
    for (int pass = 0; pass < 2 * kMidiChannelCount; ++pass) {
      for (int key = 0; key < kKeyCount; ++key) host_.Send({0, 0x80 | pass / 2, key, 0});
    }
    // Assigning a whole new transport also clears the odd tempo, loop and beat that earlier
    // actions may have left.
    host_.transport = {.position = 1e9};
    RunBlock(1024);
    host_.transport = {.playing = false};
    RunBlock(1024);
  }

 private:
  // The limit must be at least 1, because it is a divisor.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(static_cast<int>(choices.size()))];
  }

  void PlayKey() {
    const int channel = rig_.plug.ParamByIndex(ParamMidiInChannel)->AsInt();
    // Most keys fall in a range of eight, so that note-ons repeat and note-offs often meet a key
    // that is down. The channel is the one the plug-in currently listens to.
    host_.Send({Below(500), Pick({0x80, 0x90}) | channel, Below(9) ? 60 + Below(8) : Below(128),
                Below(256)});
  }

  void MoveTransport() {
    TestHost::Transport& transport = host_.transport;
    transport.tempo =
        Below(9) ? 1 + Below(999) : Pick<double>({0, -1, NAN, INFINITY, 1e-300, 1e300});
    // Half of the moves change nothing but the tempo.
    if (Below(2)) return;
    // Adding up to 99998 to 0x1p31 - 99 carries most of these positions past the range of a signed
    // 32-bit integer.
    transport.position = Pick<double>({0, -999, 0x1p31 - 99, 0x1p40, 1e300, NAN}) + Below(99999);
    transport.beat = Pick<std::optional<double>>({{}, {}, -1, 77.7, 1e300, NAN});
    transport.reportsBeat = Below(4);
    transport.playing = Below(4);
    transport.looping = Below(2);
    transport.loopStart = Pick<double>({0, 1, -1, 1e300, NAN});
    transport.loopEnd = Pick<double>({0, 0.01, 4, INFINITY, NAN});
    host_.Dispatch(effSetSampleRate, 0, 0, nullptr,
                   Pick<float>({8000, 44100, 192000, 768000, 1e-9, 1e30}));
  }

  void LoadDamagedState() {
    std::vector<uint8_t> state = host_.SaveState();
    // Any byte may be hit, including the 8 ahead of the parameter values.
    for (int i = Below(600); i > 0; --i) state[Below(std::ssize(state))] = Below(256);
    // Bindings to any control at all.
    for (int i = 0; i < 40; ++i) {
      // Indexes reach 379, while the editor has 364 controls, so some bindings point past the last
      // one.
      const double index = Below(380);
      std::memcpy(&state[8 + 8 * (ParamMidiLearnFirst + Below(kControllerCount))], &index, 8);
    }
    // The new length can cut a state in the middle of a value or leave it empty.
    if (Below(3) == 0) state.resize(Below(4000));
    host_.LoadState(state, Below(2));
  }

  void UseMouse() {
    HeadlessGraphics& editor = rig_.editor;
    if (!editor.HasWindow()) host_.Dispatch(effEditOpen);
    editor.answerMenu = [this](const PopupMenuModel& menu) {
      // The answer may be -1, which is not an entry of the menu.
      return Below(menu.ItemCount() + 1) - 1;
    };
    const int x = Below(600), y = Below(400);
    editor.MouseDownAt(x, y, {.left = Below(2) == 0, .right = Below(2) == 0});
    // No release follows, so a later action or the closing of the window meets an unfinished drag.
    editor.MouseDragTo(x + Below(99), y - Below(99), {.left = true});
    if (Below(2)) editor.MouseDoubleClickAt(x, y, {.left = true});
    if (Below(9) == 0) editor.TickFrame();
    if (Below(4) == 0) host_.Dispatch(effEditClose);
  }

  void RunBlock(int frames) {
    // Messages from earlier blocks have their own offsets and must stay out of the order check.
    const size_t first = host_.heard.size();
    host_.callback = TestHost::Callback{Below(3)};
    host_.RunBlock(frames);
    int lastOffset = 0;
    for (size_t i = first; i < host_.heard.size(); ++i) {
      const MidiShortMessage& message = host_.heard[i].message;
      ASSERT_TRUE(message.data1 < 128 && message.data2 < 128);
      // Offsets may repeat but not go back, and must lie inside the block. A block of no frames
      // still allows offset 0.
      ASSERT_TRUE(message.offset >= lastOffset && message.offset < std::max(frames, 1));
      lastOffset = message.offset;
    }
  }

  InstrumentRig& rig_;
  TormoHost& host_;
  std::mt19937 random_;
};

TEST(Robustness, NoHostCanCrashItOrLeaveANoteHanging) {
  size_t notesHeard = 0;
  for (int seed = 0; seed < SeedCount(200); ++seed) {
    SCOPED_TRACE(seed);
    InstrumentRig rig;
    WildHost host(&rig, seed);
    std::srand(seed);  // The plug-in has seeded it from the clock.
    // A failed ASSERT merely leaves RunBlock, so the loop has to look for failures itself.
    for (int i = 0; i < 600 && !HasFailure(); ++i) host.DoSomething();
    host.Finish();
    ASSERT_EQ(rig.host.SoundingCount(), 0);
    notesHeard += rig.host.Notes().size();
  }
  // Without this, an instrument that stays silent would pass.
  EXPECT_GT(notesHeard, 1000);
}

TEST(Robustness, TheAudioThreadNeverAllocates) {
  for (const bool isWindowOpen : {false, true}) {
    InstrumentRig rig;
    TormoHost& host = rig.host;
    // Otherwise the host's own growing record of messages could be counted against the plug-in.
    host.recording = false;
    host.Set(ParamMidiLearnFirst + 20, std::to_string(rig.ControlOf(ParamSwing).IndexInEditor()));
    host.Set(ParamStepRate, "1/32");
    if (isWindowOpen) host.Dispatch(effEditOpen);

    // One call with as many learned controllers as a long block may bring.
    constexpr int kBurst = 256;
    std::vector<VstMidiEvent> moves;
    for (int i = 0; i < kBurst; ++i) moves.push_back(MakeMidiEvent({i, 0xB0, 20, i % 128}));
    // VstEvents declares room for two event pointers. The array behind it adds the other 254, so
    // the list can point to 256 events.
    struct {
      VstEvents list;
      VstEvent* more[kBurst - 2];
    } burst{{kBurst, 0, {}}, {}};
    VstEvent** const slots = burst.list.events;
    for (int i = 0; i < kBurst; ++i) slots[i] = &moves[i].header;

    const auto play = [&] {
      for (int i = 0; i < 2000; ++i) {
        host.Send({i % 512, i % 3 ? 0x90 : 0x80, 40 + i % 31, 100});
        // Every 500th round sends controller 123, all notes off, in place of the learned one.
        host.Controller(i % 500 ? 20 : 123, i % 128);
        if (i % 100 == 0) host.Dispatch(effProcessEvents, 0, 0, &burst);
        host.SetParameter(i * 7 % kHostParamCount, i % 11 / 10.0F);
        host.RunBlock(512);
      }
    };
    std::thread([&] {
      // The first block and controller run before counting starts, so one-time setup on this
      // thread is not held against the plug-in.
      host.RunBlock(512);
      host.Controller(20, 1);
      EXPECT_EQ(CountAllocations(play), 0);
    }).join();
  }
}

TEST(Robustness, WithoutItsLayoutNoPlugInIsCreated) {
  const std::string resources = std::exchange(HeadlessGraphics::resourceFolder, "missing");
  EXPECT_EQ(VSTPluginMain(nullptr), nullptr);
  // The folder must be restored before the next line, which creates a complete instrument.
  HeadlessGraphics::resourceFolder = resources;
  // A lock left behind by the failed creation would block this thread. The creating thread might
  // be let in again and hide the problem.
  std::thread([] { const InstrumentRig theLockIsFree; }).join();
}

}  // namespace
}  // namespace tormo
