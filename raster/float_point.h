#pragma once

#include <cmath>

namespace tormo {

/// A position finer than a pixel; pixel (i, j) is the sample at x = i, y = j.
struct FloatPoint {
  float x = 0;
  float y = 0;
};

/// Half the range of `int`, so that a coordinate plus any offset within a shape still converts.
inline constexpr float kFarthestCoordinate = 1 << 30;

/// False for what is not a number or lies beyond `kFarthestCoordinate`. A shape with such a
/// coordinate is not drawn: moving the point into range would bend the visible part.
template <class... Floats>
bool AreDrawable(Floats... coordinates) {
  return ((std::abs(coordinates) <= kFarthestCoordinate) && ...);
}

}  // namespace tormo
