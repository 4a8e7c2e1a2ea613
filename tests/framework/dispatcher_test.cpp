/*
 * Sends opcodes to a plug-in through its C dispatcher, as a host does, and checks both the answers
 * and the state left behind. The fixture pairs a test plug-in with a test host that records the
 * edits it is told about. Changes run in two directions: those from the host are limited and
 * pushed to the editor without an echo, and those from the editor are reported to the host if the
 * parameter is visible to it. The last test sweeps opcodes and indexes with null pointers to show
 * that nothing is changed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/framework/test_plugin.h"

namespace tormo {
namespace {

struct Dispatcher : testing::Test, HostedPlugin {
  Dispatcher() : HostedPlugin(kInstrument) {}
};

TEST_F(Dispatcher, DescribesThePlugIn) {
  const AEffect& effect = *host.Effect();
  EXPECT_EQ(effect.flags, 0x1130);
  // The host is told of 187 parameters, yet index 371 below still answers: the rest are hidden,
  // not absent.
  EXPECT_EQ(effect.numParams, 187);
  EXPECT_EQ(effect.numOutputs, 2);
  // Version 1.2.3, with two decimal digits for each of the lower parts.
  EXPECT_EQ(effect.version, 10203);
  EXPECT_EQ(host.Dispatch(effIdentify), 0x4E764566);
  EXPECT_EQ(host.Dispatch(effGetPlugCategory), 2);
  // Cut to 31 characters, while the parameter name that follows keeps its full 32.
  EXPECT_EQ(host.AskText(effGetEffectName), "A test plug-in with a name too ");
  EXPECT_EQ(host.AskText(effGetParamName, 0), "A name of just thirty-two chars.");
  EXPECT_EQ(host.AskText(effGetParamLabel, 0), "dB");
  EXPECT_EQ(host.AskText(effGetParamDisplay, 371), "371");

  VstPinProperties pin{};
  EXPECT_EQ(host.Dispatch(effGetInputProperties, 0, 0, &pin), 0);
  for (const int index : {0, 1}) {
    EXPECT_EQ(host.Dispatch(effGetOutputProperties, index, 0, &pin), 1);
    EXPECT_EQ(pin.flags, index == 0 ? 3 : 1);
  }
  // The pin still holds the answer for index 1, the last one asked, and labels count from 1.
  EXPECT_STREQ(pin.label, "Output 2");

  // The texts are copied into strings because the dispatcher takes a pointer to writable memory.
  for (auto [text, answer] : {std::pair<std::string, intptr_t>{"receiveVstTimeInfo", 1},
                              {"sendVstMidiEvent", 1},
                              {"bypass", 0},
                              {"hasExtensionsNot", 0},
                              {"hasAnyExtensions", 0xBEEF0000},
                              {"hasViewAsConfig", 0xBEEF0000}}) {
    EXPECT_EQ(host.Dispatch(effCanDo, 0, 0, text.data()), answer) << text;
  }
}

TEST_F(Dispatcher, OpensAndClosesTheEditor) {
  const ERect* rect = nullptr;
  EXPECT_EQ(host.Dispatch(effEditGetRect, 0, 0, &rect), 0);
  const FakeEditor* const editor = plug.AttachFakeEditor();
  // Attaching an editor adds the lowest flag bit to the 0x1130 the plug-in had without one.
  EXPECT_EQ(host.Effect()->flags, 0x1131);
  ASSERT_EQ(host.Dispatch(effEditGetRect, 0, 0, &rect), 1);
  EXPECT_EQ(std::tie(rect->right, rect->bottom), std::tuple(300, 200));

  int parent = 0;
  // Without a parent window there is nothing to open the editor in, so the call is refused.
  EXPECT_EQ(host.Dispatch(effEditOpen), 0);
  EXPECT_EQ(host.Dispatch(effEditOpen, 0, 0, &parent), 1);
  EXPECT_EQ(host.Dispatch(effEditClose), 1);
  EXPECT_EQ(editor->window, nullptr);
}

TEST_F(Dispatcher, LimitsWhatTheHostSets) {
  const FakeEditor* const editor = plug.AttachFakeEditor();
  // The first two values are limited to 0 and 1. NAN cannot be limited and is dropped, which
  // leaves two pushes and two changes.
  for (const float value : {-3.0F, 9.0F, NAN}) host.SetParameter(TestPlugin::kMode, value);
  EXPECT_EQ(editor->pushed, (std::vector{0.0, 1.0}));
  EXPECT_EQ(plug.changes, 2);
  EXPECT_EQ(host.AskText(effGetParamDisplay, TestPlugin::kMode), "High");
  // Reporting a change back to the host that made it could send it round in circles.
  EXPECT_TRUE(host.TakeEdits().empty());

  for (const float rate : {0.0F, -1.0F, NAN, INFINITY}) {
    host.Dispatch(effSetSampleRate, 0, 0, nullptr, rate);
  }
  for (const intptr_t frames : {intptr_t{0}, intptr_t{-1}, INTPTR_MAX}) {
    host.Dispatch(effSetBlockSize, 0, frames);
  }
  // The refused values leave the earlier rate and block size in force, INTPTR_MAX included, which
  // would not fit an int.
  EXPECT_EQ(plug.CurrentSampleRate(), 48000);
  EXPECT_EQ(plug.MaxBlockSize(), 512);
}

TEST_F(Dispatcher, TakesTypedValuesAndShowsUntakenOnes) {
  EXPECT_TRUE(host.TypeParameter(TestPlugin::kMode, "Mid"));
  EXPECT_FALSE(host.TypeParameter(TestPlugin::kMode, "2"));
  // Level runs from -10 to 10, so a typed number beyond its range is accepted, unlike a text that
  // names no mode.
  EXPECT_TRUE(host.TypeParameter(TestPlugin::kLevel, "99"));
  EXPECT_EQ(host.GetParameter(TestPlugin::kMode), 0.5F);

  char text[kParamTextSize] = "";
  EXPECT_EQ(host.Dispatch(effVendorSpecific, 7, TestPlugin::kLevel, text, 0.25F), 0xBEEF);
  EXPECT_STREQ(text, "-5.0");
  // Mode has three settings at 0, 0.5 and 1. The value 0.3 lies nearest to 0.5 and so reads as
  // Mid.
  host.Dispatch(effVendorSpecific, 7, TestPlugin::kMode, text, 0.3F);
  EXPECT_STREQ(text, "Mid") << "as setting it would give";
}

TEST_F(Dispatcher, EditorChangesReachTheHostUnlessHidden) {
  // Index 186 is the last one the host knows, 187 is hidden and 372 does not exist. The menu then
  // sets 188, hidden too, so a single edit is reported.
  plug.SetParameterFromGUI(186, 0.3);
  plug.SetParameterFromGUI(187, 0.3);
  plug.SetParameterFromGUI(372, 0.3);
  plug.SetParameterFromMenu(0, 0, 188, 1.0, 0, 0);
  const auto edits = host.TakeEdits();
  ASSERT_EQ(edits.size(), 1);
  EXPECT_EQ(std::tie(edits[0].param, edits[0].value), std::tuple(186, 0.3F));
  EXPECT_EQ(plug.changes, 2);
  EXPECT_EQ(host.GetParameter(188), 1.0F);

  plug.NotifyHostOfAllParams();
  EXPECT_EQ(host.TakeEdits().size(), 187);
}

TEST_F(Dispatcher, NullPointersAndBadIndexesChangeNothing) {
  plug.AttachFakeEditor();
  const auto before = plug.Values();
  const auto answersWithoutPointer = [](int opcode) {
    for (const int answering :
         {effEditClose, effIdentify, effCanBeAutomated, effGetPlugCategory,
          effSetSpeakerArrangement, effGetVstVersion, effGetSpeakerArrangement}) {
      if (opcode == answering) return true;
    }
    return false;
  };
  for (int opcode = -2; opcode < 100; ++opcode) {
    // Closing would end the plug-in that the remaining opcodes are sent to.
    if (opcode == effClose) continue;
    for (const int index : {INT_MIN, -1, 0, 7, 372, INT_MAX}) {
      // With a null text this opcode asks whether the parameter can be typed at all, so it answers
      // for any index that exists.
      const bool canType = opcode == effString2Parameter && plug.ParamByIndex(index);
      EXPECT_EQ(host.Dispatch(opcode, index) != 0, answersWithoutPointer(opcode) || canType)
          << opcode;
    }
  }
  for (const int index : {INT_MIN, -1, 372, INT_MAX}) {
    for (const int opcode :
         {effGetParamLabel, effGetParamDisplay, effGetParamName, effGetProgramNameIndexed,
          effGetInputProperties, effGetOutputProperties}) {
      EXPECT_EQ(host.AskText(opcode, index), "") << opcode;
    }
    EXPECT_FALSE(host.TypeParameter(index, "1"));
    host.SetParameter(index, 1.0F);
    EXPECT_EQ(host.GetParameter(index), 0.0F);
  }
  EXPECT_EQ(plug.Values(), before);

  // An effect with no plug-in behind it, and then no effect at all, must be answered with 0
  // instead of being followed.
  AEffect orphan{};
  EXPECT_EQ(host.Effect()->dispatcher(&orphan, effGetVstVersion, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(host.Effect()->dispatcher(nullptr, effClose, 0, 0, nullptr, 0), 0);
}

}  // namespace
}  // namespace tormo
