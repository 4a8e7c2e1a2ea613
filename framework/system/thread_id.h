#pragma once

#include <cstdint>

namespace tormo {

using ThreadId = uintptr_t;

inline constexpr ThreadId kNoThread = 0;

/// Unlike `std::this_thread::get_id` under MinGW, this allocates nothing for a host's thread.
ThreadId CurrentThreadId();

}  // namespace tormo
