#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Lines one pixel wide. Unless it says otherwise, each call reads only the mode's operator byte.

namespace tormo {

/// Both ends belong to the line. Antialiasing leaves horizontal and vertical lines as they are.
void StrokeLine(Surface* surface, int x1, int y1, int x2, int y2, Argb32 color, float alpha,
                CompositeMode mode, bool antialias);

/// A line between positions finer than a pixel. Each step is shared between two pixels, so the
/// line stops short of the surface's last row and column. Without `antialias` it is `StrokeLine`
/// between the truncated ends.
void StrokeLineSmooth(Surface* surface, float x1, float y1, float x2, float y2, Argb32 color,
                      float alpha, CompositeMode mode, bool antialias);

/// Dashes of `on` pixels with gaps of `off`, from the line's first visible pixel at the top or the
/// left up to, but not including, its last. A slanted line draws nothing.
void StrokeDashes(Surface* surface, int x1, int y1, int x2, int y2, int on, int off, Argb32 color,
                  float alpha, CompositeMode mode);

/// Four lines, on the columns x and x + width and the rows y and y + height. Each corner is drawn
/// twice.
void StrokeRect(Surface* surface, int x, int y, int width, int height, Argb32 color, float alpha,
                CompositeMode mode);

/// `StrokeRect` around a `FillArea`, which also honours `kCompositeSourceAlpha`.
void FillFramedRect(Surface* surface, int x, int y, int width, int height, Argb32 fill,
                    Argb32 frame, float alpha, CompositeMode mode);

}  // namespace tormo
