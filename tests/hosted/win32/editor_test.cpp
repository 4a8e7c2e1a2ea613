/*
 * Opens the editor in a window, works it with mouse messages and checks what comes of it in the
 * notes, the host's edit log and the pixels. In the log, <7 and 7> enclose an edit of parameter 7,
 * and 7=0.25 is a value sent in between. Pictures are compared as digests from Look, which draws a
 * frame first, so a test takes one before and one after a change.
 */
#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "raster/pixel_rect.h"
#include "tests/hosted/plugin_under_test.h"
#include "tests/support/edit_log.h"
#include "tests/support/tormo_host.h"
#include "tests/support/win32/window_driver.h"
#include "tools/host/win32/editor_window.h"

namespace tormo {
namespace {

// Positions are pixels in the editor, with areas given as left, top, right and bottom. They follow
// the layout and have to move with it.
constexpr POINT kOctavesKnob = {439, 134};
constexpr PixelRect kOctavesArea = {417, 112, 461, 156};
constexpr PixelRect kDirectionArea = {127, 73, 209, 82};
constexpr PixelRect kStatusArea = {226, 9, 355, 22};
constexpr PixelRect kColumnsArea = {149, 222, 553, 334};
constexpr PixelRect kAboutArea = {160, 120, 420, 280};

// The middle of a step's column, counted from 0: step 4 is at 260.
constexpr int ColumnX(int step) { return 160 + 25 * step; }

struct Editor : testing::Test {
  HWND Window() const { return window.Editor(); }

  void ChooseByRightClick(POINT point, const char* entry) const {
    // The press is passed as a function, so ChooseFromMenu decides when the menu opens.
    ChooseFromMenu(entry, [&] { Mouse(Window(), WM_RBUTTONDOWN, point.x, point.y, MK_RBUTTON); });
  }

  void ShowStepKind(StepKind kind) const {
    // The tabs lie 44 pixels apart in the order of the enum, so reordering StepKind would click
    // the wrong one.
    Click(Window(), 170 + 44 * static_cast<int>(kind), 212);
  }

  // A digest of what the screen shows in an area after the next frame.
  size_t Look(const PixelRect& area) const {
    // A change shows only once a frame has been drawn, so capturing without this could return the
    // old picture.
    TickFrame(Window());
    DibSurface screen;
    window.Capture(&screen);
    std::u32string pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels += ReadPixel(&screen, x, y);
    }
    // Digests are comparable only for the same area and within one run of the program.
    return std::hash<std::u32string>()(pixels);
  }

  // The window points to the host, so the host must be declared first: it is then built before the
  // window and destroyed after it.
  TormoHost host{PluginUnderTest()};
  EditorWindow window{&host};
};

TEST_F(Editor, DraggingAKnobChangesTheNotesAndTellsTheHost) {
  // The press reports the value as it stands, 0.00, and 110 pixels upwards make it 0.25, which is
  // two octaves.
  Drag(Window(), kOctavesKnob.x, kOctavesKnob.y, kOctavesKnob.x, kOctavesKnob.y - 110);
  EXPECT_EQ(EditLog(host), "<7 7=0.00 7=0.25 7>");
  host.NoteOn(60);
  EXPECT_EQ(host.PlaySteps(3), (Pitches{60, 72, 60}));
}

// The host holds one lock both while it runs audio and while it handles an edit. If the plugin
// kept a lock of its own during the callback, the two threads could wait for each other and the
// test would hang.
TEST_F(Editor, AHostWithOneLockSurvivesALongDrag) {
  ChooseByRightClick({250, 134}, "MIDI learn");
  host.Controller(20, 0);
  host.recording = false;
  // It must be recursive, because the learned controller makes the plugin call back on the audio
  // thread, which already holds it.
  std::recursive_mutex hostLock;
  int values = 0;
  host.duringCallback = [&](HostOpcode opcode) {
    if (opcode != audioMasterAutomate) return;
    const std::lock_guard lock(hostLock);
    // Asks the plugin for a text from inside its own callback. The host lock also guards this
    // count, which both threads raise.
    values += !host.Shown(ParamOctaves).empty();
  };

  std::atomic<int> blocks = 0;
  std::jthread audio([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); ++blocks, std::this_thread::yield()) {
      const std::lock_guard lock(hostLock);
      host.SetParameter(ParamGate, blocks % 10 / 10.0F);
      // Runs from 1 to 127 and round again, so each block brings a value unlike the last and
      // causes one edit.
      host.Controller(20, 1 + blocks % 127);
      host.RunBlock(64);
    }
  });
  int moves = 0;
  Mouse(Window(), WM_LBUTTONDOWN, kOctavesKnob.x, kOctavesKnob.y, MK_LBUTTON);
  // Goes on until both threads have done 2000 rounds, so that they really overlap.
  for (; moves < 2000 || blocks < 2000; ++moves) {
    Mouse(Window(), WM_MOUSEMOVE, kOctavesKnob.x, moves % 100, MK_LBUTTON);
  }
  Mouse(Window(), WM_LBUTTONUP, 0, 0);
  audio.request_stop();
  audio.join();
  // The callback refers to locals of this test, while the host and the window live on after it.
  host.duringCallback = nullptr;
  // One edit comes from the press, one from each move and one from each block.
  EXPECT_EQ(values, 1 + moves + blocks);
}

TEST_F(Editor, AFieldsMenuSetsItsValue) {
  const size_t before = Look(kDirectionArea);
  EXPECT_EQ(ChooseFromMenu("Up Alt", [&] { Mouse(Window(), WM_LBUTTONDOWN, 160, 77, MK_LBUTTON); }),
            (std::vector<std::string>{"*Up", "Down", "Up Alt", "Down Alt"}));
  EXPECT_EQ(EditLog(host), "<4 4=0.67 4>");
  EXPECT_EQ(host.Shown(ParamDirection), "Up Alt");
  EXPECT_NE(Look(kDirectionArea), before);
}

TEST_F(Editor, StepsAreDrawnZeroedAndReset) {
  ShowStepKind(StepKind::Transpose);
  const size_t flat = Look(kColumnsArea);
  // Sweeps from the top of the first column to the bottom of the second, giving +24 and -24
  // semitones. The second edit begins before the first one ends.
  Drag(Window(), ColumnX(0), 222, ColumnX(1), 334);
  EXPECT_EQ(EditLog(host), "<91 91=1.00 <92 92=0.00 91> 92>");
  EXPECT_NE(Look(kColumnsArea), flat);
  host.NoteOn(60);
  EXPECT_EQ(host.PlaySteps(3), (Pitches{84, 36, 60}));
  // The flat picture was taken with no note playing, so the note has to end before the last
  // comparison.
  host.NoteOff(60);
  host.PlaySteps(2);

  DoubleClick(Window(), ColumnX(0), 240);
  EXPECT_EQ(host.Shown(ParamStepTransposeFirst) + " " + host.Shown(ParamStepTransposeFirst + 1),
            "0 -24");
  // The menu opened over one column resets the others too, including the second step's -24.
  ChooseByRightClick({ColumnX(9), 300}, "Reset steps");
  EXPECT_EQ(host.Shown(ParamStepTransposeFirst + 1), "0");
  EXPECT_EQ(Look(kColumnsArea), flat);
}

TEST_F(Editor, LearnedControllersSurviveSaveAndRestore) {
  ChooseByRightClick(kOctavesKnob, "MIDI learn");
  host.Controller(20, 64);
  ShowStepKind(StepKind::Gate);
  ChooseByRightClick({ColumnX(4), 300}, "MIDI learn");
  // Pitch bend can be learned like a controller. In the restored host below, controller 119 moves
  // the same gate.
  host.Send({0, 0xE0, 0, 127});
  EXPECT_EQ(host.Shown(ParamOctaves) + " " + host.Shown(ParamStepGateFirst + 4), "3 100");

  TormoHost restored(PluginUnderTest());
  restored.LoadState(host.SaveState());
  restored.Controller(20, 0);
  restored.Controller(119, 0);
  EXPECT_EQ(EditLog(restored), "7=0.00 63=0.00");
  EXPECT_EQ(restored.Shown(ParamOctaves) + " " + restored.Shown(ParamStepGateFirst + 4), "1 -100");
  EXPECT_EQ(restored.TakeMessages(), Messages{});
}

TEST_F(Editor, TheStatusLineGreetsUntilTheMusicStarts) {
  const size_t greeting = Look(kStatusArea);
  host.Set(ParamOctaves, "2");
  EXPECT_EQ(Look(kStatusArea), greeting);

  host.RunBlock(64);
  std::set<size_t> lines = {greeting};
  for (const char* octaves : {"3", "4", "3"}) {
    host.Set(ParamOctaves, octaves);
    lines.insert(Look(kStatusArea));
  }
  // The greeting, 3 and 4 make three pictures: going back to 3 has to give the same line as
  // before.
  EXPECT_EQ(lines.size(), 3);
}

TEST_F(Editor, TheAboutBoxOpensFromTheNameAndClosesWithAClick) {
  const size_t closed = Look(kAboutArea);
  Mouse(Window(), WM_LBUTTONDOWN, 500, 20, MK_LBUTTON);
  // The press alone must not open the box; the release does.
  EXPECT_EQ(Look(kAboutArea), closed);
  Mouse(Window(), WM_LBUTTONUP, 500, 20);
  EXPECT_NE(Look(kAboutArea), closed);
  // This point lies on the step columns, so a click that went through the box would appear in the
  // edit log.
  Click(Window(), 300, 250);
  EXPECT_EQ(Look(kAboutArea), closed);
  Click(Window(), 500, 20);
  Click(Window(), 340, 134);
  EXPECT_EQ(Look(kAboutArea), closed) << "on the version";
  EXPECT_EQ(EditLog(host), "") << "the box covers the steps";
}

TEST_F(Editor, TheNoteLightShinesAndItsDoubleClickEndsAllNotes) {
  constexpr PixelRect kLightArea = {14, 11, 31, 27};
  // Both the dark and the lit picture are taken at the second frame, so they are compared at the
  // same stage.
  Look(kLightArea);
  const size_t dark = Look(kLightArea);
  host.NoteOn(60);
  Look(kLightArea);
  EXPECT_NE(Look(kLightArea), dark);

  Click(Window(), 20, 18);
  // A single click on the light must leave the key playing.
  EXPECT_EQ(host.PlaySteps(2), (Pitches{60, 60}));
  DoubleClick(Window(), 20, 18);
  EXPECT_EQ(host.PlaySteps(2), Pitches{});
  EXPECT_GE(host.heard.size(), 128);
}

TEST_F(Editor, AutomationAndARestoredStateReachTheControls) {
  const auto look = [&] {
    return std::array{Look(kOctavesArea), Look(kDirectionArea), Look(kColumnsArea)};
  };
  const auto defaults = host.SaveState();
  const auto before = look();
  // Sets the values from another thread, as a host may do with automation, and joins it before the
  // next pictures are taken.
  std::thread([&] {
    for (const int index : {ParamOctaves, ParamDirection, ParamStepLengthFirst})
      host.SetParameter(index, 1.0F);
  }).join();

  const auto automated = look();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(automated[i], before[i]) << i;
  host.LoadState(defaults);
  EXPECT_EQ(look(), before);
}

}  // namespace
}  // namespace tormo
