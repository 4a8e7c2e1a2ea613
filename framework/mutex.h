#pragma once

#include <memory>

namespace tormo {

/// A recursive lock: a critical section on Windows.
class Mutex {
 public:
  Mutex();
  ~Mutex();

  void Enter();
  void Leave();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

/// Holds a `Mutex` for a scope. A null mutex is allowed and locks nothing.
class MutexLock {
 public:
  explicit MutexLock(Mutex* mutex) : mutex_(mutex) {
    if (mutex_) mutex_->Enter();
  }
  ~MutexLock() { Release(); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  /// Leaves early, for a mutex that is about to be destroyed.
  void Release() {
    if (mutex_) mutex_->Leave();
    mutex_ = nullptr;
  }

 private:
  Mutex* mutex_;
};

}  // namespace tormo
