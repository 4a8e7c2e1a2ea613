#pragma once

#include "raster/shapes/bezier.h"
#include "raster/surface.h"

// How much of a curve is drawn, and in how many straight segments. A curve is cut only where it
// enters on the left or leaves on the right for good; beyond that the segments clip themselves.

namespace tormo {

/// Bounds the time that a huge curve or a tiny step can take.
inline constexpr int kMostCurveSegments = 1 << 16;

struct CurvePath {
  FloatPoint start;
  FloatPoint end;
  ParameterRange range;
  /// 0 when there is nothing to draw.
  int segments = 0;

  /// Calls `visit(double t)` at each joint of two segments.
  template <class Visit>
  void ForEachJoint(Visit visit) const {
    double t = range.low;
    for (int joint = 1; joint < segments; ++joint) {
      t += (range.high - range.low) / segments;
      visit(t);
    }
  }
};

/// Turns the curve round if need be, so that it runs to the right.
CurvePath PrepareQuadCurve(const Surface* surface, QuadCurve* curve, float step);

/// Turns the curve round if need be, so that it runs to the right with `byX` and down without.
CurvePath PrepareCubicCurve(const Surface* surface, CubicCurve* curve, float step, bool byX);

}  // namespace tormo
