#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

namespace tormo {

/// Draws a rectangle of the source at any size; a negative `dstW` or `dstH` mirrors it. With
/// `kCompositeFilter` it is sampled bilinearly, or averaged when it shrinks by 1.7 or more both
/// ways.
void StretchSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                    float srcX, float srcY, float srcW, float srcH, float alpha,
                    CompositeMode mode);

}  // namespace tormo
