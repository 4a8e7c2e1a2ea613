/*
 * Feeds tables of inputs, among them out-of-range numbers and NaN, to the framework's value types
 * and text converters. The tests share no state, but within a test an object is often reused, so a
 * check can rest on the case before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/host_kind.h"
#include "framework/midi_message.h"
#include "framework/parameter.h"
#include "framework/presets/base64.h"
#include "framework/system/diagnostics.h"

namespace tormo {
namespace {

// The upper four bits of a channel status choose the kind, the lower four the channel. A field
// that the kind does not carry reads as -1, although the data bytes 5 and 6 are there.
TEST(MidiMessage, ReadsOnlyWhatItsKindCarries) {
  const struct {
    int status;
    const char* kind;
    int key, velocity, program;
  } cases[] = {
      {0x7F, "none", -1, -1, -1},         {0x83, "noteoff", 5, 6, -1},
      {0x9F, "noteon", 5, 6, -1},         {0xA0, "aftertouch", 5, -1, -1},
      {0xC0, "programchange", -1, -1, 5}, {0xE0, "pitchwheel", -1, -1, -1},
      {0xF8, "none", -1, -1, -1},
  };
  for (const auto& c : cases) {
    const MidiShortMessage message(0, c.status, 5, 6);
    EXPECT_STREQ(MidiShortMessage::StatusKindText(message.StatusKind()), c.kind);
    EXPECT_EQ(message.KeyNumber(), c.key) << c.kind;
    EXPECT_EQ(message.KeyVelocity(), c.velocity) << c.kind;
    EXPECT_EQ(message.ProgramNumber(), c.program) << c.kind;
    EXPECT_EQ(message.ControllerValue(5), -1.0) << c.kind;
  }
}

TEST(MidiMessage, ScalesWheelAndControllerValues) {
  MidiShortMessage message;
  // The wheel has 14 bits around a centre of 8192: full up is 16383, which reads back as 8191 /
  // 8192, and -2 is clamped to -1.
  for (const auto& [set, read] : {std::pair{-2.0, -1.0}, {0.0, 0.0}, {1.0, 1 - 1.0 / 8192}}) {
    message.SetPitchBend(set, 0);
    EXPECT_EQ(message.PitchBendValue(), read);
  }
  EXPECT_EQ(message, MidiShortMessage(0, 0xE0, 127, 127));
  // 0.999 * 127 = 126.87 is cut to 126, not rounded.
  message.SetControlChange(7, 0.999, 2);
  EXPECT_EQ(message, MidiShortMessage(0, 0xB2, 7, 126));
}

TEST(Parameter, SnapsToStepsAndStaysInRange) {
  IParameter steps;
  steps.DefineInt("Steps", 3, 0, 15);
  // 15 * 0.5 = 7.5 rounds up to 8, and 15 * 0.499 = 7.485 down to 7. NaN ends at the maximum here,
  // whereas NormalizeValue below turns it into 0.
  for (const auto& [normalized, value] :
       {std::pair{0.5, 8}, {0.499, 7}, {-0.5, 0}, {7.0, 15}, {std::nan(""), 15}}) {
    steps.SetFromNormalized(normalized);
    EXPECT_EQ(steps.CurrentValue(), value) << normalized;
  }

  // Steps count from 0, so the nearest one can lie below the minimum.
  steps.DefineDouble("Steps", 1, 1, 21, 10);
  steps.SetFromNormalized(0.0);
  EXPECT_EQ(steps.CurrentValue(), 1);

  IParameter curved;
  curved.DefineDouble("Curved", 0, 0, 1, 0.01);
  curved.SetCurveExponent(2);
  curved.SetFromNormalized(0.125);
  EXPECT_DOUBLE_EQ(curved.CurrentValue(), 0.015625);
  EXPECT_DOUBLE_EQ(curved.NormalizedValue(), 0.125);
  EXPECT_EQ(curved.NormalizeValue(std::nan("")), 0.0);

  IParameter single;
  // One entry would leave a range from 0 to 0, yet full travel still gives 1. The default of -1 is
  // kept as given.
  single.DefineEnum("Single", -1, 1);
  EXPECT_EQ(single.CurrentValue(), -1);
  EXPECT_EQ(single.ValueFromNormalized(1.0), 1);
}

TEST(Parameter, ConvertsToAndFromText) {
  const auto shown = [](const IParameter& param, double value) {
    char text[kParamTextSize];
    param.FormatDisplay(value, false, text, true);
    return std::string(text);
  };
  IParameter swing;
  swing.DefineDouble("Swing", 0, 0, 1, 0.01);
  EXPECT_EQ(shown(swing, 0.5), "0.50");
  EXPECT_EQ(swing.ParseText(" 2.5e1x"), 25.0);
  EXPECT_EQ(swing.ParseText("abc"), 0.0);

  IParameter mode;
  mode.DefineEnum("Mode", 0, 9);
  mode.AddDisplayText(0, "Off");
  mode.AddDisplayText(1, "");
  // 0.7 is cut to index 0 rather than rounded. An empty label, like a missing one, falls back to
  // the number.
  EXPECT_EQ(shown(mode, 0.7), "Off");
  EXPECT_EQ(shown(mode, 1.0), "1");
  EXPECT_EQ(shown(mode, 7.9), "7");
  EXPECT_EQ(mode.ParseText("Off"), 0.0);
  // Labels are matched with their case, and a parameter with labels does not fall back to the 0
  // that unreadable text gives above.
  EXPECT_EQ(mode.ParseText("off"), std::nullopt);
}

TEST(HostKind, IsTheFirstTableEntryInTheProductText) {
  // The text with both words gives 23, although "live" comes first in it: the order of the table
  // decides.
  for (const auto& [text, kind] : {std::pair{"", 0},
                                   {"Other", 0},
                                   {"My STANDALONE", 23},
                                   {"live standalone", 23},
                                   {"Live", 9}}) {
    EXPECT_EQ(HostKindFromProductText(text), HostKind{kind}) << text;
  }
}

TEST(Base64, CodesEveryGroupLength) {
  for (const auto& [plain, coded] : {std::pair<std::string, std::string>{"", ""},
                                     {"a", "YQ=="},
                                     {"ab", "YWI="},
                                     {"abc\xFB\xFF\xFE", "YWJj+//+"}}) {
    TextBuffer text("stale");
    EncodeBase64(reinterpret_cast<const uint8_t*>(plain.data()), &text, std::ssize(plain));
    EXPECT_EQ(text.Get(), coded);
    uint8_t bytes[8];
    EXPECT_EQ(std::string(bytes, bytes + DecodeBase64(coded.c_str(), bytes, 8)), plain);
  }
  uint8_t two[2];
  // Four characters carry three bytes, but the capacity of two ends the decoding.
  EXPECT_EQ(DecodeBase64("YWJj", two, 2), 2);
}

#ifndef _WIN32
TEST(Diagnostics, LogsOneBoundedLine) {
  testing::internal::CaptureStderr();
  DebugLog("%d \n", 7);
  DebugLog("%s", std::string(5000, 'x').c_str());
  // Trailing blanks give way to one line end. 4093 characters, the two of the line end and a
  // terminating null make 4096 bytes.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "7\r\n" + std::string(4093, 'x') + "\r\n");
}
#endif

}  // namespace
}  // namespace tormo
