/*
 * Loads a file into a chunk in one piece, and saves a chunk through a draft that takes the
 * target's name only once it is complete.
 */
#include "framework/presets/whole_file.h"

#include <climits>
#include <fstream>
#include <string>

namespace tormo {
namespace {

namespace fs = std::filesystem;

// The first free number wins: for "a.bin" the draft is "a.bin.new0", or "a.bin.new1" if that name
// is taken, even by a dangling link.
fs::path UnusedPathBeside(const fs::path& path) {
  std::error_code error;
  for (int i = 0;; ++i) {
    fs::path candidate = path;
    candidate += ".new" + std::to_string(i);
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
}

}  // namespace

bool ReadWholeFile(const fs::path& path, IStateChunk* contents) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || size > INT_MAX) return false;

  contents->ResizeZeroFilled(static_cast<int>(size));
  // A chunk that could not grow has another size, and would receive only part of the file.
  if (contents->GetSize() != static_cast<int>(size)) return false;
  std::ifstream file(path, std::ios::binary);
  return file.read(reinterpret_cast<char*>(contents->GetBytes()), contents->GetSize()).good();
}

bool ReplaceWholeFile(const fs::path& path, const IStateChunk& contents) {
  const fs::path draft = UnusedPathBeside(path);
  std::ofstream file(draft, std::ios::binary);
  file.write(reinterpret_cast<const char*>(contents.GetBytes()), contents.GetSize());
  file.close();

  std::error_code error;
  // Closing has flushed the stream, so a full disk shows here, before the old file is touched.
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace tormo
