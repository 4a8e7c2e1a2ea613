#pragma once

#include <array>
#include <cstdint>

#include "framework/containers/record_array.h"

namespace tormo {

/// Uninitialised working space for one call: on the stack up to `stackCount` items, on the heap
/// beyond.
template <class T, int stackCount>
class LocalBuffer {
 public:
  explicit LocalBuffer(int64_t count) : onStack_(count <= stackCount) {
    if (!onStack_ && count <= INT32_MAX) heap_.Resize(static_cast<int>(count));
  }

  /// Null when the memory was not to be had.
  T* Get() { return onStack_ ? stack_.data() : heap_.begin(); }

 private:
  bool onStack_;
  std::array<T, stackCount> stack_;
  RecordArray<T> heap_;
};

}  // namespace tormo
