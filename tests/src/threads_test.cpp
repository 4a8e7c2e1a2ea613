/*
 * Runs the plug-in from several threads at once to bring out races, deadlocks and use after
 * deletion. Some tests just keep the threads busy, while others arrange one exact meeting, such as
 * a callback that waits for another thread which needs the plug-in's lock. Several tests have few
 * or no expectations, because hanging, crashing or a sanitizer report is how they fail.
 */
#include <future>
#include <thread>

#include "tests/src/instrument_rig.h"
#include "tests/support/edit_log.h"

namespace tormo {
namespace {

TEST(Threads, AudioHostAndEditorWorkAtOnce) {
  InstrumentRig rig;
  TormoHost& host = rig.host;
  host.recording = false;
  host.Set(ParamStepRate, "1/64");
  host.Set(ParamMidiLearnFirst + 20, std::to_string(rig.ControlOf(ParamGate).IndexInEditor()));
  const auto state = host.SaveState();

  // A jthread asks its thread to stop and joins it when destroyed. Both are declared after the rig
  // and the state, so they end before what they use goes away.
  const std::jthread audio([&](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      host.Send({0, i % 5 ? 0x90 : 0x80, 60 + i % 7, 100});
      // Controller 20 is bound to the gate and 21 is not, so learned and passing controllers
      // alternate.
      host.Controller(20 + i % 2, i % 128);
      host.RunBlock(512);
      // The lock is not fair, and a real audio thread rests between blocks.
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  const std::jthread automation([&](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      host.SetParameter(i * 13 % ParamMidiInChannel, i % 3 / 2.0F);
      // Rounds 100, 300 and so on save and reload the current state; rounds 0, 200 and so on
      // return to the original one.
      if (i % 100 == 0) host.LoadState(i % 200 ? host.SaveState() : state);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });

  const std::pair<int, int> points[] = {{60, 130},  {160, 300}, {250, 80}, {160, 350},
                                        {220, 210}, {20, 18},   {500, 20}, {370, 30}};
  for (int i = 0; i < 120; ++i) {
    const auto [x, y] = points[i % std::size(points)];
    // The window opens at rounds 0, 30, 60 and 90 and closes at the end of each thirty, while the
    // other threads keep running.
    if (i % 30 == 0) host.Dispatch(effEditOpen);
    rig.editor.MouseDownAt(x, y, {.left = true});
    rig.editor.MouseDragTo(x + 25, y - i % 40, {.left = true});
    rig.editor.TickFrame();
    rig.editor.MouseUpAt(x, y, {});
    rig.editor.MouseDoubleClickAt(x, y, {.left = true});
    rig.ChooseFromMenuAt(x, y, ParamMenu{i % 2});
    if (i % 30 == 29) host.Dispatch(effEditClose);
  }
}

TEST(Threads, TheHostHearsOfEditsOneAtATimeAndWithThePlugLockFree) {
  InstrumentRig rig;
  TormoHost& host = rig.host;
  host.Dispatch(effEditOpen);
  host.Set(ParamMidiLearnFirst + 20, std::to_string(rig.ControlOf(ParamSwing).IndexInEditor()));
  host.Set(ParamStepMode, "1");
  // Two steps are changed so that resetting them later has two parameters to report.
  for (const int step : {0, 1}) host.Set(ParamStepGateFirst + step, "8");
  bool isInCallback = false;
  host.duringCallback = [&](HostOpcode) {
    // The exchange returns the old value, so a callback that begins inside another one fails here.
    EXPECT_FALSE(std::exchange(isInCallback, true));
    host.Shown(ParamGate);
    // If the calling thread still held the plug-in's lock, this thread could not finish and the
    // join would hang.
    std::thread([&] { host.SetParameter(ParamOctaves, 1.0F); }).join();
    isInCallback = false;
  };

  rig.Click(ParamGate);
  rig.Click(ParamHold);
  rig.editor.answerMenu = [](const PopupMenuModel&) { return 3; };
  rig.Click(ParamDirection);
  rig.ChooseFromMenuAt(160, 300, ParamMenu::ResetSteps);
  host.Controller(20, 127);
  // A gesture begins with <n, changes with n=value and ends with n>. The two reset steps overlap,
  // 60 beginning before 59 ends, while the learned controller reports a bare change.
  EXPECT_EQ(EditLog(host),
            "<0 0=0.50 0> <1 1=1.00 1> <4 4=1.00 4> <59 59=0.50 <60 60=0.50 59> 60> 6=1.00");
  // The callback refers to a local that is destroyed before the rig, so it must not stay
  // installed.
  host.duringCallback = nullptr;
}

// The sanitizers see a plug-in that is deleted too early, or never.
TEST(Threads, TheHostMayCloseThePlugInInsideAnyCallback) {
  for (const bool fromAnotherThread : {false, true}) {
    for (const HostOpcode closingOpcode : {audioMasterBeginEdit, audioMasterAutomate,
                                           audioMasterEndEdit, audioMasterProcessEvents}) {
      InstrumentRig rig;
      TormoHost& host = rig.host;
      host.Dispatch(effEditOpen);
      bool isClosing = false;
      host.duringCallback = [&](HostOpcode opcode) {
        EXPECT_NE(host.Effect(), nullptr) << "a call after the close";
        // The opcode is compared first, so the flag is set just once, by the callback that is to
        // close.
        if (opcode != closingOpcode || std::exchange(isClosing, true)) return;
        // MIDI goes out under the lock, so another thread would have to wait.
        if (!fromAnotherThread || opcode == audioMasterProcessEvents) return host.Close();
        std::thread([&] { host.Close(); }).join();
      };

      // The rectangle is copied, because its control may be gone after the first press.
      const Rect knob = rig.ControlOf(ParamGate).GetRect();
      rig.editor.MouseDownAt(knob.left, knob.top, {.left = true});
      if (!isClosing) rig.editor.MouseDownAt(knob.left, knob.top, {.left = true});
      // The gesture callbacks need a mouse press, the MIDI callback a note and a block long enough
      // to play. The checks stop the input as soon as the plug-in has been closed.
      if (!isClosing) host.NoteOn(60), host.RunBlock(20000);
      EXPECT_EQ(host.Effect(), nullptr);
      // The editor outlives a close from another thread and takes one more tick here. After a
      // close on this thread it is not touched again.
      if (fromAnotherThread && closingOpcode != audioMasterProcessEvents) rig.editor.TickFrame();
    }
  }
}

TEST(Threads, AnotherThreadMayCloseThePlugInDuringADrag) {
  InstrumentRig rig;
  rig.host.Dispatch(effEditOpen);
  const Rect knob = rig.ControlOf(ParamGate).GetRect();
  rig.editor.MouseDownAt(knob.left, knob.top, {.left = true});
  std::thread closer([&] { rig.host.Close(); });
  // The close may fall before, between or during these drags, and the editor must withstand each
  // case.
  for (int i = 0; i < 2000; ++i) rig.editor.MouseDragTo(0, i % 50, {.left = true});
  closer.join();
  rig.editor.TickFrame();
}

TEST(Threads, PaintingNeedsNoPlugLock) {
  InstrumentRig rig;
  rig.host.Dispatch(effEditOpen);
  rig.host.NoteOn(60);
  std::promise<void> locked, painted;
  const std::jthread audio([&] {
    // The block and the parameter change run while this thread already holds the lock, so the lock
    // must let its owner in again.
    const PlugLock lock(&rig.plug);
    rig.host.RunBlock(512);
    rig.host.SetParameter(ParamOctaves, 1.0F);
    locked.set_value();
    painted.get_future().wait();
  });
  locked.get_future().wait();
  // The audio thread keeps the lock until painting is done. If painting needed that lock, both
  // threads would wait for each other forever.
  EXPECT_TRUE(rig.editor.TickFrame());
  EXPECT_EQ(rig.Status(), "Octaves: 5.0");
  painted.set_value();
}

TEST(Threads, InstancesAreCreatedAndPaintedSideBySide) {
  const auto work = [] {
    InstrumentRig rig;
    rig.host.Set(ParamStepLengthFirst, "4");
    rig.host.Dispatch(effEditOpen);
    rig.editor.TickFrame();
  };
  // Both threads are joined as the test ends, and each builds and destroys its own rig, so
  // creation, painting and deletion may overlap.
  const std::jthread one(work), other(work);
}

}  // namespace
}  // namespace tormo
