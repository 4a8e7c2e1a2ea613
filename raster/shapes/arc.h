#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Parts of a circle's outline. Each call reads only the mode's operator byte.

namespace tormo {

/// The angles are in radians, clockwise from the top, and may come in either order. A full turn or
/// more is `StrokeCircle`.
void StrokeArc(Surface* surface, float cx, float cy, float r, float angleFrom, float angleTo,
               Argb32 color, float alpha, CompositeMode mode, bool antialias);

/// The outline of `StrokeRect` with quarter circles for corners. The radius shrinks to fit, and
/// below 2 the corners are square.
void StrokeRoundRect(Surface* surface, float x, float y, float width, float height, int radius,
                     Argb32 color, float alpha, CompositeMode mode, bool antialias);

}  // namespace tormo
