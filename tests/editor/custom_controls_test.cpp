/*
 * Drives the custom controls through the headless rig and checks the pixels they paint, the values
 * they set and the menus they open. The font and the button images are numbered frames, so that a
 * pixel tells which image covers it. Clicks and drags go in, and the painted row, the rig's log or
 * the plug-in's values are compared afterwards.
 */
#include "editor/custom_controls.h"

#include <gtest/gtest.h>

#include "tests/gui/gui_rig.h"

namespace tormo {
namespace {

struct CustomControls : testing::Test, HeadlessRig {
  // The lettering along one row: each pixel as the character whose glyph covers it.
  std::string Row(int y, int width) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const int frame = FrameAt(x, y);
      // Frame 1 is the space, character 32, hence the 31; 0 means that no glyph covers the pixel.
      row += frame == 0 ? '.' : static_cast<char>(frame + 31);
    }
    return row;
  }

  BitmapFont font = NumberedFrames(7, 7, kBitmapFontFrames);
};

TEST_F(CustomControls, TextIsCentredWithFixedAdvancesAndBlanksForUnknownCharacters) {
  auto& text = Add<ICustomTextControl>(Rect(2, 0, 32, 10), font, 6);
  // Both unknown characters of the second case take a blank's place. Its three advances of 6 make
  // 18, which centred in the 30 columns from x 2 start at 8. Of the seven letters in the third
  // case only five fit.
  for (const auto& [shown, row] : {std::pair{"Wi w", ".......WWWWWWWiii  .wwwwwww........."},
                                   {"\t\xE9~", "........            ~~~~~~.........."},
                                   {"abcdefg", "..aaaaaabbbbbbccccccddddddeeeeee...."}}) {
    text.SetText(shown);
    EXPECT_EQ(Row(3, 36), row);
  }
  EXPECT_EQ(std::tuple(FrameAt(9, 2), FrameAt(9, 9)), std::tuple(0, 0));
}

TEST_F(CustomControls, TextHasAtMostTenLines) {
  auto& text = Add<ICustomTextControl>(Rect(0, 0, 20, 100), font, 6);
  text.SetTopAligned(true);
  text.SetLeftAligned(1, true);
  // A line break is drawn as a blank at the head of the line it starts, so the centred tenth line
  // is 12 wide and begins at (20 - 12) / 2 = 4.
  text.SetText("0\n1\n2\n3\n4\n5\n6\n7\n8\n9\nX\nY");
  EXPECT_EQ(Row(1, 20), ".......000000.......");
  EXPECT_EQ(Row(9, 20), "      111111........");
  EXPECT_EQ(Row(73, 20), "....      999999....");
  EXPECT_EQ(Row(81, 20), "....................");
}

TEST_F(CustomControls, AFieldShowsItsValueAndOffersTheOthers) {
  auto& field = Add<ICustomSwitchControl>(Rect(0, 0, 24, 9), TestPlugin::kMode, font);
  field.SetMenuParam(TestPlugin::kSwitch);
  graphics->answerMenu = [&](const PopupMenuModel& menu) {
    log += menu.ItemAt(0)->Text();
    return 1;
  };
  Click(5, 5);
  Click(5, 5, kRight);
  EXPECT_EQ(log, "Lowoff");
  EXPECT_EQ(Row(2, 24), "....MMMMMMMiiidddddd....");
  EXPECT_EQ(FrameAt(9, 1), 0);
}

TEST_F(CustomControls, RadioButtonsAreLabelledAndIgnoreDoubleClicks) {
  auto& buttons =
      Add<ICustomRadioButtonsControl>(Rect(0, 0, 30, 15), TestPlugin::kMode, 3,
                                      NumberedFrames(10, 15, 2), font, Direction::Horizontal);
  buttons.AddLabel("");
  buttons.AddLabel("B");
  Click(25, 5);
  graphics->MouseDoubleClickAt(5, 5, kLeft);
  // The click at 25 chose the third button, whose second frame reads as '!', and the double click
  // at 5 did not move it.
  EXPECT_EQ(Row(4, 30), "            BBBBBB  !!!!!!!!!!");
}

TEST_F(CustomControls, AKnobDragsAndOpensItsMenuOnlyWhenAllowed) {
  auto& knob = Add<ICustomKnobMultiControl>(0, 0, TestPlugin::kLevel, NumberedFrames(9, 10, 2),
                                            Direction::Vertical, 1.0);
  knob.SetMenuParam(TestPlugin::kMode);
  graphics->answerMenu = [](const PopupMenuModel&) { return 2; };
  for (const bool allowed : {false, true}) {
    knob.SetDragEnabled(allowed);
    knob.SetMenuEnabled(allowed);
    // Dragging down by 5 takes the level from 5 to -5 once dragging is enabled.
    knob.MouseDragged(0, 0, 0, 5, kLeft);
    Click(5, 5, kRight);
    EXPECT_EQ(plug.Values()[TestPlugin::kLevel], allowed ? -5 : 5);
    EXPECT_EQ(plug.Values()[TestPlugin::kMode], allowed ? 2 : 0);
  }
}

}  // namespace
}  // namespace tormo
