#pragma once

#include <cstddef>
#include <functional>

namespace tormo {

/// Runs `work` and returns how many heap allocations the calling thread made meanwhile, through
/// `new` or the C allocator. Code in a separately loaded DLL is not seen.
int CountAllocations(const std::function<void()>& work);

#ifdef _WIN32
/// Runs `work` as if there were no memory for a block of more than `bytes`.
void LimitAllocations(size_t bytes, const std::function<void()>& work);
#endif

}  // namespace tormo
