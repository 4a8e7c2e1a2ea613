#pragma once

#include "raster/surface.h"

namespace tormo {

/// A surface in plain memory, its first pixel on a 64-byte boundary. Shrinking keeps the memory;
/// a size that is empty or not to be had leaves it 0 x 0.
class HeapSurface final : public Surface {
 public:
  /// Starts every row on a 16-byte boundary.
  static constexpr int kDefaultLineAlignment = 4;

  /// Rows are padded to a multiple of `lineAlignment` pixels, a power of two up to 16.
  explicit HeapSurface(int width = 0, int height = 0, int lineAlignment = kDefaultLineAlignment);
  ~HeapSurface() override;

  Argb32* Pixels() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int RowPixels() const override { return static_cast<int>(PaddedWidth(width_)); }
  bool SetSize(int width, int height) override;

  /// In bytes.
  int Capacity() const { return capacity_; }

 private:
  int64_t PaddedWidth(int64_t width) const { return (width + lineMask_) & ~int64_t{lineMask_}; }
  void Reserve(int64_t bytes);
  bool Reallocate(int64_t capacity);
  void Release();

  void* buffer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int capacity_ = 0;
  int lineMask_;
};

}  // namespace tormo
