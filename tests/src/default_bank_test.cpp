/*
 * Builds bank files byte by byte, loads each into a new plug-in and compares the presets and the
 * printed message. Complete records before a damaged one are expected to survive, together with
 * the failure message.
 */
#include <gtest/gtest.h>

#include "src/tormo.h"
#include "tests/support/scratch_folder.h"

namespace tormo {
namespace {

const std::string kFailure = "Exception opening/reading file";

std::string Header(const char* programCount) {
  return std::string(24, '?') + Hex(programCount) + std::string(128, '?');
}

std::string Record(const char* byteSize, const char* valueCount, std::string name,
                   const char* rest) {
  // Resizing pads a short name with null bytes, while a 28-character name has no terminator. The
  // size field counts what follows it: a record with two values has 4 + 4 + 16 + 4 + 28 + 8 = 64
  // bytes, and 64 - 8 is 0x38.
  name.resize(28);
  return "????" + Hex(byteSize) + std::string(16, '?') + Hex(valueCount) + name + Hex(rest);
}

TEST(DefaultBank, MakesAPresetOfEachWholeRecord) {
  const std::string plain = Record("00000038", "00000002", "One", "3F400000 3F800000");
  const std::string longName(28, 'n');
  const std::string withTail = Record("0000003A", "00000001", longName, "00000000 00000002 FFFF");
  const struct {
    std::string file, presets, message;
  } cases[] = {
      {Header("00000002") + withTail + plain + "word", longName + "=-100 One=50 ", ""},
      {Header("00000000"), "", ""},
      {"", "", kFailure},
      {Header("00000002") + plain + plain.substr(0, 60), "One=50 ", kFailure},
      {Header("FFFFFFFF") + plain, "One=50 ", kFailure},
      {Header("00000001") + Record("00000038", "FFFFFFFF", "Huge", "3F400000"), "", kFailure},
      {Header("00000001") + Record("0000003A", "00000001", "Tail", "00000000 7FFFFFFF"), "",
       kFailure},
  };
  for (const auto& c : cases) {
    // The empty case writes no file at all, so it tests a missing one.
    if (!c.file.empty()) PutFileContents(Tormo::DefaultBankPath().string(), c.file);
    Tormo plug(nullptr, 3);
    testing::internal::CaptureStdout();
    plug.LoadDefaultBank();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    std::filesystem::remove(Tormo::DefaultBankPath());

    std::string presets;
    plug.DropUninitializedPresets();
    for (int i = 0; plug.RecallPreset(i); ++i) {
      // The first value of a record is the normalized gate: 0x3F400000 is 0.75, which gives -100 +
      // 0.75 * 200 = 50.
      presets += plug.PresetNameAt(i) +
                 ("=" + std::to_string(plug.ParamByIndex(ParamGate)->AsInt())) + " ";
    }
    EXPECT_EQ(presets, c.presets);
  }
}

}  // namespace
}  // namespace tormo
