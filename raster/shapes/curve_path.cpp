#include "raster/shapes/curve_path.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "raster/pixel_view.h"

namespace tormo {
namespace {

template <class... Points>
bool ArePointsDrawable(Points... points) {
  return (AreDrawable(points.x, points.y) && ...);
}

float Distance(FloatPoint from, FloatPoint to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  return std::sqrt(dx * dx + dy * dy);
}

/// The ends of a curve that lie off the surface and can be cut off at its edge.
struct Cuts {
  bool left = false;
  bool right = false;
};

/// A curve crosses an edge no more often than its control polygon does. Where that may be more
/// than once, a cut could take a visible part with it.
Cuts SafeCuts(std::initializer_list<float> xs, float width) {
  const auto passesOnce = [=](auto isBefore) {
    return std::is_partitioned(xs.begin(), xs.end(), isBefore);
  };
  return {.left = *xs.begin() < 0 && passesOnce([](float x) { return x <= 0; }),
          .right = *(xs.end() - 1) >= width && passesOnce([=](float x) { return x < width - 1; })};
}

/// `length` is that of the control polygon, which the curve's own never exceeds.
int CountSegments(float length, const ParameterRange& range, float step) {
  const double count = length * (range.high - range.low) / (step > 0 ? step : 1);
  return std::clamp(Truncate(count), 1, kMostCurveSegments);
}

}  // namespace

CurvePath PrepareQuadCurve(const Surface* surface, QuadCurve* curve, float step) {
  auto& [p0, p1, p2] = *curve;
  const auto width = static_cast<float>(PixelView(surface).Width());
  if (width == 0 || !ArePointsDrawable(p0, p1, p2)) return {};
  if (p0.x > p2.x) std::swap(p0, p2);

  const Cuts cuts = SafeCuts({p0.x, p1.x, p2.x}, width);
  CurvePath path{p0, p2, {}};
  if (cuts.left) path.start = {0, QuadPointAtX(*curve, 0, &path.range.low)};
  if (cuts.right) path.end = {width - 1, QuadPointAtX(*curve, width - 1, &path.range.high)};
  if (path.end.x < path.start.x) return {};

  path.segments = CountSegments(Distance(p0, p1) + Distance(p1, p2), path.range, step);
  return path;
}

CurvePath PrepareCubicCurve(const Surface* surface, CubicCurve* curve, float step, bool byX) {
  auto& [p0, p1, p2, p3] = *curve;
  const auto width = static_cast<float>(PixelView(surface).Width());
  if (width == 0 || !ArePointsDrawable(p0, p1, p2, p3)) return {};
  if (byX ? p0.x > p3.x : p0.y > p3.y) *curve = {p3, p2, p1, p0};

  // A fill toward a column shows even in the rows where its curve is off the surface.
  const Cuts cuts = byX ? SafeCuts({p0.x, p1.x, p2.x, p3.x}, width) : Cuts{};
  // Each cut takes the inner end of its bracket, so that no joint falls off the surface.
  CurvePath path{p0, p3, {}};
  if (cuts.left) {
    const CubicCrossing crossing = CubicStepToX(*curve, 0);
    path.start = {0, crossing.y};
    if (crossing.bracket) path.range.low = crossing.bracket->high;
  }
  if (cuts.right) {
    const CubicCrossing crossing = CubicStepToX(*curve, width - 1);
    path.end = {width - 1, crossing.y};
    if (crossing.bracket) path.range.high = crossing.bracket->low;
  }
  if (byX && path.end.x < path.start.x) return {};

  const float length = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3);
  path.segments = CountSegments(length, path.range, step);
  return path;
}

}  // namespace tormo
