#pragma once

#include <atomic>

#include "framework/system/mutex.h"

namespace tormo {

/// One change on its way from a host thread to the editor thread. A newer one replaces it, so
/// nothing piles up while the window is closed. `lock` is the graphics context's, and is held only
/// to copy.
template <class T>
class HandOver {
 public:
  /// `write` is given the waiting value to overwrite.
  template <class Write>
  void Put(Mutex* lock, Write write) {
    MutexLock hold(lock);
    write(waiting_);
    isWaiting_ = true;
  }

  /// Copies the waiting value, if there is one, and leaves it waiting.
  bool Peek(Mutex* lock, T* value) const {
    if (!isWaiting_) return false;
    MutexLock hold(lock);
    *value = waiting_;
    return true;
  }

  bool Take(Mutex* lock, T* value) {
    if (!isWaiting_) return false;
    MutexLock hold(lock);
    *value = waiting_;
    return isWaiting_.exchange(false);
  }

  /// For when the editor thread has made a newer change itself.
  void Discard() { isWaiting_ = false; }

 private:
  T waiting_{};
  std::atomic<bool> isWaiting_ = false;
};

}  // namespace tormo
