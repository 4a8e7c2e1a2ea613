#include <cstdio>
#include <fstream>

#include "framework/containers/byte_order.h"
#include "framework/presets/preset_file.h"
#include "src/platform.h"
#include "src/tormo.h"

// This reader takes the counts, names and values of a bank and passes over the rest unchecked, so
// it also accepts banks that other programs have written.

namespace tormo {
namespace {

constexpr int kWordSize = 4;
constexpr int kProgramCountOffset = 24;
// What a record's byte size counts before the values.
constexpr int kRecordFieldsSize = 48;

uint32_t ReadWord(std::istream& file) {
  uint32_t word = 0;
  file.read(reinterpret_cast<char*>(&word), sizeof word);
  ByteSwap32(&word);
  return word;
}

void RequireBytes(std::istream& file, int64_t fileSize, int64_t count) {
  if (count > fileSize - file.tellg()) file.setstate(std::ios::failbit);
}

// A seek alone would not notice the end of the file.
void Skip(std::istream& file, int64_t fileSize, int64_t count) {
  RequireBytes(file, fileSize, count);
  file.seekg(count, std::ios::cur);
}

}  // namespace

std::filesystem::path Tormo::DefaultBankPath() {
  return OwnModulePath().replace_filename("Tormo default bank.FXB");
}

void Tormo::LoadDefaultBank() {
  try {
    std::ifstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(DefaultBankPath(), std::ios::binary | std::ios::ate);
    const int64_t fileSize = file.tellg();
    file.seekg(kProgramCountOffset);
    const uint32_t programCount = ReadWord(file);
    Skip(file, fileSize, kWordSize + kBankReservedSize);

    // However large the count, the first record that the file does not hold ends the loop.
    for (uint32_t i = 0; i < programCount; ++i) ReadBankProgram(file, fileSize);
    if (file.tellg() < fileSize) ReadWord(file);
  } catch (const std::ios::failure&) {
    std::fputs("Exception opening/reading file", stdout);
  }
}

void Tormo::ReadBankProgram(std::istream& file, int64_t fileSize) {
  Skip(file, fileSize, kWordSize);
  const int64_t byteSize = ReadWord(file);
  Skip(file, fileSize, 4 * kWordSize);
  const int64_t valueCount = ReadWord(file);
  char name[kProgramNameFieldSize + 1] = {};
  file.read(name, kProgramNameFieldSize);

  RequireBytes(file, fileSize, valueCount * kWordSize);
  std::vector<float> values(std::min<int64_t>(valueCount, ParamCount()));
  for (float& value : values) value = std::bit_cast<float>(ReadWord(file));
  Skip(file, fileSize, (valueCount - std::ssize(values)) * kWordSize);

  if (byteSize > kRecordFieldsSize + valueCount * kWordSize && file.tellg() < fileSize) {
    Skip(file, fileSize, ReadWord(file));
  }
  MakePresetFromNormalizedValues(name, values.data(), static_cast<int>(values.size()));
}

}  // namespace tormo
