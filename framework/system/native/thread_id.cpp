/*
 * Uses the POSIX thread handle itself as the thread's number.
 */
#include "framework/system/thread_id.h"

#include <pthread.h>

namespace tormo {

ThreadId CurrentThreadId() { return pthread_self(); }

}  // namespace tormo
