#pragma once

#include <array>
#include <optional>

#include "raster/blit/sampler.h"

namespace tormo {

/// Averages 3 x 3 or 5 x 5 source pixels, so that a picture that shrinks a lot loses no thin lines.
class ShrinkKernel {
 public:
  /// `step` is the source distance between two destination pixels, in 16.16 fixed point.
  explicit ShrinkKernel(int64_t step);

  /// Taps outside the source's limits do not count.
  std::optional<Argb32> Sample(const Sampler& source, int64_t u, int64_t v) const;

 private:
  static constexpr int kLargestReach = 2;

  int reach_;
  /// By a tap's distance from the centre: rows, then columns.
  std::array<std::array<int, kLargestReach + 1>, kLargestReach + 1> weights_{};
};

}  // namespace tormo
