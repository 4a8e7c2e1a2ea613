/*
 * Holds state as a run of bytes that grows at the end and is read from positions the caller
 * carries along. A read returns the position after its data, or -1, and -1 passed on fails again,
 * so a chain of reads needs one check at its end.
 */
#include "framework/presets/state_chunk.h"

#include <cstring>

namespace tormo {

// Returns the old size even when the resize fails, so only `GetSize()` shows whether it worked.
int IStateChunk::ResizeZeroFilled(int size) {
  const int oldSize = GetSize();
  if (bytes_.TryResize(size, true) && size > oldSize) {
    std::memset(GetBytes() + oldSize, 0, size - oldSize);
  }
  return oldSize;
}

int IStateChunk::AppendBytes(const void* bytes, int count) {
  const int oldSize = GetSize();
  // The sum is 64-bit so that it cannot overflow before `TryResize` judges it.
  if (count > 0 && bytes_.TryResize(int64_t{oldSize} + count)) {
    std::memcpy(GetBytes() + oldSize, bytes, count);
  }
  return GetSize();
}

int IStateChunk::AppendText(const char* text) {
  const auto length = static_cast<int32_t>(std::strlen(text));
  AppendInt32(length);
  return AppendBytes(text, length);
}

int IStateChunk::AppendChunk(const IStateChunk& other) {
  return AppendBytes(other.GetBytes(), other.GetSize());
}

int IStateChunk::Skip(int64_t count, int position) const {
  // Compares with the room left, because `position + count` could overflow. At position 6 of 10, a
  // count of 4 fits and 5 does not.
  const bool fits = position >= 0 && count >= 0 && count <= GetSize() - position;
  return fits ? static_cast<int>(position + count) : -1;
}

int IStateChunk::ReadBytes(void* bytes, int count, int position) const {
  const int end = Skip(count, position);
  if (end > 0) std::memcpy(bytes, GetBytes() + position, count);
  return end;
}

int IStateChunk::ReadBool(bool* value, int position) const {
  const int end = Skip(1, position);
  if (end >= 0) *value = GetBytes()[position] != 0;
  return end;
}

int IStateChunk::ReadText(TextBuffer* text, int position) const {
  int32_t length = 0;
  position = ReadInt32(&length, position);
  // A failed length read leaves -1 here, and a negative length is refused too.
  const int end = Skip(length, position);
  if (end >= 0 && length > 0) text->Set(reinterpret_cast<char*>(GetBytes() + position), length);
  return end;
}

}  // namespace tormo
