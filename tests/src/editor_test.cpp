/*
 * Drives the whole instrument through an editor without a window and checks control order, skin
 * sizes, hit areas, status texts, colours and MIDI learn. The fixture opens the editor before each
 * of its tests; clicks and host calls then go in, and parameter values, control states, MIDI
 * output or painted pixels are read back. Tests that measure the artwork first paint the
 * background alone, then derive wells and lanes from its pixels instead of from stored
 * coordinates. The MIDI-learn test at the end builds its own rigs, because it varies whether the
 * window is open.
 */
#include <algorithm>
#include <cmath>

#include "editor/layout_text.h"
#include "tests/src/instrument_rig.h"

namespace tormo {
namespace {

constexpr ArgbColor kWellColor = {255, 0x0F, 0x12, 0x17};

struct Instrument : testing::Test, InstrumentRig {
  Instrument() { host.Dispatch(effEditOpen); }

  /// Leaves the editor with nothing painted but its background.
  void PaintBackgroundOnly() {
    // Control 0 is the background and stays visible. The others are shown again after the frame is
    // painted, so they react to the mouse while the pixels still hold the bare background.
    for (int i = 1; i < editor.ControlCount(); ++i) editor.ControlAt(i)->SetHidden(true);
    editor.TickFrame();
    for (int i = 1; i < editor.ControlCount(); ++i) editor.ControlAt(i)->SetHidden(false);
    plug.ToggleAboutBox();
  }

  /// The lanes of the pattern view as the background draws them: each reaches up and down from
  /// its middle as far as the well around them leaves it.
  std::vector<Rect> DrawnLanes() const {
    const Rect& view = ControlOf(ParamPatternView).GetRect();
    std::vector<Rect> lanes;
    for (int step = 0; step < kPatternStepCount; ++step) {
      // Lanes are 22 pixels wide and start 25 apart, so step 1 begins at view.left + 29. The scan
      // runs along the column 11 pixels into the lane.
      const int left = view.left + 4 + 25 * step, x = left + 11;
      // Both scans stop only at the well colour, so the background must have been painted without
      // controls before this is called.
      int top = view.top + 76, bottom = top;
      while (editor.ReadPixelColor(x, top - 1) != kWellColor) --top;
      while (editor.ReadPixelColor(x, bottom + 1) != kWellColor) ++bottom;
      // The bottom is exclusive, like the right edge: the last row of the lane is bottom - 1.
      lanes.push_back({left, top, left + 22, bottom + 1});
    }
    return lanes;
  }
};

// MIDI-learn bindings are saved as editor indexes, so this order is a stored format.
TEST_F(Instrument, The364ControlsKeepTheirOrder) {
  std::vector<int> expected, actual;
  const auto add = [&](std::initializer_list<int> params) {
    expected.insert(expected.end(), params);
  };
  const auto addBlock = [&](int first, int count) {
    for (int i = 0; i < count; ++i) expected.push_back(first + i);
  };
  // An entry of -1 is a control without a parameter. The blocks add up to 3 + 128 + 15 + 16 + 15 +
  // 8 + 144 + 32 + 3 = 364 controls, and the -1 in the third group sits at index 144, where the
  // rig looks for the status line.
  add({-1, 230, -1});
  addBlock(244, 128);
  add({240, 236, 237, 238, 239, 241, 40, 41, 42, 242, 227, 228, 1, -1, 231});
  addBlock(14, 16);
  add({2, 3, 4, 5, 9, 10, 11, 12, 8, 30, 7, 0, 6, 13, 31});
  addBlock(32, 8);
  addBlock(43, 144);
  addBlock(191, 32);
  add({-1, -1, -1});

  for (int i = 0; i < editor.ControlCount(); ++i)
    actual.push_back(editor.ControlAt(i)->ParamIndex());
  EXPECT_EQ(actual.size(), 364);
  EXPECT_EQ(actual, expected);
}

TEST_F(Instrument, TheSkinHasTheSizesThatTheCodeCountsOn) {
  const struct {
    SkinImage image;
    int width, height;
  } sizes[] = {
      {kBackgroundImage, 581, 400}, {kGateKnobImage, 44, 5588},  {kStepSwitchImage, 24, 30},
      {kSwitchImage, 25, 40},       {kLightFontImage, 7, 665},   {kSwingKnobImage, 44, 5588},
      {kPlayedNoteImage, 22, 180},  {kLengthBarImage, 399, 170}, {kNoteLightImage, 17, 480},
      {kModeButtonImage, 43, 30},   {kDarkFontImage, 6, 1045},   {kTransposeKnobImage, 44, 1100},
      {kOctavesKnobImage, 44, 220}, {kStepsKnobImage, 44, 704},  {kTeachButtonImage, 23, 18},
      {kBeatKnobImage, 36, 540},    {kAboutBoxImage, 270, 168},
  };
  for (const auto& [image, width, height] : sizes) {
    const BitmapInfo bitmap = editor.LoadResourceBitmap(image.resourceId, image.fileName);
    EXPECT_EQ(std::tuple(bitmap.width, bitmap.height), std::tuple(width, height)) << image.fileName;
    // The frames of an image are equal parts of its height, so a remainder would make them drift
    // out of place.
    EXPECT_EQ(bitmap.height % image.frameCount, 0) << image.fileName;
  }
  EXPECT_EQ(LayoutText(editor.LoadTextResource(kLayoutResourceId, kLayoutFileName)).Rects().size(),
            66);
}

TEST_F(Instrument, EveryVisibleControlCanBeHitAndEveryChoiceFitsItsField) {
  for (int i = 0; i < editor.ControlCount(); ++i) {
    IControl& control = *editor.ControlAt(i);
    const Rect& rect = control.GetRect();
    const IParameter* const param = plug.ParamByIndex(control.ParamIndex());
    if (!param || rect.Width() == 0) continue;
    // A control lying over the centre of another would take its clicks and be found here instead.
    EXPECT_EQ(editor.ControlIndexAt(rect.CenterX(), rect.CenterY()), i);
    for (int value = 0; value < param->DisplayTextCount(); ++value) {
      // The division drops the fraction: in a field of 40 pixels a text of 45 still passes, since
      // 5 / 2 is 2, and one of 46 fails.
      const std::string text = param->FindDisplayText(value);
      // The wells in the background are two pixels wider than their fields on either side.
      EXPECT_LE((BitmapTextWidth(text) - rect.Width()) / 2, 2) << text;
    }
  }
}

TEST_F(Instrument, TheStatusLineNamesTheLastChange) {
  EXPECT_EQ(Status(), "-- WELCOME --");
  host.RunBlock(64);
  // The rows run in order on one instance. The last one expects the text of the row before it,
  // because a MIDI-learn binding leaves the status line alone.
  const std::tuple<int, const char*, const char*> changes[] = {
      {ParamGate, "-100", "Gate: -100.0"},
      {ParamHold, "1", "Hold: On"},
      {ParamStepRate, "1/128", "Rate: 1/128"},
      {ParamSwing, "0.5", "Swing: 50.0"},
      {ParamResetOnBeatValue, "14", "Beat: 7/8"},
      {ParamResetOnBeatValue, "16", "Beat: 1/1"},
      {ParamStepOnFirst + 15, "0", "Pattern step: Off"},
      {ParamCustomSortFirst + 7, "S", "Custom sort order: Stop"},
      {ParamStepShiftFirst, "-12.7", "Shift: -12"},
      {ParamStepDataFirst + 3, "Lowest", "Data: Low"},
      {ParamStepCc1First, "1", "CC1: 0"},
      {ParamStepCc2First + 15, "0", "CC2: off"},
      {ParamStepMode, "3", "Mode: Transpose"},
      {ParamMidiOutChannel, "16", "MIDI out: 16"},
      {ParamMidiLearnFirst, "5", "MIDI out: 16"},
  };
  for (const auto& [paramIndex, text, status] : changes) {
    host.Set(paramIndex, text);
    EXPECT_EQ(Status(), status);
  }
  // The line is emptied first, so the text after the right-button release must come from that
  // release and not from an earlier change.
  plug.ShowStatusText("");
  ControlOf(ParamOctaves).MouseReleased(0, 0, {.right = true});
  EXPECT_EQ(Status(), "Octaves: 1.0");
}

TEST_F(Instrument, EveryStatusTextFitsTheDisplay) {
  // The display in the background reaches this far; the line itself is narrower.
  constexpr int kDisplayWidth = 137;
  host.RunBlock(64);
  for (int paramIndex = 0; paramIndex < ParamMidiLearnFirst; ++paramIndex) {
    // The 41 positions are 0.025 apart and cover both ends of the range.
    for (int position = 0; position <= 40; ++position) {
      host.SetParameter(paramIndex, position / 40.0F);
      const std::string text = Status();
      // Trailing spaces do not count. For a text of spaces alone, npos + 1 wraps to 0 and the
      // width of an empty string is measured.
      ASSERT_LE(BitmapTextWidth(text.substr(0, text.find_last_not_of(' ') + 1)), kDisplayWidth)
          << text;
    }
  }
}

TEST_F(Instrument, OneTeachButtonAtMostIsLitSavedAndSent) {
  const auto expectTeaching = [&](const std::vector<int>& controllers) {
    // Forgetting earlier messages makes the list hold just what this one block sends.
    host.heard.clear();
    host.RunBlock(64);
    std::vector<int> sent, saved, lit;
    for (const MidiShortMessage& message : host.TakeMessages()) sent.push_back(message.data1);
    // Unless changed, CC1 is controller 0 and CC2 is controller 1.
    for (const int i : {0, 1}) {
      if (host.Shown(ParamCc1Teach + i) == "1") saved.push_back(i);
      if (ControlOf(ParamCc1Teach + i).LatestValue() == 1) lit.push_back(i);
    }
    EXPECT_EQ(std::tie(sent, saved, lit), std::tie(controllers, controllers, controllers));
  };
  Click(ParamCc1Teach);
  Click(ParamCc2Teach);
  // Pressing the second button must have switched off the first.
  expectTeaching({1});
  Click(ParamCc2Teach);
  expectTeaching({});

  // With the window closed the same rule must hold for values that come from the host, and the
  // controls must still report them.
  host.Dispatch(effEditClose);
  host.Set(ParamCc1Teach, "1");
  host.Set(ParamCc2Teach, "1");
  expectTeaching({1});

  std::vector<uint8_t> bothOn = host.SaveState();
  // The state holds 8 bytes ahead of the parameters and 8 bytes for each of them. Copying the
  // value of the lit CC2 button over that of CC1 makes a state with both on, which the buttons
  // themselves do not allow. Loading it must keep the first.
  std::copy_n(&bothOn[8 + 8 * ParamCc2Teach], 8, &bothOn[8 + 8 * ParamCc1Teach]);
  host.LoadState(bothOn);
  expectTeaching({0});
}

TEST_F(Instrument, AClickAnywhereInADrawnWellGoesToItsField) {
  PaintBackgroundOnly();
  int fields = 0;
  for (int i = 0; i < editor.ControlCount(); ++i) {
    const IParameter* const param = plug.ParamByIndex(editor.ControlAt(i)->ParamIndex());
    const Rect& rect = editor.ControlAt(i)->GetRect();
    if (!param || param->DisplayTextCount() == 0 || rect.IsEmpty()) continue;
    ++fields;
    // From the centre of the field, walk each way until the next pixel is no longer well colour.
    // The walk ends on the outermost pixel of the well, and a click there must still find this
    // control.
    for (const auto& [dX, dY] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      int x = rect.CenterX(), y = rect.CenterY();
      while (editor.ReadPixelColor(x + dX, y + dY) == kWellColor) x += dX, y += dY;
      EXPECT_EQ(editor.ControlIndexAt(x, y), i) << param->GetName() << " at " << x << ", " << y;
    }
  }
  // The count catches a change that would make the loop above skip fields and pass without testing
  // them.
  EXPECT_EQ(fields, 23);
}

TEST_F(Instrument, TheTopAndBottomRowsOfADrawnLaneAreItsHighestAndLowestValues) {
  PaintBackgroundOnly();
  const std::vector<Rect> lanes = DrawnLanes();
  for (int kind = 0; kind < kStepKindCount; ++kind) {
    // The mode decides which kind of step value the view edits, so it must be set before the
    // clicks.
    host.Set(ParamStepMode, std::to_string(kind));
    for (int step = 0; step < kPatternStepCount; ++step) {
      const IParameter& param = *plug.ParamByIndex(BaseOf(static_cast<StepKind>(kind)) + step);
      double minimum = 0.0, maximum = 0.0;
      param.GetRange(&minimum, &maximum);
      const Rect& lane = lanes[step];
      // The lane's bottom is exclusive, so the lowest value belongs to bottom - 1. For a lane from
      // 100 to 201 the rows are 100, 200 and, for a two-sided value, 150.
      std::vector<std::pair<int, double>> rows = {{lane.top, maximum}, {lane.bottom - 1, minimum}};
      // A two-sided value grows from the middle.
      if (minimum < 0.0) rows.emplace_back((lane.top + lane.bottom - 1) / 2, 0.0);
      for (const auto& [y, value] : rows) {
        editor.MouseDownAt(lane.CenterX(), y, {.left = true});
        editor.MouseUpAt(lane.CenterX(), y, {});
        EXPECT_EQ(param.CurrentValue(), value) << param.GetName() << " at row " << y;
      }
    }
  }
}

// WCAG's contrast ratio of two opaque colours.
double Contrast(const ArgbColor& one, const ArgbColor& other) {
  const auto luminance = [](const ArgbColor& colour) {
    const auto linear = [](int channel) {
      const double c = channel / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
  };
  const double first = luminance(one), second = luminance(other);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black on white
  // gives 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int SmallestChannelChange(const ArgbColor& from, const ArgbColor& to) {
  // Taking the smallest of the three differences demands a visible change in red, green and blue
  // alike.
  return std::min({std::abs(to.r - from.r), std::abs(to.g - from.g), std::abs(to.b - from.b)});
}

// The view letters a step's label in black at the top of its lane and lays its faint white bar
// over both, so the lane must be dark enough for the bar and its top light enough for the label.
TEST_F(Instrument, EveryLaneShowsABarAllAlongAndALabelOverItOrNot) {
  constexpr ArgbColor kBarColor = {55, 255, 255, 255};
  // A white bar with alpha 55 raises a channel c by about (255 - c) * 55 / 255. That is 55 on
  // black and just over 26 at 134, so a channel much brighter than that fails.
  constexpr int kTenthOfFullScale = 26;
  constexpr double kLegible = 4.5, kLegibleUnderBar = 4.0;
  const Rect& view = ControlOf(ParamPatternView).GetRect();
  const int labelTop = view.top + 21, labelBottom = view.top + 31;

  PaintBackgroundOnly();
  const std::vector<Rect> lanes = DrawnLanes();
  // The colours are kept before the bar is laid over them, because filling overwrites the only
  // copy. The later loop must visit lanes, rows and columns in the same order to pair them up.
  std::vector<ArgbColor> empty;
  for (const Rect& lane : lanes) {
    for (int y = lane.top; y < lane.bottom; ++y) {
      for (int x = lane.left; x < lane.right; ++x) empty.push_back(editor.ReadPixelColor(x, y));
    }
    editor.FillRectArea(kBarColor, lane);
  }
  // One pixel in the corner, outside the lanes, serves to blend the label colour with the bar and
  // read the result back.
  const Rect ink = Rect::FromSize(0, 0, 1, 1);
  editor.FillRectArea(TextColorFallback, ink);
  editor.FillRectArea(kBarColor, ink);
  const ArgbColor inkUnderBar = editor.ReadPixelColor(0, 0);

  auto colour = empty.begin();
  for (const Rect& lane : lanes) {
    for (int y = lane.top; y < lane.bottom; ++y) {
      // The iterator advances in the loop header, so it keeps step with x even where the body
      // continues early.
      for (int x = lane.left; x < lane.right; ++x, ++colour) {
        const ArgbColor underBar = editor.ReadPixelColor(x, y);
        ASSERT_GE(SmallestChannelChange(*colour, underBar), kTenthOfFullScale) << x << ", " << y;
        if (y < labelTop || y >= labelBottom) continue;
        ASSERT_GE(Contrast(TextColorFallback, *colour), kLegible) << x << ", " << y;
        ASSERT_GE(Contrast(inkUnderBar, underBar), kLegibleUnderBar) << x << ", " << y;
      }
    }
  }
}

TEST_F(Instrument, SelectingAnotherPatternHidesTheControls) {
  // Going back to false checks that the gate control reappears, and not just that it can be
  // hidden.
  for (const bool other : {true, false}) {
    host.SetParameter(ParamPatternSelect, other);
    EXPECT_EQ(ControlOf(ParamGate).IsHidden(), other);
    EXPECT_FALSE(ControlOf(ParamHold).IsHidden());
  }
}

TEST_F(Instrument, UnlearningFreesOneStepButFromAKnobEverything) {
  const auto bindings = [&] {
    return host.Shown(ParamMidiLearnFirst + 10) + " " + host.Shown(ParamMidiLearnFirst + 11) + " " +
           host.Shown(ParamMidiLearnFirst + 12);
  };
  ChooseFromMenuOf(ParamStepRate, ParamMenu::Learn);
  // Learning from a spot that belongs to no step must not replace the pending choice: controller
  // 10 still goes to the rate, at index 162.
  ChooseFromMenuAt(150, 300, ParamMenu::Learn);  // left of the columns
  host.Controller(10, 0);
  for (const int step : {0, 1}) {
    ChooseFromMenuAt(160 + 25 * step, 300, ParamMenu::Learn);
    host.Controller(11 + step, 0);
  }
  EXPECT_EQ(bindings(), "162 185 186");
  ChooseFromMenuAt(160, 300, ParamMenu::Unlearn);
  EXPECT_EQ(bindings(), "162 -1 186");

  // Gate is now waiting for a controller. Unlearning from the swing knob must drop this pending
  // request along with the finished bindings, although swing itself was not bound.
  ChooseFromMenuOf(ParamGate, ParamMenu::Learn);
  ChooseFromMenuOf(ParamSwing, ParamMenu::Unlearn);
  host.Controller(10, 5);
  EXPECT_EQ(bindings(), "-1 -1 -1");
  // Without a binding the controller is no longer consumed and passes through to the output.
  EXPECT_EQ(host.TakeMessages(), (Messages{{0, 0xB0, 10, 5}}));
}

TEST(MidiLearn, ActsOnTheTrueValueWhateverTheWindowDoes) {
  InstrumentRig first;
  first.host.Dispatch(effEditOpen);
  first.ChooseFromMenuOf(ParamOctaves, ParamMenu::Learn);
  first.host.Dispatch(effEditClose);
  // This both binds controller 20 to the octaves and moves them to 5, so the saved state holds the
  // binding and the value together.
  first.host.Controller(20, 127);
  const auto state = first.host.SaveState();

  for (const auto& windowCalls :
       std::vector<std::vector<int>>{{}, {effEditOpen}, {effEditOpen, effEditClose}}) {
    InstrumentRig rig;
    for (const int opcode : windowCalls) rig.host.Dispatch(opcode);
    // The second round loads the 5 again after the controller has set 1. Comparing the incoming 0
    // with a stale control would then find no change and wrongly ignore it.
    for (int round = 0; round < 2; ++round) {
      // The knob has shown 1 all along, unless the window is open.
      rig.host.LoadState(state);
      EXPECT_EQ(rig.host.Shown(ParamOctaves), "5");
      rig.host.Controller(20, 0);
      EXPECT_EQ(rig.host.Shown(ParamOctaves), "1");
    }
    rig.plug.SetCcMapping(20, MidiLearnTable::kUnbound);
    EXPECT_FALSE(rig.plug.HandleLearnedCc(20, 0));
  }
}

}  // namespace
}  // namespace tormo
