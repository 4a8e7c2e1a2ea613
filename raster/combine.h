#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Combining one colour into one pixel. These choose the operator on every call; whatever draws
// many pixels chooses it once, through operator_choice.h.

namespace tormo {

/// Reads only the operator byte of the mode.
void WritePixel(Surface* surface, int x, int y, Argb32 color, float alpha, CompositeMode mode);

/// What a blit would make of `pixel` if `color` were its source.
Argb32 ApplyModeToValue(Argb32 pixel, Argb32 color, float alpha, CompositeMode mode);
void ApplyModeToPixel(uint8_t* pixel, int r, int g, int b, int a, int weight, CompositeMode mode);

/// The same for channel values that may lie outside 0..255.
void ApplyModeToPixelClamped(uint8_t* pixel, int r, int g, int b, int a, int weight,
                             CompositeMode mode);

}  // namespace tormo
