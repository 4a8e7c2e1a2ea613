/*
 * Saves the state of a hosted test plug-in, alters it in various ways, loads it back and compares
 * the parameter values with those expected. The later tests turn to preset slots: how they are
 * filled, how a bank chunk carries them, and when no chunk is given. The plug-in's count of
 * changes, zero at the start, tells a load that did nothing from one that wrote the same values
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <utility>

#include "tests/framework/test_plugin.h"

namespace tormo {
namespace {

using Bytes = std::vector<uint8_t>;

struct State : testing::Test, HostedPlugin {
  State() : HostedPlugin(kInstrument) {}

  void SetAll(float value) {
    for (int i = 0; i < plug.ParamCount(); ++i) host.SetParameter(i, value);
  }
};

TEST_F(State, RoundTripsWithOrWithoutItsHeader) {
  const auto defaults = plug.Values();
  const Bytes state = host.SaveState();
  // An 8-byte header and one 8-byte double for each of the 372 parameters: 8 + 372 * 8 = 2984.
  ASSERT_EQ(state.size(), 2984);
  EXPECT_EQ(Bytes(state.begin(), state.begin() + 16),
            (Bytes{0x74, 0x66, 0x66, 0x70, 0, 0, 1, 0, /* 5.0 */ 0, 0, 0, 0, 0, 0, 0x14, 0x40}));
  EXPECT_EQ(host.SaveState(true), state);

  Bytes longer = state;
  longer.resize(3000);
  // As saved, without the 8 header bytes, and with 16 surplus bytes. The values are moved first,
  // or a load that does nothing would pass.
  for (const Bytes& block : {state, Bytes(state.begin() + 8, state.end()), longer}) {
    SetAll(1.0F);
    plug.changes = plug.resets = 0;
    EXPECT_TRUE(host.LoadState(block));
    EXPECT_EQ(plug.Values(), defaults);
    EXPECT_EQ(std::tie(plug.changes, plug.resets), std::tuple(372, 1));
  }
}

TEST_F(State, CutShortSetsWhatItCoversAndZeroesTheNext) {
  const FakeEditor* const editor = plug.AttachFakeEditor();
  const auto saved = plug.Values();
  Bytes state = host.SaveState();
  SetAll(0.0F);
  auto zeroed = plug.Values();
  // The state holds plain values, not normalized ones: normalized 0 puts the level at -10, but a
  // stored 0 is within -10..10 and stays 0.
  zeroed[TestPlugin::kLevel] = 0;
  SetAll(1.0F);
  const auto before = plug.Values();
  const Bytes restart = host.SaveState();

  for (int size = 0; size < 2984; ++size) {
    host.LoadState(restart);
    const int refreshes = editor->refreshes;
    ASSERT_EQ(host.Dispatch(effSetChunk, size % 2, size, state.data()), 0) << size;

    auto expected = before;
    // Size 20 is the header, one whole double and four bytes: 20 / 8 - 1 = 1, so value 0 is loaded
    // and value 1 is zeroed, or raised to its minimum. Sizes 4 to 7 give -1 and change nothing;
    // below 4 the first value is zeroed.
    const int covered = size < 4 ? 0 : size / 8 - 1;
    for (int i = 0; i <= covered; ++i) expected[i] = i < covered ? saved[i] : zeroed[i];
    ASSERT_EQ(plug.Values(), expected) << size;
    ASSERT_GT(editor->refreshes, refreshes);
  }
}

TEST_F(State, ImpossibleSizesChangeNothing) {
  Bytes state = host.SaveState();
  // Cut to 32 bits, the last size would read as a plausible 8.
  for (const intptr_t size :
       {intptr_t{-1}, INTPTR_MIN, intptr_t{INT_MAX}, (intptr_t{1} << 32) + 8}) {
    EXPECT_EQ(host.Dispatch(effSetChunk, 0, size, state.data()), 0);
  }
  EXPECT_EQ(plug.changes, 0);
}

TEST(RandomState, LeavesEveryValueInRange) {
  std::mt19937 random(1);
  HostedPlugin hosted(WithPresets(true));
  const Bytes valid = hosted.host.SaveState(true);
  for (int round = 0; round < 3000; ++round) {
    Bytes state = valid;
    state.resize(1 + random() % 120);
    for (uint8_t& byte : state) {
      // Round 0 replaces every byte, round 19 about one in 20, so both noise and nearly valid
      // states occur.
      if (random() % (1 + round % 20) == 0) byte = random();
    }
    hosted.host.LoadState(state, round % 2);
    for (int i = 0; i < 3; ++i) {
      double minimum = 0, maximum = 0;
      hosted.plug.ParamByIndex(i)->GetRange(&minimum, &maximum);
      // A NaN fails both comparisons, so it cannot slip through.
      ASSERT_TRUE(hosted.plug.Values()[i] >= minimum && hosted.plug.Values()[i] <= maximum);
    }
  }
}

TEST(Presets, EachMakerFillsTheNextFreeSlot) {
  TestPlugin plug(nullptr, {.hostParamCount = 3, .presetCount = 7});
  const float normalized[] = {0.25F, 0.75F, 1, 1};
  plug.FillDefaultPresets(nullptr, 1);
  plug.MakePresetFromArguments("Arguments", -1.5, 2, 1);
  // Index 9 names none of the three parameters and is passed over; the switch is not named and
  // keeps its default.
  plug.MakePresetFromNamedParams("Named", 3, TestPlugin::kMode, 1, 9, 1.0, TestPlugin::kLevel, 7.0);
  // 0.25 of -10..10 is -5, and 0.75 of 0..2 is 1.5, which stays unrounded; the fourth number has
  // no parameter.
  plug.MakePresetFromNormalizedValues("Normalized", normalized, 4);
  plug.MakePresetFromBlob("Blob", "AAAAAAAA8D8AAAAAAAAAQA==", 24);
  plug.DropUninitializedPresets();
  plug.MakePresetFromArguments("No room", 0.0, 0, 0);

  const std::pair<const char*, std::vector<double>> presets[] = {
      {"Empty", {5, 0, 0}},         {"Arguments", {-1.5, 2, 1}}, {"Named", {7, 1, 0}},
      {"Normalized", {-5, 1.5, 1}}, {"Blob", {1, 2, 0}},
  };
  for (const auto& [name, values] : presets) {
    EXPECT_TRUE(plug.RecallPresetByName(name));
    EXPECT_EQ(plug.Values(), values) << name;
  }
  EXPECT_FALSE(plug.RecallPresetByName("No room"));
  EXPECT_EQ(plug.PresetCount(), 5);
}

TEST(Presets, TravelInTheBankChunk) {
  HostedPlugin from(WithPresets(true)), to(WithPresets(true));
  std::string name = "A program name of 31 characters";
  from.host.Dispatch(effSetProgram, 0, 0);
  from.host.Dispatch(effSetProgram, 0, 1);
  EXPECT_EQ(from.host.AskText(effGetProgramName), "user preset 2");
  from.host.Dispatch(effSetProgramName, 0, 0, name.data());
  // This changes the current values, so the save has to put them into slot 1 for the bank to carry
  // -10.
  from.host.SetParameter(TestPlugin::kLevel, 0.0F);

  ASSERT_TRUE(to.host.LoadState(from.host.SaveState(true), true));
  EXPECT_EQ(to.plug.PresetNameAt(1), name);
  EXPECT_EQ(to.host.AskText(effGetProgramNameIndexed, 1), name.substr(0, 23));
  for (const auto& [program, level] : {std::pair{0, 5}, {1, -10}}) {
    to.host.Dispatch(effSetProgram, 0, program);
    EXPECT_EQ(to.plug.Values()[TestPlugin::kLevel], level);
  }
}

TEST(Presets, GiveNoBankChunkWhoseCurrentProgramCouldNotBeStored) {
  // The current values fail to go into their slot, and would go into the state after it.
  struct FailingOnce : TestPlugin {
    using TestPlugin::TestPlugin;
    bool SerializeParams(IStateChunk* chunk) override {
      // The flag is cleared as it is read, so just one call fails and the second save succeeds.
      return !std::exchange(fail, false) && TestPlugin::SerializeParams(chunk);
    }
    bool fail = false;
  };
  TestHost host([](audioMasterCallback callback) {
    return (new FailingOnce(callback, WithPresets(true)))->GetEffect();
  });
  static_cast<FailingOnce*>(host.Effect()->object)->fail = true;
  EXPECT_TRUE(host.SaveState(true).empty());
  EXPECT_FALSE(host.SaveState(true).empty());
}

}  // namespace
}  // namespace tormo
