#pragma once

#include <cstdint>

namespace tormo {

/// One axis of a scaled or transformed blit: the run of destination pixels, and the stretch of the
/// source that it shows.
struct BlitAxis {
  /// A negative `dstSize` reaches back from `dstStart` and mirrors the picture.
  static BlitAxis Of(int64_t dstStart, int64_t dstSize, float srcStart, float srcSize) {
    if (dstSize >= 0) return {dstStart, dstSize, srcStart, srcSize};
    return {dstStart + dstSize, -dstSize, srcStart + srcSize, -srcSize};
  }

  /// Source pixels per destination pixel.
  double Scale() const { return srcSize / static_cast<float>(dstSize); }

  /// How many pixels of the run lie before the destination's first.
  double Hidden() const { return dstStart < 0 ? static_cast<double>(-dstStart) : 0; }

  int64_t dstStart;
  int64_t dstSize;
  float srcStart;
  float srcSize;
};

}  // namespace tormo
