#pragma once

#include <bit>
#include <cstdint>

// Preset files are big-endian; the machine is not.

namespace tormo {

inline void ByteSwap32(uint32_t* value) { *value = __builtin_bswap32(*value); }

inline float ByteSwapFloat(float value) {
  auto bits = std::bit_cast<uint32_t>(value);
  ByteSwap32(&bits);
  return std::bit_cast<float>(bits);
}

/// The number whose big-endian bytes spell the four characters.
constexpr uint32_t FourCharacterCode(const char (&code)[5]) {
  return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

}  // namespace tormo
