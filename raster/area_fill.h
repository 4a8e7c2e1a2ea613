#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Operations on a rectangle that need no source surface.

namespace tormo {

/// With `kCompositeSourceAlpha` the colour's own alpha scales `alpha`.
void FillArea(Surface* surface, int x, int y, int width, int height, Argb32 color, float alpha,
              CompositeMode mode);

/// Draws the colour through a mask of one coverage byte a pixel, stored row after row. Reads only
/// the operator byte of the mode.
void StampAlphaMask(Surface* surface, int x, int y, Argb32 color, const uint8_t* mask,
                    int maskWidth, int maskHeight, float alpha, CompositeMode mode);

/// Each pixel becomes `(pixel & andMask) | orMask`.
void MaskArea(Surface* surface, int x, int y, int width, int height, uint32_t andMask,
              uint32_t orMask);

/// One real number for each channel.
struct ChannelValues {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;
};

/// A linear gradient from `start` at the top left, in fractions of full intensity. Its alpha is
/// also its weight. Reads only the operator byte of the mode.
void GradientArea(Surface* surface, int x, int y, int width, int height, const ChannelValues& start,
                  const ChannelValues& perColumn, const ChannelValues& perRow, CompositeMode mode);

/// Each channel becomes `channel * scale + offset`, clamped; the offset counts in 0..255.
void ScaleOffsetArea(Surface* surface, int x, int y, int width, int height,
                     const ChannelValues& scale, const ChannelValues& offset);

using PixelFunction = void (*)(uint8_t* pixel, void* context);

/// Calls `function` for each pixel, in storage order.
void MapPixelsInArea(Surface* surface, int x, int y, int width, int height, PixelFunction function,
                     void* context);

}  // namespace tormo
