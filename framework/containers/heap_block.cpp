/*
 * Manages one allocation, whose capacity is tracked apart from the size in use. Resize reallocates
 * only when the size outgrows the capacity or a requested shrink pays off; AllocationFor picks the
 * new capacity and Reallocate moves the bytes. Members change only after success, so a failed call
 * leaves the block intact.
 */
#include "framework/containers/heap_block.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tormo {
namespace {

constexpr int64_t kPage = HeapBlock::kPageGranularity;
constexpr int64_t kLargestStep = 4 << 20;
// Left free at the end of a page for the allocator's own bookkeeping.
constexpr int64_t kAllocatorOverhead = 96;

}  // namespace

HeapBlock::~HeapBlock() { std::free(data_); }

void* HeapBlock::Resize(int64_t newSize, bool allowShrink) {
  if (newSize < 0 || newSize > INT_MAX) return Get();
  const int size = static_cast<int>(newSize);

  if (size > allocated_ || (allowShrink && IsWorthShrinkingTo(size))) {
    const int64_t allocation = AllocationFor(size);
    if (allocation > INT_MAX) return Get();
    if (!Reallocate(static_cast<int>(allocation), std::min(size, size_))) return Get();
  }
  size_ = size;
  return Get();
}

// With a granularity of 4096, 40000 allocated bytes shrink only for sizes below 20000, so small
// reductions do not cause a reallocation.
bool HeapBlock::IsWorthShrinkingTo(int newSize) const {
  return newSize < size_ && newSize < allocated_ / 2 &&
         newSize < allocated_ - 4 * int64_t{granularity_};
}

int64_t HeapBlock::AllocationFor(int newSize) const {
  int64_t step = std::max(newSize / 2, granularity_);
  int64_t allocation = newSize + step;
  if (granularity_ >= kPage) {
    step = std::min(step / kPage * kPage, kLargestStep);
    // For 10000 bytes at page granularity the step is 5000 rounded down to 4096; 14192 / 4096
    // gives 3 pages, less 96: 12192.
    allocation = (newSize + step + kAllocatorOverhead) / kPage * kPage - kAllocatorOverhead;
  }
  return std::max<int64_t>(allocation, minimumAllocation_);
}

bool HeapBlock::Reallocate(int allocation, int bytesToKeep) {
  if (allocation == allocated_) return true;

  void* moved = nullptr;
  if (allocation == 0) {
    std::free(data_);
  } else {
    moved = std::realloc(data_, allocation);
    if (!moved) {
      // A failed realloc leaves data_ valid, so its bytes can still be copied.
      moved = std::malloc(allocation);
      if (!moved) return false;
      if (bytesToKeep > 0) std::memcpy(moved, data_, bytesToKeep);
      std::free(data_);
    }
  }
  data_ = moved;
  allocated_ = allocation;
  return true;
}

}  // namespace tormo
