#pragma once

#include <cstdint>

#include "raster/pixel_view.h"

namespace tormo {

/// One byte a pixel, row after row, from 0 (not covered) to 255. It does not own the bytes.
struct CoverageMask {
  const uint8_t* bytes = nullptr;
  int width = 0;
  int height = 0;
};

/// A mask laid on a view and clipped to it.
class PlacedMask {
 public:
  PlacedMask(const PixelView& view, int64_t x, int64_t y, const CoverageMask& mask)
      : area_(view.Area(PixelRect::FromSize(x, y, mask.width, mask.height))), stride_(mask.width) {
    if (area_.IsEmpty()) return;
    first_ = mask.bytes + std::max<int64_t>(-y, 0) * stride_ + std::max<int64_t>(-x, 0);
  }

  const PixelView& Area() const { return area_; }

  /// Calls `visit(Argb32* pixel, int coverage)` wherever the coverage is not 0.
  template <class Visit>
  void ForEachCovered(Visit visit) const {
    for (int y = 0; y < area_.Height(); ++y) {
      Argb32* const row = area_.Row(y);
      const uint8_t* const coverage = first_ + y * stride_;
      for (int x = 0, width = area_.Width(); x < width; ++x) {
        if (coverage[x] != 0) visit(row + x, coverage[x]);
      }
    }
  }

 private:
  PixelView area_;
  ptrdiff_t stride_;
  const uint8_t* first_ = nullptr;
};

}  // namespace tormo
