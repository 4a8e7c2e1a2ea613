/*
 * Keeps a zero-terminated text in a heap block. Set and Append go through Insert, which resizes
 * the block before it moves any characters; Format and Erase finish through SetLength, which
 * writes the terminator. Length scans for the zero, so its cost grows with the text.
 */
#include "framework/containers/text_buffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace tormo {
namespace {

int TakenLength(const char* text, int maxLength) {
  int length = 0;
  while (text && (maxLength < 1 || length < maxLength) && text[length]) ++length;
  return length;
}

}  // namespace

TextBuffer& TextBuffer::operator=(const TextBuffer& other) {
  // Insert must not read from its own buffer, so self-assignment is skipped.
  if (this != &other) Set(other.Get());
  return *this;
}

int TextBuffer::Length() const { return TakenLength(Get(), 0); }

void TextBuffer::Set(const char* text, int maxLength) {
  Insert(0, text, TakenLength(text, maxLength), 0);
}

void TextBuffer::Append(const char* text, int maxLength) {
  Insert(Length(), text, TakenLength(text, maxLength), 0);
}

void TextBuffer::Insert(int position, const char* text, int count, int tailLength) {
  // Inserting nothing has an effect only at position 0 without a tail, which is how Set clears a
  // text.
  if (count < 1 && (tailLength > 0 || position > 0 || block_.GetSize() < 2)) return;
  const int length = Length();
  position = std::clamp(position, 0, length);
  tailLength = std::clamp(tailLength, 0, length - position);
  count = std::max(count, 0);
  if (!block_.TryResize(int64_t{position} + count + tailLength + 1)) return;

  char* const gap = Characters() + position;
  // The tail moves before the new characters overwrite it: inserting XY at 2 with a tail of 3
  // turns abcde into abXYcde.
  std::memmove(gap + count, gap, tailLength);
  if (count > 0) std::memmove(gap, text, count);
  gap[count + tailLength] = '\0';
}

void TextBuffer::Format(int maxLength, const char* format, ...) {
  if (maxLength < 0 || !block_.TryResize(int64_t{maxLength} + 1)) return;
  va_list arguments;
  va_start(arguments, format);
  // The return value is the length of the whole result, so 12345 at a maxLength of 4 gives 5 and
  // the text is emptied.
  const int length = std::vsnprintf(Characters(), block_.GetSize(), format, arguments);
  va_end(arguments);
  SetLength(length < 0 || length > maxLength ? 0 : length);
}

void TextBuffer::Erase(int position, int count) {
  const int length = Length();
  if (position < 0 || position >= length || count < 1) return;
  count = std::min(count, length - position);
  char* const gap = Characters() + position;
  std::memmove(gap, gap + count, length - position - count);
  SetLength(length - count);
}

// On failure the old characters come back unchanged, or null when the block is empty.
char* TextBuffer::SetLength(int length, bool allowShrink) {
  if (length >= 0 && block_.TryResize(int64_t{length} + 1, allowShrink)) {
    Characters()[length] = '\0';
  }
  return Characters();
}

}  // namespace tormo
