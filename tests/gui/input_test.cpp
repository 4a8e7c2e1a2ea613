/*
 * Drives the editor's input handling without a window: the tests call the mouse and key methods of
 * a HeadlessRig's graphics and compare the text that results. Probes write to the rig's log, which
 * shows which control got an event, and EditLog gives the gestures and values that the host heard.
 * In place of a real menu, answerMenu is called with the model and returns the index of the
 * choice. The tables of input and gesture cases build a new rig for each row, so no capture, hover
 * or value carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/gui/gui_rig.h"

namespace tormo {
namespace {

// One row: act gets the graphics and the upper probe, and expected is the whole log, empty when no
// probe may hear anything.
struct InputCase {
  const char* what;
  std::function<void(IGraphics&, Probe& top)> act;
  const char* expected;
};

// "top" lies over the right half of "low".
TEST(Input, GoesToTheRightControl) {
  const InputCase cases[] = {
      {"the later control wins", [](auto& g, auto&) { g.MouseDownAt(30, 5, kLeft); }, "top:press"},
      {"right edges are outside", [](auto& g, auto&) { g.MouseDownAt(60, 5, kLeft); }, ""},
      {"hidden", [](auto& g, auto& top) { top.SetHidden(true), g.MouseDownAt(30, 5, kLeft); },
       "low:press"},
      {"disabled", [](auto& g, auto& top) { top.SetDisabled(true), g.MouseDownAt(30, 5, kLeft); },
       "low:press"},
      {"the capture gets everything until the release",
       [](auto& g, auto&) {
         // The press makes low the capture. A drag to the same point logs nothing, and one to (30,
         // 2) logs 25,-3, the way from the last point. The wheel goes to low although top lies
         // there, and a release far outside still reaches low. After that a drag goes nowhere and
         // the wheel finds top.
         g.MouseDownAt(5, 5, kLeft);
         g.MouseDragTo(5, 5, kLeft);
         g.MouseDragTo(30, 2, kLeft);
         g.MouseWheelAt(30, 2, {}, -2);
         g.MouseUpAt(500, 500, {});
         g.MouseDragTo(30, 5, kLeft);
         g.MouseWheelAt(30, 5, {}, 1);
       },
       "low:press low:drag25,-3 low:wheel-2 low:release top:wheel1"},
      {"a double click captures nothing",
       [](auto& g, auto&) { g.MouseDoubleClickAt(30, 5, kLeft), g.MouseDragTo(31, 5, kLeft); },
       "top:double"},
      {"unless it acts as a press",
       [](auto& g, auto& top) {
         top.doubleClickActsAsPress_ = true;
         // The result tells whether the click was taken as a press. The drag is sent only then, so
         // a false would leave its entry out of the log.
         if (g.MouseDoubleClickAt(30, 5, kLeft)) g.MouseDragTo(31, 5, kLeft);
       },
       "top:press top:drag1,0"},
      {"keys over the background go to the receiver",
       [](auto& g, auto&) {
         // x = 5 is over low, while x = 150 is over neither probe.
         for (const int x : {5, 150}) g.KeyDownAt(x, 5, EditorKeyCode::Down);
       },
       "low:key2 keys:key2"},
      {"hovering is off at first", [](auto& g, auto&) { g.MouseMoveOver(5, 5, {}); }, ""},
      {"hovering",
       [](auto& g, auto& top) {
         // A disabled top lets the hover through to low. Once hoversWhenDisabled_ is set, the same
         // position belongs to top, which hears its hover before low hears the exit.
         g.SetHoverTracking(true);
         top.SetDisabled(true);
         g.MouseMoveOver(30, 5, {});
         top.hoversWhenDisabled_ = true;
         g.MouseMoveOver(30, 5, {});
       },
       "low:hover top:hover low:exit"},
  };
  for (const InputCase& c : cases) {
    HeadlessRig rig;
    rig.AddProbe("low", {0, 0, 40, 10});
    Probe& top = rig.AddProbe("top", {20, 0, 60, 10});
    // The receiver has an empty area, so it can't be hit by position; its log entries come from
    // its role alone.
    rig.graphics->SetKeyReceiver(std::make_unique<Probe>(&rig.plug, Rect(), "keys", &rig.log));
    c.act(*rig.graphics, top);
    EXPECT_EQ(rig.log, c.expected) << c.what;
  }
}

// In the log "<0" begins a gesture on parameter 0, "0=0.85" is a value and "0>" ends the gesture.
// The drag goes 10 pixels up at 0.01 each, so 0.75 becomes 0.85. However it is cut short, it must
// end exactly once, and a release that comes later must add no second end. With a second button,
// the first gesture ends before the next one begins.
TEST(Gestures, AreBalanced) {
  const auto drag = [](HeadlessRig& rig) {
    rig.graphics->MouseDownAt(5, 30, kLeft);
    rig.graphics->MouseDragTo(5, 20, kLeft);
  };
  const struct {
    const char* what;
    int paramIndex;
    std::function<void(HeadlessRig&)> act;
    const char* heard;
  } cases[] = {
      {"drag", 0, [&](auto& r) { drag(r), r.graphics->MouseUpAt(300, 0, {}); }, "<0 0=0.85 0>"},
      {"hidden parameter", HeadlessRig::kHiddenParam,
       [&](auto& r) { drag(r), r.graphics->MouseUpAt(5, 5, {}); }, ""},
      {"capture lost", 0,
       [&](auto& r) { drag(r), r.graphics->DropMouseCapture(), r.graphics->MouseUpAt(5, 5, {}); },
       "<0 0=0.85 0>"},
      {"window closed", 0, [&](auto& r) { drag(r), r.host.Dispatch(effEditClose); },
       "<0 0=0.85 0>"},
      {"plug-in closed", 0, [&](auto& r) { drag(r), r.host.Close(); }, "<0 0=0.85 0>"},
      {"editor resized", 0, [&](auto& r) { drag(r), r.graphics->ResizeEditor(9, 9); },
       "<0 0=0.85 0>"},
      {"second button", 0,
       [&](auto& r) { drag(r), r.Click(5, 5, {}), r.graphics->MouseUpAt(5, 5, {}); },
       "<0 0=0.85 0> <0 0>"},
      {"double click", 0,
       [](auto& r) {
         r.graphics->MouseDoubleClickAt(5, 5, kLeft), r.graphics->MouseUpAt(5, 5, {});
       },
       "<0 0=0.75 0>"},
      {"wheel", 0, [](auto& r) { r.graphics->MouseWheelAt(5, 5, {}, 3); }, "<0 0=0.78 0>"},
      {"text entry", 0, [](auto& r) { r.graphics->MouseDownAt(5, 5, kRight); }, "<0 0>"},
      {"menu dismissed", 1, [](auto& r) { r.Click(5, 5, kRight); }, "<1 1>"},
      {"menu choice", 1,
       [](auto& r) {
         r.graphics->answerMenu = [](const PopupMenuModel&) { return 2; };
         r.graphics->MouseDownAt(5, 5, kRight);
       },
       "<1 1=1.00 1>"},
  };
  for (const auto& c : cases) {
    HeadlessRig rig;
    rig.AddKnob(c.paramIndex);
    c.act(rig);
    EXPECT_EQ(EditLog(rig.host), c.heard) << c.what;
  }
}

struct Prompts : testing::Test, HeadlessRig {};

// 0.5 is the middle one of three entries, so Mid carries the tick. The callback then answers 0,
// which picks Low and takes the parameter to 0.0.
TEST_F(Prompts, AListGetsAMenuWithItsValueTicked) {
  host.SetParameter(TestPlugin::kMode, 0.5F);
  AddKnob(TestPlugin::kMode);
  graphics->answerMenu = [&](const PopupMenuModel& menu) {
    for (int i = 0; i < menu.ItemCount(); ++i) {
      log += std::string(menu.ItemAt(i)->IsChecked() ? "*" : " ") + menu.ItemAt(i)->Text();
    }
    return 0;
  };
  Click(5, 5, kRight);
  EXPECT_EQ(log, " Low*Mid High");
  EXPECT_EQ(host.GetParameter(TestPlugin::kMode), 0.0F);
}

// The knob stands for kLevel while its menu is for kMode. The answer 2 must reach kMode only and
// leave the knob at its 0.75.
TEST_F(Prompts, AContextMenuLeavesTheControlsOwnValueAlone) {
  IControl& knob = AddKnob(TestPlugin::kLevel);
  knob.SetMenuParam(TestPlugin::kMode);
  graphics->answerMenu = [](const PopupMenuModel&) { return 2; };
  knob.PromptForMenuParam(5, 5);
  EXPECT_EQ(plug.Values()[TestPlugin::kMode], 2);
  EXPECT_EQ(knob.Value(), 0.75);
  EXPECT_EQ(plug.changes, 0);
}

TEST_F(Prompts, ANumberGetsATextEntry) {
  IControl& knob = AddKnob(TestPlugin::kLevel);
  knob.SetPromptAtMouse(true);
  Click(7, 9, kRight);
  ASSERT_TRUE(graphics->textEntry);
  EXPECT_EQ(graphics->textEntry->text, "5.0");
  // The field has its lower left corner at the click: left is 7 and bottom is 9.
  EXPECT_EQ(graphics->textEntry->area, Rect(7, 0, 50, 9));

  // 99 is held to the top of the range, 10. A list takes the name of an entry, so "High" gives 2,
  // but the text "2" names none and gives 0. As that row follows "High", the 0 also shows that the
  // old value is not simply kept.
  for (const auto& [paramIndex, text, value] : {std::tuple{TestPlugin::kLevel, "-2.5", -2.5},
                                                {TestPlugin::kLevel, "99", 10.0},
                                                {TestPlugin::kMode, "High", 2.0},
                                                {TestPlugin::kMode, "2", 0.0}}) {
    graphics->SetControlValueFromText(&AddKnob(paramIndex), plug.ParamByIndex(paramIndex), text);
    EXPECT_EQ(plug.Values()[paramIndex], value) << text;
  }
}

// The callback closes the window or the whole plug-in while the menu is still running, and then
// returns a choice. Entry 2 would be 1.00, but the log must show 0.00, the value the parameter
// had, inside one gesture that is properly ended.
TEST(OpenMenu, SurvivesTheHostClosingTheWindowOrThePlugIn) {
  for (const bool closesPlugIn : {false, true}) {
    HeadlessRig rig;
    rig.Add<ISwitchControl>(0, 0, TestPlugin::kMode, NumberedFrames(9, 9, 3));
    rig.graphics->answerMenu = [&](const PopupMenuModel&) {
      // Both branches of the conditional need the same type, so the result of Dispatch is cast to
      // void to match Close.
      closesPlugIn ? rig.host.Close() : void(rig.host.Dispatch(effEditClose));
      return 2;
    };
    rig.graphics->MouseDownAt(5, 5, kRight);
    EXPECT_EQ(EditLog(rig.host), "<1 1=0.00 1>");
  }
}

// The observer is added twice but must hear each event once. The click gives p and r and the
// double click d, while the wheel adds no letter of its own. Changes are told by the frame: the
// first gives a single c for all of them, the second nothing.
TEST(Observers, HearEachEventOnceAndChangesOnceAFrame) {
  // Declared before the rig and so destroyed after it, because the knob is given its address.
  struct : IObserverInterface {
    void OnSubjectChanged(ISubject*) override { heard += 'c'; }
    void OnSubjectEvent(ISubject*, int, int, ControlEventKind kind,
                        const MouseModifiers&) override {
      // The kind serves as an index into the letters: 0 is a press, 1 a release and 2 a double
      // click.
      heard += "prd"[static_cast<int>(kind)];
    }
    std::string heard;
  } observer;
  HeadlessRig rig;
  IControl& knob = rig.AddKnob(TestPlugin::kLevel);
  knob.AddObserver(&observer);
  knob.AddObserver(&observer);
  rig.Click(5, 5);
  rig.graphics->MouseDoubleClickAt(5, 5, kLeft);
  rig.graphics->MouseWheelAt(5, 5, {}, 1);
  for (int frame = 0; frame < 2; ++frame) rig.graphics->TickFrame();
  EXPECT_EQ(observer.heard, "prdc");
}

}  // namespace
}  // namespace tormo
