#pragma once

#include "raster/pixel.h"

namespace tormo {

/// A full turn of hue: six sectors of 64, starting at red.
inline constexpr int kHueTurn = 384;

struct Hsv {
  int hue;
  uint8_t saturation;
  uint8_t value;

  bool operator==(const Hsv&) const = default;
};

Hsv HsvFromPixel(uint8_t r, uint8_t g, uint8_t b);
Argb32 PixelFromHsv(int hue, uint8_t saturation, uint8_t value, uint8_t alpha);

}  // namespace tormo
