#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/numeric.h"

namespace tormo {

/// One pixel in 16.16 fixed point.
inline constexpr int kFixedOne = 0x10000;

template <class Integer = int>
Integer ToFixed(double value) {
  return Truncate<Integer>(value * kFixedOne);
}

/// Brings a sum of coordinates, taken in 64 bits, back to the nearest `int`.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

template <class... Reals>
bool AreFinite(Reals... values) {
  return (std::isfinite(values) && ...);
}

}  // namespace tormo
