#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tormo {

/// One pixel in 16.16 fixed point.
inline constexpr int kFixedOne = 0x10000;

/// The cast to `int` made safe for every value: it truncates toward zero, stops at the ends of the
/// range, and gives 0 for what is not a number.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

inline int ToFixed(double value) { return TruncateToInt(value * kFixedOne); }

/// Brings a sum of coordinates, taken in 64 bits, back to the nearest `int`.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

template <class... Reals>
bool AreFinite(Reals... values) {
  return (std::isfinite(values) && ...);
}

}  // namespace tormo
