/*
 * Checks circles, discs, arcs and rounded rectangles by two kinds of picture. With adding, a digit
 * counts how often a pixel was combined, which exposes pieces that overlap; with copying, the
 * value shows how much weight a pixel received. Small radii can come from ready-made masks and the
 * rest is rastered, so some tests call the rasterizer directly to compare the two. The remaining
 * tests pair two calls that must give the same picture, such as clipped and whole, or equal angles
 * a turn apart.
 */
#include "raster/shapes/circle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "raster/shapes/arc.h"
#include "raster/shapes/line.h"
#include "tests/raster/shape_pictures.h"

namespace tormo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Past the ready-made masks.
DrawShape Rastered(float cx, float cy, float r, bool antialias, bool filled) {
  return [=](Surface* s) {
    RasterCircle(s, cx, cy, r, kTally, kFullWeight, antialias, filled, kCompositeAdd, nullptr);
  };
}

// Angles are in radians, clockwise from the top. The circle exactly fills a picture of 11 by 11.
DrawShape Arc(float from, float to) {
  return [=](Surface* s) { StrokeArc(s, 5, 5, 5, from, to, kTally, 1, kCompositeAdd, false); };
}

DrawShape RoundRect(float width, float height, int radius) {
  return [=](Surface* s) {
    StrokeRoundRect(s, 0, 0, width, height, radius, kTally, 1, kCompositeAdd, false);
  };
}

// clang-format off
TEST(RasterCircle, PlainOutlinesAndDiscsCombineSomePixelsMoreThanOnce) {
  ExpectTally(Rastered(1, 0, 0, false, true), {".4."});
  ExpectTally(Rastered(3, 3, 3, false, false), {"..111..",
                                                ".2...2.",
                                                "1.....1",
                                                "1.....1",
                                                "1.....1",
                                                ".2...2.",
                                                "..111.."});
  ExpectTally(Rastered(3, 3, 3, false, true), {"..121..",
                                               ".22222.",
                                               "1111111",
                                               "1111111",
                                               "1111111",
                                               ".22222.",
                                               "..121.."});
  ExpectTally(Rastered(0, 0, 5, false, false), {".....1",
                                                ".....1",
                                                ".....1",
                                                "....2.",
                                                "...2..",
                                                "111..."});
}

// One column from the center the outline is at the root of 24, about 4.899. The fraction gives
// 0.899 * 256 = 230 to the outer pixel and the remaining 26 to the inner one. At three columns the
// height is exactly 4, so a single pixel takes everything. In the disc, the end of the middle row
// is half covered but drawn from above and below, which makes 192 instead of 128.
TEST(RasterCircle, AntialiasingSplitsTheWeightByTheFractionOfY) {
  const auto outline = [](Surface* s) {
    StrokeCircle(s, 0, 0, 5, kGauge, 1, kCompositeCopy, true);
  };
  EXPECT_EQ(PixelsDrawn(6, 6, outline), (PixelRows{{  0,   0,   0,   0,   0, 255},
                                                   {  0,   0,   0,   0,  26, 230},
                                                   {  0,   0,   0,   0, 107, 149},
                                                   {  0,   0,   0,   0, 255,   0},
                                                   {  0,  26, 107, 255,   0,   0},
                                                   {255, 230, 149,   0,   0,   0}}));
  const auto disc = [](Surface* s) { FillDisc(s, 0, 0, 2.5, kGauge, 1, kCompositeCopy, true); };
  EXPECT_EQ(PixelsDrawn(4, 4, disc), (PixelRows{{255, 255, 255, 192},
                                                {255, 255, 255,  74},
                                                {255, 255, 192,   0},
                                                {192,  74,   0,   0}}));
}

// The first arc goes from the top to the right and must not spill into the row below the center.
// The second has its angles reversed and runs from -1 to 4, leaving the left side open. Two equal
// angles still leave a mark of two pixels.
TEST(StrokeArc, KeepsTheRowsOfEachPieceWithinItsHalf) {
  for (const RowOrder order : kRowOrders) {
    ExpectTally(Arc(0, kPi / 2), {".....111...",
                                  "........2..",
                                  ".........2.",
                                  "..........1",
                                  "..........1",
                                  "..........1",
                                  "..........."}, order);
  }
  ExpectTally(Arc(4, -1), {"...11111...",
                           "..2.....2..",
                           ".2.......2.",
                           "..........1",
                           "..........1",
                           "..........1",
                           "..........1",
                           "..........1",
                           ".2.......2.",
                           "..2.....2..",
                           "...11111..."});
  ExpectTally(Arc(-3, -3), {".......", ".......", ".......", ".......", ".......", ".......",
                            ".......", ".......", ".......", ".......", "...11.."});
}

// The far edges are included: a width of 9 reaches column 9 and a height of 8 reaches row 8.
// Pixels shared by two pieces count twice.
TEST(StrokeRoundRect, JoinsFourEdgesWithQuarterCircles) {
  ExpectTally(RoundRect(9, 8, 3), {"..111121..",
                                   ".2......2.",
                                   "2........1",
                                   "2........2",
                                   "1........1",
                                   "2........2",
                                   "1........1",
                                   ".2......2.",
                                   "..211121.."});
}
// clang-format on

TEST(RasterCircle, ClippingChangesNoVisiblePixel) {
  for (const bool antialias : {false, true}) {
    const auto disc = [=](Surface* s) {
      FillDisc(s, 8.25, 8.5, 6.75, kGauge, 0.3F, kCompositeCopy, antialias);
    };
    PixelRows whole = PixelsDrawn(18, 18, disc);
    whole.resize(11);
    for (auto& row : whole) row.resize(13);
    EXPECT_EQ(PixelsDrawn(13, 11, disc), whole);
  }
}

// The pixel is the leftmost point of the circle, where its upper and lower halves meet. Plain
// drawing leaves one half blend rounded down, 127; the antialiased value fits two blends, from 0
// to 128 and then to 192.
TEST(RasterCircle, AveragesOnlyWithoutAntialiasing) {
  for (const bool antialias : {false, true}) {
    TestSurface surface(1, 1);
    StrokeCircle(&surface, 5, 0, 5, kGauge, 0.5, kCompositeCopy, antialias);
    EXPECT_EQ(surface.At(0, 0), antialias ? 192 : 127);
  }
}

TEST(StrokeCircle, StampsSymmetricMasksForSixRadii) {
  for (const float r : {1.5F, 2.0F, 2.5F, 3.0F, 3.5F, 4.0F}) {
    for (const bool antialias : {false, true}) {
      // The mask spans both ends of the diameter, so a radius of 1.5 needs 4 pixels and a radius
      // of 4 needs 9.
      const int side = static_cast<int>(2 * r + 1);
      const PixelRows pixels = PixelsDrawn(side, side, [=](Surface* s) {
        EXPECT_TRUE(StampSmallCircle(s, r, r, r, kGauge, 1, kCompositeCopy, antialias));
      });
      EXPECT_EQ(pixels[0][side / 2], 255);
      // Equal to itself read backward, the picture is symmetric from top to bottom; the loop below
      // does the same from left to right.
      EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), pixels.rbegin())) << r;
      for (const auto& row : pixels) {
        EXPECT_TRUE(std::equal(row.begin(), row.end(), row.rbegin())) << r;
      }
    }
  }

  // The center at 3.9 is truncated to 3, not rounded to 4, as the full pixels in columns 2 and 3
  // show.
  const auto three = [](Surface* s) {
    StrokeCircle(s, 3.9F, 3, 3, kGauge, 1, kCompositeCopy, true);
  };
  EXPECT_EQ(PixelsDrawn(4, 2, three), (PixelRows{{0, 143, 255, 255}, {143, 255, 97, 64}}));
  // A radius without a mask must be refused before the surface is touched, which is null here.
  EXPECT_FALSE(StampSmallCircle(nullptr, 3, 3, 3.01F, kGauge, 1, kCompositeCopy, true));
}

// Radius 2 has a ready-made mask and 5 does not, so both ways of drawing are covered. The arc from
// 1 to 8 is longer than a full turn and must equal the circle. The last comparison also holds the
// disc against the rasterizer's own.
TEST(StrokeCircle, LandsInTheSamePlaceOnABottomUpSurface) {
  for (const float r : {2.0F, 5.0F}) {
    const auto circle = [=](Surface* s) { StrokeCircle(s, 5, 5, r, 9, 1, kCompositeAdd, false); };
    const auto disc = [=](Surface* s) { FillDisc(s, 5, 5, r, kTally, 1, kCompositeAdd, false); };
    const auto turn = [=](Surface* s) { StrokeArc(s, 5, 5, r, 1, 8, 9, 1, kCompositeAdd, false); };
    EXPECT_EQ(TallyOf(12, 16, circle, RowOrder::BottomUp), TallyOf(12, 16, circle));
    EXPECT_EQ(TallyOf(12, 16, turn, RowOrder::BottomUp), TallyOf(12, 16, circle));
    EXPECT_EQ(TallyOf(12, 16, disc, RowOrder::BottomUp),
              TallyOf(12, 16, Rastered(5, 5, r, false, true)));
  }
}

// Both filled and outlined shapes have to give up without drawing. The last radius is finite and
// still refused for its size.
TEST(StrokeCircle, DrawsNothingForARadiusOrAngleThatMakesNoSense) {
  for (const float r : {-0.5F, -20.0F, NAN, INFINITY, 3e7F}) {
    EXPECT_TRUE(DrawsNothing(Rastered(5, 5, r, false, true))) << r;
    EXPECT_TRUE(DrawsNothing(Rastered(5, 5, r, true, false))) << r;
  }
  EXPECT_TRUE(DrawsNothing(Arc(1, NAN)));
  EXPECT_TRUE(DrawsNothing(Arc(INFINITY, INFINITY)));
}

// A turn is about 6.2832, so 7 and 8 are the same angles as 0.7168 and 1.7168. The last two pairs
// start below minus half a turn and must be moved up by one.
TEST(StrokeArc, IgnoresWholeTurnsAndTheOrderOfTheAngles) {
  const DrawShape pairs[][2] = {
      {Arc(1, 0.5), Arc(0.5, 1)},
      {Arc(7, 8), Arc(0.7168145F, 1.7168145F)},
      {Arc(-7, -6.5), Arc(-0.7168145F, -0.2168145F)},
      {Arc(-4, 1), Arc(2 * kPi - 4, 2 * kPi + 1)},
      {Arc(-4, -2), Arc(2 * kPi - 4, 2 * kPi - 2)},
  };
  for (const auto& pair : pairs) {
    // Two empty pictures would be equal as well, so the arc must first prove that it draws
    // something.
    EXPECT_FALSE(DrawsNothing(pair[0]));
    EXPECT_EQ(TallyOf(11, 11, pair[0]), TallyOf(11, 11, pair[1]));
  }
}

TEST(StrokeArc, KeepsAllOfTheCircleAtTheTopAndTheBottom) {
  const struct {
    float cy, r;
    bool antialias;
  } cases[] = {{30.5, 26, false}, {30.5, 26, true}, {30, 26.25, false}, {30.25, 26, true}};
  for (const auto& c : cases) {
    for (const RowOrder order : kRowOrders) {
      const auto drawn = [&](float from, float to) {
        const auto arc = [&](Surface* s) {
          StrokeArc(s, 30.5, c.cy, c.r, from, to, kGauge, 1, kCompositeCopy, c.antialias);
        };
        return PixelsDrawn(61, 61, arc, order);
      };
      // The circle spans more than a full turn. The other two arcs run well past a quarter turn on
      // each side, so their ends lie in the opposite half and cannot explain a difference in the
      // rows compared.
      const PixelRows circle = drawn(0, 7), upper = drawn(-2.3F, 2.3F), lower = drawn(1, 5);
      for (int y = 0; y < 61; ++y) {
        // Rows above 30 are compared with the upper arc and the others with the lower one, so no
        // row of the circle goes unchecked.
        EXPECT_EQ(y < 30 ? upper[y] : lower[y], circle[y]) << "row " << &c - cases << ", y " << y;
      }
    }
  }
}

// Moving the shape down by half a pixel must not separate the corners from the edge. The picture
// is three rows high and shows just the top part.
TEST(StrokeRoundRect, CornersMeetTheTopEdgeWhateverItsFraction) {
  const auto lowered = [](Surface* s) {
    StrokeRoundRect(s, 0, 0.5, 12, 12, 5, kTally, 1, kCompositeAdd, false);
  };
  EXPECT_EQ(TallyOf(13, 3, lowered), TallyOf(13, 3, RoundRect(12, 12, 5)));
}

// The limit is half the shorter side, rounded down: 12 allows 6 and 9 allows 4. A side of 3 leaves
// too little to round, and a negative radius also gives a plain rectangle.
TEST(StrokeRoundRect, ShrinksTheRadiusToFitAndSquaresSmallCorners) {
  const auto square = [](Surface* s) { StrokeRect(s, 0, 0, 3, 9, kTally, 1, kCompositeAdd); };
  const DrawShape pairs[][2] = {
      {RoundRect(12, 30, 10), RoundRect(12, 30, 6)},
      {RoundRect(12, 9, 5), RoundRect(12, 9, 4)},
      {RoundRect(3, 9, 3), square},
      {RoundRect(3.5, 9, -1), square},
  };
  for (const auto& pair : pairs) EXPECT_EQ(TallyOf(14, 14, pair[0]), TallyOf(14, 14, pair[1]));
}

}  // namespace
}  // namespace tormo
