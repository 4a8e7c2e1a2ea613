#include "raster/shapes/curve.h"
#include "raster/shapes/curve_path.h"
#include "raster/shapes/line.h"

namespace tormo {
namespace {

template <class PointAt>
void StrokePath(Surface* surface, const CurvePath& path, PointAt pointAt, Argb32 color, float alpha,
                CompositeMode mode, bool antialias) {
  if (path.segments == 0) return;
  FloatPoint from = path.start;
  const auto lineTo = [&](FloatPoint to) {
    StrokeLineSmooth(surface, from.x, from.y, to.x, to.y, color, alpha, mode, antialias);
    from = to;
  };
  path.ForEachJoint([&](double t) { lineTo(pointAt(t)); });
  lineTo(path.end);
}

}  // namespace

void StrokeQuadCurve(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                     Argb32 color, float alpha, CompositeMode mode, bool antialias, float step) {
  QuadCurve curve{{x0, y0}, {x1, y1}, {x2, y2}};
  const CurvePath path = PrepareQuadCurve(surface, &curve, step);
  const auto pointAt = [&](double t) { return QuadPointAt(curve, t); };
  StrokePath(surface, path, pointAt, color, alpha, mode, antialias);
}

void StrokeCubicCurve(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                      float x3, float y3, Argb32 color, float alpha, CompositeMode mode,
                      bool antialias, float step) {
  CubicCurve curve{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
  const CurvePath path = PrepareCubicCurve(surface, &curve, step, /*byX=*/true);
  const CubicPowerForm form = CubicCoefficients(curve);
  const auto pointAt = [&](double t) {
    return FloatPoint{static_cast<float>(form.x.At(t)), static_cast<float>(form.y.At(t))};
  };
  StrokePath(surface, path, pointAt, color, alpha, mode, antialias);
}

}  // namespace tormo
