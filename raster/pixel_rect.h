#pragma once

#include <algorithm>

#include "raster/numeric.h"

namespace tormo {

/// A rectangle of pixels that excludes its right and bottom edges.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  /// Edges beyond the range of `int` stop at its ends.
  static constexpr PixelRect FromSize(int64_t x, int64_t y, int64_t width, int64_t height) {
    return {SaturateToInt(x), SaturateToInt(y), SaturateToInt(x + width),
            SaturateToInt(y + height)};
  }

  constexpr int Width() const { return SaturateToInt(int64_t{right} - left); }
  constexpr int Height() const { return SaturateToInt(int64_t{bottom} - top); }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(int64_t x, int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }

  constexpr PixelRect Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  bool operator==(const PixelRect&) const = default;
};

}  // namespace tormo
