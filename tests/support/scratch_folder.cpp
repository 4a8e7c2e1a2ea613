/*
 * Gives a test a randomly named folder under the system's temporary directory, and reads and
 * writes whole files as strings of bytes. Paths are UTF-8 strings at the interface and become
 * filesystem paths through PathFromUtf8.
 */
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>

#include "framework/presets/whole_file.h"

namespace tormo {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : path_(fs::temp_directory_path() / ("tormo-" + std::to_string(std::random_device()()))) {
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which in a destructor
  // would end the program.
  fs::remove_all(path_, ignored);
}

std::string ScratchFolder::PathOf(const std::string& name) const {
  const std::u8string path = (path_ / PathFromUtf8(name.c_str())).u8string();
  return {path.begin(), path.end()};
}

int ScratchFolder::FileCount() const {
  // Subfolders count as one entry each and are not entered.
  return static_cast<int>(std::distance(fs::directory_iterator(path_), {}));
}

std::string FileContents(const std::string& path) {
  std::ifstream file(PathFromUtf8(path.c_str()), std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

void PutFileContents(const std::string& path, const std::string& contents) {
  std::ofstream(PathFromUtf8(path.c_str()), std::ios::binary) << contents;
}

std::string Hex(const std::string& digits) {
  std::string bytes;
  // Each turn skips blanks and then takes two digits: "90 3C" reads 0x90 at index 0, goes on at 2,
  // finds the "3" at index 3 and reads 0x3C.
  for (size_t i = 0; (i = digits.find_first_not_of(' ', i)) != std::string::npos; i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

}  // namespace tormo
