/*
 * Runs a small effect plug-in through the host's audio callbacks and checks what lands in the
 * output buffers. The fixture fills inputs and outputs with known constants, so a single returned
 * sample per channel tells whether a callback replaced, added or left alone. Later tests
 * disconnect channels, change the block size while a block is running, and pass null buffers.
 * Connection changes last within a test, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "tests/framework/test_plugin.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

// Two inputs, passed through to the first two of three outputs.
struct Audio : testing::Test, HostedPlugin {
  Audio() : HostedPlugin({.hostParamCount = 3, .channelIOText = "1-1 2-3"}) {}

  // The last sample of each output, for inputs of 1 and 2 and outputs that held 10.
  template <class Sample>
  std::vector<Sample> Process(VstProcessFunction<Sample> process, int frames = 16) {
    // The outputs start at 10 so that adding shows up as 11 or 12 and replacing as 1 or 2.
    std::vector<Sample> one(frames, 1), two(frames, 2), a(frames, 10), b = a, c = a;
    Sample* inputs[] = {one.data(), two.data()};
    Sample* outputs[] = {a.data(), b.data(), c.data()};
    process(&effect, inputs, outputs, frames);
    return {a.back(), b.back(), c.back()};
  }

  // The base class holding the host is built before this member, so the effect already exists
  // here.
  AEffect& effect = *host.Effect();
};

TEST_F(Audio, KnowsItsChannelConfigurations) {
  EXPECT_EQ(std::tie(effect.numInputs, effect.numOutputs), std::tuple(2, 3));
  EXPECT_TRUE(effect.flags & effFlagsMono);
  // An input count of -1 matches whatever has three outputs. One input with three outputs is
  // refused, although both counts occur in the configurations.
  EXPECT_TRUE(plug.LegalIO(-1, 3));
  EXPECT_FALSE(plug.LegalIO(1, 3));
}

TEST_F(Audio, RunsThroughAllThreeCallbacksAtAnyLength) {
  for (const int frames : {1, 512, 5000}) {
    EXPECT_EQ(Process(effect.processReplacing, frames), (std::vector<float>{1, 2, 0}));
    // This callback adds to what the buffers hold, so the third output, which gets silence, keeps
    // its 10.
    EXPECT_EQ(Process(effect.process, frames), (std::vector<float>{11, 12, 10}));
    EXPECT_EQ(Process(effect.processDoubleReplacing, frames), (std::vector<double>{1, 2, 0}));
  }
}

TEST_F(Audio, UnconnectedChannelsTakeNoHostBuffer) {
  Process(effect.processReplacing);
  // The first input now reads silence, and the second takes the host's first buffer. That is why
  // the second output gives 1 and not 2.
  plug.ConnectInputChannels(0, 1, false);
  EXPECT_EQ(Process(effect.processReplacing), (std::vector<float>{0, 1, 0}));

  VstSpeakerArrangement mono{0, 1, {}};
  // The same arrangement serves as input and output, which selects the 1-1 configuration and
  // connects the first input again.
  host.Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&mono), &mono);
  // The scratch blocks of the unconnected channels move when they grow. The host's buffers that no
  // channel took are silenced.
  EXPECT_EQ(Process(effect.processDoubleReplacing, 50000), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(Process(effect.process), (std::vector<float>{11, 10, 10}));
}

TEST(RunningBlock, KeepsItsScratchThroughANewBlockSize) {
  struct AsksForTheTime : TestPlugin {
    using TestPlugin::TestPlugin;
    void ProcessDouble(double**, double** outputs, int frames) override {
      // Asking for the tempo calls the host, which sets a new block size before this block is
      // finished. The output pointers were handed over earlier and must still be valid for the
      // writes that follow.
      GetHostTempo();
      for (int i = 0; i < OutputChannelCount(); ++i) std::fill_n(outputs[i], frames, 0.0);
    }
  };
  // One size is far below the 20000 frames being processed and the other far above, so both
  // shrinking and growing are tried.
  for (const int size : {1, 500000}) {
    TestHost host([](auto call) { return (new AsksForTheTime(call, kInstrument))->GetEffect(); });
    host.duringCallback = [&](HostOpcode opcode) {
      if (opcode == audioMasterGetTime) host.Dispatch(effSetBlockSize, 0, size);
    };
    host.RunBlock(20000);
    EXPECT_TRUE(host.IsOutputSilent());
  }
}

TEST_F(Audio, SurvivesMissingBuffersWithoutAllocating) {
  EXPECT_EQ(CountAllocations([&] {
              // A negative, an empty and an ordinary length, since null arrays must be caught
              // whatever the length says.
              for (const int frames : {-1, 0, 512}) {
                effect.process(&effect, nullptr, nullptr, frames);
                effect.processReplacing(&effect, nullptr, nullptr, frames);
                effect.processDoubleReplacing(&effect, nullptr, nullptr, frames);
              }
            }),
            0);
}

}  // namespace
}  // namespace tormo
