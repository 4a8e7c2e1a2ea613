/*
 * Feeds the shape functions awkward numbers to see that they stay inside their target. Each test
 * passes a captureless lambda to ForHostileShapes, which picks one ShapeArguments per round and
 * leaves the padding check to DrawWithHostileArguments. No pictures are compared; the integer
 * clipping test alone looks at a result.
 */
#include <gtest/gtest.h>

#include <array>

#include "raster/shapes/arc.h"
#include "raster/shapes/circle.h"
#include "raster/shapes/curve.h"
#include "raster/shapes/line.h"
#include "raster/shapes/polygon.h"
#include "raster/shapes/segment_clip.h"
#include "tests/raster/hostile_arguments.h"

namespace tormo {
namespace {

/// Picked before the call, because compilers evaluate arguments in different orders.
struct ShapeArguments {
  // Members are initialised in the order of their declaration, not of this list, so moving a field
  // changes which draw it receives.
  explicit ShapeArguments(HostileArguments& any)
      : color(any.Color()), alpha(any.Alpha()), mode(any.Mode()), antialias(any.Bool()) {
    for (int& value : i) value = any.Int();
    for (float& value : f) value = any.Float();
  }

  Argb32 color;
  float alpha;
  CompositeMode mode;
  bool antialias;
  std::array<int, 12> i;
  std::array<float, 9> f;
};

// Passes the arguments by value, so that the clipping test may overwrite its own copy.
void ForHostileShapes(int rounds, void (*draw)(Surface*, ShapeArguments)) {
  DrawWithHostileArguments(
      rounds, [=](Surface* surface, HostileArguments& any) { draw(surface, ShapeArguments(any)); });
}

TEST(HostileShapes, ClippedSegmentsLieInside) {
  ForHostileShapes(20000, [](Surface*, ShapeArguments a) {
    auto& [color, alpha, mode, antialias, i, f] = a;
    // The clip moves the ends through the pointers, so on true i[0] to i[3] already hold the
    // clipped segment, which is what gets checked against the rectangle.
    if (ClipSegmentInRect(&i[0], &i[1], &i[2], &i[3], i[4], i[5], i[6], i[7])) {
      const PixelRect rect{i[4], i[5], i[6], i[7]};
      EXPECT_TRUE(rect.Contains(i[0], i[1]) && rect.Contains(i[2], i[3]));
    }
    ClipSegmentFloatInRect(&f[0], &f[1], &f[2], &f[3], f[4], f[5], f[6], f[7]);
  });
}

TEST(HostileShapes, Lines) {
  ForHostileShapes(20000, [](Surface* s, ShapeArguments a) {
    const auto& [color, alpha, mode, antialias, i, f] = a;
    StrokeLine(s, i[0], i[1], i[2], i[3], color, alpha, mode, antialias);
    StrokeLineSmooth(s, f[0], f[1], f[2], f[3], color, alpha, mode, antialias);
    // StrokeDashes draws nothing between slanted ends, so one coordinate is repeated: x for an
    // upright run here, y for a level one below.
    StrokeDashes(s, i[0], i[1], i[0], i[3], i[4], i[5], color, alpha, mode);
    StrokeDashes(s, i[0], i[1], i[2], i[1], i[4], i[5], color, alpha, mode);
    FillFramedRect(s, i[0], i[1], i[2], i[3], color, ~color, alpha, mode);
  });
}

TEST(HostileShapes, Polygons) {
  ForHostileShapes(5000, [](Surface* s, ShapeArguments a) {
    const auto& [color, alpha, mode, antialias, i, f] = a;
    // The twelve ints serve as two arrays of six, and the remainder keeps the count from -6 to 6
    // so that neither is overrun: 32 gives 4, -8 gives -1.
    FillConvexArea(s, &i[0], &i[6], i[0] % 7, color, alpha, mode);
    FillTriangleArea(s, i[0], i[1], i[2], i[3], i[4], i[5], color, alpha, mode);
    FillSpans(s, i[0], i[1], i[2], i[3], i[4], i[5], color, alpha, mode);
    FillSegmentToY(s, i[0], i[1], i[2], i[3], i[4], color, alpha, mode);
    FillSegmentToX(s, i[0], i[1], i[2], i[3], i[4], color, alpha, mode);
  });
}

TEST(HostileShapes, Curves) {
  ForHostileShapes(1000, [](Surface* s, ShapeArguments a) {
    const auto& [color, alpha, mode, antialias, i, f] = a;
    // The step is as wild as the coordinates: it may be zero, negative, infinite or not a number,
    // and the curves must still come to an end.
    const auto& [x0, y0, x1, y1, x2, y2, x3, y3, step] = f;
    StrokeQuadCurve(s, x0, y0, x1, y1, x2, y2, color, alpha, mode, antialias, step);
    StrokeCubicCurve(s, x0, y0, x1, y1, x2, y2, x3, y3, color, alpha, mode, antialias, step);
    FillCubicCurveToY(s, x0, y0, x1, y1, x2, y2, x3, y3, i[0], color, alpha, mode, step);
    FillCubicCurveToX(s, x0, y0, x1, y1, x2, y2, x3, y3, i[0], color, alpha, mode, step);
  });
}

TEST(HostileShapes, CirclesAndArcs) {
  ForHostileShapes(10000, [](Surface* s, ShapeArguments a) {
    const auto& [color, alpha, mode, antialias, i, f] = a;
    // The four ints are independent, so the box can be empty or have its sides the wrong way
    // round.
    const ClipBox box{i[0], i[1], i[2], i[3]};
    StrokeCircle(s, f[0], f[1], f[2], color, alpha, mode, antialias);
    FillDisc(s, f[0], f[1], f[2] / 4, color, alpha, mode, antialias);
    RasterCircle(s, f[0], f[1], f[2], color, i[4], antialias, true, mode, &box);
    StrokeArc(s, f[0], f[1], f[2], f[3], f[4], color, alpha, mode, antialias);
    StrokeRoundRect(s, f[0], f[1], f[2], f[3], i[0], color, alpha, mode, antialias);
  });
}

}  // namespace
}  // namespace tormo
