#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/containers/byte_order.h"
#include "framework/presets/state_chunk.h"

// The program (FXP) and bank (FXB) files that hosts exchange. Their numbers are big-endian.

namespace tormo {

enum class PresetFileKind : uint32_t {
  ProgramValues = FourCharacterCode("FxCk"),
  ProgramChunk = FourCharacterCode("FPCh"),
  BankPrograms = FourCharacterCode("FxBk"),
  BankChunk = FourCharacterCode("FBCh"),
};

inline constexpr int kProgramNameFieldSize = 28;
inline constexpr int kBankReservedSize = 124;

/// Appends the pieces of a file to a chunk.
class PresetFileWriter {
 public:
  PresetFileWriter(int plugId, int plugVersion) : plugId_(plugId), plugVersion_(plugVersion) {}

  void WriteValueProgram(const char* name, std::span<const float> normalizedValues);
  void WriteChunkProgram(const char* name, int paramCount, const IStateChunk& state);
  /// To be followed by `programCount` value programs.
  void WriteProgramBankHeader(int programCount, int currentProgram);
  void WriteChunkBank(int programCount, int currentProgram, const IStateChunk& presets);

  const IStateChunk& Contents() const { return contents_; }
  /// False when memory ran out on the way.
  bool IsComplete() const { return complete_; }

 private:
  void WriteHeader(PresetFileKind kind, int byteSize, int count);
  void WriteName(const char* name);
  void WriteBankFields(int currentProgram);
  void WriteChunk(const IStateChunk& chunk);
  void WriteWord(uint32_t word);
  void WriteBytes(const void* bytes, int count);

  int plugId_;
  int plugVersion_;
  IStateChunk contents_;
  bool complete_ = true;
};

/// Reads the pieces of a file in order. The first piece that is missing or not as expected makes
/// the reader invalid for good, and from then on it gives zeros.
class PresetFileReader {
 public:
  struct Header {
    uint32_t plugId;
    /// Of parameters in a program, of programs in a bank.
    uint32_t count;
  };

  explicit PresetFileReader(const IStateChunk& contents) : contents_(contents) {}

  bool IsValid() const { return position_ >= 0; }
  int Position() const { return position_; }
  void Require(bool condition);

  Header ReadHeader(PresetFileKind kind);
  TextBuffer ReadName();
  std::vector<float> ReadValues(uint32_t count);
  /// Returns the bank's current program.
  int ReadBankFields();
  /// Checks the size against what the file still holds, and stays at the chunk's start.
  void ReadChunkSize();

 private:
  uint32_t ReadWord();

  const IStateChunk& contents_;
  int position_ = 0;
};

}  // namespace tormo
