/*
 * Checks how changes made on a host thread reach the controls of an open editor. The plug-in's own
 * value changes at once, while a knob's value and a text's hidden state wait for TickFrame on the
 * test's thread. OnHostThread joins its thread before it returns, so those cases run in a fixed
 * order; the last test gives that up and lets two threads work at the same time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "gui/text_controls.h"
#include "tests/gui/gui_rig.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

struct HandingOver : testing::Test, HeadlessRig {
  void OnHostThread(const std::function<void()>& work) {
    std::thread([&] {
      PlugLock lock(&plug);
      work();
    }).join();
  }

  IControl& knob = AddKnob(TestPlugin::kLevel);
  ITextControl& text = Add<ITextControl>(Rect(0, 60, 200, 80));
};

TEST_F(HandingOver, TheLatestChangeArrivesWithTheNextFrame) {
  OnHostThread([&] {
    for (const float value : {0.0F, 0.25F}) host.SetParameter(TestPlugin::kLevel, value);
    for (const char* line : {"old", "new"}) text.SetText(line);
    text.SetHidden(true);
  });
  // On a range from -10 to 10, 0.25 is -5. The plug-in has it before the frame, while the knob
  // still shows 0.75.
  EXPECT_EQ(plug.Values()[TestPlugin::kLevel], -5);
  EXPECT_EQ(std::tuple(knob.Value(), text.IsHidden()), std::tuple(0.75, false));
  graphics->TickFrame();
  EXPECT_EQ(std::tuple(knob.Value(), text.IsHidden()), std::tuple(0.25, true));
  EXPECT_STREQ(text.GetText(), "new");
}

TEST_F(HandingOver, WaitsForTheWindowWithoutAllocating) {
  host.Dispatch(effEditClose);
  EXPECT_EQ(CountAllocations([&] {
              // The last pass has i = 10000, which gives 1.0 and, being even, "short"; both must
              // be there once the editor opens again.
              for (int i = 0; i <= 10000; ++i) {
                host.SetParameter(TestPlugin::kLevel, i / 10000.0F);
                text.SetText(i % 2 ? "a rather longer text than the other" : "short");
              }
            }),
            0);
  host.Dispatch(effEditOpen);
  EXPECT_EQ(knob.Value(), 1.0);
  EXPECT_STREQ(text.GetText(), "short");
}

TEST_F(HandingOver, AWaitingValueNeitherHidesNorUndoesANewerChange) {
  for (const bool onEditorThread : {true, false}) {
    OnHostThread([&] { host.SetParameter(TestPlugin::kLevel, 0.0F); });
    // This comes after the 0.0 that still waits, so the frame must not put 0.0 back over it.
    const auto moveBack = [&] { knob.TakeValueFromUser(0.75); };
    onEditorThread ? moveBack() : OnHostThread(moveBack);
    graphics->TickFrame();
    EXPECT_EQ(std::tuple(knob.Value(), plug.Values()[TestPlugin::kLevel]), std::tuple(0.75, 5));
  }

  OnHostThread([&] { host.SetParameter(TestPlugin::kLevel, 0.5F); });
  // Ten steps of 0.01 on top of the waiting 0.5 give 0.6. Counted from the 0.75 shown so far they
  // would give 0.85.
  graphics->MouseWheelAt(5, 5, {}, 10);
  EXPECT_DOUBLE_EQ(knob.Value(), 0.6) << "input starts from the waiting value";
}

TEST_F(HandingOver, ControlAndParameterAgreeAfterARace) {
  std::atomic<bool> isDone = false;
  std::thread audio([&] {
    for (int i = 0; i < 3000; ++i) {
      host.SetParameter(TestPlugin::kLevel, i % 5 / 4.0F);
      PlugLock lock(&plug);
      knob.TakeValueFromUser(i % 3 / 2.0);
      text.SetText(std::string(i % 200, 'x').c_str());
      text.SetHidden(i % 7 == 0);
    }
    isDone = true;
  });
  // Runs until the other thread is done, but at least 50 passes. Every tenth pass closes the
  // editor in the middle of a drag and opens it again.
  for (int i = 0; !isDone || i < 50; ++i) {
    graphics->MouseDownAt(5, 5, kLeft);
    graphics->MouseDragTo(5, i % 40, kLeft);
    graphics->TickFrame();
    host.Dispatch(i % 10 ? effEditIdle : effEditClose);
    if (!graphics->HasWindow()) host.Dispatch(effEditOpen);
  }
  audio.join();
  // Brings over what still waits; without it the two values could differ.
  graphics->TickFrame();
  EXPECT_NEAR(knob.Value(), host.GetParameter(TestPlugin::kLevel), 1e-6);
}

}  // namespace
}  // namespace tormo
