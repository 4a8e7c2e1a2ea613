/*
 * Writes program and bank files into a chunk and reads them back piece by piece, with numbers
 * passing through `WriteWord` and `ReadWord` to be byte-swapped. Failures stick: the writer clears
 * `complete_` and the reader's position becomes -1, so a caller can run a whole sequence and check
 * once. The caller must read the pieces in the order they were written. The reader only refers to
 * its chunk, which must outlive it.
 */
#include "framework/presets/preset_file.h"

#include "framework/containers/fixed_text.h"

namespace tormo {
namespace {

constexpr uint32_t kChunkTag = FourCharacterCode("CcnK");
// Seven header words (28 bytes), the current program (4), the reserved field (124) and the chunk's
// size word (4) make 160.
constexpr int kChunkBankHeaderSize = 160;

uint32_t FormatVersionOf(PresetFileKind kind) {
  return kind == PresetFileKind::BankPrograms || kind == PresetFileKind::BankChunk ? 2 : 1;
}

}  // namespace

void PresetFileWriter::WriteValueProgram(const char* name,
                                         std::span<const float> normalizedValues) {
  WriteHeader(PresetFileKind::ProgramValues, 0, static_cast<int>(normalizedValues.size()));
  WriteName(name);
  // The bit pattern is kept, not the rounded number, so that a float can be swapped like any other
  // word.
  for (const float value : normalizedValues) WriteWord(std::bit_cast<uint32_t>(value));
}

void PresetFileWriter::WriteChunkProgram(const char* name, int paramCount,
                                         const IStateChunk& state) {
  WriteHeader(PresetFileKind::ProgramChunk, 0, paramCount);
  WriteName(name);
  WriteChunk(state);
}

void PresetFileWriter::WriteProgramBankHeader(int programCount, int currentProgram) {
  WriteHeader(PresetFileKind::BankPrograms, 0, programCount);
  WriteBankFields(currentProgram);
}

void PresetFileWriter::WriteChunkBank(int programCount, int currentProgram,
                                      const IStateChunk& presets) {
  WriteHeader(PresetFileKind::BankChunk, presets.GetSize() + kChunkBankHeaderSize, programCount);
  WriteBankFields(currentProgram);
  WriteChunk(presets);
}

void PresetFileWriter::WriteHeader(PresetFileKind kind, int byteSize, int count) {
  WriteWord(kChunkTag);
  WriteWord(byteSize);
  WriteWord(static_cast<uint32_t>(kind));
  WriteWord(FormatVersionOf(kind));
  WriteWord(plugId_);
  WriteWord(plugVersion_);
  WriteWord(count);
}

void PresetFileWriter::WriteName(const char* name) {
  // The whole field is written however short the name is, so it starts zeroed to keep stray stack
  // bytes out of the file.
  char field[kProgramNameFieldSize] = {};
  CopyText(field, name);
  WriteBytes(field, sizeof field);
}

void PresetFileWriter::WriteBankFields(int currentProgram) {
  constexpr char kReserved[kBankReservedSize] = {};
  WriteWord(currentProgram);
  WriteBytes(kReserved, sizeof kReserved);
}

void PresetFileWriter::WriteChunk(const IStateChunk& chunk) {
  WriteWord(chunk.GetSize());
  WriteBytes(chunk.GetBytes(), chunk.GetSize());
}

void PresetFileWriter::WriteWord(uint32_t word) {
  ByteSwap32(&word);
  WriteBytes(&word, sizeof word);
}

void PresetFileWriter::WriteBytes(const void* bytes, int count) {
  const int oldSize = contents_.GetSize();
  // `AppendBytes` returns the new size, or the old one if it could not grow, so the difference
  // shows whether the bytes went in. An empty chunk adds 0 of 0 bytes and still counts as
  // complete.
  if (contents_.AppendBytes(bytes, count) - oldSize != count) complete_ = false;
}

void PresetFileReader::Require(bool condition) {
  // `Skip` and `ReadBytes` answer a negative position with -1, so no later read can make the
  // reader valid again.
  if (!condition) position_ = -1;
}

PresetFileReader::Header PresetFileReader::ReadHeader(PresetFileKind kind) {
  Require(ReadWord() == kChunkTag);
  ReadWord();  // The byte size, which writers leave 0 or disagree about.
  Require(ReadWord() == static_cast<uint32_t>(kind));
  Require(ReadWord() == FormatVersionOf(kind));
  const uint32_t plugId = ReadWord();
  ReadWord();  // The plug-in's version; every version may load the file.
  return {plugId, ReadWord()};
}

TextBuffer PresetFileReader::ReadName() {
  char field[kProgramNameFieldSize] = {};
  position_ = contents_.ReadBytes(field, sizeof field, position_);
  // A name may fill the field without a terminator, so the size is passed along.
  return TextBuffer(field, sizeof field);
}

std::vector<float> PresetFileReader::ReadValues(uint32_t count) {
  // Tests the count before memory is allocated for it, without moving the position. The product is
  // 64-bit because 0x40000000 values of 4 bytes would wrap to 0 in 32 bits.
  Require(contents_.Skip(count * int64_t{sizeof(float)}, position_) >= 0);
  std::vector<float> values(IsValid() ? count : 0);
  for (float& value : values) value = std::bit_cast<float>(ReadWord());
  return values;
}

int PresetFileReader::ReadBankFields() {
  const int currentProgram = static_cast<int>(ReadWord());
  position_ = contents_.Skip(kBankReservedSize, position_);
  return currentProgram;
}

void PresetFileReader::ReadChunkSize() {
  const uint32_t size = ReadWord();
  // The unsigned size widens to 64 bits, so 0xFFFFFFFF is a huge size that does not fit, not -1.
  Require(contents_.Skip(size, position_) >= 0);
}

uint32_t PresetFileReader::ReadWord() {
  // Stays zero when the read fails, and swapping leaves it zero, which is how an invalid reader
  // gives zeros.
  uint32_t word = 0;
  position_ = contents_.ReadBytes(&word, sizeof word, position_);
  ByteSwap32(&word);
  return word;
}

}  // namespace tormo
