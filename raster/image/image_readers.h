#pragma once

#include <utility>

#include "raster/surface.h"

namespace tormo {

struct ImageReaderEntry;

/// The head of the list of image file formats that can be read. Written only during start-up.
inline constinit const ImageReaderEntry* ImageReaderRegistry = nullptr;

/// One image file format. It joins the registry when it is made and never leaves, so it must be a
/// static object.
struct ImageReaderEntry {
  using OpenFunction = Surface* (*)(const char* utf8FileName, bool checkExtension, Surface* reuse);
  /// The format's name and pattern for a file dialog, each ended by a zero.
  using FilterFunction = const char* (*)();

  ImageReaderEntry(OpenFunction openFunction, FilterFunction filterFunction)
      : open(openFunction),
        filter(filterFunction),
        next(std::exchange(ImageReaderRegistry, this)) {}
  ImageReaderEntry(const ImageReaderEntry&) = delete;
  ImageReaderEntry& operator=(const ImageReaderEntry&) = delete;

  OpenFunction open;
  FilterFunction filter;
  const ImageReaderEntry* next;
};

}  // namespace tormo
