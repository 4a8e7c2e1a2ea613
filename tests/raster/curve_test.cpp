/*
 * Checks how curves are solved for x, divided into segments, stroked as joined lines and filled
 * toward a base row or column. The solver tests use curves whose answers are exact, and the
 * drawing tests count how often each pixel is combined, so joints and overlaps are visible. The
 * closing test draws the same curves with their ends on and off the surface and expects the same
 * visible part.
 */
#include "raster/shapes/curve.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "framework/numeric.h"
#include "raster/shapes/curve_path.h"
#include "tests/raster/shape_pictures.h"

namespace tormo {
namespace {

/// x = 12 t and y = 6 t.
constexpr CubicCurve kStraight = {{0, 0}, {4, 2}, {8, 4}, {12, 6}};

// The height is 16 t (1 - t), which is 4 at the middle. A control point at x 4 makes x equal to 8
// t, so the squared term vanishes and the equation is linear. Targets at or beyond an end give
// that end.
TEST(QuadPointAtX, ReportsTheCurvesOwnY) {
  const struct {
    float x1, targetX;
    double t;
    float y;
  } cases[] = {{0, 2, 0.5, 4}, {8, 6, 0.5, 4}, {4, 2, 0.25, 3}, {4, -1, 0, 0}, {4, 8, 1, 0}};
  for (const auto& c : cases) {
    double t = -1;
    EXPECT_EQ(QuadPointAtX({{0, 0}, {c.x1, 8}, {8, 0}}, c.targetX, &t), c.y);
    EXPECT_EQ(t, c.t);
  }
}

// The search goes in steps of 1/256. For x = 4 the parameter is a third, or 85.33 steps, so the
// bracket starts at 85. A target exactly on a step, such as 6, belongs to the bracket that begins
// there.
TEST(CubicStepToX, BracketsTheTargetAndInterpolates) {
  const struct {
    float targetX;
    double low;
  } cases[] = {{6, 0.5}, {4, 85.0 / 256}, {0.01F, 0}};
  for (const auto& c : cases) {
    const CubicCrossing crossing = CubicStepToX(kStraight, c.targetX);
    // The default stands in for a missing bracket, so a failure is reported by the comparisons
    // instead of reading an empty optional.
    const ParameterRange bracket = crossing.bracket.value_or(ParameterRange{});
    EXPECT_EQ(bracket.low, c.low);
    EXPECT_EQ(bracket.high, c.low + 1.0 / 256);
    EXPECT_EQ(crossing.bracketX, 12 * bracket.high);
    EXPECT_EQ(crossing.slope, 0.5);
    EXPECT_EQ(crossing.y, c.targetX / 2);
  }
  // Past the end at 12 there is no bracket, and y is that of the end point.
  EXPECT_FALSE(CubicStepToX(kStraight, 13).bracket);
  EXPECT_EQ(CubicStepToX(kStraight, 13).y, 6);
}

// The whole curve is 13.4 long, so a step of 2 gives 6 segments. Steps of zero, below zero or NaN
// count as 1, and a step longer than the curve still gives one segment. A width of 7 shows x up to
// 6, half the length, which makes 6. The height of the surface plays no part, as the curve leaves
// it at y 4 and is still counted to the end.
TEST(PrepareCubicCurve, CountsSegmentsByTheVisibleLengthAndTheStep) {
  const struct {
    int width;
    float step;
    int segments;
  } cases[] = {{20, 2, 6},  {20, 0, 13}, {20, -1, 13}, {20, NAN, 13},
               {20, 99, 1}, {7, 1, 6},   {0, 1, 0},    {20, FLT_MIN, kMostCurveSegments}};
  for (const auto& c : cases) {
    const TestSurface surface(c.width, 4);
    CubicCurve curve = kStraight;
    EXPECT_EQ(PrepareCubicCurve(&surface, &curve, c.step, true).segments, c.segments) << c.step;
  }
}

TEST(StrokeQuadCurve, JoinsPointsOfTheCurveFromLeftToRight) {
  // Four segments, whose joints are each drawn twice.
  const Picture arch = {"...12....", "..2..12..", ".1.....1.", ".1.....1.", "1.......1"};
  // Starting from either end must give the same picture, even though the doubled joints in it are
  // not symmetric.
  for (const float x0 : {0.0F, 8.0F}) {
    ExpectTally(
        [=](Surface* s) {
          StrokeQuadCurve(s, x0, 4, 4, -4, 8 - x0, 4, kTally, 1, kCompositeAdd, false, 4);
        },
        arch);
  }
  // One segment, between the points where the curve enters and leaves.
  ExpectTally(
      [](Surface* s) {
        StrokeQuadCurve(s, -2, 4, 2, -4, 6, 4, kTally, 1, kCompositeAdd, false, 99);
      },
      {".....", "11111", "....."});
  EXPECT_TRUE(DrawsNothing([](Surface* s) {
    StrokeQuadCurve(s, 12, 0, 20, 4, 13, 8, kTally, 1, kCompositeAdd, false, 1);
  }));
}

TEST(StrokeCubicCurve, JoinsPointsOfTheCurveAndPassesAntialiasingOn) {
  ExpectTally(
      [](Surface* s) {
        StrokeCubicCurve(s, 6, 3, 6, -1, 0, -1, 0, 3, kTally, 1, kCompositeAdd, false, 7);
      },
      {"...2...", "..1.1..", ".1...1.", "1.....1"});
  // Evenly spaced control points at one height make a level line at y 0.25, so three quarters of
  // the weight go to row 0 and one quarter to row 1.
  const auto level = [](Surface* s) {
    StrokeCubicCurve(s, -9, 0.25, 0, 0.25, 9, 0.25, 18, 0.25, kGauge, 1, kCompositeCopy, true, 99);
  };
  EXPECT_EQ(PixelsDrawn(3, 2, level), (PixelRows{{191, 191, 0}, {64, 64, 0}}));
}

// Upright segments fill the same rows whichever end comes first. With base 3 they stop at row 3,
// whereas a slanted one above that base goes on to row 4. A segment lying below the base fills
// upward to it, and one that crosses it fills on both sides.
TEST(FillSegmentToY, FillsBetweenTheSegmentAndTheBaseRow) {
  const struct {
    int x1, y1, x2, y2, base;
    Picture expected;
  } cases[] = {
      {0, 1, 0, 2, 3, {".", "1", "1", "1", "."}},
      {0, 2, 0, 1, 3, {".", "1", "1", "1", "."}},
      {0, 2, 0, 4, 1, {".", "1", "1", "1", "."}},
      {0, 4, 0, 2, 1, {".", "1", "1", "1", "."}},
      {0, 0, 2, 2, 3, {"1..", "11.", "111", "111", "111", "..."}},
      {0, 1, 2, 3, 1, {"...", "111", ".11", "..1"}},
      {0, 0, 6, 4, 2, {"1......", "11.....", "1111111", "1111111", "......1"}},
      {2, 0, 1, 0, 1, {"...", "..."}},
  };
  for (const auto& c : cases) {
    ExpectTally(
        [&](Surface* s) {
          FillSegmentToY(s, c.x1, c.y1, c.x2, c.y2, c.base, kTally, 1, kCompositeAdd);
        },
        c.expected);
  }
}

// The segment from row 0 to 1 also fills row 2, which is the extra row.
TEST(FillSegmentToX, MirrorsThatButReachesOneRowFurther) {
  ExpectTally([](Surface* s) { FillSegmentToX(s, 2, 0, 1, 0, 3, kTally, 1, kCompositeAdd); },
              {".111.", "....."});
  ExpectTally([](Surface* s) { FillSegmentToX(s, 1, 0, 1, 1, 2, kTally, 1, kCompositeAdd); },
              {".111.", ".111.", ".111.", "....."});
}

// Pieces must not overlap, or a blended fill would show seams, so the counts are all 1. The curve
// runs from right to left, and the column left empty is the one with the larger x, 6.
TEST(FillCubicCurve, PiecesFollowEachOtherAndStopShortOfTheEnd) {
  ExpectTally(
      [](Surface* s) {
        FillCubicCurveToY(s, 6, 1, 4, 1, 2, 1, 0, 1, 2, kTally, 1, kCompositeAdd, 3);
      },
      {".......", "111111.", "111111.", "111111.", "......."});
  // The same holds downward: the curve reaches row 3, but its last filled row is 2.
  ExpectTally(
      [](Surface* s) {
        FillCubicCurveToX(s, 4, 3, 3, 2, 2, 1, 1, 0, 0, kTally, 1, kCompositeAdd, 0.1F);
      },
      {"1....", "11...", "111..", "....."});
}

TEST(Curves, ShowWhatIsOnTheSurfaceWhereverTheirEndsLie) {
  using DrawAt = void (*)(Surface*, float x);
  // Each entry places its curve relative to x, so that shifting x moves the whole shape and
  // nothing else.
  const DrawAt cases[] = {
      [](Surface* s, float x) {
        StrokeQuadCurve(s, x - 1, 5, x + 90, 30, x, 55, kGauge, 1, kCompositeCopy, false, 1);
      },
      [](Surface* s, float x) {
        StrokeQuadCurve(s, x + 59, 5, x - 30, 30, x + 70, 55, kGauge, 1, kCompositeCopy, false, 1);
      },
      [](Surface* s, float x) {
        StrokeCubicCurve(s, x - 9, 5, x + 70, 20, x + 70, 40, x - 1, 55, kGauge, 1, kCompositeCopy,
                         false, 1);
      },
      // This one enters, leaves and enters again.
      [](Surface* s, float x) {
        StrokeCubicCurve(s, x - 9, 5, x + 120, 20, x - 150, 40, x + 50, 55, kGauge, 1,
                         kCompositeCopy, false, 1);
      },
      [](Surface* s, float x) {
        FillCubicCurveToY(s, x - 9, 5, x + 70, 20, x + 70, 40, x - 1, 55, 58, kGauge, 1,
                          kCompositeCopy, 1);
      },
      // The fill is on the surface even in the rows where the curve is not.
      [](Surface* s, float x) {
        // The base is a whole column and has to move along with the curve.
        FillCubicCurveToX(s, x - 30, 5, x + 10, 20, x + 50, 40, x + 90, 55, Truncate(x) + 30,
                          kGauge, 1, kCompositeCopy, 1);
      },
  };
  for (const DrawAt& draw : cases) {
    // The wide surface has 60 more columns on both sides, so curve parts that are cut off on the
    // narrow one are drawn here.
    TestSurface narrow(60, 60), wide(180, 60);
    draw(&narrow, 0);
    draw(&wide, 60);
    int wrong = 0;
    // The first column also gets what truncation brings in from between -1 and 0.
    for (int y = 0; y < 60; ++y) {
      // Column x of the narrow picture corresponds to x + 60 of the wide one. Counting the
      // differences gives one message per curve instead of thousands.
      for (int x = 1; x < 60; ++x) wrong += narrow.At(x, y) != wide.At(x + 60, y);
    }
    EXPECT_EQ(wrong, 0) << "row " << &draw - cases;
  }
}

}  // namespace
}  // namespace tormo
