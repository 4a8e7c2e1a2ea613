#pragma once

#include "raster/surface.h"

namespace tormo {

/// Makes the pixels of one colour transparent and all others opaque.
void ColorKeyToAlpha(Surface* surface, uint32_t keyRgb);

/// Turns pixels that equal the seed's under `compareMask` into `(pixel & keepMask) | orValue`. It
/// runs up and down the seed's column and from there along each row, never around a corner.
void FloodFill(Surface* surface, int x, int y, uint32_t orValue, uint32_t compareMask,
               uint32_t keepMask);

/// Each pixel of `dest` becomes the mean of 2 x 2 of `src`, as far as both reach.
void HalveSurface(Surface* dest, const Surface* src);

struct ChangedArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ChangedArea&) const = default;
};

/// 0 when the pictures are the same; otherwise an order, like `memcmp`. For surfaces of equal size
/// `changed` receives the bounding box of the differences, and the answer is then 0 or 1.
int CompareSurfaces(const Surface* a, const Surface* b, ChangedArea* changed = nullptr);

}  // namespace tormo
