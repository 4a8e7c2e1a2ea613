#pragma once

#include <cstddef>

#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace tormo {

/// The pixels of a surface, or of a rectangle in it, with row 0 at the top of the picture however
/// they are stored. It is the one place that knows how a pixel is addressed. It owns nothing and
/// is good until the surface changes size.
class PixelView {
 public:
  PixelView() = default;
  /// Empty, 0 x 0, for a null surface and for one that has no pixels.
  explicit PixelView(const Surface* surface);

  bool IsEmpty() const { return width_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }
  bool Contains(int64_t x, int64_t y) const { return Bounds().Contains(x, y); }

  /// From a pixel to the one below it; negative when the storage is bottom-up.
  ptrdiff_t RowStep() const { return rowStep_; }
  bool IsBottomUp() const { return rowStep_ < 0; }

  /// Unchecked.
  Argb32* Row(ptrdiff_t y) const { return topLeft_ + y * rowStep_; }
  Argb32* At(ptrdiff_t x, ptrdiff_t y) const { return Row(y) + x; }

  /// What lies of `rect` inside this view, with its own top left corner as (0, 0).
  PixelView Area(const PixelRect& rect) const;
  PixelView Area(int x, int y, int width, int height) const {
    return Area(PixelRect::FromSize(x, y, width, height));
  }

  /// The same pixels with row 0 first in memory: upside down when the storage is bottom-up.
  PixelView InStorageOrder() const;

  /// Calls `visit(Argb32*)` for every pixel, row by row.
  template <class Visit>
  void ForEachPixel(Visit visit) const {
    for (int y = 0; y < height_; ++y) {
      for (Argb32 *pixel = Row(y), *end = pixel + width_; pixel != end; ++pixel) visit(pixel);
    }
  }

 private:
  PixelView(Argb32* topLeft, int width, int height, ptrdiff_t rowStep)
      : topLeft_(topLeft), width_(width), height_(height), rowStep_(rowStep) {}

  PixelView UpsideDown() const { return {Row(height_ - 1), width_, height_, -rowStep_}; }

  Argb32* topLeft_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  ptrdiff_t rowStep_ = 0;
};

}  // namespace tormo
