/*
 * Checks filling, mask stamping, gradients and per-channel changes on small surfaces whose
 * expected pixels are written out in full. Most areas stick out past the surface, so clipping is
 * tested along with the arithmetic, and the parameterized tests repeat this for both row orders.
 * Colors are often small numbers that are added up, which makes overlaps readable as sums.
 */
#include "raster/area_fill.h"

#include <gtest/gtest.h>

#include <climits>

#include "raster/combine.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

using AreaFill = RowOrderTest;
INSTANTIATE_TEST_SUITE_P(, AreaFill, BothRowOrders());

TEST_P(AreaFill, FillsWhatIsVisible) {
  TestSurface surface(6, 4, 0, GetParam());
  // Columns -2 to 2 and rows -5 to 1 leave a visible block of 3 by 2. The next fill starts at 2,
  // 1, so that one shared pixel becomes 1 + 2 = 3.
  FillArea(&surface, -2, -5, 5, 7, 1, 1, kCompositeAdd);
  // Adding this size to the position would overflow an int, so clipping has to manage without that
  // sum.
  FillArea(&surface, 2, 1, INT_MAX, INT_MAX, 2, 1, kCompositeAdd);
  FillArea(&surface, 6, 0, 3, 3, 4, 1, kCompositeAdd);
  FillArea(&surface, 4, 3, -2, -2, 4, 1, kCompositeAdd);
  EXPECT_EQ(PictureOf(surface, CountSymbol), Picture({
                                                 "111...",
                                                 "113222",
                                                 "..2222",
                                                 "..2222",
                                             }));
}

TEST(FillArea, CombinesEachPixelAsWritePixelDoes) {
  for (CompositeMode mode = kCompositeCopy; mode <= 6; ++mode) {
    for (const float alpha : {1.0F, 0.75F, 0.5F, 0.25F, 0.78F, 1.5F, 0.0F, -0.4F}) {
      TestSurface filled(7, 1), written(7, 1);
      // Both surfaces need identical noise, or the comparison would say nothing about the fill.
      filled.FillWithNoise(mode);
      written.FillWithNoise(mode);
      FillArea(&filled, 0, 0, 7, 1, 0x90E03071, alpha, mode);
      for (int x = 0; x < 7; ++x) WritePixel(&written, x, 0, 0x90E03071, alpha, mode);
      EXPECT_EQ(PixelsOf(filled), PixelsOf(written)) << "mode " << mode << " at " << alpha;
    }
  }
}

// At 0x80 the two halves are rounded down separately: blue becomes 127 + 127 = 0xFE, and alpha is
// blended like a color, 64 + 127 = 0xBF.
TEST(FillArea, SourceAlphaOnlyScalesTheWeight) {
  const struct {
    Argb32 color, result;
  } cases[] = {{0xFF0000FF, 0xFF0000FF}, {0x800000FF, 0xBF7F7FFE}, {0x000000FF, 0xFFFFFFFF}};
  for (const auto& c : cases) {
    TestSurface surface(1, 1, 0xFFFFFFFF);
    FillArea(&surface, 0, 0, 1, 1, c.color, 1, kCompositeSourceAlpha);
    EXPECT_EQ(surface.At(0, 0), c.result);
  }
}

TEST_P(AreaFill, StampsAClippedMaskWithItsCoverageAsTheWeight) {
  // The 9s all fall outside the surface, so one showing up means the mask was read from the wrong
  // place. The results fit 255 * coverage / 256 rounded down: 255 gives 254, 128 gives 127 and 2
  // gives 1.
  const uint8_t mask[] = {9, 9, 9, 9, 9, 255, 128, 9, 9, 0, 2, 9};
  TestSurface surface(2, 3, 0, GetParam());
  StampAlphaMask(&surface, -1, -1, 0xFF, mask, 4, 3, 1, kCompositeAdd);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{254, 127}, {0, 1}, {0, 0}}));
}

TEST_P(AreaFill, AGradientKeepsItsPlaceWhenClippedAndClampsItsColor) {
  TestSurface surface(3, 2, 0, GetParam());
  // The first visible pixel is one step right and two steps down from the corner, so blue is 0.5
  // and green 2 * 0.25 = 0.5. Blue would reach 1.5 in the last column and is held at 1, as red is
  // at 0.
  GradientArea(&surface, -1, -2, 9, 9, {.red = -1, .alpha = 1}, {.blue = 0.5F}, {.green = 0.25F},
               kCompositeCopy);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0xFF007F7F, 0xFF007FFF, 0xFF007FFF},
                                          {0xFF00BF7F, 0xFF00BFFF, 0xFF00BFFF}}));
}

TEST(GradientArea, ItsAlphaIsBothWeightAndOperand) {
  TestSurface surface(3, 1);
  // In the middle pixel alpha is 0.5 and also the weight, so the stored alpha is a quarter, 0x40,
  // and blue is half, 0x80.
  GradientArea(&surface, 0, 0, 3, 1, {.blue = 1}, {.alpha = 0.5F}, {}, kCompositeCopy);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0, 0x40000080, 0xFF0000FF}}));
}

TEST_P(AreaFill, MasksAndScalesChannels) {
  TestSurface surface(3, 1, 0x80402090, GetParam());
  MaskArea(&surface, 0, 0, 1, 1, kRgbBits, 1);
  // Offsets count in channel levels: green goes from 32 - 40 to 0, and blue from 2 * 144 to 255.
  ScaleOffsetArea(&surface, 1, 0, 1, 1, {.red = 1, .green = 1, .blue = 2, .alpha = 0.5F},
                  {.red = 3, .green = -40});
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0x00402091, 0x404300FF, 0x80402090}}));
}

TEST(MapPixelsInArea, VisitsInStorageOrder) {
  TestSurface surface(3, 2, 0, RowOrder::BottomUp);
  int visits = 0;
  const PixelFunction number = [](uint8_t* pixel, void* count) {
    pixel[kBlueByte] = ++*static_cast<int*>(count);
  };
  // The bottom row is stored first and therefore gets 1 and 2.
  MapPixelsInArea(&surface, 1, 0, 5, 5, number, &visits);
  // Without a function the pixels and the count stay as they were.
  MapPixelsInArea(&surface, 0, 0, 5, 5, nullptr, &visits);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0, 3, 4}, {0, 1, 2}}));
}

}  // namespace
}  // namespace tormo
