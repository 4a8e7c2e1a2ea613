/*
 * Runs a hosted plug-in from two threads at once, then lets its hooks throw, to show that the
 * plug-in's lock covers the calls and is given up afterwards.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/framework/test_plugin.h"

namespace tormo {
namespace {

TEST(PlugLock, SerialisesHostThreads) {
  HostedPlugin hosted(kInstrument);
  TestHost& host = hosted.host;
  std::thread audio([&] {
    for (int i = 0; i < 500; ++i) {
      host.SetParameter(TestPlugin::kLevel, 0.5F);
      host.RunBlock(64);
    }
  });
  for (int i = 0; i < 50; ++i) {
    host.Dispatch(effSetBlockSize, 0, 64 + 1000 * i);
    host.LoadState(host.SaveState());
  }
  audio.join();
  // The counter is a plain int, so unlocked increments could get lost. Each load adds 372: 500 +
  // 18600 = 19100.
  EXPECT_EQ(hosted.plug.changes, 500 + 50 * 372);
}

TEST(PlugLock, IsReleasedByAnExceptionThatNeverReachesTheHost) {
  struct Throwing : TestPlugin {
    using TestPlugin::TestPlugin;
    void OnParameterChanged(int) override { throw std::bad_alloc(); }
    void ProcessDouble(double**, double**, int) override { throw std::bad_alloc(); }
  };
  TestHost host([](auto callback) { return (new Throwing(callback, kInstrument))->GetEffect(); });
  host.SetParameter(0, 1.0F);
  host.RunBlock(8);
  // Asked from another thread, since a recursive lock left held would still let its owner in.
  std::thread([&] { EXPECT_EQ(host.GetParameter(0), 1.0F); }).join();
}

}  // namespace
}  // namespace tormo
