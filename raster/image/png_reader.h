#pragma once

#include <cstdint>

#include "raster/surface.h"

// Decoding PNG images of every kind into `Argb32`, without gamma or colour correction. Each call
// returns `reuse`, resized and filled, or without one a new `HeapSurface` that the caller owns.
// Any failure gives null and prints nothing. [any thread]

namespace tormo {

Surface* ReadPngBuffer(const uint8_t* bytes, int size, Surface* reuse = nullptr);
Surface* ReadPngFile(const char* utf8FileName, Surface* reuse = nullptr);

/// The two functions of the PNG entry in `ImageReaderRegistry`.
Surface* PngReaderOpen(const char* utf8FileName, bool checkExtension, Surface* reuse);
const char* PngReaderFilter();

}  // namespace tormo
