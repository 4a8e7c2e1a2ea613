#pragma once

#include <memory>
#include <vector>

#include "framework/system/mutex.h"
#include "gui/paint_types.h"
#include "raster/surface.h"
#include "raster/text/font_face.h"

// What all editors of the process share, from the library's loading to its unloading.
// [any thread]

namespace tormo {

/// Owns the decoded bitmaps.
class ResourceBitmapStore {
 public:
  /// The id of a surface that is stored only so that it is freed in the end.
  static constexpr int kDerived = -1;

  static ResourceBitmapStore& Shared();

  Surface* Find(int resourceId);
  Surface* Add(std::unique_ptr<Surface> surface, int resourceId);
  /// Deletes the surface, if it is in the store.
  void Remove(const Surface* surface);

 private:
  struct Entry {
    int resourceId;
    std::unique_ptr<Surface> surface;
  };

  Mutex mutex_;
  std::vector<Entry> entries_;
};

/// Owns the fonts. Styles that differ only in colour, alignment or quality share one.
class FontStore {
 public:
  static FontStore& Shared();

  FontFace* Find(const TextStyle& style);
  FontFace* Add(std::unique_ptr<FontFace> font, const TextStyle& style);

  /// To hold while using a font, because a host may run each editor on a thread of its own.
  Mutex* Lock() { return &mutex_; }

 private:
  struct Entry {
    TextStyle style;
    std::unique_ptr<FontFace> font;
  };

  Mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace tormo
