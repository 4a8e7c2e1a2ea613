/*
 * Applies a parameter change to the pattern engine, the scenes or the plug-in, then names it on
 * the status line. One call runs through the block parameters, the single pattern settings and the
 * plug-in settings in turn, and a stage does nothing for an index it has no case for. Values
 * arrive in the parameter's own units and are scaled, shifted or truncated here to suit their
 * receiver.
 */
#include <cmath>

#include "framework/numeric.h"
#include "src/tormo.h"
#include "src/ui_event_handler.h"

namespace tormo {
namespace {

constexpr double kBeatsPerBar = 4.0;
constexpr double kBeatsPerSixteenth = 0.25;

// The whole part decides: 1.7 counts as on, while 0.9 and 2.0 count as off.
bool IsOn(double value) { return Truncate(value) == 1; }

}  // namespace

void UIEventHandler::ApplyParameter(int paramIndex, double value) {
  // Each of these passes over the parameters that are not its own.
  ApplyBlockParameter(paramIndex, value);
  ApplyPatternSetting(paramIndex, value);
  ApplyPlugSetting(paramIndex, Truncate(value));
  // Comes last, so that a parameter with a status row has the final word over texts shown by the
  // stages above.
  ShowParameterStatus(paramIndex, value);
}

void UIEventHandler::ApplyBlockParameter(int paramIndex, double value) {
  PatternEngine& engine = model_.FirstPatternEngine();
  if (IsInBlock(paramIndex, ParamStepOnFirst, kPatternStepCount)) {
    engine.SetStepOn(StepOffset(ParamStepOnFirst, paramIndex), IsOn(value));
  } else if (IsInBlock(paramIndex, ParamCustomSortFirst, kCustomOrderLength)) {
    engine.Stepper().SetCustomOrder(paramIndex - ParamCustomSortFirst,
                                    CustomOrderValue{Truncate(value)});
  } else if (IsInBlock(paramIndex, ParamStepKindFirst, kStepValueCount)) {
    // The kinds lie one after another in StepKind order, kPatternStepCount parameters each. An
    // offset of 2 * kPatternStepCount + 5 is kind 2, step 5.
    const StepKind kind{(paramIndex - ParamStepKindFirst) / kPatternStepCount};
    const int step = StepOffset(ParamStepKindFirst, paramIndex);
    ApplyStepValue(kind, step, value);
    plug_.UpdateStepView(BaseOf(kind), step, false);
  } else if (IsInBlock(paramIndex, ParamPatternSlotFirst, kPatternSlotCount)) {
    const int slot = SlotOffset(ParamPatternSlotFirst, paramIndex);
    // The block is a single span long, so this is scene 0, which must exist.
    SceneForSpan(ParamPatternSlotFirst, paramIndex, kPatternSlotCount)
        ->SetSlotPattern(slot, 0, Truncate(value));
    plug_.UpdateStepView(ParamPatternSlotFirst, slot, true);
  }
}

void UIEventHandler::ApplyStepValue(StepKind kind, int step, double value) {
  PatternEngine& engine = model_.FirstPatternEngine();
  const int whole = Truncate(value);
  switch (kind) {
    case StepKind::Length:
      return engine.SetStepLength(step, value);
    case StepKind::Gate:
      // The parameter is a percentage: 75 becomes 0.75.
      return engine.SetStepGate(step, value / 100.0);
    case StepKind::Accent:
      return engine.SetStepAccent(step, value);
    case StepKind::Transpose:
      return engine.SetStepTranspose(step, whole);
    case StepKind::Div:
      return engine.SetStepDiv(step, value + 1.0);
    case StepKind::Shift:
      return engine.SetStepShift(step, value);
    case StepKind::Data:
      return engine.SetStepData(step, StepDataMode{whole});
    case StepKind::Cc1:
      // The number goes on unshifted, with 0 meaning off; the status line writes 65 as 64.
      return engine.SetStepCc(step, 1, whole);
    case StepKind::Cc2:
      return engine.SetStepCc(step, 2, whole);
  }
}

void UIEventHandler::ApplyPatternSetting(int paramIndex, double value) {
  PatternEngine& engine = model_.FirstPatternEngine();
  const int whole = Truncate(value);
  switch (paramIndex) {
    case ParamGate:
      // A percentage added to 1.0: 0 gives 1.0 and -25 gives 0.75.
      return engine.SetGate(value / 100.0 + 1.0);
    case ParamHold:
      return engine.SetHold(IsOn(value));
    case ParamStepRate:
      // Each increment halves the step, counted in beats: 0 gives 4.0, 2 gives 1.0 and 4 gives
      // 0.25.
      return engine.SetStepRate(std::ldexp(kBeatsPerBar, -whole));
    case ParamStepRateType:
      return engine.SetStepRateType(StepRateType{whole});
    case ParamDirection:
      return engine.SetDirection(ArpDirection{whole});
    case ParamSortOrder:
      engine.SetSortOrder(NoteSortOrder{whole});
      engine.SortNotes();
      // Written on every change of order, so that leaving Custom clears the flag again.
      return engine.SetCustomSortOn(NoteSortOrder{whole} == NoteSortOrder::Custom);
    case ParamSwing:
      return engine.SetSwing(value);
    case ParamOctaves:
      return engine.SetOctaves(whole);
    case ParamTranspose:
      return engine.SetTranspose(whole);
    case ParamVelocityMode:
      return engine.GetVelocityTracker().SetMode(VelocityMode{whole});
    case ParamResetOnNewNote:
    case ParamResetNoteList:
    case ParamResetOnBeat:
      return ApplyResetSwitch(paramIndex, IsOn(value));
    case ParamResetOnBeatValue:
      // Converts sixteenths to beats: 4 gives 1.0 and 16 gives 4.0.
      return engine.SetResetOnBeatValue(value * kBeatsPerSixteenth);
    case ParamPatternSteps:
      return engine.Stepper().SetStepCount(whole);
    case ParamPatternOnOff:
      return engine.SetPatternOn(IsOn(value));
    case ParamScale:
      // Shifts to an index one lower: 1 selects 0, and 0 passes -1.
      return engine.GetScale().SelectScale(whole - 1);
    case ParamScaleKey:
      return engine.GetScale().SetKey(whole);
    case ParamScaleMode:
      return engine.GetScale().SetMode(whole);
  }
}

// Of the switches that are on, each overrules those before it.
void UIEventHandler::ApplyResetSwitch(int paramIndex, bool on) {
  // The options are numbered from 1 in parameter order, so the three parameters must stay
  // consecutive.
  if (on) plug_.SetResetOptionSwitch(paramIndex - ParamResetOnNewNote + 1, true);

  // All three are read back, so the plug-in must already hold the new value. If new note and note
  // list are both on, only the restart on wrap is set; once note list goes off, new note takes
  // effect again.
  const bool onNewNote = IsOn(plug_.GetParamValue(ParamResetOnNewNote));
  const bool noteList = IsOn(plug_.GetParamValue(ParamResetNoteList));
  const bool onBeat = IsOn(plug_.GetParamValue(ParamResetOnBeat));
  PatternEngine& engine = model_.FirstPatternEngine();
  engine.SetResetOnNewNote(onNewNote && !noteList && !onBeat);
  engine.Stepper().SetRestartOnWrap(noteList && !onBeat);
  engine.SetResetOnBeat(onBeat);
}

void UIEventHandler::ApplyPlugSetting(int paramIndex, int value) {
  switch (paramIndex) {
    case ParamStepMode:
      return ShowStepKind(StepKind{value});
    case ParamPatternSelect:
      return plug_.SelectPattern(value);
    case ParamSpareOption:
      return plug_.SetSpareOption(value);
    case ParamCc1Teach:
    case ParamCc2Teach:
      return plug_.SetCcTeach(paramIndex == ParamCc1Teach, IsOn(value));
    case ParamMidiInChannel:
    case ParamMidiOutChannel:
      // Channels count from 1, as IsOnInputChannel expects, so value 0 is channel 1.
      return plug_.SetMidiChannel(paramIndex == ParamMidiInChannel, value + 1);
    case ParamCc1Controller:
    case ParamCc2Controller:
      return plug_.SetCcNumber(paramIndex == ParamCc1Controller, value);
    case ParamSplitNoteName:
    case ParamSplitNoteNumber:
      (paramIndex == ParamSplitNoteName ? splitNoteName_ : splitNoteNumber_) = value;
      // Each parameter brings only half of the note, so the other half is remembered between
      // calls. Name 4 with number 3 gives 4 + 12 * 4 = 52.
      return model_.sceneManager.SetSplitNote(splitNoteName_ +
                                              kSemitonesPerOctave * (splitNoteNumber_ + 1));
    case ParamSplitSide:
      return model_.sceneManager.SetSplitSide(SplitSide{value});
  }
}

void UIEventHandler::ShowStepKind(StepKind kind) {
  patternView_.SetShownKind(BaseOf(kind));
  // A new kind changes what every step displays, so all of them are updated, not just one as in
  // ApplyBlockParameter.
  for (int step = 0; step < kPatternStepCount; ++step)
    plug_.UpdateStepView(BaseOf(kind), step, false);
}

}  // namespace tormo
