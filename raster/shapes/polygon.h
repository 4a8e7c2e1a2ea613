#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Filled polygons. Their edges and vertices belong to them. Each call reads only the mode's
// operator byte.

namespace tormo {

/// The vertices (xs[i], ys[i]) may come in any order; fewer than three draw nothing. It allocates
/// only for more than 512 of them.
void FillConvexArea(Surface* surface, const int* xs, const int* ys, int count, Argb32 color,
                    float alpha, CompositeMode mode);

void FillTriangleArea(Surface* surface, int x1, int y1, int x2, int y2, int x3, int y3,
                      Argb32 color, float alpha, CompositeMode mode);

/// The trapezoid between the span `a1` to `a2` of row `ya` and the span `b1` to `b2` of row `yb`.
/// The rows are stored rows: mirroring them for a bottom-up surface is up to the caller.
void FillSpans(Surface* surface, int a1, int a2, int ya, int b1, int b2, int yb, Argb32 color,
               float alpha, CompositeMode mode);

}  // namespace tormo
