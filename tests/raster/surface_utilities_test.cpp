/*
 * Checks the blur, colour key, flood fill, halving and comparison on pictures small enough to work
 * out by hand. The parameter of a TEST_P gives the row order, while the expected rows count from
 * the top, so both orders must give the same picture. Where a second surface stays top-down, the
 * two orders are also mixed in one call.
 */
#include "raster/blit/surface_utilities.h"

#include <gtest/gtest.h>

#include "raster/blit/blur.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

using SurfaceUtilities = RowOrderTest;
INSTANTIATE_TEST_SUITE_P(, SurfaceUtilities, BothRowOrders());

TEST_P(SurfaceUtilities, BlurSpreadsAPixelAndDoublesTheShareAtAnEdge) {
  TestSurface surface(5, 4, 0, GetParam());
  surface.At(2, 1) = 0xFF;
  BlurSurface(&surface, &surface, 0, 0, 0, 0, 4, 4);
  // A pixel keeps half its value, 0x7F, and gives an eighth, 0x1F, to each neighbour. At an edge
  // the neighbour inside counts twice, for the one that is missing, hence 0x3F above. The area is
  // 4 wide, so column 3 is an edge as well.
  const PixelRows blurred = {
      {0, 0, 0x3F, 0, 0}, {0, 0x1F, 0x7F, 0x3F, 0}, {0, 0, 0x1F, 0, 0}, {0, 0, 0, 0, 0}};
  EXPECT_EQ(PixelsOf(surface), blurred);

  BlurSurface(&surface, &surface, 2, 0, 2, 0, 1, 4);
  EXPECT_EQ(PixelsOf(surface), blurred) << "one column is too few";
}

TEST_P(SurfaceUtilities, BlurInPlaceEqualsBlurIntoAnotherSurface) {
  for (const int width : {2, 1024, 1025}) {
    TestSurface source(width, 4, 0, GetParam()), dest(width, 4);
    source.FillWithNoise(1);
    BlurSurface(&dest, &source, 0, 0, -3, -3, 2000, 2000);
    // This must come second, since it overwrites the source. In place, a row still needs the
    // unblurred values of the row above it, which has been replaced by then.
    BlurSurface(&source, &source, 0, 0, 0, 0, width, 4);
    EXPECT_EQ(PixelsOf(dest), PixelsOf(source));
  }
}

TEST(ColorKeyToAlpha, ComparesTheColorAlone) {
  TestSurface surface({{0x80FF00FF, 0x00FF00FE}});
  ColorKeyToAlpha(&surface, 0xFF00FF);
  // The alpha of 0x80 does not keep the first pixel from matching. A match gets alpha 0 and any
  // other pixel 0xFF, whatever it had before.
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0x00FF00FF, 0xFFFF00FE}}));
}

TEST_P(SurfaceUtilities, FloodFillDoesNotTurnCorners) {
  TestSurface surface({{0, 0, 0, 0}, {0, 0, 1, 0}, {2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
                      GetParam());
  FloodFill(&surface, 1, 1, 4, 1, 2);
  // The fill follows column 1 up and down from the start and spreads sideways in each row until it
  // meets a 1. So the last pixel of row 1 stays empty between two filled ones, and the 1 in row 3
  // ends the way down. The colour is added, which makes the 2 a 6.
  EXPECT_EQ(PictureOf(surface, CountSymbol), Picture({"4444", "441.", "6444", ".1..", "...."}));
}

TEST_P(SurfaceUtilities, HalvingDropsTheOddRowAndColumn) {
  const TestSurface source({{4, 8, 7, 7, 99}, {12, 16, 7, 7, 99}, {99, 99, 99, 99, 99}},
                           GetParam());
  TestSurface dest(3, 2, 1, GetParam());
  HalveSurface(&dest, &source);
  // Each value is divided by 4 before adding: 1 + 2 + 3 + 4 = 10, but four sevens give 1 + 1 + 1 +
  // 1 = 4. The rest of the larger target keeps its 1.
  EXPECT_EQ(PixelsOf(dest), (PixelRows{{10, 4, 1}, {1, 1, 1}}));
}

TEST_P(SurfaceUtilities, ComparingOrdersSurfacesAndBoundsTheirDifferences) {
  TestSurface a(6, 7, 5, GetParam()), b(6, 7, 5), wider(8, 1), higher(6, 10);
  ChangedArea changed{1, 1, 1, 1};
  EXPECT_EQ(CompareSurfaces(&a, &b, &changed), 0);
  EXPECT_EQ(changed, ChangedArea{});

  a.At(3, 4) = 9;
  EXPECT_EQ(CompareSurfaces(&a, &b, &changed), 1);
  EXPECT_EQ(changed, (ChangedArea{3, 4, 1, 1}));
  EXPECT_GT(CompareSurfaces(&a, &b), 0);

  a.At(2, 1) = 0;
  a.At(0, 2) = 9;
  EXPECT_EQ(CompareSurfaces(&a, &b, &changed), 1);
  EXPECT_EQ(changed, (ChangedArea{0, 1, 4, 4}));
  // Without an area the first difference from the top decides, here the 0 against 5 in row 1. With
  // an area the answer is 1 for any difference.
  EXPECT_LT(CompareSurfaces(&a, &b), 0);

  // For unequal sizes the answer is the second size minus the first, and the width goes before the
  // height: 8 - 6 = 2, although the heights differ too.
  EXPECT_EQ(CompareSurfaces(&a, &wider), 2);
  EXPECT_EQ(CompareSurfaces(&higher, &a), -3);
  EXPECT_EQ(CompareSurfaces(nullptr, &a), -1);
  EXPECT_EQ(CompareSurfaces(&a, nullptr), 1);
  EXPECT_EQ(CompareSurfaces(nullptr, nullptr), 0);
}

}  // namespace
}  // namespace tormo
