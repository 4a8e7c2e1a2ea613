/*
 * Compares surface copies, stretches, rotations, affine maps and grid warps with pixels worked out
 * by hand. Sources hold small distinct numbers, so a result shows directly which source pixel was
 * sampled. The tests fix where sampling starts, how it rounds, what happens beyond the source, and
 * which weights and modes take a faster route with slightly different rounding. Several tests send
 * the same numbers through two routines, or along both axes, and expect the same picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "raster/blit/composite.h"
#include "raster/blit/stretch.h"
#include "raster/blit/transform.h"
#include "raster/combine.h"
#include "raster/heap_surface.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

using Blit = RowOrderTest;
INSTANTIATE_TEST_SUITE_P(, Blit, BothRowOrders());

// The right and bottom of the rectangle are exclusive. When it starts outside the source, as at
// -2, -1, the picture is not pulled into the corner: source pixel 0, 0 lands at 2, 1.
TEST_P(Blit, ClipsToBothSurfacesAndKeepsThePictureInPlace) {
  const struct {
    int x, y;
    PixelRect from;
    Picture drawn;
  } cases[] = {
      {0, 0, {0, 0, 99, 99}, {"123.", "456.", "...."}},
      {0, 0, {-2, -1, 3, 2}, {"....", "..12", "..45"}},
      {-1, -1, {0, 0, 3, 2}, {"56..", "....", "...."}},
      {2, 2, {1, 0, 2, 2}, {"....", "....", "..2."}},
      {4, 0, {0, 0, 3, 2}, {"....", "....", "...."}},
      {0, 0, {3, 0, 6, 2}, {"....", "....", "...."}},
  };
  // The source order varies independently of the destination's, which gives four combinations with
  // the test parameter.
  for (const RowOrder sourceOrder : kRowOrders) {
    const TestSurface source({{1, 2, 3}, {4, 5, 6}}, sourceOrder);
    for (const auto& c : cases) {
      TestSurface dest(4, 3, 0, GetParam());
      CompositeSurface(&dest, &source, c.x, c.y, &c.from, 1, kCompositeCopy);
      EXPECT_EQ(PictureOf(dest, CountSymbol), c.drawn);
    }
  }
}

// At exactly 0.5 both pixels are halved before adding, so blue ends at 127 + 127 = 0xFE, while
// 0.501 blends properly and keeps 0xFF. From 0xF0 up, the low four bits name channels as 4 *
// destination + source, with blue 0, green 1, red 2 and alpha 3: 0xF3 puts the source alpha into
// blue. Such a copy ignores how small a positive weight is, but zero and NaN stop it.
TEST(CompositeSurface, TakesItsShortCutsOnlyForTheirOwnAlphaAndMode) {
  const struct {
    float alpha;
    CompositeMode mode;
    Argb32 result;
  } cases[] = {
      {1, kCompositeFilter, 0x804020FF},
      {1.003F, kCompositeCopy, 0x804020FF},
      {0.5F, kCompositeCopy, 0xBF9F8FFE},
      {0.501F, kCompositeCopy, 0xBF9F8FFF},
      {0.003F, kCompositeCopy, 0xFFFFFFFF},
      {-0.5F, kCompositeCopy, 0xFFFFFFFF},
      {0.001F, 0xFF, 0x80FFFFFF},
      {1, 0xF3, 0xFFFFFF80},
      {1, 0xF0 + 4 * 2 + 1, 0xFF20FFFF},
      {0, 0xFF, 0xFFFFFFFF},
      {NAN, 0xFF, 0xFFFFFFFF},
      {1, 0xEF, 0xFFFFFFFF},
  };
  const TestSurface source(1, 1, 0x804020FF);
  for (const auto& c : cases) {
    TestSurface dest(1, 1, 0xFFFFFFFF);
    CompositeSurface(&dest, &source, 0, 0, nullptr, c.alpha, c.mode);
    EXPECT_EQ(dest.At(0, 0), c.result) << "row " << &c - cases;
  }
}

TEST(Blits, AllUseTheOperatorThatTheModeSelects) {
  constexpr Argb32 kPixel = 0x4020C864, kColor = 0x90E03070;
  // With a single color throughout, the sampling position cannot matter and the operator alone
  // decides the result.
  const TestSurface source(10, 10, kColor);
  for (CompositeMode op = kCompositeCopy; op <= 6; ++op) {
    for (const CompositeMode mode : {op, op | kCompositeSourceAlpha}) {
      for (const float alpha : {1.0F, 0.3F, -0.5F}) {
        const CompositeMode filtered = mode | kCompositeFilter;
        TestSurface dest(5, 5, kPixel);
        // Each blit fills one row of the destination, so all five rows must come out equal.
        CompositeSurfaceArea(&dest, &source, 0, 0, 0, 0, 5, 1, alpha, mode);
        StretchSurface(&dest, &source, 0, 1, 5, 1, 0, 0, 2, 1, alpha, mode);
        StretchSurface(&dest, &source, 0, 2, 5, 1, 0, 0, 2, 1, alpha, filtered);
        // Halving both directions brings in the averaging of neighbours, which must also leave a
        // uniform color unchanged.
        StretchSurface(&dest, &source, 0, 3, 5, 1, 0, 0, 10, 2, alpha, filtered);
        // The area is centered on 4.5, 4.5 and reaches 2.5 from there, so at any angle it stays
        // inside the source.
        RotateSurface(&dest, &source, 0, 4, 5, 1, 2, 4, 5, 1, 1, false, alpha, filtered);
        const std::vector<Argb32> row(5, ApplyModeToValue(kPixel, kColor, alpha, mode));
        EXPECT_EQ(PixelsOf(dest), PixelRows(5, row)) << std::hex << mode << " at " << alpha;
      }
    }
  }
}

TEST_P(Blit, CopySurfaceTakesOverTheSize) {
  const TestSurface source({{1, 2, 3}, {4, 5, 6}}, GetParam());
  // Starts without a size of its own, which the copy has to supply.
  HeapSurface copy;
  CopySurface(&copy, &source);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(source));
}

// Six pixels over a span of 3 step by 0.5, so positions 0, 0.5 and 1 read 10, 10 and 20. Clipping
// at the left keeps the step: with x at -1 the first visible pixel is already at 0.5. The mirrored
// case walks 4, 3, 2, 1, where 4 is outside and draws nothing. A filtered start of 0.98 is rounded
// to 1, but 0.95 gives 19.5, stored as 19. A channel copy draws at equal size and does nothing
// when scaled.
TEST(StretchSurface, WalksTheSourceFromEachPixelsCorner) {
  const struct {
    int x, width;
    float from, span;
    CompositeMode mode;
    std::vector<Argb32> drawn;
  } cases[] = {
      {0, 6, 0, 3, 0, {10, 10, 20, 20, 30, 30}},
      {-1, 8, 0, 4, 0, {10, 20, 20, 30, 30, 40}},
      {0, 6, -1, 3, 0, {0, 0, 10, 10, 20, 20}},
      {0, 6, 3, 3, kCompositeFilter, {40, 45, 50, 55, 60, 60}},
      // Mirrored, the first position is the limit itself.
      {5, -4, 0, 4, 0, {0, 0, 40, 30, 20, 0}},
      // A walk that leaves the source stops a step early.
      {0, 6, 0, 12, 0, {10, 30, 0, 0, 0, 0}},
      {0, 6, 3, 0, 0, {0, 0, 0, 0, 0, 0}},
      {0, 6, 3.5F, 0, 0, {40, 40, 40, 40, 40, 40}},
      // At equal size the position is rounded, unless a filter would show the difference.
      {0, 3, 1.6F, 3, 0, {30, 40, 50, 0, 0, 0}},
      {0, 3, 0.98F, 3, kCompositeFilter, {20, 30, 40, 0, 0, 0}},
      {0, 3, 0.95F, 3, kCompositeFilter, {19, 29, 39, 0, 0, 0}},
      {0, 6, -2, 6, 0, {0, 0, 10, 20, 30, 40}},
      {5, -4, 4, -4, 0, {0, 0, 0, 0, 0, 0}},
      {0, 2, 0, 2, kCompositeChannelCopy, {10, 20, 0, 0, 0, 0}},
      {0, 4, 0, 2, kCompositeChannelCopy, {0, 0, 0, 0, 0, 0}},
  };
  const TestSurface row({{10, 20, 30, 40, 50, 60}});
  const TestSurface column({{10}, {20}, {30}, {40}, {50}, {60}}, RowOrder::BottomUp);
  for (const auto& c : cases) {
    // Every case runs along a row and down a bottom-up column, so both axes must follow the same
    // rules.
    TestSurface across(6, 1), down(1, 6, 0, RowOrder::BottomUp);
    StretchSurface(&across, &row, c.x, 0, c.width, 1, c.from, 0, c.span, 1, 1, c.mode);
    StretchSurface(&down, &column, 0, c.x, 1, c.width, 0, c.from, 1, c.span, 1, c.mode);
    EXPECT_EQ(PixelsOf(across)[0], c.drawn) << "row " << &c - cases;
    for (int y = 0; y < 6; ++y) EXPECT_EQ(down.At(0, y), c.drawn[y]) << "row " << &c - cases;
  }
}

// The step is 0.75. The middle pixel mixes 48 above with 223 below to 179; the last column lies at
// 1.5, where there is no neighbour to the right, so it keeps the edge value 64.
TEST_P(Blit, InterpolatesOnlyTowardNeighboursThatExist) {
  const TestSurface source({{0, 64}, {128, 255}}, GetParam());
  TestSurface stretched(3, 3), transformed(3, 3);
  StretchSurface(&stretched, &source, 0, 0, 3, 3, 0, 0, 2.25F, 2.25F, 1, kCompositeFilter);
  AffineSurface(&transformed, &source, 0, 0, 3, 3, 0, 0, 2, 2, {.duDx = 0.75, .dvDy = 0.75}, false,
                1, kCompositeFilter);
  const PixelRows drawn = {{0, 48, 64}, {96, 179, 207}, {128, 223, 255}};
  EXPECT_EQ(PixelsOf(stretched), drawn);
  EXPECT_EQ(PixelsOf(transformed), drawn);
}

// At a scale of 2 the center and its four direct neighbours weigh 65536 and the four diagonal ones
// 46340, that is 65536 divided by the root of two. At 1.75 the neighbours count three quarters of
// that, and at 3.5 the taps reach two pixels out. Taps beyond the source are left out of the
// divisor as well, as the case at the corner shows. With 1.5 in one direction there is no
// averaging, and the white pixel comes through whole.
TEST(StretchSurface, AveragesWhenItShrinksEnoughBothWays) {
  // The source is black but for one pixel, whose share of the first sample is its tap's weight.
  const struct {
    float from, scaleX, scaleY;
    int whiteX, whiteY;
    Argb32 sample;
  } cases[] = {
      {2, 2, 2, 2, 3, 255 * 65536 / (5 * 65536 + 4 * 46340)},
      {2, 2, 2, 1, 1, 255 * 46340 / (5 * 65536 + 4 * 46340)},
      {2, 1.75F, 1.75F, 3, 2, 255 * 49152 / (65536 + 4 * 49152 + 4 * 34755)},
      {2, 2, 3, 0, 2, 0},
      {2, 2, 3.5F, 0, 0, 255 * 57926 / (21 * 65536 + 4 * 57926)},
      {0, 2, 2, 0, 0, 255 * 65536 / (3 * 65536 + 46340)},
      {2, 2, 1.5F, 2, 2, 255},
  };
  for (const auto& c : cases) {
    TestSurface source(12, 12), dest(2, 2);
    source.At(c.whiteX, c.whiteY) = 255;
    // Two destination pixels cover twice the scale, so the scale is the number of source pixels
    // per step.
    StretchSurface(&dest, &source, 0, 0, 2, 2, c.from, c.from, 2 * c.scaleX, 2 * c.scaleY, 1,
                   kCompositeFilter);
    EXPECT_EQ(dest.At(0, 0), c.sample) << "row " << &c - cases;
  }
}

// White over white shows the halving: each channel loses its lowest bit and becomes 127 + 127 =
// 0xFE. Here 0.501 still takes that route, while the filter flag prevents it even at 0.5.
TEST(StretchSurface, HalvesWholeWordsOnlyWithoutFlags) {
  const TestSurface source(1, 1, 0xFFFFFFFF);
  TestSurface dest(2, 1, 0xFFFFFFFF);
  StretchSurface(&dest, &source, 0, 0, 1, 2, 0, 0, 1, 1, 0.501F, kCompositeCopy);
  StretchSurface(&dest, &source, 1, 0, 1, 2, 0, 0, 1, 1, 0.5F, kCompositeFilter);
  EXPECT_EQ(PixelsOf(dest), (PixelRows{{0xFEFEFEFE, 0xFFFFFFFF}}));
}

// A positive quarter turn is clockwise, as the left column 1, 4, 7 becomes the top row 7, 4, 1.
// With the offset of 1, 1 the samples run past the span of 2 into column 3; the clip flag cuts
// them off there, though the source itself goes on.
TEST_P(Blit, RotatesAboutTheCenters) {
  const struct {
    int x, width;
    float span, angle, offsetX, offsetY;
    bool clip;
    Picture drawn;
  } cases[] = {
      {0, 3, 3, 0, 0, 0, false, {"123", "456", "789"}},
      {-1, 3, 3, 0, 0, 0, false, {"23.", "56.", "89."}},
      {3, -3, 3, 0, -0.5F, 0, false, {"321", "654", "987"}},
      {0, 3, 3, 1.5707964F, 0.5F, -0.5F, false, {"741", "852", "963"}},
      {0, 2, 2, 0, 1, 1, false, {"56.", "89.", "..."}},
      {0, 2, 2, 0, 1, 1, true, {"5..", "8..", "..."}},
  };
  const TestSurface source({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, GetParam());
  for (const auto& c : cases) {
    TestSurface dest(3, 3, 0, GetParam());
    RotateSurface(&dest, &source, c.x, 0, c.width, 3, 0, 0, c.span, 3, c.angle, c.clip, 1,
                  kCompositeCopy, c.offsetX, c.offsetY);
    EXPECT_EQ(PictureOf(dest, CountSymbol), c.drawn) << "row " << &c - cases;
  }
}

TEST_P(Blit, WarpsEachCellBetweenItsCorners) {
  const TestSurface source({{1, 2, 3, 4, 5, 6, 7, 8}}, GetParam());
  // The left cell widens from two source pixels to six; the right one runs backward.
  const float grid[] = {0, 0, 2, 0, 0, 0, 0, 0, 6, 0, 4, 0};
  TestSurface dest(5, 2, 0, GetParam());
  WarpSurface(&dest, &source, 0, 0, 4, 2, grid, 3, 2, 1, kCompositeCopy);
  EXPECT_EQ(PictureOf(dest, CountSymbol), Picture({"1232.", "1354."}));
}

// Six cells do not divide 100 evenly. Adding shows both mistakes: a gap would leave 0 in the last
// pixel and an overlap would leave 2.
TEST(WarpSurface, ReachesTheLastColumnAndRow) {
  const TestSurface source(1, 1, 1);
  const float grid[2 * 7 * 7] = {};
  TestSurface dest(101, 101);
  WarpSurface(&dest, &source, 0, 0, 100, 100, grid, 7, 7, 1, kCompositeAdd);
  EXPECT_EQ(dest.At(99, 99), 1);
  EXPECT_EQ(dest.At(100, 99) + dest.At(99, 100), 0);
}

TEST(ScaledBlits, ReachEveryPixelOfALongSource) {
  TestSurface source(80000, 1);
  // Each pixel holds its own index, so the result is the position sampled. Positions this large
  // would not fit a 32-bit number with 16 fraction bits.
  for (int x = 0; x < source.Width(); ++x) source.At(x, 0) = x;
  const struct {
    float from, span;
    std::vector<Argb32> drawn;
  } cases[] = {{40000, 4, {40000, 40002}}, {0, 80000, {0, 40000}}};
  for (const auto& c : cases) {
    TestSurface stretched(2, 1), rotated(2, 1);
    StretchSurface(&stretched, &source, 0, 0, 2, 1, c.from, 0, c.span, 1, 1, kCompositeCopy);
    RotateSurface(&rotated, &source, 0, 0, 2, 1, c.from, 0, c.span, 1, 0, false, 1, kCompositeCopy);
    EXPECT_EQ(PixelsOf(stretched)[0], c.drawn);
    EXPECT_EQ(PixelsOf(rotated)[0], c.drawn);
  }
}

}  // namespace
}  // namespace tormo
