#pragma once

#include <filesystem>
#include <string>

namespace tormo {

/// A new folder for one test's files, removed with all it holds at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  /// Names and paths are UTF-8.
  std::string PathOf(const std::string& name) const;
  int FileCount() const;

 private:
  std::filesystem::path path_;
};

std::string FileContents(const std::string& path);
void PutFileContents(const std::string& path, const std::string& contents);

/// The bytes that a text of hexadecimal digits spells; blanks are skipped.
std::string Hex(const std::string& digits);

}  // namespace tormo
