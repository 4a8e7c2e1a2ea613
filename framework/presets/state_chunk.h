#pragma once

#include <bit>
#include <cstdint>

#include "framework/containers/heap_block.h"
#include "framework/containers/text_buffer.h"

namespace tormo {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie");

/// The byte stream in which state is saved: little-endian values without gaps.
///
/// Appends return the new size, and append nothing when the chunk cannot grow. Reads return the
/// position behind the value, or -1, leaving the output alone, when the value is not there; as a
/// read at -1 fails too, a series of reads needs only one check at its end.
class IStateChunk {
 public:
  int GetSize() const { return bytes_.GetSize(); }
  /// Null while the chunk is empty.
  uint8_t* GetBytes() const { return static_cast<uint8_t*>(bytes_.Get()); }
  void Clear() { bytes_.Resize(0); }
  /// Returns the old size.
  int ResizeZeroFilled(int size);

  int AppendBytes(const void* bytes, int count);
  int AppendBool(bool value) { return AppendValue<uint8_t>(value); }
  int AppendInt32(int32_t value) { return AppendValue(value); }
  int AppendDouble(double value) { return AppendValue(value); }
  /// The length, then the characters without a terminator.
  int AppendText(const char* text);
  int AppendChunk(const IStateChunk& other);

  int ReadBytes(void* bytes, int count, int position) const;
  int ReadBool(bool* value, int position) const;
  int ReadInt32(int32_t* value, int position) const { return ReadBytes(value, 4, position); }
  int ReadDouble(double* value, int position) const { return ReadBytes(value, 8, position); }
  /// An empty text leaves `text` as it was.
  int ReadText(TextBuffer* text, int position) const;
  /// The position `count` bytes further on, or -1 when the chunk ends before it.
  int Skip(int64_t count, int position) const;

 private:
  template <class T>
  int AppendValue(T value) {
    return AppendBytes(&value, sizeof value);
  }

  HeapBlock bytes_;
};

}  // namespace tormo
