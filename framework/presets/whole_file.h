#pragma once

#include <filesystem>

#include "framework/presets/state_chunk.h"

namespace tormo {

/// On Windows a path made straight from a `char` text would take each byte for a character.
inline std::filesystem::path PathFromUtf8(const char* text) {
  return reinterpret_cast<const char8_t*>(text);
}

bool ReadWholeFile(const std::filesystem::path& path, IStateChunk* contents);

/// Writes beside the file and then moves the result into place, so that a failure leaves an
/// existing file as it was.
bool ReplaceWholeFile(const std::filesystem::path& path, const IStateChunk& contents);

}  // namespace tormo
