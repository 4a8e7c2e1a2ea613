/*
 * Uses the Windows thread number, which may be reused after a thread ends.
 */
#include "framework/system/thread_id.h"

#include <windows.h>

namespace tormo {

ThreadId CurrentThreadId() { return GetCurrentThreadId(); }

}  // namespace tormo
