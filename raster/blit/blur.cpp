#include "raster/blit/blur.h"

#include <algorithm>
#include <utility>

#include "raster/blit/blit_areas.h"
#include "raster/local_buffer.h"

namespace tormo {
namespace {

constexpr int kLongestRowOnStack = 1024;

/// The quarter of a pixel that comes from its two neighbours on one axis. At an edge one of them
/// is null, and the other gives it all.
Argb32 NeighbourShare(const Argb32* before, const Argb32* after) {
  if (before && after) return EighthOf(*before) + EighthOf(*after);
  return QuarterOf(before ? *before : *after);
}

void BlurRow(Argb32* dest, const Argb32* above, const Argb32* row, const Argb32* below, int width) {
  for (int x = 0; x < width; ++x) {
    dest[x] = HalfOf(row[x]) +
              NeighbourShare(x > 0 ? row + x - 1 : nullptr, x + 1 < width ? row + x + 1 : nullptr) +
              NeighbourShare(above ? above + x : nullptr, below ? below + x : nullptr);
  }
}

}  // namespace

void BlurSurface(Surface* dest, const Surface* src, int dstX, int dstY, int srcX, int srcY,
                 int srcW, int srcH) {
  const PixelView source(src);
  const PixelRect box = PixelRect::FromSize(srcX, srcY, srcW, srcH).Intersection(source.Bounds());
  const BlitAreas areas(PixelView(dest), source, dstX, dstY, box);
  const int width = areas.dest.Width();
  const int height = areas.dest.Height();
  if (width < 2 || height < 2) return;

  // In place, a row is overwritten while it and the next one still need it unblurred.
  LocalBuffer<Argb32, 2 * kLongestRowOnStack> saved(int64_t{2} * width);
  if (!saved.Get()) return;
  Argb32* row = saved.Get();
  Argb32* above = row + width;
  for (int y = 0; y < height; ++y, std::swap(row, above)) {
    std::copy_n(areas.source.Row(y), width, row);
    BlurRow(areas.dest.Row(y), y > 0 ? above : nullptr, row,
            y + 1 < height ? areas.source.Row(y + 1) : nullptr, width);
  }
}

}  // namespace tormo
