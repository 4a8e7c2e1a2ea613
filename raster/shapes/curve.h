#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Bezier curves, given by their control points and drawn as straight segments of about `step`
// pixels; a step that is not above 0 counts as 1. Each call reads only the mode's operator byte.

namespace tormo {

void StrokeQuadCurve(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                     Argb32 color, float alpha, CompositeMode mode, bool antialias, float step);

void StrokeCubicCurve(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                      float x3, float y3, Argb32 color, float alpha, CompositeMode mode,
                      bool antialias, float step);

/// Fills between a curve that runs sideways and the row `baseY`, leaving out its last column.
void FillCubicCurveToY(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                       float x3, float y3, int baseY, Argb32 color, float alpha, CompositeMode mode,
                       float step);

/// The same between a curve that runs up or down and the column `baseX`.
void FillCubicCurveToX(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                       float x3, float y3, int baseX, Argb32 color, float alpha, CompositeMode mode,
                       float step);

/// One piece of such a fill, under a segment that runs to the right. A piece above the base row
/// reaches one row past it, unless it is only one column wide.
void FillSegmentToY(Surface* surface, int x1, int y1, int x2, int y2, int baseY, Argb32 color,
                    float alpha, CompositeMode mode);

/// The same beside a segment that runs down. A piece of several rows that does not cross the base
/// column also covers the row after `y2`.
void FillSegmentToX(Surface* surface, int x1, int y1, int x2, int y2, int baseX, Argb32 color,
                    float alpha, CompositeMode mode);

}  // namespace tormo
