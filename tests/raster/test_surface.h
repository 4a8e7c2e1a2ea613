#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "raster/surface.h"

namespace tormo {

enum class RowOrder { TopDown, BottomUp };
inline constexpr RowOrder kRowOrders[] = {RowOrder::TopDown, RowOrder::BottomUp};

/// A surface in either row order with guard pixels around every row. A write to them fails the
/// running test when the surface is destroyed; AddressSanitizer also stops at a read.
class TestSurface final : public Surface {
 public:
  TestSurface(int width, int height, Argb32 fill = 0, RowOrder order = RowOrder::TopDown);
  /// From rows of pixels, the top one first.
  explicit TestSurface(const std::vector<std::vector<Argb32>>& rows,
                       RowOrder order = RowOrder::TopDown);
  ~TestSurface() override;

  Argb32* Pixels() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int RowPixels() const override;
  bool BottomUp() const override { return order_ == RowOrder::BottomUp; }
  bool SetSize(int width, int height) override;

  /// Row 0 is the top of the picture.
  Argb32& At(int x, int y) const;
  void FillWithNoise(unsigned seed);
  bool PaddingIsIntact() const;

 private:
  void Allocate(int width, int height, Argb32 fill);
  void ForbidPadding(bool forbidden) const;

  RowOrder order_;
  int width_ = 0;
  int height_ = 0;
  mutable std::vector<Argb32> storage_;
};

/// A fixture that runs a test once for each row order.
using RowOrderTest = testing::TestWithParam<RowOrder>;
inline auto BothRowOrders() { return testing::ValuesIn(kRowOrders); }

inline void PrintTo(RowOrder order, std::ostream* out) {
  *out << (order == RowOrder::TopDown ? "top-down" : "bottom-up");
}

}  // namespace tormo
