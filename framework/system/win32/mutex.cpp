/*
 * Builds the lock on a critical section, which its owning thread may enter again if it leaves as
 * often.
 */
#include "framework/system/mutex.h"

#include <windows.h>

namespace tormo {

struct Mutex::Handle {
  CRITICAL_SECTION section;
};

Mutex::Mutex() : handle_(std::make_unique<Handle>()) {
  // A critical section must not be moved once initialized; the heap allocation keeps its address
  // fixed.
  InitializeCriticalSection(&handle_->section);
}

Mutex::~Mutex() { DeleteCriticalSection(&handle_->section); }

void Mutex::Enter() { EnterCriticalSection(&handle_->section); }
void Mutex::Leave() { LeaveCriticalSection(&handle_->section); }

}  // namespace tormo
