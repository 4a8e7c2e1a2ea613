/*
 * Describes a changed parameter on the status line. A table gives each parameter, or run of
 * parameters, a prefix and a way to write its value; ShowParameterStatus finds the row, formats
 * the value accordingly and hands the text to the plug-in. The composing methods share status_, so
 * each text overwrites the one before it. A new parameter needs only a row, unless its value is
 * written in a new way.
 */
#include <span>

#include "framework/numeric.h"
#include "src/tormo.h"
#include "src/ui_event_handler.h"

namespace tormo {
namespace {

// How a value is written after its prefix.
enum class Shown {
  Number,
  Decimal,
  // Held as a fraction: 0.25 is written as 25.0.
  Percent,
  DisplayText,
  Listed,
  Switch,
  // On only at exactly 1, whereas Switch takes any value but 0 as on.
  StepSwitch,
  // Held from 0 but written from 1, so 0 reads as 1.
  Channel,
  // Held one higher than written, which leaves 0 free to mean off: 65 reads as 64.
  StepCc
};

// One row covers `count` consecutive parameters from `first`, so all the steps of a kind share a
// prefix.
struct StatusRow {
  int first;
  int count;
  const char* prefix;
  Shown shown;
  /// For `Shown::Listed`, by value. Where there is none, the line stays as it is.
  std::span<const char* const> texts = {};
};

// Indexed by the number of sixteenths: 6 gives 3/8 and 16 gives 1/1. Entry 0 is null, so a value
// of 0 leaves the line alone.
constexpr const char* kBeats[] = {nullptr, "1/16",  "1/8", "3/16",  "2/8", "5/16",
                                  "3/8",   "7/16",  "1/2", "9/16",  "5/8", "11/16",
                                  "6/8",   "13/16", "7/8", "15/16", "1/1"};
// The index is the same number that the router turns into a CustomOrderValue, so the texts must
// keep that type's order.
constexpr const char* kCustomOrders[] = {"*", "1", "2", "3", "4", "5", "6", "7", "R", "Stop"};
constexpr const char* kDataModes[] = {"Play", "Off", "Previous", "First", "Last",
                                      "High", "Low", "Chord",    "Random"};
// In StepKind order, because the value of ParamStepMode is both the index here and the kind that
// ApplyPlugSetting shows.
constexpr const char* kStepModes[] = {"Length", "Gate", "Accent", "Transpose", "Div",
                                      "Shift",  "Data", "CC1",    "CC2"};

// FindRow takes the first match, so the runs must not overlap. A parameter without a row, such as
// ParamPatternSelect, leaves the line unchanged.
constexpr StatusRow kStatusRows[] = {
    {ParamGate, 1, "Gate: ", Shown::Decimal},
    {ParamHold, 1, "Hold: ", Shown::Switch},
    {ParamStepRate, 1, "Rate: ", Shown::DisplayText},
    {ParamStepRateType, 1, "Rate Type: ", Shown::DisplayText},
    {ParamDirection, 1, "Direction: ", Shown::DisplayText},
    {ParamSortOrder, 1, "Sort order: ", Shown::DisplayText},
    {ParamSwing, 1, "Swing: ", Shown::Percent},
    {ParamOctaves, 1, "Octaves: ", Shown::Decimal},
    {ParamTranspose, 1, "Transpose: ", Shown::Number},
    {ParamVelocityMode, 1, "Velocity mode: ", Shown::DisplayText},
    {ParamResetOnNewNote, 1, "Reset on new note: ", Shown::Switch},
    {ParamResetNoteList, 1, "Reset note list: ", Shown::Switch},
    {ParamResetOnBeat, 1, "Reset on beat: ", Shown::Switch},
    {ParamResetOnBeatValue, 1, "Beat: ", Shown::Listed, kBeats},
    {ParamStepOnFirst, kPatternStepCount, "Pattern step: ", Shown::StepSwitch},
    {ParamPatternSteps, 1, "Steps: ", Shown::Number},
    {ParamPatternOnOff, 1, "Pattern: ", Shown::Switch},
    {ParamCustomSortFirst, kCustomOrderLength, "Custom sort order: ", Shown::Listed, kCustomOrders},
    {ParamScale, 1, "Scale: ", Shown::DisplayText},
    {ParamScaleKey, 1, "Scale key: ", Shown::DisplayText},
    {ParamScaleMode, 1, "Scale mode: ", Shown::DisplayText},
    {ParamStepLengthFirst, kPatternStepCount, "Length: ", Shown::Number},
    {ParamStepGateFirst, kPatternStepCount, "Gate: ", Shown::Number},
    {ParamStepAccentFirst, kPatternStepCount, "Accent: ", Shown::Number},
    {ParamStepTransposeFirst, kPatternStepCount, "Transpose: ", Shown::Number},
    {ParamStepDivFirst, kPatternStepCount, "Div: ", Shown::Number},
    {ParamStepShiftFirst, kPatternStepCount, "Shift: ", Shown::Number},
    {ParamStepDataFirst, kPatternStepCount, "Data: ", Shown::Listed, kDataModes},
    {ParamStepCc1First, kPatternStepCount, "CC1: ", Shown::StepCc},
    {ParamStepCc2First, kPatternStepCount, "CC2: ", Shown::StepCc},
    {ParamCc1Teach, 1, "CC1 teach: ", Shown::Switch},
    {ParamCc2Teach, 1, "CC2 teach: ", Shown::Switch},
    {ParamStepMode, 1, "Mode: ", Shown::Listed, kStepModes},
    {ParamMidiInChannel, 1, "MIDI in: ", Shown::Channel},
    {ParamMidiOutChannel, 1, "MIDI out: ", Shown::Channel},
    {ParamCc1Controller, 1, "CC1: ", Shown::Number},
    {ParamCc2Controller, 1, "CC2: ", Shown::Number},
    {ParamSplitNoteName, 1, "Split note name: ", Shown::DisplayText},
    {ParamSplitNoteNumber, 1, "Split note number: ", Shown::DisplayText},
    {ParamSplitSide, 1, "Split note side: ", Shown::DisplayText},
};

const StatusRow* FindRow(int paramIndex) {
  for (const StatusRow& row : kStatusRows) {
    if (IsInBlock(paramIndex, row.first, row.count)) return &row;
  }
  return nullptr;
}

}  // namespace

void UIEventHandler::ShowParameterStatus(int paramIndex, double value) {
  const StatusRow* const row = FindRow(paramIndex);
  if (!row) return;
  const char* const prefix = row->prefix;
  const int whole = Truncate(value);
  switch (row->shown) {
    case Shown::Number:
      return ShowStatusNumber(prefix, whole);
    case Shown::Decimal:
      return ShowStatusDecimal(prefix, value);
    case Shown::Percent:
      return ShowStatusDecimal(prefix, value * 100.0);
    case Shown::DisplayText:
      // The plug-in supplies the words for these values, so they need no list here.
      return ShowStatusPair(prefix, plug_.GetParamDisplayText(paramIndex, whole));
    case Shown::Listed:
      // The bounds are tested before the entry is read. A row without texts has size 0, so it
      // returns here for any value.
      if (whole < 0 || whole >= std::ssize(row->texts) || !row->texts[whole]) return;
      return ShowStatusPair(prefix, row->texts[whole]);
    case Shown::Switch:
      return ShowStatusPair(prefix, value == 0.0 ? "Off" : "On");
    case Shown::StepSwitch:
      return ShowStatusPair(prefix, value == 1.0 ? "On" : "Off");
    case Shown::Channel:
      return ShowStatusNumber(prefix, whole + 1);
    case Shown::StepCc:
      return value > 0.0 ? ShowStatusNumber(prefix, Truncate(value - 1.0))
                         : ShowStatusPair(prefix, "off");
  }
}

void UIEventHandler::ShowStatusPair(const char* prefix, const char* text) {
  status_.Format(kLongestStatus, "%s%s", prefix, text);
  plug_.ShowStatusText(status_.Get());
}

void UIEventHandler::ShowStatusNumber(const char* prefix, int number) {
  status_.Format(kLongestStatus, "%s%d", prefix, number);
  plug_.ShowStatusText(status_.Get());
}

void UIEventHandler::ShowStatusDecimal(const char* prefix, double number) {
  status_.Format(kLongestStatus, "%s%.1f", prefix, number);
  plug_.ShowStatusText(status_.Get());
}

}  // namespace tormo
