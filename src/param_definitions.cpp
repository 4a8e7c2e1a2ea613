/*
 * Turns tables of rows into calls that define the plug-in's parameters by index. `DefineRows`
 * expands the rows of the integer, double and text-list tables into runs of consecutive indexes,
 * and a lambda for each table picks the kind of definition. Lists of numbers follow in a loop that
 * makes up their texts, and two parameters without texts come last. The parameters must exist
 * beforehand, since they are looked up and written to without a check.
 */
#include "src/param_definitions.h"

#include <span>
#include <string>

#include "engine/pattern_stepper.h"
#include "src/midi_learn_table.h"
#include "src/param_id.h"

namespace tormo {
namespace {

// Hosts store automation and typed values against these texts, so their odd spellings and
// trailing blanks stay as they are.

constexpr const char* kStepRates[] = {"1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"};
constexpr const char* kRateTypes[] = {"Normal", "Triplet", "Dotted"};
constexpr const char* kDirections[] = {"Up", "Down", "Up Alt", "Down Alt"};
constexpr const char* kSortOrders[] = {"Lo-Hi", "Hi-Lo", "As played", "Reversed", "Custom"};
constexpr const char* kVelocityModes[] = {"Note", "First", "Last", "Average"};
constexpr const char* kCustomOrders[] = {"*", "1", "2", "3", "4", "5", "6", "7", "R", "S"};
constexpr const char* kNoteNames[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                      "F#", "G",  "G#", "A",  "A#", "B"};
constexpr const char* kDataModes[] = {"Play",    "Off",    "Previous", "First", "Last",
                                      "Highest", "Lowest", "Chord",    "Random"};
constexpr const char* kSplitSides[] = {"Off", "Left", "Right"};
// The entries of both menus follow the order of `ParamMenu`: "MIDI unlearn" is 1 in either, and
// "Reset steps" is 2 in the longer one.
constexpr const char* kLearnMenu[] = {"MIDI learn", "MIDI unlearn"};
constexpr const char* kStepViewMenu[] = {"MIDI learn", "MIDI unlearn", "Reset steps"};
// clang-format off
constexpr const char* kScales[] = {
    "Off", "Major", "Minor", "Melodic Minor", "Harmonic Minor", "Minor Pentatonic",
    "Major Pentatonic", "Blues Pentatonic", "Neut. Pentatonic", "Dim Half", "Dim Whole", "Whole",
    "Augmented", "Chromatic", "Roumanian Minor", "Spanish Gypsy ", "Blues", "Diatonic",
    "Double Harmonic ", "Eight Tone Spanish ", "Enigmatic", "Leading Whole Tone ",
    "Lydian Augmented ", "Neoploitan Major", "Neopolitan Minor ", "Pelog", "Prometheus",
    "Promet. Neop.", "Six Tone Sym.", "Super Locrian", "Lydian Minor", "Lydian Dim",
    "Nine Tone Scale", "Aux Dim", "Aux Augmented", "Aux Dim Blues", "Major Locrian", "Overtone",
    "Dim Whole Tone ", "Pure Minor", "Dominant 7th"};
// clang-format on

// Each row defines `count` parameters from `first` on. A name that ends in "%d" takes the step's
// number there.

struct IntRow {
  int first;
  const char* name;
  int defaultValue, minimum, maximum;
  int count = 1;
};

// The step CC rows reach 128 because `Tormo::SendStepCc` takes a controller's value plus 1 and
// keeps 0 for sending nothing, so 128 stands for 127. The learn row starts out at -1, which leaves
// the controllers unbound. That row also reaches the highest index, 244 + 127 = 371, the last that
// fits in `kParamCount`.
constexpr IntRow kInts[] = {
    {ParamHold, "Hold", 0, 0, 1},
    {ParamOctaves, "Octaves", 1, 1, 5},
    {ParamTranspose, "Transpose", 0, -12, 12},
    {ParamResetOnNewNote, "Reset on new note", 0, 0, 1},
    {ParamResetNoteList, "Reset note list on pattern reset", 0, 0, 1},
    {ParamResetOnBeat, "Reset on beat (on/off)", 0, 0, 1},
    {ParamResetOnBeatValue, "Reset on beat value", 1, 1, 16},
    {ParamStepOnFirst, "Step on/off %d", 1, 0, 1, kPatternStepCount},
    {ParamPatternSteps, "Pattern steps", 16, 1, 16},
    {ParamPatternOnOff, "Pattern on/off", 1, 0, 1},
    {ParamStepLengthFirst, "Step length %d", 1, 1, 8, kPatternStepCount},
    {ParamStepTransposeFirst, "Step transpose %d", 0, -24, 24, kPatternStepCount},
    {ParamStepDivFirst, "Step div %d", 0, 0, 7, kPatternStepCount},
    {ParamStepCc1First, "Step CC1 %d", 0, 0, 128, kPatternStepCount},
    {ParamStepCc2First, "Step CC2 %d", 0, 0, 128, kPatternStepCount},
    {ParamPatternSlotFirst, "Pattern", 0, 0, 1, kPatternSlotCount},
    {ParamMidiLearnFirst, "", MidiLearnTable::kUnbound, MidiLearnTable::kUnbound, 1000,
     kControllerCount},
};

// These all start at 0.
struct DoubleRow {
  int first;
  const char* name;
  double minimum, maximum, step;
  int count = 1;
};

// The shared default of 0 has to lie inside the range of every row, as it does here.
constexpr DoubleRow kDoubles[] = {
    {ParamGate, "Gate", -100, 100, 1},
    {ParamSwing, "Swing", 0, 1, 0.01},
    {ParamStepGateFirst, "Step gate %d", -100, 100, 1, kPatternStepCount},
    {ParamStepAccentFirst, "Step accent %d", -100, 100, 1, kPatternStepCount},
    {ParamStepShiftFirst, "Step shift %d", -50, 50, 0.1, kPatternStepCount},
};

struct ListRow {
  int first;
  const char* name;
  int defaultValue;
  // Refers to one of the arrays above. Its length becomes the number of entries, so a text added
  // to the array widens the range without a change to the row.
  std::span<const char* const> texts;
  int count = 1;
};

// Defaults are positions in the texts: the step rate's 3 is "1/8", counting from 0.
constexpr ListRow kLists[] = {
    {ParamStepRate, "Step rate", 3, kStepRates},
    {ParamStepRateType, "Step rate type", 0, kRateTypes},
    {ParamDirection, "Direction", 0, kDirections},
    {ParamSortOrder, "Sort order", 0, kSortOrders},
    {ParamVelocityMode, "Velocity mode", 0, kVelocityModes},
    {ParamCustomSortFirst, "Custom sort order", 0, kCustomOrders, kCustomOrderLength},
    {ParamScale, "Scale", 0, kScales},
    {ParamScaleKey, "Scale key ", 0, kNoteNames},
    {ParamStepDataFirst, "Step data %d", 0, kDataModes, kPatternStepCount},
    // Out of range, so that no entry is ticked at first.
    {ParamMidiLearnMenu, "MIDI learn", -1, kLearnMenu},
    {ParamStepViewMenu, "Reset steps", 0, kStepViewMenu},
    {ParamSplitNoteName, "Split note name", 0, kNoteNames},
    {ParamSplitSide, "Split side", 0, kSplitSides},
};

// Lists whose entries are numbers, counted from `firstNumber`.
struct NumberListRow {
  int index;
  const char* name;
  // The parameter holds the entry's position, and its text is `firstNumber` plus that position.
  // The channel lists hold 0 to 15 and show 1 to 16.
  int defaultValue, entries, firstNumber;
};

// The defaults agree with the initial members of `Tormo`: channel entry 0 shows channel 1, and the
// two controllers start as 0 and 1. Change them together.
constexpr NumberListRow kNumberLists[] = {
    {ParamScaleMode, "Scale mode", 0, 12, 0},
    {ParamMidiInChannel, "MIDI in channel", 0, kMidiChannelCount, 1},
    {ParamMidiOutChannel, "MIDI out channel", 0, kMidiChannelCount, 1},
    {ParamCc1Controller, "CC1 control", 0, kControllerCount, 0},
    {ParamCc2Controller, "CC2 control", 1, kControllerCount, 0},
    {ParamSplitNoteNumber, "Split note number", 0, 11, 0},
};

// `define` receives the parameter, its finished name and the row, so one loop serves row types
// that share only `first`, `name` and `count`.
template <class Row, size_t RowCount, class Define>
void DefineRows(const IEffectBase& plug, const Row (&rows)[RowCount], Define define) {
  for (const Row& row : rows) {
    for (int i = 0; i < row.count; ++i) {
      std::string name = row.name;
      // Steps are numbered from 1: "Step gate %d" becomes "Step gate 1" when `i` is 0. In a block
      // whose name lacks the "%d", such as "Pattern", the parameters share one name.
      if (name.ends_with("%d")) name = name.substr(0, name.size() - 2) + std::to_string(i + 1);
      // The text behind `name.c_str()` lasts only for this pass of the loop.
      define(*plug.ParamByIndex(row.first + i), name.c_str(), row);
    }
  }
}

}  // namespace

// Takes a const reference because the effect itself is left alone; `ParamByIndex` still gives out
// parameters that can be changed.
void DefineParameters(const IEffectBase& plug) {
  DefineRows(plug, kInts, [](IParameter& param, const char* name, const IntRow& row) {
    param.DefineInt(name, row.defaultValue, row.minimum, row.maximum);
  });
  DefineRows(plug, kDoubles, [](IParameter& param, const char* name, const DoubleRow& row) {
    param.DefineDouble(name, 0.0, row.minimum, row.maximum, row.step);
  });
  DefineRows(plug, kLists, [](IParameter& param, const char* name, const ListRow& row) {
    param.DefineEnum(name, row.defaultValue, static_cast<int>(row.texts.size()));
    // The number of texts so far serves as the value of the next one, so the position in the array
    // decides which value a text belongs to. Reordering an array would change what a stored value
    // means.
    for (const char* text : row.texts) param.AddDisplayText(param.DisplayTextCount(), text);
  });
  for (const NumberListRow& row : kNumberLists) {
    IParameter& param = *plug.ParamByIndex(row.index);
    param.DefineEnum(row.name, row.defaultValue, row.entries);
    for (int value = 0; value < row.entries; ++value) {
      param.AddDisplayText(value, std::to_string(row.firstNumber + value).c_str());
    }
  }
  // The step mode has one value for each step kind; its labels are given to the radio buttons in
  // the editor instead. The MIDI output is defined with no entries.
  plug.ParamByIndex(ParamStepMode)->DefineEnum("Step mode", 0, kStepKindCount);
  plug.ParamByIndex(ParamMidiOutput)->DefineEnum("MIDI output", 0, 0);
}

}  // namespace tormo
