#pragma once

#include <cstdint>
#include <string_view>

namespace tormo {

/// Decodes the first character of a text that is not empty, and returns how many bytes it takes.
/// A byte that starts no whole sequence stands for itself, and a character beyond 16 bits becomes
/// a space. `code` may be null.
int DecodeUtf8Char(std::string_view text, uint16_t* code);

/// Whether the text holds a sequence of several bytes.
bool LooksLikeUtf8(std::string_view text);

/// The text up to its terminating zero, but no more than `length` bytes unless that is negative.
/// A character that the length cuts in two is left out. A null text is empty.
std::string_view TextWithin(const char* text, int length);

}  // namespace tormo
