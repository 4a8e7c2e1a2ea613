/*
 * Reads one pixel or overwrites all of them through a `PixelView`, checking a point's bounds
 * before touching its memory.
 */
#include "raster/surface.h"

#include "raster/pixel_view.h"

namespace tormo {

Argb32 ReadPixel(const Surface* surface, int x, int y) {
  const PixelView view(surface);
  return view.Contains(x, y) ? *view.At(x, y) : 0;
}

void ClearSurface(Surface* surface, Argb32 color) {
  PixelView(surface).ForEachPixel([color](Argb32* pixel) { *pixel = color; });
}

}  // namespace tormo
