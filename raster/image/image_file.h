#pragma once

#include <cstdio>

namespace tormo {

/// Opens a file for binary reading; null when it cannot.
std::FILE* OpenImageFile(const char* utf8FileName);

}  // namespace tormo
