#include "raster/image/image_file.h"

#include <windows.h>

#include <array>

#include "raster/win32/platform.h"

namespace tormo {

std::FILE* OpenImageFile(const char* utf8FileName) {
  std::array<wchar_t, 2048> wideName;
  if (RunningOnNt() && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8FileName, -1,
                                           wideName.data(), wideName.size())) {
    if (std::FILE* const file = _wfopen(wideName.data(), L"rb")) return file;
  }
  // The name may be in the system's code page after all.
  return std::fopen(utf8FileName, "rb");
}

}  // namespace tormo
