#pragma once

#include "raster/composite_mode.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

// Drawing one surface on another, pixel for pixel. Where the two areas overlap on one surface,
// the resulting pixels are not defined.

namespace tormo {

/// Draws `srcRect`, or the whole source when that is null, with its top left corner at (`dstX`,
/// `dstY`).
void CompositeSurface(Surface* dest, const Surface* src, int dstX, int dstY,
                      const PixelRect* srcRect, float alpha, CompositeMode mode);

void CompositeSurfaceArea(Surface* dest, const Surface* src, int dstX, int dstY, int srcX, int srcY,
                          int width, int height, float alpha, CompositeMode mode);

/// Gives `dest` the size and the pixels of `src`.
void CopySurface(Surface* dest, const Surface* src);

}  // namespace tormo
