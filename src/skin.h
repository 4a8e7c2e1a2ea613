#pragma once

#include "editor/bitmap_font.h"

// What the editor is made from. resources/tormo.rc gives these files the same ids.

namespace tormo {

struct SkinImage {
  int resourceId;
  const char* fileName;
  int frameCount;
};

/// The well that the background draws behind a text field, all of which takes the mouse: how many
/// pixels it reaches past the field's sides, and how high it is.
struct FieldWell {
  int left = 2;
  int right = 2;
  int height = 15;
};

inline constexpr SkinImage kBackgroundImage = {101, "images/background.png", 1};
inline constexpr SkinImage kGateKnobImage = {102, "images/knob_bip.png", 127};
inline constexpr SkinImage kStepSwitchImage = {103, "images/stepsonoff.png", 2};
inline constexpr SkinImage kSwitchImage = {104, "images/onoff.png", 2};
inline constexpr SkinImage kLightFontImage = {105, "images/font.png", kBitmapFontFrames};
inline constexpr SkinImage kSwingKnobImage = {106, "images/knob_uni.png", 127};
inline constexpr SkinImage kPlayedNoteImage = {107, "images/SE_note.png", 30};
inline constexpr SkinImage kLengthBarImage = {108, "images/steplenghtbar.png", 17};
inline constexpr SkinImage kNoteLightImage = {109, "images/incomingnoteled.png", 30};
inline constexpr SkinImage kModeButtonImage = {110, "images/SE_editmode.png", 2};
inline constexpr SkinImage kDarkFontImage = {111, "images/font_black.png", kBitmapFontFrames};
inline constexpr SkinImage kTransposeKnobImage = {112, "images/knob_bip_25frames(transpose).png",
                                                  25};
inline constexpr SkinImage kOctavesKnobImage = {113, "images/knob_uni_5frames(octaves).png", 5};
inline constexpr SkinImage kStepsKnobImage = {114, "images/knob_uni_16frames(steps).png", 16};
inline constexpr SkinImage kTeachButtonImage = {115, "images/cc_teach_button.png", 2};
inline constexpr SkinImage kBeatKnobImage = {116, "images/knob_beat_15frames.png", 15};
inline constexpr SkinImage kAboutBoxImage = {117, "images/aboutbox.png", 1};

inline constexpr int kLayoutResourceId = 100;
inline constexpr char kLayoutFileName[] = "skin/skin.txt";

/// The rectangles of the layout text, numbered in reading order.
enum LayoutIndex {
  kLayoutGate,
  kLayoutStepRate,
  kLayoutStepRateType,
  kLayoutDirection,
  kLayoutSortOrder,
  kLayoutSwing,
  kLayoutOctaves,
  kLayoutTranspose,
  kLayoutPatternSteps,
  kLayoutAboutBox,
  kLayoutAboutTrigger,
  kLayoutVersion,
  kLayoutStatusLine = 13,
  kLayoutMidiInChannel,
  kLayoutMidiOutChannel,
  kLayoutCc1Controller,
  kLayoutCc2Controller,
  kLayoutCc1Teach,
  kLayoutCc2Teach,
  kLayoutNoteLight,
  kLayoutCustomSortFirst,
  kLayoutHold = 29,
  kLayoutVelocityMode,
  kLayoutSplitNoteName,
  kLayoutSplitNoteNumber,
  kLayoutSplitSide,
  kLayoutScale,
  kLayoutScaleKey,
  kLayoutScaleMode,
  kLayoutPatternOnOff,
  kLayoutResetOnNewNote,
  kLayoutResetNoteList = 40,
  kLayoutResetOnBeat,
  kLayoutResetOnBeatValue,
  kLayoutPatternView,
  kLayoutStepOnFirst,
  kLayoutStepMode = 60,
  kLayoutRectsNeeded,
};

}  // namespace tormo
