#pragma once

#include "editor/step_kind.h"

namespace tormo {

/// The parameters' indexes. Saved projects and automation lanes hold them, so none may ever move;
/// the gaps are parameters that are saved but never defined.
enum ParamId {
  ParamGate = 0,
  ParamHold,
  ParamStepRate,
  ParamStepRateType,
  ParamDirection,
  ParamSortOrder,
  ParamSwing,
  ParamOctaves,
  ParamTranspose,
  ParamVelocityMode,
  ParamResetOnNewNote,
  ParamResetNoteList,
  ParamResetOnBeat,
  ParamResetOnBeatValue,
  ParamStepOnFirst = 14,
  ParamPatternSteps = 30,
  ParamPatternOnOff,
  ParamCustomSortFirst = 32,
  ParamScale = 40,
  ParamScaleKey,
  ParamScaleMode,

  ParamStepKindFirst = 43,
  ParamStepLengthFirst = BaseOf(StepKind::Length),
  ParamStepGateFirst = BaseOf(StepKind::Gate),
  ParamStepAccentFirst = BaseOf(StepKind::Accent),
  ParamStepTransposeFirst = BaseOf(StepKind::Transpose),
  ParamStepDivFirst = BaseOf(StepKind::Div),
  ParamStepShiftFirst = BaseOf(StepKind::Shift),
  ParamStepDataFirst = BaseOf(StepKind::Data),
  ParamStepCc1First = BaseOf(StepKind::Cc1),
  ParamStepCc2First = BaseOf(StepKind::Cc2),

  // Hidden from the host from here on.
  ParamPatternSelect = 188,
  ParamSpareOption,
  ParamPatternSlotFirst = kPatternSlotBase,
  ParamCc1Teach = 227,
  ParamCc2Teach,
  ParamPatternView = 230,
  ParamStepMode,
  /// The display texts of these two are the entries of a context menu.
  ParamMidiLearnMenu = 234,
  ParamStepViewMenu,
  ParamMidiInChannel,
  ParamMidiOutChannel,
  ParamCc1Controller,
  ParamCc2Controller,
  ParamSplitNoteName,
  ParamSplitNoteNumber,
  ParamSplitSide,
  ParamMidiOutput,
  /// One for each controller: see `MidiLearnTable`.
  ParamMidiLearnFirst = 244,
};

inline constexpr int kHostParamCount = 187;
inline constexpr int kParamCount = 372;

inline constexpr int kStepValueCount = kStepKindCount * kPatternStepCount;
inline constexpr int kPatternSlotCount = 32;
inline constexpr int kControllerCount = 128;
inline constexpr int kMidiChannelCount = 16;

/// The entries of the two context menus; only the pattern view's has the last.
enum class ParamMenu { Learn, Unlearn, ResetSteps };

constexpr bool IsInBlock(int paramIndex, int first, int count) {
  return paramIndex >= first && paramIndex < first + count;
}

}  // namespace tormo
