#pragma once

#include <atomic>

namespace tormo {

/// A value that is written under PlugLock and that the editor may read without it, for display.
template <class T>
class Relaxed {
 public:
  explicit Relaxed(T value) : value_(value) {}

  T Get() const { return value_.load(std::memory_order_relaxed); }
  void Set(T value) { value_.store(value, std::memory_order_relaxed); }

 private:
  std::atomic<T> value_;
};

}  // namespace tormo
