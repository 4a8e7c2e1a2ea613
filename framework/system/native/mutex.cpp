/*
 * Builds the lock on `std::recursive_mutex`: a thread may enter again, and must leave as often.
 */
#include "framework/system/mutex.h"

#include <mutex>

namespace tormo {

struct Mutex::Handle {
  std::recursive_mutex mutex;
};

Mutex::Mutex() : handle_(std::make_unique<Handle>()) {}
Mutex::~Mutex() = default;

void Mutex::Enter() { handle_->mutex.lock(); }
void Mutex::Leave() { handle_->mutex.unlock(); }

}  // namespace tormo
