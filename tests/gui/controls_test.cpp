/*
 * Places controls in an open headless editor, sends them mouse input and checks the control's
 * value, the edits that reach the host, or the pixels after the next frame. The numbered bitmaps
 * give each frame its own blue value, counted from 1, so a pixel tells which frame is shown and 0
 * means the black background.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "gui/area_controls.h"
#include "gui/text_controls.h"
#include "tests/gui/gui_rig.h"

namespace tormo {
namespace {

constexpr ArgbColor kWhite = {255, 255, 255, 255};
constexpr AngleRange kHalfTurn = {0, std::numbers::pi};

struct Controls : testing::Test, HeadlessRig {
  std::vector<double> ValuesAfterClicks(const IControl& control, int clicks) {
    std::vector<double> values;
    for (int i = 0; i < clicks; ++i) {
      Click(1, 1);
      values.push_back(control.Value());
    }
    return values;
  }
};

TEST_F(Controls, SwitchesStepAndWrap) {
  // The step is 1 / (frames - 1), so three frames give 0.5 and 1 before wrapping to 0; a single
  // frame acts like two.
  for (const auto& [frames, values] :
       {std::pair<int, std::vector<double>>{1, {1, 0, 1}}, {2, {1, 0, 1}}, {3, {0.5, 1, 0}}}) {
    EXPECT_EQ(ValuesAfterClicks(Add<ISwitchControl>(0, 0, NumberedFrames(9, 9, frames)), 3),
              values);
  }
  // A value between the two states counts as the nearer one: 0.2 as 0, which steps to 1, and 0.6
  // as 1, which wraps to 0.
  for (const auto& [between, next] : {std::pair{0.01, 1.0}, {0.2, 1.0}, {0.6, 0.0}}) {
    IControl& toggle = Add<ISwitchControl>(0, 0, NumberedFrames(9, 9, 2));
    toggle.TakeValueFromPlug(between);
    EXPECT_EQ(ValuesAfterClicks(toggle, 1), std::vector{next}) << between;
  }
  EXPECT_EQ(ValuesAfterClicks(Add<IInvisibleSwitchControl>(Rect(0, 0, 9, 9)), 2),
            (std::vector{1.0, 0.0}));

  Add<IMomentaryControl>(0, 0, TestPlugin::kSwitch, NumberedFrames(9, 9, 2));
  Click(1, 1);
  EXPECT_EQ(EditLog(host), "<2 2=1.00 2=0.00 2>");
}

TEST_F(Controls, KnobsFollowTheMouseWithinTheirRange) {
  const IControl& knob = AddKnob(TestPlugin::kLevel);
  EXPECT_EQ(FrameAt(5, 5), 4);
  graphics->MouseDownAt(5, 0, kLeft);
  graphics->MouseDragTo(5, 50, kLeft);
  EXPECT_DOUBLE_EQ(knob.Value(), 0.25);
  EXPECT_EQ(FrameAt(5, 5), 2);
  // Ctrl makes the drag ten times finer, 0.05 for 50 pixels, and each shifted notch adds 0.001:
  // 0.25 + 0.05 + 0.003.
  graphics->MouseDragTo(5, 0, {.left = true, .ctrl = true});
  graphics->MouseWheelAt(5, 0, {.shift = true}, 3);
  EXPECT_DOUBLE_EQ(knob.Value(), 0.303);

  graphics->SetControlClampRange(TestPlugin::kLevel, -5, 5, false);
  graphics->MouseDragTo(5, -900, kLeft);
  EXPECT_EQ(plug.Values()[TestPlugin::kLevel], 5);
}

TEST_F(Controls, WithoutExtentDoNotDivideByZero) {
  // No picture, a handle as long as its track, and no frames: each leaves a zero where a length or
  // count is needed. All three show the level's default, 5 of -10..10 or 0.75, which the drag must
  // not change.
  IControl* const flat[] = {
      &Add<IKnobMultiControl>(5, 5, 0, BitmapInfo(), Direction::Horizontal, 1.0),
      &Add<ITrackHandleControl>(0, 0, 9, 0, NumberedFrames(9, 9, 1), Direction::Vertical),
      &Add<IRadioButtonsControl>(Rect(), 0, 1, BitmapInfo{.frameCount = 0}, Direction::Vertical)};
  for (IControl* control : flat) {
    control->MouseDragged(3, 3, 3, 3, kLeft);
    EXPECT_EQ(control->Value(), 0.75);
  }
  graphics->TickFrame();
}

TEST_F(Controls, RadioButtonsShareOutTheirRectangle) {
  Add<IRadioButtonsControl>(Rect(0, 0, 41, 9), TestPlugin::kMode, 3, NumberedFrames(10, 9, 2),
                            Direction::Horizontal);
  // Nothing is drawn at 12, in the gap between two pictures, yet a click there picks button 1.
  for (const auto& [x, mode] : {std::pair{15, 1}, {12, 1}, {39, 2}, {0, 0}, {24, 1}}) {
    Click(x, 1);
    EXPECT_EQ(plug.Values()[TestPlugin::kMode], mode) << x;
  }
  EXPECT_EQ(std::tuple(FrameAt(0, 1), FrameAt(12, 1), FrameAt(15, 1)), std::tuple(1, 0, 2));
}

TEST_F(Controls, TrackHandlesJumpToTheMouse) {
  const BitmapInfo handle = NumberedFrames(10, 10, 1);
  const auto& across =
      Add<ITrackHandleControl>(20, 0, 110, kNoParam, handle, Direction::Horizontal);
  const auto& upright = Add<ITrackHandleControl>(0, 0, 90, kNoParam, handle, Direction::Vertical);
  // The handle is centred on the mouse: (50 - 20 - 5) / (110 - 10) = 0.25. The upright track
  // counts from the bottom: 1 - (25 - 5) / (90 - 10) = 0.75.
  Click(50, 5);
  Click(5, 25);
  EXPECT_EQ(std::tuple(across.Value(), upright.Value()), std::tuple(0.25, 0.75));
  EXPECT_EQ(std::tuple(FrameAt(44, 5), FrameAt(45, 5), FrameAt(5, 19), FrameAt(5, 20)),
            std::tuple(0, 1, 0, 1));
}

TEST_F(Controls, TurningKnobsPointRightAtHalfOfAHalfTurn) {
  BitmapInfo pointer = NumberedFrames(20, 20, 1), clear = NumberedFrames(20, 20, 1);
  ClearSurface(clear.surface, 0);
  ClearSurface(pointer.surface, 0);
  // The bar points up, as angle 0 does, so half of a half turn must lay it to the right.
  FillArea(pointer.surface, 7, 0, 6, 8, 0xFFFFFFFF, 1.0F, kCompositeCopy);
  const BitmapInfo white = NumberedFrames(20, 20, 1);
  ClearSurface(white.surface, 0xFFFFFFFF);

  const int mode = TestPlugin::kMode;
  const Direction vertical = Direction::Vertical;
  Add<INeedleKnobControl>(Rect(0, 0, 20, 21), mode, kWhite, 2.0F, 0.0F, kHalfTurn, vertical, 1.0);
  Add<IRotatedImageKnobControl>(30, 0, mode, pointer, kHalfTurn, 0, vertical, 1.0);
  // This control takes its angles in degrees, the two above in radians.
  Add<IMaskedRotationKnobControl>(60, 0, mode, white, pointer, clear, AngleRange{0, 180}, vertical,
                                  1.0);
  host.SetParameter(mode, 0.5F);
  for (const int left : {0, 30, 60}) {
    EXPECT_GT(FrameAt(left + 16, 10), 250) << left;
    EXPECT_EQ(FrameAt(left + 10, 4), 0) << left;
  }
}

TEST_F(Controls, ValueTextShowsItsLabelAndPromptsInASmallBox) {
  const TextStyle style(10, &kWhite, nullptr, FontStyle::Normal, TextAlignment::Left);
  Add<IParamValueTextControl>(Rect(0, 0, 100, 40), TestPlugin::kLevel, style, true);
  // "5.0 dB" is six blocks of five pixels.
  EXPECT_EQ(std::tuple(FrameAt(26, 5), FrameAt(31, 5)), std::tuple(255, 0));
  Click(5, 5);
  ASSERT_TRUE(graphics->textEntry);
  // 36 by 16, centred in 100 by 40: (100 - 36) / 2 = 32 and (40 - 16) / 2 = 12.
  EXPECT_EQ(graphics->textEntry->area, Rect(32, 12, 68, 28));
}

TEST_F(Controls, LinksFallBackAndAreCutToTheirFields) {
  Add<IWebLinkControl>(Rect(0, 0, 9, 9), std::string(300, 'x').c_str(), "backup");
  // The log is not empty after appending, so this reports failure for each link and makes the
  // control try its backup.
  graphics->openLink = [&](const std::string& link) { return (log += link).empty(); };
  Click(1, 1);
  EXPECT_EQ(log, std::string(256, 'x') + "backup");
  EXPECT_EQ(std::string(TextStyle(9, nullptr, log.c_str()).face), std::string(31, 'x'));
}

TEST_F(Controls, FilePickerShowsItsBitmapOnlyDuringTheDialog) {
  auto& picker = Add<IFilePickControl>(Rect(0, 0, 9, 9), TestPlugin::kSwitch,
                                       NumberedFrames(9, 9, 1), FileAction::Open, "", "", "txt");
  // Reads the pixel while the dialog is up, so the file name records the frame shown at that
  // moment.
  graphics->answerFileDialog = [&] { return "frame " + std::to_string(FrameAt(1, 1)); };
  EXPECT_EQ(ValuesAfterClicks(picker, 2), (std::vector{1.0, 0.0}));
  EXPECT_STREQ(picker.GetFileName(), "frame 1");
  EXPECT_EQ(FrameAt(1, 1), 0);

  host.TakeEdits();
  // The host closes during the dialog: the edit already begun must still end, without a value.
  // Afterwards the test touches nothing but the host.
  graphics->answerFileDialog = [&] { return host.Close(), "too late"; };
  graphics->MouseDownAt(1, 1, kLeft);
  EXPECT_EQ(EditLog(host), "<2 2>");
}

}  // namespace
}  // namespace tormo
