#include "raster/blit/sampler.h"

namespace tormo {

Argb32 InterpolatePixel2(Argb32 pixel, Argb32 neighbour, int fraction) {
  WeightedSum sum;
  sum.Add(pixel, kFixedOne - fraction);
  sum.Add(neighbour, fraction);
  return sum.Mean();
}

Argb32 InterpolatePixel2x2(const Argb32* row, const Argb32* nextRow, int fx, int fy) {
  const int both = static_cast<int>(int64_t{fx} * fy / kFixedOne);
  WeightedSum sum;
  sum.Add(row[0], kFixedOne - fx - fy + both);
  sum.Add(row[1], fx - both);
  sum.Add(nextRow[0], fy - both);
  sum.Add(nextRow[1], both);
  return sum.Mean();
}

std::optional<Argb32> Sampler::Bilinear(int64_t u, int64_t v) const {
  const int64_t column = u / kFixedOne;
  const int64_t row = v / kFixedOne;
  if (!limits_.Contains(column, row)) return std::nullopt;

  const int fx = static_cast<int>(u & (kFixedOne - 1));
  const int fy = static_cast<int>(v & (kFixedOne - 1));
  const bool hasRight = column + 1 < limits_.right;
  const Argb32* const pixel = source_.At(column, row);
  if (row + 1 == limits_.bottom) {
    return hasRight ? InterpolatePixel2(pixel[0], pixel[1], fx) : *pixel;
  }
  const Argb32* const below = source_.At(column, row + 1);
  return hasRight ? InterpolatePixel2x2(pixel, below, fx, fy)
                  : InterpolatePixel2(*pixel, *below, fy);
}

}  // namespace tormo
