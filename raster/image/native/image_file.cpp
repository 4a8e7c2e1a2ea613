/*
 * Hands the UTF-8 name unchanged to `fopen`, in binary mode.
 */
#include "raster/image/image_file.h"

namespace tormo {

std::FILE* OpenImageFile(const char* utf8FileName) { return std::fopen(utf8FileName, "rb"); }

}  // namespace tormo
