#pragma once

#include <cstdint>

#include "framework/containers/text_buffer.h"

namespace tormo {

/// The standard alphabet, with "=" filling the last group.
void EncodeBase64(const uint8_t* bytes, TextBuffer* text, int count);

/// Reads up to the first character outside the alphabet. Returns how many bytes it wrote, which is
/// at most `capacity`.
int DecodeBase64(const char* text, uint8_t* bytes, int capacity);

}  // namespace tormo
