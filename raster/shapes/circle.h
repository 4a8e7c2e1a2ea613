#pragma once

#include "raster/composite_mode.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

// Circles and discs. Each coordinate is truncated toward zero on its own. Some pixels are combined
// more than once, which shows unless the call is an opaque copy. Each call reads only the mode's
// operator byte.

namespace tormo {

/// A circle takes time in proportion to its radius, however little of it is visible. A larger one
/// than this is not drawn, and neither is one of negative radius.
inline constexpr float kLargestRadius = 1 << 16;

void StrokeCircle(Surface* surface, float cx, float cy, float r, Argb32 color, float alpha,
                  CompositeMode mode, bool antialias);

void FillDisc(Surface* surface, float cx, float cy, float r, Argb32 color, float alpha,
              CompositeMode mode, bool antialias);

/// Draws the outline from a ready-made mask, which looks better at these sizes, if `r` is exactly
/// 1.5, 2, 2.5, 3, 3.5 or 4. Answers whether it is.
bool StampSmallCircle(Surface* surface, float cx, float cy, float r, Argb32 color, float alpha,
                      CompositeMode mode, bool antialias);

using ClipBox = PixelRect;

/// What circles, discs and arcs are drawn with: the part of a circle that lies on the surface and,
/// unless that is null, in `box`. Both `cy` and the box are in stored rows.
void RasterCircle(Surface* surface, float cx, float cy, float r, Argb32 color, int weight,
                  bool antialias, bool filled, CompositeMode mode, const ClipBox* box);

}  // namespace tormo
