#pragma once

#include <functional>

namespace tormo {

/// Runs `work` and returns how many heap allocations the calling thread made meanwhile, through
/// `new` or the C allocator. Code in a separately loaded DLL is not seen.
int CountAllocations(const std::function<void()>& work);

}  // namespace tormo
