/*
 * Checks how surfaces manage memory and how pixels are addressed. The HeapSurface tests follow row
 * padding, capacity and the answers of SetSize through a series of sizes. The others read small
 * pictures in both row orders and at positions off the surface.
 */
#include <gtest/gtest.h>

#include <climits>

#include "raster/heap_surface.h"
#include "raster/pixel_view.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

TEST(HeapSurface, AlignsItsStartAndPadsItsRows) {
  const struct {
    // The alignment counts pixels: a row of 17 is padded to 18 for 6 and to 24 for 8. Above 16 it
    // has no further effect, so 64 gives 32 as well.
    int alignment, rowPixels;
  } cases[] = {{0, 17}, {1, 17}, {4, 20}, {6, 18}, {8, 24}, {16, 32}, {64, 32}, {INT_MIN, 32}};
  for (const auto& c : cases) {
    HeapSurface surface(17, 3, c.alignment);
    EXPECT_EQ(surface.RowPixels(), c.rowPixels) << c.alignment;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(surface.Pixels()) % 64, 0U);
    ClearSurface(&surface, 7);
    EXPECT_EQ(ReadPixel(&surface, 16, 2), 7U);
  }
}

TEST(HeapSurface, GrowsByAQuarterMoreThanItNeedsAndNeverShrinks) {
  HeapSurface surface(4, 4, 4);
  EXPECT_EQ(surface.Capacity(), 64);
  EXPECT_FALSE(surface.SetSize(4, 4));
  for (const int height : {5, 6, 1}) {
    EXPECT_TRUE(surface.SetSize(4, height));
    // Height 5 needs 4 * 5 * 4 = 80 bytes and gets a quarter more, 100. Height 6 needs 96 and
    // still fits, and height 1 keeps the memory.
    EXPECT_EQ(surface.Capacity(), 100);
  }
}

TEST(HeapSurface, EmptyAndImpossibleSizesLeaveItWithoutPixels) {
  const struct {
    // Two sizes would look harmless in 32 bits: 32768 x 32768 pixels take 2^32 bytes, which wraps
    // to 0, and 65536 x 65537 wraps to 65536 pixels.
    int width, height;
  } cases[] = {{0, 5}, {-8, -8}, {8, -1}, {32768, 32768}, {65536, 65537}, {INT_MAX, INT_MAX}};
  for (const auto& c : cases) {
    HeapSurface surface(4, 4, 4);
    EXPECT_TRUE(surface.SetSize(c.width, c.height));
    EXPECT_EQ(surface.Pixels(), nullptr) << c.width << " x " << c.height;
    // False means that the size was already 0 x 0, so the failed call left no stale width or
    // height.
    EXPECT_FALSE(surface.SetSize(0, 0));
  }
}

TEST(PixelView, CountsRowsFromTheTopInEitherOrder) {
  for (const RowOrder order : kRowOrders) {
    const TestSurface surface({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, order);
    EXPECT_EQ(PixelsOf(surface), (PixelRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));

    // The area is clipped to columns 1 and 2 and rows 0 and 1. Adding 1 to a width of INT_MAX
    // would overflow, so the clipping must not form that sum as an int.
    const PixelView corner = PixelView(&surface).Area(1, -4, INT_MAX, 6);
    EXPECT_EQ(corner.Bounds(), (PixelRect{0, 0, 2, 2}));
    EXPECT_EQ(*corner.At(0, 1), 5U);
    EXPECT_EQ(*corner.InStorageOrder().At(0, 0), order == RowOrder::BottomUp ? 5U : 2U);
  }
}

TEST(ReadPixel, GivesZeroOffTheSurface) {
  const TestSurface surface(2, 2, 9);
  EXPECT_EQ(ReadPixel(&surface, -1, 0), 0U);
  EXPECT_EQ(ReadPixel(&surface, 2, 0), 0U);
  EXPECT_EQ(ReadPixel(&surface, 0, 2), 0U);
  EXPECT_EQ(ReadPixel(nullptr, 0, 0), 0U);
}

}  // namespace
}  // namespace tormo
