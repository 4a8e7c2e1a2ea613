#pragma once

#include <cstdint>

namespace tormo {

/// A growable block of bytes, the storage of every list and text. It grows geometrically, keeps
/// its allocation unless asked to shrink, and never throws.
class HeapBlock {
 public:
  static constexpr int kPageGranularity = 4096;

  explicit HeapBlock(int granularity = kPageGranularity) : granularity_(granularity) {}
  ~HeapBlock();
  HeapBlock(const HeapBlock&) = delete;
  HeapBlock& operator=(const HeapBlock&) = delete;

  /// The bytes in use; null when there are none.
  void* Get() const { return size_ > 0 ? data_ : nullptr; }
  int GetSize() const { return size_; }
  int GetAllocated() const { return allocated_; }

  void SetGranularity(int granularity) { granularity_ = granularity; }
  void SetMinimumAllocation(int bytes) { minimumAllocation_ = bytes; }

  /// Returns `Get()`. A size that is negative, too large or not to be had changes nothing, so
  /// callers detect failure from `GetSize()`. The argument is wide so that they need not check
  /// their own sums for overflow.
  void* Resize(int64_t newSize, bool allowShrink = false);

  /// `Resize`, answering whether the block now has that size.
  bool TryResize(int64_t newSize, bool allowShrink = false) {
    Resize(newSize, allowShrink);
    return size_ == newSize;
  }

 private:
  bool IsWorthShrinkingTo(int newSize) const;
  int64_t AllocationFor(int newSize) const;
  bool Reallocate(int allocation, int bytesToKeep);

  void* data_ = nullptr;
  int granularity_;
  int allocated_ = 0;
  int size_ = 0;
  int minimumAllocation_ = 0;
};

}  // namespace tormo
