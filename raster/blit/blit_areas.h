#pragma once

#include "raster/pixel_view.h"

namespace tormo {

/// Two areas of the same size: what a blit writes and what it reads.
struct BlitAreas {
  /// Lays `srcRect` with its top left corner on (`dstX`, `dstY`) and keeps what is on both
  /// surfaces.
  BlitAreas(const PixelView& dst, const PixelView& src, int64_t dstX, int64_t dstY,
            const PixelRect& srcRect) {
    const int64_t shiftX = dstX - srcRect.left;
    const int64_t shiftY = dstY - srcRect.top;
    const PixelRect reachable = PixelRect::FromSize(-shiftX, -shiftY, dst.Width(), dst.Height());
    const PixelRect read = srcRect.Intersection(src.Bounds()).Intersection(reachable);
    if (read.IsEmpty()) return;
    source = src.Area(read);
    dest = dst.Area(
        PixelRect::FromSize(read.left + shiftX, read.top + shiftY, read.Width(), read.Height()));
  }

  /// Calls `visit(Argb32* destRow, const Argb32* sourceRow, int width)` from the top down.
  template <class Visit>
  void ForEachRow(Visit visit) const {
    for (int y = 0; y < dest.Height(); ++y) visit(dest.Row(y), source.Row(y), dest.Width());
  }

  /// Calls `visit(Argb32* destPixel, Argb32 sourcePixel)`.
  template <class Visit>
  void ForEachPixel(Visit visit) const {
    ForEachRow([&](Argb32* destRow, const Argb32* sourceRow, int width) {
      for (int x = 0; x < width; ++x) visit(destRow + x, sourceRow[x]);
    });
  }

  PixelView dest;
  PixelView source;
};

}  // namespace tormo
