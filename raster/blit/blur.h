#pragma once

#include "raster/surface.h"

namespace tormo {

/// Blurs a rectangle of at least 2 x 2: each pixel keeps half of itself and takes the rest from
/// its neighbours inside the rectangle. It may be blurred in place.
void BlurSurface(Surface* dest, const Surface* src, int dstX, int dstY, int srcX, int srcY,
                 int srcW, int srcH);

}  // namespace tormo
