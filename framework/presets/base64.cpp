/*
 * Converts bytes to Base64 text and back. Encoding takes three bytes at a time and makes four
 * characters, while decoding collects six bits per character and writes a byte whenever eight are
 * ready.
 */
#include "framework/presets/base64.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tormo {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void EncodeBase64(const uint8_t* bytes, TextBuffer* text, int count) {
  std::string encoded;
  for (; count > 0; count -= 3, bytes += 3) {
    const int taken = std::min(count, 3);
    uint32_t group = 0;
    for (int i = 0; i < taken; ++i) group |= bytes[i] << (16 - 8 * i);
    // A group of n bytes fills n + 1 characters, and "=" fills the rest: the single byte 0x4D
    // becomes "TQ==".
    for (int i = 0; i < 4; ++i) encoded += i <= taken ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
  }
  text->Set(encoded.c_str());
}

int DecodeBase64(const char* text, uint8_t* bytes, int capacity) {
  int written = 0;
  uint32_t bits = 0;
  int bitCount = 0;
  for (; written < capacity; ++text) {
    const size_t digit = kAlphabet.find(*text);
    // The terminator and "=" are not in the alphabet either, so both end the loop. The four bits
    // left over from "TQ" are dropped.
    if (digit == std::string_view::npos) break;
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes[written++] = bits >> bitCount;
    }
  }
  return written;
}

}  // namespace tormo
