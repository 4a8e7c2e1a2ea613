#include "raster/blit/shrink_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tormo {

ShrinkKernel::ShrinkKernel(int64_t step) : reach_(step > 3 * kFixedOne ? kLargestReach : 1) {
  const double factor = static_cast<double>(step) / kFixedOne;
  for (int dy = 0; dy <= reach_; ++dy) {
    for (int dx = 0; dx <= reach_; ++dx) {
      const double share = dx + dy == 0 ? 1 : (factor - 1) / std::sqrt(dx * dx + dy * dy);
      weights_[dy][dx] = ToFixed(std::clamp(share, 0.0, 1.0));
    }
  }
}

std::optional<Argb32> ShrinkKernel::Sample(const Sampler& source, int64_t u, int64_t v) const {
  if (!source.Nearest(u, v)) return std::nullopt;
  WeightedSum sum;
  for (int dy = -reach_; dy <= reach_; ++dy) {
    for (int dx = -reach_; dx <= reach_; ++dx) {
      if (const auto tap = source.Pixel(u / kFixedOne + dx, v / kFixedOne + dy)) {
        sum.Add(*tap, weights_[std::abs(dy)][std::abs(dx)]);
      }
    }
  }
  return sum.Mean();
}

}  // namespace tormo
