/*
 * Puts a plug-in in front of a host callback that gives odd answers and checks what the plug-in
 * makes of them. The callback finds the fixture through the effect's user pointer, so a test sets
 * a field such as the time and then asks the plug-in. The answers cover transport times, the
 * identity of the host and the events sent back to it. Calls are recorded in the fixture, which
 * lets the tests check how often and in what order they were made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/containers/fixed_text.h"
#include "framework/vst/vst_midi.h"
#include "tests/framework/test_plugin.h"

namespace tormo {
namespace {

// Gives answers that no orderly host would.
struct HostCalls : testing::Test {
  static intptr_t Answer(AEffect* effect, int32_t opcode, int32_t, intptr_t, void* ptr, float) {
    auto& self = *static_cast<HostCalls*>(effect->user);
    switch (opcode) {
      case audioMasterGetTime:
        return reinterpret_cast<intptr_t>(&self.time);
      case audioMasterGetProductString:
        ++self.productQueries;
        CopyText(static_cast<char*>(ptr), kHostProductNameSize, "Forte");
        return 1;
      case audioMasterGetVendorVersion:
        return 40506;
      case audioMasterProcessEvents:
        // Copies just the header of the first event in the list, so a count of the recorded events
        // is right only if they are sent one to a list.
        self.sent.push_back(*static_cast<VstEvents*>(ptr)->events[0]);
        // Refuses the second event since the record was last cleared.
        return self.sent.size() != 2;
      default:
        return 0;
    }
  }

  // The callback casts this pointer back to the fixture, so it has to be set before a test makes
  // the plug-in call its host.
  HostCalls() { plug.GetEffect()->user = this; }

  HostTimeInfo Info() {
    HostTimeInfo info;
    plug.GetHostTimeInfo(&info);
    return info;
  }

  TestPlugin plug{Answer, {.hostParamCount = 3, .channelIOText = "4-4"}};
  VstTimeInfo time{};
  int productQueries = 0;
  std::vector<VstEvent> sent;
};

TEST_F(HostCalls, TakesOnlyValidTimeFields) {
  time = {1000, 0, 0, 3.5, 90, 2, 4, 8, 7, 8, {}, kVstTransportPlaying};
  EXPECT_FALSE(Info().playing) << "nothing is marked valid";
  EXPECT_EQ(plug.ComputeSamplesPerBeat(), 0);

  // Marks position, tempo, bar, cycle and time signature as valid, and the transport as playing
  // and cycling.
  time.flags = 0x3E06;
  HostTimeInfo info = Info();
  EXPECT_EQ(
      std::tie(info.samplePosition, info.quarterNotePosition, info.tempo, info.lastBarStart,
               info.cycleStart, info.cycleEnd, info.timeSigNumerator, info.timeSigDenominator),
      std::tuple(1000, 3.5, 90, 2, 4, 8, 7, 8));
  EXPECT_TRUE(info.playing && info.cycleActive);
  // At 90 beats a minute and 44100 samples a second, a beat is 44100 * 60 / 90 samples.
  EXPECT_EQ(plug.ComputeSamplesPerBeat(), 29400);

  // Negative positions are real ones before the start of the song. Since -1 also stands for an
  // unknown position, the separate flag has to tell them apart.
  time = {0, 0, 0, -1, 90, 0, -4, 8, 7, 8, {}, 0x3E00};
  info = Info();
  EXPECT_TRUE(info.hasQuarterNotePosition && info.cycleStart == -4) << "a count-in";

  // The fields are marked valid but hold nonsense: no number, no tempo, an empty cycle and a
  // signature of 0/8. They fall back to -1, 120 and a denominator of 4.
  time = {0, 0, 0, NAN, 0, -2, 8, 8, 0, 8, {}, 0x3E00};
  info = Info();
  EXPECT_EQ(std::tie(info.quarterNotePosition, info.tempo, info.lastBarStart, info.cycleEnd,
                     info.timeSigDenominator),
            std::tuple(-1, 120, -1, -1, 4));
}

TEST_F(HostCalls, RoundsThePositionIn64Bits) {
  // The sample position has no flag of its own and is read although none is set. Values too large
  // for 64 bits stop at the maximum, and NAN becomes 0.
  for (const auto& [given, taken] : {std::pair<double, int64_t>{1000.4, 1000},
                                     {1000.5, 1001},
                                     {-5.4, -5},
                                     {NAN, 0},
                                     {6e9, 6'000'000'000},
                                     {1e300, INT64_MAX}}) {
    time.samplePos = given;
    EXPECT_EQ(plug.GetHostSamplePos(), taken);
  }
}

TEST_F(HostCalls, IdentifiesTheHostOnceAndAppliesItsQuirk) {
  plug.PrepareForHost();
  TextBuffer version;
  plug.QueryHostVersionText(&version);
  EXPECT_STREQ(version.Get(), "v4.5.6");
  EXPECT_EQ(plug.QueryHostVersion(true), 40506);
  // Several calls needed the host's name, but it was asked for once and then remembered.
  EXPECT_EQ(productQueries, 1);
  EXPECT_TRUE(plug.IsInputConnected(1));
  // For this host, two of the four inputs are left unconnected.
  EXPECT_FALSE(plug.IsInputConnected(2));
}

TEST_F(HostCalls, PassesEveryKindOfEventOnInOrder) {
  VstMidiEvent note = MakeMidiEvent({17, 0x90, 60, 100});
  VstEvent exclusive{6, 48, 20, 0};
  // The third pointer lies directly behind the two that VstEvents has room for, which is how a
  // longer list is laid out. The null in the middle must be skipped without losing the event after
  // it.
  struct {
    VstEvents list;
    VstEvent* third;
  } events{{3, 0, {&note.header, nullptr}}, &exclusive};
  AEffect* const effect = plug.GetEffect();
  EXPECT_EQ(effect->dispatcher(effect, effProcessEvents, 0, 0, &events, 0), 1);
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(std::tie(sent[0].type, sent[0].byteSize, sent[0].deltaFrames), std::tuple(1, 32, 17));
  EXPECT_EQ(sent[1].type, 6);

  sent.clear();
  const MidiShortMessage three[3];
  // A refusal makes the result false but does not stop the third message from being sent.
  EXPECT_FALSE(plug.SendMidiMessages(three)) << "the second is refused";
  EXPECT_EQ(sent.size(), 3);
}

}  // namespace
}  // namespace tormo
