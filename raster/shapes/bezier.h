#pragma once

#include <optional>

#include "raster/float_point.h"

// The arithmetic of Bezier curves. The parameter t runs from 0 at the first control point to 1 at
// the last.

namespace tormo {

struct QuadCurve {
  FloatPoint p0, p1, p2;
};

FloatPoint QuadPointAt(const QuadCurve& curve, double t);

/// The y at which a curve that runs to the right reaches `targetX`, or that of the nearer end when
/// the target is not between its ends. Stores the parameter in `t` unless that is null.
float QuadPointAtX(const QuadCurve& curve, float targetX, double* t);

struct CubicCurve {
  FloatPoint p0, p1, p2, p3;
};

struct CubicPolynomial {
  double a = 0, b = 0, c = 0, d = 0;

  double At(double t) const { return ((a * t + b) * t + c) * t + d; }
};

/// A cubic curve in the form that is quickest to evaluate.
struct CubicPowerForm {
  CubicPolynomial x, y;
};

CubicPowerForm CubicCoefficients(const CubicCurve& curve);

struct ParameterRange {
  double low = 0;
  double high = 1;
};

/// Where a cubic curve reaches a given x.
struct CubicCrossing {
  float y = 0;
  /// The parameters, at most 1/256 apart, between which it happens. None when the target is not
  /// between the curve's ends; the nearer end then stands in for the crossing.
  std::optional<ParameterRange> bracket;
  /// The x at the bracket's high end, and the slope of the chord across it.
  float bracketX = 0;
  float slope = 0;
};

/// For a curve that runs to the right.
CubicCrossing CubicStepToX(const CubicCurve& curve, float targetX);

}  // namespace tormo
