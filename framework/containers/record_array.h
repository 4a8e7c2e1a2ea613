#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "framework/containers/heap_block.h"

namespace tormo {

/// A list of plain records held by value in a `HeapBlock`. Refilling it up to a size it has had
/// before does not allocate, and a growth that fails leaves it as it was.
template <class T>
class RecordArray {
  static_assert(std::is_trivially_copyable_v<T>, "records are moved as bytes");

 public:
  explicit RecordArray(int granularity = HeapBlock::kPageGranularity) : block_(granularity) {}

  int GetSize() const { return static_cast<int>(block_.GetSize() / kRecordSize); }
  bool IsEmpty() const { return block_.GetSize() == 0; }
  bool HasIndex(int index) const { return index >= 0 && index < GetSize(); }

  /// Null while the list is empty.
  T* begin() { return static_cast<T*>(block_.Get()); }
  T* end() { return begin() + GetSize(); }
  const T* begin() const { return static_cast<const T*>(block_.Get()); }
  const T* end() const { return begin() + GetSize(); }
  T& operator[](int index) { return begin()[index]; }
  const T& operator[](int index) const { return begin()[index]; }

  /// New records are left uninitialised.
  bool Resize(int count, bool allowShrink = false) {
    return block_.TryResize(count * kRecordSize, allowShrink);
  }

  /// Allocates now what a list of `count` records will need.
  bool Reserve(int count) {
    const int size = GetSize();
    return count <= size || (Resize(count) && Resize(size));
  }

  /// Returns the stored record, or null when the list cannot grow. `index` is clamped.
  T* Insert(int index, T record) {
    const int size = GetSize();
    if (!Resize(size + 1)) return nullptr;
    T* const slot = begin() + std::clamp(index, 0, size);
    std::copy_backward(slot, end() - 1, end());
    *slot = record;
    return slot;
  }

  T* Add(T record) { return Insert(GetSize(), record); }

  void Delete(int index) {
    if (!HasIndex(index)) return;
    std::copy(begin() + index + 1, end(), begin() + index);
    Resize(GetSize() - 1);
  }

  template <class Predicate>
  void DeleteIf(Predicate predicate) {
    Resize(static_cast<int>(std::remove_if(begin(), end(), predicate) - begin()));
  }

  void Empty() { Resize(0); }

 private:
  static constexpr int64_t kRecordSize = sizeof(T);  // NOLINT(bugprone-sizeof-expression)

  HeapBlock block_;
};

}  // namespace tormo
