#pragma once

#include "framework/state_chunk.h"

// Paths are UTF-8.

namespace tormo {

bool ReadWholeFile(const char* path, IStateChunk* contents);

/// Writes beside the file and then moves the result into place, so that a failure leaves an
/// existing file as it was.
bool ReplaceWholeFile(const char* path, const IStateChunk& contents);

}  // namespace tormo
