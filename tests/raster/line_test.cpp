/*
 * Pins down segment clipping and the line, rectangle and dash strokes pixel by pixel. Adding
 * kTally makes each pixel count how often it was drawn, so the digits in a picture reveal double
 * drawing that a copy would hide. Copying kGauge shows instead the weight each pixel received,
 * from 0 to 255. Several tests repeat a case with its ends swapped or its rows bottom-up and
 * expect the same picture, so a change to the stepping has to hold for both.
 */
#include "raster/shapes/line.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

#include "raster/shapes/segment_clip.h"
#include "tests/raster/shape_pictures.h"

namespace tormo {
namespace {

using Ends = std::array<int, 4>;
using FloatEnds = std::array<float, 4>;

// In the first case the line leaves a 10 x 10 area at y = 10, where x is 9 * 10 / 20 = 4.5; that
// is cut to 4 and y steps back to 9. In the third, x moves from 9 by -4.5, cut to -4, which gives
// 5. The last is 4294967295 wide, more than a 32-bit int can hold, so the arithmetic has to be
// wider.
TEST(ClipSegment, CutsAtTheOuterLimitAndStepsInside) {
  const struct {
    Ends given, clipped;
  } cases[] = {
      {{0, 0, 9, 20}, {0, 0, 4, 9}},    {{0, 0, 20, 9}, {0, 0, 9, 4}},
      {{9, -4, 0, 4}, {5, 0, 0, 4}},    {{-4, 9, 4, 0}, {0, 5, 4, 0}},
      {{-5, -5, 15, 15}, {0, 0, 9, 9}}, {{INT_MIN, 3, INT_MAX, 3}, {0, 3, 9, 3}},
  };
  for (const auto& c : cases) {
    Ends e = c.given;
    EXPECT_TRUE(ClipSegment(&e[0], &e[1], &e[2], &e[3], 10, 10));
    EXPECT_EQ(e, c.clipped);
  }

  // One end lies to the left and the other above, so they share no outside bit, and only the cut
  // itself can show that the line misses.
  Ends e = {-5, 2, 2, -5};
  EXPECT_FALSE(ClipSegment(&e[0], &e[1], &e[2], &e[3], 10, 10)) << "passes outside a corner";
  e = {100, 50, 109, 70};
  EXPECT_TRUE(ClipSegmentInRect(&e[0], &e[1], &e[2], &e[3], 100, 50, 110, 60));
  EXPECT_EQ(e, (Ends{100, 50, 104, 59}));
  EXPECT_EQ(ClipOutcode(10, -1, 10, 10), kOutsideRight | kOutsideTop);
}

// The usable limit is one less than for ints: in a width of 10, x = 9 is already outside. The
// first line is cut there, where y is 4, and then x alone steps back to 8.
TEST(ClipSegmentFloat, KeepsOffTheLastRowAndColumnAndRejectsWhatIsNotANumber) {
  FloatEnds e = {1, 0, 9, 4};
  EXPECT_TRUE(ClipSegmentFloat(&e[0], &e[1], &e[2], &e[3], 10, 10));
  EXPECT_EQ(e, (FloatEnds{1, 0, 8, 4}));
  e = {98, 51, 102, 52};
  EXPECT_TRUE(ClipSegmentFloatInRect(&e[0], &e[1], &e[2], &e[3], 100, 50, 110, 60));
  EXPECT_EQ(e, (FloatEnds{100, 51.5, 102, 52}));

  // A copy, because the clip writes through the pointers. The first entry is a point on the last
  // column, which is outside too.
  for (FloatEnds r : {FloatEnds{9, 0, 9, 0}, {NAN, 3, 5, 3}, {2, 2, 5, NAN}}) {
    EXPECT_FALSE(ClipSegmentFloat(&r[0], &r[1], &r[2], &r[3], 10, 10));
  }
  // Comparisons of order with NAN are false, so it can count as left only if the test asks whether
  // x is not at or beyond the left edge.
  EXPECT_EQ(ClipOutcodeFloat(NAN, 9, 9, 9), kOutsideLeft | kOutsideBottom);
}

// From (0, 0) to (2, 1) the middle pixel is a tie at y = 0.5 and must go to row 1 from either end.
TEST(StrokeLine, DrawsEachPixelOnceWhicheverEndComesFirst) {
  const struct {
    Ends ends;
    Picture expected;
  } cases[] = {
      {{1, 0, 1, 0}, {".1."}},
      {{0, 0, 3, 1}, {"11..", "..11"}},
      {{0, 0, 2, 1}, {"1..", ".11"}},
      {{0, 2, 4, 0}, {"....1", ".111.", "1...."}},
      {{1, 0, 0, 3}, {".1", ".1", "1.", "1."}},
      {{2, 0, 0, 2}, {"..1", ".1.", "1.."}},
      {{-10, 1, 10, 1}, {"....", "1111"}},
      {{1, 1, 1, INT_MAX}, {"..", ".1", ".1"}},
      {{3, 0, 9, 1}, {"...", "..."}},
  };
  for (const auto& c : cases) {
    const Ends& e = c.ends;
    ExpectTally(
        [&](Surface* s) { StrokeLine(s, e[0], e[1], e[2], e[3], kTally, 1, kCompositeAdd, false); },
        c.expected);
    ExpectTally(
        [&](Surface* s) { StrokeLine(s, e[2], e[3], e[0], e[1], kTally, 1, kCompositeAdd, false); },
        c.expected, RowOrder::BottomUp);
  }
}

// Halfway along (0, 0) to (2, 1) the line stands at y = 0.5, so its two rows get 127 and 128. A
// diagonal divides differently: at half alpha its own pixel gets 96, three quarters of 128, and
// the neighbours 32. Level lines are not shared out.
TEST(StrokeLine, AntialiasingSharesTheWeightBetweenNeighbours) {
  const struct {
    Ends ends;
    float alpha;
    PixelRows expected;
  } cases[] = {
      {{0, 0, 2, 0}, 1, {{255, 255, 255}, {0, 0, 0}}},
      {{0, 0, 2, 1}, 1, {{255, 127, 0}, {0, 128, 255}}},
      {{0, 1, 4, 0}, 0.5, {{0, 32, 64, 95, 128}, {128, 95, 63, 32, 0}}},
      {{0, 0, 2, 2}, 1, {{190, 63, 0}, {63, 190, 63}, {0, 63, 190}}},
      {{1, 0, 0, 1}, 0.5, {{32, 96}, {96, 32}}},
  };
  for (const auto& c : cases) {
    const Ends& e = c.ends;
    const auto draw = [&](Surface* s) {
      StrokeLine(s, e[0], e[1], e[2], e[3], kGauge, c.alpha, kCompositeCopy, true);
    };
    // The expected rows also set the size of the surface, so they must all be equally long.
    EXPECT_EQ(PixelsDrawn(c.expected[0].size(), c.expected.size(), draw), c.expected);
  }
}

// Level and upright lines have shortcuts at exact quarters. At 0.25 the whole words give 51 + 25 +
// 50 = 126, while 0.251 goes through the general blend, 103 + 100 / 4 = 128. A negative alpha
// makes add subtract but leaves copy without effect, as do an unknown mode and an alpha that is
// not a number.
TEST(StrokeLine, PicksTheFormByDirectionAlphaAndOperator) {
  constexpr Ends kLevel = {0, 0, 2, 0}, kUpright = {0, 0, 0, 2};
  constexpr Ends kDiagonal = {0, 0, 2, 2}, kSlanted = {0, 0, 2, 1};
  const struct {
    Ends ends;
    float alpha;
    CompositeMode mode;
    Argb32 expected;
  } cases[] = {
      // 203 over 103: by whole words 51 + 101, as an average 306 / 2.
      {kLevel, 0.5, kCompositeCopy, 152},
      {kUpright, 0.5, kCompositeCopy | kCompositeSourceAlpha, 152},
      {kLevel, 0.502F, kCompositeCopy, 153},
      {kDiagonal, 0.5, kCompositeCopy, 153},
      {kSlanted, 0.5, kCompositeCopy, 153},
      {kLevel, 0.25, kCompositeCopy, 126},
      {kLevel, 0.251F, kCompositeCopy, 128},
      {kDiagonal, 1, kCompositeCopy, 203},
      {kLevel, -0.5, kCompositeAdd, 2},
      {kLevel, -0.5, kCompositeCopy, 103},
      {kSlanted, 0.003F, kCompositeHsvShift, 103},
      {kDiagonal, 1, 6, 103},
      {kLevel, NAN, kCompositeAdd, 103},
  };
  for (const auto& c : cases) {
    TestSurface surface(3, 3, 103);
    const Ends& e = c.ends;
    StrokeLine(&surface, e[0], e[1], e[2], e[3], 203, c.alpha, c.mode, false);
    // The last pixel belongs to each of the four lines, so one read serves all cases.
    EXPECT_EQ(surface.At(e[2], e[3]), c.expected) << "case " << &c - cases;
  }
}

// Width and height are distances between edges, so a width of 3 from x = 1 covers columns 1 to 4.
// With INT_MAX the far edge would overflow an int and must simply lie outside. At a width of 1 the
// two sides touch and no pixel is left for the fill.
TEST(StrokeRect, IncludesBothEdgesAndDrawsEachCornerTwice) {
  ExpectTally([](Surface* s) { StrokeRect(s, 1, 1, 3, 2, kTally, 1, kCompositeAdd); },
              {".....", ".2112", ".1..1", ".2112"});
  ExpectTally([](Surface* s) { StrokeRect(s, 1, 1, INT_MAX, INT_MAX, kTally, 1, kCompositeAdd); },
              {"....", ".211", ".1.."});
  ExpectTally([](Surface* s) { FillFramedRect(s, 0, 0, 3, 2, 5, kTally, 1, kCompositeAdd); },
              {"2112.", "1551.", "2112."});
  ExpectTally([](Surface* s) { FillFramedRect(s, 0, 0, 1, 2, 5, kTally, 1, kCompositeAdd); },
              {"22.", "11.", "22."});
}

// In the second case the line stands at y = 0.25 in column 0, so row 0 gets three quarters, 191,
// and row 1 the remaining 64. The clip keeps off the last column, which is why the line from 0 to
// 2 stops after column 1 on a surface three wide. A line without length draws nothing.
TEST(StrokeLineSmooth, WeighsEachWholeStepByItsTruePosition) {
  const struct {
    FloatEnds ends;
    PixelRows expected;
  } cases[] = {
      {{0.5, 1, 3.5, 1}, {{0, 0, 0, 0, 0}, {0, 255, 255, 255, 0}, {0, 0, 0, 0, 0}}},
      {{0, 0.25, 2, 0.75}, {{191, 127, 63, 0}, {64, 128, 192, 0}}},
      {{2, 0.25, 0, 0.75}, {{63, 127, 191, 0}, {192, 128, 64, 0}}},
      {{1.25, 0, 0.25, 2}, {{0, 191, 64}, {63, 192, 0}, {191, 64, 0}, {0, 0, 0}}},
      {{0, 0, 2, 0}, {{255, 255, 0}, {0, 0, 0}}},
      {{1, 0, 1, 0}, {{0, 0, 0}, {0, 0, 0}}},
      // Rounding puts these ends just above the first row, and exactly on the last.
      {{0.8F, 0.1F, 1, 0}, {{0, 255, 0}, {0, 0, 0}}},
      {{0.47000003F, 0.71000004F, 1, 0.99999994F}, {{0, 0, 0}, {0, 255, 0}}},
  };
  for (const auto& c : cases) {
    const FloatEnds& e = c.ends;
    const auto draw = [&](Surface* s) {
      StrokeLineSmooth(s, e[0], e[1], e[2], e[3], kGauge, 1, kCompositeCopy, true);
    };
    EXPECT_EQ(PixelsDrawn(c.expected[0].size(), c.expected.size(), draw), c.expected)
        << "case " << &c - cases;
  }
}

TEST(StrokeLineSmooth, MirrorsForBottomUpAndTruncatesWithoutAntialiasing) {
  const auto draw = [](Surface* s) {
    StrokeLineSmooth(s, 0, 0.25, 1, 0.25, kGauge, 1, kCompositeCopy, true);
  };
  // The weights are 192 and 63, not 191 and 64, because y is mirrored before it is split: 2 - 0.25
  // = 1.75, and the fraction 0.75 rounds the other way.
  EXPECT_EQ(PixelsDrawn(3, 3, draw, RowOrder::BottomUp),
            (PixelRows{{192, 192, 0}, {63, 63, 0}, {0, 0, 0}}));
  ExpectTally(
      [](Surface* s) {
        StrokeLineSmooth(s, 1.9F, 0.9F, 5.9F, 0.9F, kTally, 1, kCompositeAdd, false);
      },
      {".11111.", "......."});
}

// The pattern starts at the smaller coordinate, so the ends 8 and 0 give the same dashes as a run
// from 0. INT_MAX for both lengths overflows their sum in an int. Lengths that add up to 0 must
// draw nothing, since such a pattern would never advance.
TEST(StrokeDashes, StartsAtTheTopOrLeftAndLeavesOutTheLastPixel) {
  const struct {
    int from, to, on, off;
    std::string expected;
  } cases[] = {
      {0, 10, 3, 2, "111..111..."},
      {8, 0, 3, 2, "111..111..."},
      {0, 7, 3, 2, "111..11...."},
      {0, 5, 1, 1, "1.1.1......"},
      {0, 4, 1, 1, "1.1........"},
      {-3, 99, 2, 0, "1111111111."},
      {2, 9, INT_MAX, INT_MAX, "..1111111.."},
      {0, 9, 0, 0, "..........."},
      {0, 9, 2, -2, "..........."},
  };
  for (const auto& c : cases) {
    ExpectTally(
        [&](Surface* s) { StrokeDashes(s, c.from, 0, c.to, 0, c.on, c.off, 1, 1, kCompositeCopy); },
        {c.expected});

    // Turns the expected row on its side, one symbol per row, to check the upright run. The dashes
    // must start at the top of the picture even when the rows are stored bottom-up.
    Picture column({});
    for (const char symbol : c.expected) column.rows.emplace_back(1, symbol);
    for (const RowOrder order : kRowOrders) {
      ExpectTally(
          [&](Surface* s) {
            StrokeDashes(s, 0, c.from, 0, c.to, c.on, c.off, 1, 1, kCompositeCopy);
          },
          column, order);
    }
  }
  EXPECT_TRUE(
      DrawsNothing([](Surface* s) { StrokeDashes(s, 0, 0, 5, 5, 1, 1, 1, 1, kCompositeCopy); }));
}

// Dashes take the true average, 306 / 2 = 153, where a level line at half alpha gives 152.
TEST(StrokeDashes, AveragesAtHalfAlpha) {
  TestSurface surface(4, 1, 103);
  StrokeDashes(&surface, 0, 0, 3, 0, 1, 1, 203, 0.5, kCompositeCopy);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{153, 103, 153, 103}}));
}

}  // namespace
}  // namespace tormo
