#pragma once

#include <cstddef>

namespace tormo {

/// Copies as much of `text` as fits into `capacity` bytes, terminator included, and reads no
/// further than that. A null text counts as empty.
inline void CopyText(char* field, size_t capacity, const char* text) {
  size_t length = 0;
  for (; text && length + 1 < capacity && text[length]; ++length) field[length] = text[length];
  field[length] = '\0';
}

template <size_t Capacity>
void CopyText(char (&field)[Capacity], const char* text) {
  CopyText(field, Capacity, text);
}

}  // namespace tormo
