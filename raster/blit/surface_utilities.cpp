#include "raster/blit/surface_utilities.h"

#include <algorithm>
#include <cstring>

#include "raster/blit/blit_areas.h"

namespace tormo {
namespace {

int CompareRows(const BlitAreas& both) {
  int order = 0;
  both.ForEachRow([&](const Argb32* a, const Argb32* b, int width) {
    if (order == 0) order = std::memcmp(a, b, width * sizeof(Argb32));
  });
  return order;
}

ChangedArea BoundDifferences(const BlitAreas& both) {
  PixelRect box{both.dest.Width(), both.dest.Height(), 0, 0};
  for (int y = 0; y < both.dest.Height(); ++y) {
    for (int x = 0; x < both.dest.Width(); ++x) {
      if (*both.dest.At(x, y) == *both.source.At(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    }
  }
  if (box.IsEmpty()) return {};
  return {box.left, box.top, box.Width(), box.Height()};
}

}  // namespace

void ColorKeyToAlpha(Surface* surface, uint32_t keyRgb) {
  PixelView(surface).ForEachPixel([keyRgb](Argb32* pixel) {
    *pixel = (*pixel & kRgbBits) == keyRgb ? keyRgb : *pixel | kAlphaBits;
  });
}

void FloodFill(Surface* surface, int x, int y, uint32_t orValue, uint32_t compareMask,
               uint32_t keepMask) {
  const PixelView view(surface);
  if (!view.Contains(x, y)) return;
  const uint32_t target = *view.At(x, y) & compareMask;

  const auto fillPixel = [&](int column, int row) {
    if (!view.Contains(column, row)) return false;
    Argb32& pixel = *view.At(column, row);
    if ((pixel & compareMask) != target) return false;
    pixel = (pixel & keepMask) | orValue;
    return true;
  };
  const auto fillRows = [&](int row, int direction) {
    for (; fillPixel(x, row); row += direction) {
      for (int column = x + 1; fillPixel(column, row);) ++column;
      for (int column = x - 1; fillPixel(column, row);) --column;
    }
  };
  fillRows(y, 1);
  fillRows(y - 1, -1);
}

void HalveSurface(Surface* dest, const Surface* src) {
  const PixelView source(src);
  const PixelView area = PixelView(dest).Area(0, 0, source.Width() / 2, source.Height() / 2);
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      const Argb32* const upper = source.At(2 * x, 2 * y);
      const Argb32* const lower = source.At(2 * x, 2 * y + 1);
      *area.At(x, y) =
          QuarterOf(upper[0]) + QuarterOf(upper[1]) + QuarterOf(lower[0]) + QuarterOf(lower[1]);
    }
  }
}

int CompareSurfaces(const Surface* a, const Surface* b, ChangedArea* changed) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  if (a->Width() != b->Width()) return b->Width() - a->Width();
  if (a->Height() != b->Height()) return b->Height() - a->Height();

  const PixelView first(a);
  const BlitAreas both(first, PixelView(b), 0, 0, first.Bounds());
  if (!changed) return CompareRows(both);
  *changed = BoundDifferences(both);
  return changed->width > 0 ? 1 : 0;
}

}  // namespace tormo
