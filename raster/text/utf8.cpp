/*
 * Decodes UTF-8 leniently and cuts C strings to a length without splitting a character. The
 * functions compare the length a lead byte announces with the continuation bytes that follow it;
 * where these disagree, decoding takes a single byte, so it moves forward on malformed input too.
 */
#include "raster/text/utf8.h"

#include <algorithm>
#include <cstring>

namespace tormo {
namespace {

constexpr size_t kLongestSequence = 4;

size_t AnnouncedLength(uint8_t lead) {
  // Continuation bytes, leads of overlong forms and leads beyond the Unicode range count as single
  // bytes.
  if (lead < 0xC2 || lead > 0xF4) return 1;
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// How many bytes of its first sequence a text really holds.
size_t PresentLength(std::string_view text) {
  // The limit to the text's size keeps the loop below from reading past a sequence cut off at the
  // end.
  const size_t most = std::min(AnnouncedLength(text[0]), text.size());
  size_t length = 1;
  while (length < most && (text[length] & 0xC0) == 0x80) ++length;
  return length;
}

}  // namespace

int DecodeUtf8Char(std::string_view text, uint16_t* code) {
  const uint8_t lead = text[0];
  const size_t announced = AnnouncedLength(lead);
  const size_t length = PresentLength(text) == announced ? announced : 1;
  if (code) {
    // The shifted mask strips the length marker from the lead. For C3 A9 the lead gives C3 & 1F =
    // 3, and 3 << 6 | 29 makes E9.
    unsigned value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) value = value << 6 | (text[i] & 0x3F);
    *code = length == kLongestSequence ? ' ' : value;
  }
  return static_cast<int>(length);
}

bool LooksLikeUtf8(std::string_view text) {
  constexpr size_t kConvincingLength = 3;
  for (; !text.empty(); text.remove_prefix(1)) {
    const size_t announced = AnnouncedLength(text[0]);
    // A two-byte sequence must be whole, but three bytes of a four-byte one are enough.
    if (announced > 1 && PresentLength(text) >= std::min(announced, kConvincingLength)) return true;
  }
  return false;
}

std::string_view TextWithin(const char* text, int length) {
  if (!text) return {};
  if (length < 0) return text;
  const std::string_view within(text, strnlen(text, length));
  // A shorter result ended at its own zero, so the length cut nothing.
  if (within.size() < static_cast<size_t>(length)) return within;

  // At most three bytes can remain of a cut character. If the text ends in E2 82, count 2 finds
  // two bytes present of three announced, and both are dropped.
  for (size_t count = 1; count < kLongestSequence && count <= within.size(); ++count) {
    const std::string_view tail = within.substr(within.size() - count);
    if (PresentLength(tail) == count && AnnouncedLength(tail[0]) > count) {
      return within.substr(0, within.size() - count);
    }
  }
  return within;
}

}  // namespace tormo
