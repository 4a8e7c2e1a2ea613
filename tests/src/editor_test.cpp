#include "editor/layout_text.h"
#include "tests/src/instrument_rig.h"

namespace tormo {
namespace {

struct Instrument : testing::Test, InstrumentRig {
  Instrument() { host.Dispatch(effEditOpen); }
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
    EXPECT_EQ(editor.ControlIndexAt(rect.CenterX(), rect.CenterY()), i);
    for (int value = 0; value < param->DisplayTextCount(); ++value) {
      const std::string text = param->FindDisplayText(value);
      // The wells in the background are two pixels wider than their fields on either side.
      EXPECT_LE((BitmapTextWidth(text) - rect.Width()) / 2, 2) << text;
    }
  }
}

TEST_F(Instrument, TheStatusLineNamesTheLastChange) {
  EXPECT_EQ(Status(), "-- WELCOME --");
  host.RunBlock(64);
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
  plug.ShowStatusText("");
  ControlOf(ParamOctaves).MouseReleased(0, 0, {.right = true});
  EXPECT_EQ(Status(), "Octaves: 1.0");
}

TEST_F(Instrument, EveryStatusTextFitsTheDisplay) {
  // The display in the background reaches this far; the line itself is narrower.
  constexpr int kDisplayWidth = 137;
  host.RunBlock(64);
  for (int paramIndex = 0; paramIndex < ParamMidiLearnFirst; ++paramIndex) {
    for (int position = 0; position <= 40; ++position) {
      host.SetParameter(paramIndex, position / 40.0F);
      const std::string text = Status();
      ASSERT_LE(BitmapTextWidth(text.substr(0, text.find_last_not_of(' ') + 1)), kDisplayWidth)
          << text;
    }
  }
}

TEST_F(Instrument, OneTeachButtonAtMostIsLitSavedAndSent) {
  const auto expectTeaching = [&](const std::vector<int>& controllers) {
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
  expectTeaching({1});
  Click(ParamCc2Teach);
  expectTeaching({});

  host.Dispatch(effEditClose);
  host.Set(ParamCc1Teach, "1");
  host.Set(ParamCc2Teach, "1");
  expectTeaching({1});

  std::vector<uint8_t> bothOn = host.SaveState();
  std::copy_n(&bothOn[8 + 8 * ParamCc2Teach], 8, &bothOn[8 + 8 * ParamCc1Teach]);
  host.LoadState(bothOn);
  expectTeaching({0});
}

TEST_F(Instrument, AClickAnywhereInADrawnWellGoesToItsField) {
  constexpr ArgbColor kWellColor = {255, 0x0F, 0x12, 0x17};
  // The editor with nothing but its background.
  for (int i = 1; i < editor.ControlCount(); ++i) editor.ControlAt(i)->SetHidden(true);
  editor.TickFrame();
  for (int i = 1; i < editor.ControlCount(); ++i) editor.ControlAt(i)->SetHidden(false);
  plug.ToggleAboutBox();

  int fields = 0;
  for (int i = 0; i < editor.ControlCount(); ++i) {
    const IParameter* const param = plug.ParamByIndex(editor.ControlAt(i)->ParamIndex());
    const Rect& rect = editor.ControlAt(i)->GetRect();
    if (!param || param->DisplayTextCount() == 0 || rect.IsEmpty()) continue;
    ++fields;
    for (const auto& [dX, dY] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      int x = rect.CenterX(), y = rect.CenterY();
      while (editor.ReadPixelColor(x + dX, y + dY) == kWellColor) x += dX, y += dY;
      EXPECT_EQ(editor.ControlIndexAt(x, y), i) << param->GetName() << " at " << x << ", " << y;
    }
  }
  EXPECT_EQ(fields, 23);
}

TEST_F(Instrument, SelectingAnotherPatternHidesTheControls) {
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
  ChooseFromMenuAt(150, 300, ParamMenu::Learn);  // left of the columns
  host.Controller(10, 0);
  for (const int step : {0, 1}) {
    ChooseFromMenuAt(160 + 25 * step, 300, ParamMenu::Learn);
    host.Controller(11 + step, 0);
  }
  EXPECT_EQ(bindings(), "162 185 186");
  ChooseFromMenuAt(160, 300, ParamMenu::Unlearn);
  EXPECT_EQ(bindings(), "162 -1 186");

  ChooseFromMenuOf(ParamGate, ParamMenu::Learn);
  ChooseFromMenuOf(ParamSwing, ParamMenu::Unlearn);
  host.Controller(10, 5);
  EXPECT_EQ(bindings(), "-1 -1 -1");
  EXPECT_EQ(host.TakeMessages(), (Messages{{0, 0xB0, 10, 5}}));
}

TEST(MidiLearn, ActsOnTheTrueValueWhateverTheWindowDoes) {
  InstrumentRig first;
  first.host.Dispatch(effEditOpen);
  first.ChooseFromMenuOf(ParamOctaves, ParamMenu::Learn);
  first.host.Dispatch(effEditClose);
  first.host.Controller(20, 127);
  const auto state = first.host.SaveState();

  for (const auto& windowCalls :
       std::vector<std::vector<int>>{{}, {effEditOpen}, {effEditOpen, effEditClose}}) {
    InstrumentRig rig;
    for (const int opcode : windowCalls) rig.host.Dispatch(opcode);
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
