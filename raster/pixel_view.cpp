/*
 * Makes views from surfaces and from other views, giving an empty one where no usable pixels are
 * left.
 */
#include "raster/pixel_view.h"

namespace tormo {

PixelView::PixelView(const Surface* surface) {
  if (!surface) return;
  const PixelView stored(surface->Pixels(), surface->Width(), surface->Height(),
                         surface->RowPixels());
  // A row step below the width would make rows overlap. This is tested before the flip, which
  // negates the step.
  if (!stored.topLeft_ || stored.Bounds().IsEmpty() || stored.rowStep_ < stored.width_) return;
  *this = surface->BottomUp() ? stored.UpsideDown() : stored;
}

PixelView PixelView::Area(const PixelRect& rect) const {
  const PixelRect inside = rect.Intersection(Bounds());
  if (inside.IsEmpty()) return {};
  return {At(inside.left, inside.top), inside.Width(), inside.Height(), rowStep_};
}

PixelView PixelView::InStorageOrder() const { return IsBottomUp() ? UpsideDown() : *this; }

}  // namespace tormo
