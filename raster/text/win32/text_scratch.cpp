#include "raster/text/win32/text_scratch.h"

#include <algorithm>
#include <optional>

namespace tormo {
namespace {

constexpr int kSmallestGlyphScratch = 256;

// Empty at first, so that loading the library calls no GDI under the loader's lock.
constinit std::optional<DibSurface> glyphScratch;
constinit std::optional<DibSurface> nativeTextScratch;

DibSurface& GrownTo(std::optional<DibSurface>& surface, int width, int height) {
  if (!surface) surface.emplace();
  surface->SetSize(std::max(width, surface->Width()), std::max(height, surface->Height()));
  return *surface;
}

}  // namespace

DibSurface& ScratchTextBitmap(int width, int height) {
  return GrownTo(glyphScratch, std::max(width, kSmallestGlyphScratch),
                 std::max(height, kSmallestGlyphScratch));
}

DibSurface& ScratchNativeTextBitmap(int width, int height) {
  return GrownTo(nativeTextScratch, width, height);
}

}  // namespace tormo
