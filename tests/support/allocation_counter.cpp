#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace {

// Not thread_local: on Windows the first use of such a variable itself allocates.
std::atomic<std::thread::id> watchedThread;
std::atomic<bool> watching = false;
int allocations = 0;
#ifdef _WIN32
std::atomic<size_t> largestBlock = SIZE_MAX;
#endif

void NoteAllocation() {
  if (watching && watchedThread == std::this_thread::get_id()) ++allocations;
}

}  // namespace

extern "C" {
#ifdef _WIN32
// The linker routes the statically linked program's allocations here.
void* __real_malloc(size_t size);
void* __real_realloc(void* block, size_t size);

void* __wrap_malloc(size_t size) {
  NoteAllocation();
  return size > largestBlock ? nullptr : __real_malloc(size);
}

void* __wrap_realloc(void* block, size_t size) {
  NoteAllocation();
  return size > largestBlock ? nullptr : __real_realloc(block, size);
}
#else
// The sanitizers own the allocator and call this for every block they hand out.
void __sanitizer_malloc_hook(const volatile void*, size_t) { NoteAllocation(); }
#endif
}

namespace tormo {

int CountAllocations(const std::function<void()>& work) {
  allocations = 0;
  watchedThread = std::this_thread::get_id();
  watching = true;
  work();
  watching = false;
  return allocations;
}

#ifdef _WIN32
void LimitAllocations(size_t bytes, const std::function<void()>& work) {
  largestBlock = bytes;
  work();
  largestBlock = SIZE_MAX;
}
#endif

}  // namespace tormo
