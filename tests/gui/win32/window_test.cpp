/*
 * Checks the editor's real window: its timer, the translation of messages into control events, and
 * its opening, resizing and closing. Messages are sent straight to the window procedure, and the
 * results are read from the probe log, the edit log, captured pixels or the system itself. Several
 * tests end by asking whether the window class is still registered, since it has to go together
 * with the last editor window. Where a close comes from another thread, that happens only once the
 * window's own thread handles messages.
 */
#include <thread>

#include "gui/text_controls.h"
#include "tests/gui/win32/window_rig.h"

namespace tormo {
namespace {

struct Window : testing::Test, WindowRig {};

// The class belongs to this module, so the query uses the same instance handle that WindowRig
// gives the graphics.
bool IsClassRegistered() {
  WNDCLASSW info;
  return GetClassInfoW(GetModuleHandleW(nullptr), Win32Graphics::kWindowClassName, &info);
}

TEST_F(Window, ItsOwnTimerBringsChangesToTheScreen) {
  AddKnob(TestPlugin::kLevel);
  DibSurface screen;
  // The lowest value shows frame 1 of the knob and the highest frame 5; the blue part of a pixel
  // carries the frame's number.
  for (const auto& [value, frame] : {std::pair{0.0F, 1}, {1.0F, 5}}) {
    host.SetParameter(TestPlugin::kLevel, value);
    // Ends with the frame after the change, however long that takes.
    for (MSG message{}; message.message != WM_TIMER && GetMessageW(&message, Editor(), 0, 0);) {
      DispatchMessageW(&message);
    }
    window->Capture(&screen);
    EXPECT_EQ(BlueOf(ReadPixel(&screen, 10, 10)), frame);
  }
}

TEST_F(Window, TranslatesMouseWheelAndKeys) {
  AddProbe("p", {0, 0, 200, 100});
  Mouse(Editor(), WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  EXPECT_EQ(GetCapture(), Editor());
  // The point lies outside the window, which only the capture makes possible; the drag is logged
  // as -10,-10 from the press at (5, 5).
  Mouse(Editor(), WM_MOUSEMOVE, -5, -5, MK_LBUTTON);
  Mouse(Editor(), WM_LBUTTONUP, -5, -5);
  EXPECT_EQ(GetCapture(), nullptr);
  // The button flag alone must not start a drag: without a capture this move logs nothing.
  Mouse(Editor(), WM_MOUSEMOVE, 9, 9, MK_LBUTTON);
  Mouse(Editor(), WM_LBUTTONDBLCLK, 5, 5, MK_LBUTTON);
  EXPECT_EQ(TakeLog(), "p:press p:drag-10,-10 p:release p:double");

  // Wheel messages carry screen coordinates, unlike the other mouse messages. One step is 120, so
  // -240 gives -2 and 60, half a step, gives 0.
  POINT point{5, 5};
  ClientToScreen(Editor(), &point);
  for (const int delta : {120, -240, 60})
    Mouse(Editor(), WM_MOUSEWHEEL, point.x, point.y, MAKEWPARAM(0, delta));
  // Key messages carry no position, so the pointer itself has to be over the probe. Five keys give
  // four log entries, because Return isn't passed on.
  SetCursorPos(point.x, point.y);
  for (const WPARAM key : {VK_SPACE, VK_RIGHT, VK_RETURN, int{'9'}, int{'Z'}}) {
    SendMessageW(Editor(), WM_KEYDOWN, key, 0);
  }
  SetCursorPos(0, 0);
  EXPECT_EQ(TakeLog(), "p:wheel1 p:wheel-2 p:wheel0 p:key0 p:key4 p:key14 p:key40");
}

// Each interruption strikes after the drag from 30 to 20 has raised the knob from 0.75 to 0.85.
// The gesture must end once, whether the capture, the editor, its parent or the plug-in goes
// first, and taking the window down afterwards must add nothing to the log.
TEST(WindowDrag, EndsOnceHoweverItIsCutShort) {
  const std::function<void(WindowRig&)> interruptions[] = {
      [](auto& rig) { SetCapture(rig.window->Frame()), ReleaseCapture(); },
      [](auto& rig) { rig.host.Dispatch(effEditClose); },
      [](auto& rig) { SendMessageW(rig.Editor(), WM_CLOSE, 0, 0); },
      [](auto& rig) { DestroyWindow(rig.window->Frame()); },
      [](auto& rig) { rig.host.Close(); },
  };
  for (const auto& interrupt : interruptions) {
    WindowRig rig;
    rig.AddKnob(TestPlugin::kLevel);
    Mouse(rig.Editor(), WM_LBUTTONDOWN, 5, 30, MK_LBUTTON);
    Mouse(rig.Editor(), WM_MOUSEMOVE, 5, 20, MK_LBUTTON);
    interrupt(rig);
    EXPECT_EQ(EditLog(rig.host), "<0 0=0.85 0>");
    EXPECT_EQ(GetCapture(), nullptr);
    rig.window.reset();
    EXPECT_EQ(EditLog(rig.host), "");
    EXPECT_FALSE(IsClassRegistered());
  }
}

// Windows lets only the thread that created a window destroy it. A close from elsewhere therefore
// leaves the window in place, and opening is refused with 0 until PumpMessages lets the owner
// finish the job.
TEST_F(Window, ClosedFromAnotherThreadItGoesWithTheNextMessages) {
  std::thread([&] {
    host.Dispatch(effEditClose);
    EXPECT_EQ(host.Dispatch(effEditOpen, 0, 0, window->Frame()), 0) << "it is still there";
  }).join();
  PumpMessages();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_FALSE(IsClassRegistered());
}

TEST_F(Window, OpeningAgainKeepsItsPlaceAndResizingGrowsIt) {
  RECT before, after;
  // A host may move the editor inside its frame. Opening it again on the same parent must not take
  // it back to the origin.
  MoveWindow(Editor(), 3, 4, 200, 100, FALSE);
  GetWindowRect(Editor(), &before);
  host.Dispatch(effEditOpen, 0, 0, window->Frame());
  GetWindowRect(Editor(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_EQ(graphics->FindHostMainWindow(), window->Frame());

  GetWindowRect(window->Frame(), &before);
  graphics->ResizeEditor(230, 110);
  GetWindowRect(window->Frame(), &after);
  // From 200 by 100 to 230 by 110 the frame grows by the same 30 and 10 as the editor.
  EXPECT_EQ(std::tuple(after.right - before.right, after.bottom - before.bottom),
            std::tuple(30, 10));
  const ERect* told = nullptr;
  host.Dispatch(effEditGetRect, 0, 0, &told);
  EXPECT_EQ(std::tuple(told->right, graphics->DrawSurface()->Height()), std::tuple(230, 110));
  EXPECT_EQ(graphics->ControlCount(), 0);
  UpdateWindow(Editor());
  // After one repaint no part of the window may still wait to be drawn.
  EXPECT_FALSE(GetUpdateRect(Editor(), nullptr, FALSE));
}

TEST(WindowLife, LeavesNothingBehind) {
  {
    // The other rig keeps an editor open throughout, so the class must stay registered while this
    // one opens and closes.
    WindowRig other, rig;
    rig.AddKnob(TestPlugin::kLevel);
    rig.Add<ITextControl>(Rect(60, 0, 200, 20), "Text");
    const auto openAndClose = [&] {
      rig.host.Dispatch(effEditOpen, 0, 0, rig.window->Frame());
      TickFrame(rig.Editor());
      rig.RightPress(5, 5);
      ASSERT_NE(rig.Entry(), nullptr);
      // Closes with the entry field still open, so the field has to be cleaned up too.
      rig.host.Dispatch(effEditClose);
    };
    // One round before counting, so that what is created only once doesn't look like a leak.
    openAndClose();
    // The frame timer belongs to the window, and cannot outlive it.
    const auto counts = std::tuple(CountWindows(), CountGdiObjects());
    for (int i = 0; i < 200; ++i) openAndClose();
    EXPECT_EQ(std::tuple(CountWindows(), CountGdiObjects()), counts);
    EXPECT_TRUE(IsClassRegistered());

    rig.host.Dispatch(effEditOpen, 0, 0, rig.window->Frame());
    rig.RightPress(5, 5);
    // Guards the test itself: if the counts missed an open editor, their staying equal would mean
    // nothing.
    EXPECT_GT(CountWindows(), std::get<0>(counts)) << "the counts see an open editor";
    EXPECT_GT(CountGdiObjects(), std::get<1>(counts));
  }
  EXPECT_FALSE(IsClassRegistered());

  EditorRig<Win32Graphics> parentless;
  // Without a parent window the editor refuses to open, and it must not register the class either.
  EXPECT_EQ(parentless.host.Dispatch(effEditOpen), 0);
  EXPECT_FALSE(IsClassRegistered());
}

}  // namespace
}  // namespace tormo
