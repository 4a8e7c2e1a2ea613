#pragma once

#include "framework/containers/heap_block.h"

namespace tormo {

/// A growable zero-terminated text. A growth that fails leaves it as it was. Where a `maxLength`
/// is below 1 the whole text is taken; a null text counts as empty.
class TextBuffer {
 public:
  explicit TextBuffer(const char* text = nullptr, int maxLength = 0) { Set(text, maxLength); }
  TextBuffer(const TextBuffer& other) : TextBuffer(other.Get()) {}
  TextBuffer& operator=(const TextBuffer& other);

  /// Never null.
  const char* Get() const { return block_.GetSize() > 0 ? Characters() : ""; }
  int Length() const;

  void Set(const char* text, int maxLength = 0);
  void Append(const char* text, int maxLength = 0);

  /// Writes `count` characters at `position`, followed by the `tailLength` characters that stood
  /// there; the text ends behind them. `text` must not point into this buffer.
  void Insert(int position, const char* text, int count, int tailLength);

  /// Formats like printf. A result longer than `maxLength` gives the empty text.
  [[gnu::format(printf, 3, 4)]] void Format(int maxLength, const char* format, ...);

  void Erase(int position, int count);

  /// Makes room for `length` characters, which the caller writes, and terminates them.
  char* SetLength(int length, bool allowShrink = false);

 private:
  static constexpr int kGranularity = 128;

  char* Characters() const { return static_cast<char*>(block_.Get()); }

  HeapBlock block_{kGranularity};
};

}  // namespace tormo
