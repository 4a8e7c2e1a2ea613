#pragma once

#include "raster/pixel_view.h"

namespace tormo {

/// A surface as the shapes see it. They mirror their coordinates for a bottom-up surface and then
/// work on the rows in storage order, so there their rounding leans the other way up.
class StoredRows {
 public:
  explicit StoredRows(const Surface* surface) : StoredRows(PixelView(surface)) {}

  const PixelView& View() const { return view_; }
  bool IsMirrored() const { return mirrored_; }

  int FromPicture(int y) const { return mirrored_ ? SaturateToInt(LastRow() - y) : y; }
  float FromPicture(float y) const { return mirrored_ ? static_cast<float>(LastRow()) - y : y; }

 private:
  explicit StoredRows(const PixelView& picture)
      : view_(picture.InStorageOrder()), mirrored_(picture.IsBottomUp()) {}

  int64_t LastRow() const { return view_.Height() - 1; }

  PixelView view_;
  bool mirrored_;
};

}  // namespace tormo
