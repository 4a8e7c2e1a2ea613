#pragma once

#include <cmath>
#include <limits>

namespace tormo {

/// Like `std::clamp`, except that not-a-number becomes `low`.
inline double Limit(double value, double low, double high) {
  if (!(value >= low)) return low;
  return value > high ? high : value;
}

/// Truncates toward zero where a plain cast would be undefined too: values out of range saturate
/// and not-a-number becomes 0.
template <class Integer = int>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

inline bool IsPositiveFinite(double value) { return value > 0.0 && std::isfinite(value); }

}  // namespace tormo
