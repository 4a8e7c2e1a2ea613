/*
 * Prepares a curve for drawing as line segments: puts its ends in order, cuts it to the surface's
 * columns and chooses the number of segments. Both functions may reverse the caller's curve, and
 * the returned range applies to the curve as they leave it.
 */
#include "raster/curve_path.h"

#include <algorithm>
#include <cmath>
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

/// `length` is that of the control polygon, which the curve's own never exceeds.
int CountSegments(float length, const ParameterRange& range, float step) {
  // Only the visible share of the parameter range counts: length 200, range 0.25 to 0.75 and step
  // 5 give 20 segments. A step that is not positive counts as 1.
  const double count = length * (range.high - range.low) / (step > 0 ? step : 1);
  return std::clamp(Truncate(count), 1, kMostCurveSegments);
}

}  // namespace

CurvePath PrepareQuadCurve(const Surface* surface, QuadCurve* curve, float step) {
  auto& [p0, p1, p2] = *curve;
  const auto width = static_cast<float>(PixelView(surface).Width());
  if (width == 0 || !ArePointsDrawable(p0, p1, p2)) return {};
  // The cuts below expect `x` to rise from start to end. Swapping the ends reverses the curve
  // without changing its shape.
  if (p0.x > p2.x) std::swap(p0, p2);

  CurvePath path{p0, p2, {}};
  if (p0.x < 0) path.start = {0, QuadPointAtX(*curve, 0, &path.range.low)};
  if (p2.x >= width) path.end = {width - 1, QuadPointAtX(*curve, width - 1, &path.range.high)};
  // Catches a curve wholly beside the surface: from -20 to -5, the start is moved to 0 but the end
  // stays at -5.
  if (path.end.x < path.start.x) return {};

  path.segments = CountSegments(Distance(p0, p1) + Distance(p1, p2), path.range, step);
  return path;
}

CurvePath PrepareCubicCurve(const Surface* surface, CubicCurve* curve, float step, bool byX) {
  auto& [p0, p1, p2, p3] = *curve;
  const auto width = static_cast<float>(PixelView(surface).Width());
  if (width == 0 || !ArePointsDrawable(p0, p1, p2, p3)) return {};
  // The names are bound to the curve's own points, so from here on `p0` to `p3` mean the reversed
  // order.
  if (byX ? p0.x > p3.x : p0.y > p3.y) *curve = {p3, p2, p1, p0};

  // Each cut takes the inner end of its bracket, so that no joint falls off the surface.
  CurvePath path{p0, p3, {}};
  if (p0.x < 0) {
    const CubicCrossing crossing = CubicStepToX(*curve, 0);
    path.start = {0, crossing.y};
    if (crossing.bracket) path.range.low = crossing.bracket->high;
  }
  if (p3.x >= width) {
    const CubicCrossing crossing = CubicStepToX(*curve, width - 1);
    path.end = {width - 1, crossing.y};
    if (crossing.bracket) path.range.high = crossing.bracket->low;
  }
  if (byX ? path.end.x < path.start.x : path.end.y < path.start.y) return {};

  const float length = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3);
  path.segments = CountSegments(length, path.range, step);
  return path;
}

}  // namespace tormo
