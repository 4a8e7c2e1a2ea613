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
  ~MutexLock() {
    if (mutex_) mutex_->Leave();
  }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  Mutex* mutex_;
};

}  // namespace tormo
