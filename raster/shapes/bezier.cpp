/*
 * Finds points on quadratic and cubic curves, by parameter or by x. A quadratic is solved for its
 * parameter directly, while a cubic is narrowed down by bisection and then followed along the
 * chord of the last bracket. Both searches expect x to rise from the first point to the last, and
 * a target outside that range gives the end point.
 */
#include "raster/shapes/bezier.h"

#include <algorithm>
#include <cmath>

namespace tormo {
namespace {

constexpr int kBisections = 8;
constexpr double kBracketWidth = 1.0 / (1 << kBisections);

float Bernstein(float p0, float p1, float p2, double t) {
  const double rest = 1 - t;
  return static_cast<float>(rest * rest * p0 + 2 * rest * t * p1 + t * t * p2);
}

double QuadParameterAt(float x0, float x1, float x2, float targetX) {
  // Written as a negation so that a NaN target also ends here.
  if (!(targetX > x0)) return 0;
  if (targetX >= x2) return 1;
  const double a = x0 - 2 * x1 + x2;
  // With the control point midway, x is linear in t; the divisor is positive because the target
  // lies between the ends.
  if (a == 0) return (targetX - x0) / (x2 - x0);
  const double b = 2 * (x1 - x0);
  const double c = x0 - targetX;
  // The curve does reach the target, so only rounding can make the discriminant negative.
  return (std::sqrt(std::max(b * b - 4 * a * c, 0.0)) - b) / (2 * a);
}

CubicPolynomial PolynomialOf(float p0, float p1, float p2, float p3) {
  // At t = 1 the four coefficients add up to p3; the evenly spaced values 0, 1, 2, 3 give 0, 0, 3,
  // 0.
  const double c = 3.0 * (p1 - p0);
  const double b = 3.0 * (p2 - p1) - c;
  return {(p3 - p0) - c - b, b, c, p0};
}

ParameterRange Bisect(const CubicPolynomial& x, float targetX) {
  ParameterRange bracket;
  for (int i = 0; i < kBisections; ++i) {
    const double middle = (bracket.low + bracket.high) / 2;
    const double middleX = x.At(middle);
    // An exact hit still gets a bracket of 1/256, so that the caller has a second point for its
    // slope: 0.5 gives 0.5 to 0.50390625.
    if (middleX == targetX) return {middle, middle + kBracketWidth};
    (middleX < targetX ? bracket.low : bracket.high) = middle;
  }
  return bracket;
}

CubicCrossing CrossingAtEnd(FloatPoint end) { return {end.y, std::nullopt, end.x, 0}; }

}  // namespace

FloatPoint QuadPointAt(const QuadCurve& curve, double t) {
  const auto& [p0, p1, p2] = curve;
  return {Bernstein(p0.x, p1.x, p2.x, t), Bernstein(p0.y, p1.y, p2.y, t)};
}

float QuadPointAtX(const QuadCurve& curve, float targetX, double* t) {
  const double parameter = QuadParameterAt(curve.p0.x, curve.p1.x, curve.p2.x, targetX);
  if (t) *t = parameter;
  return QuadPointAt(curve, parameter).y;
}

CubicPowerForm CubicCoefficients(const CubicCurve& curve) {
  const auto& [p0, p1, p2, p3] = curve;
  return {PolynomialOf(p0.x, p1.x, p2.x, p3.x), PolynomialOf(p0.y, p1.y, p2.y, p3.y)};
}

CubicCrossing CubicStepToX(const CubicCurve& curve, float targetX) {
  if (!(targetX > curve.p0.x)) return CrossingAtEnd(curve.p0);
  if (targetX >= curve.p3.x) return CrossingAtEnd(curve.p3);

  const auto [x, y] = CubicCoefficients(curve);
  const ParameterRange bracket = Bisect(x, targetX);
  const double lowX = x.At(bracket.low);
  const double highX = x.At(bracket.high);
  const double lowY = y.At(bracket.low);
  const double slope = lowX == highX ? 0 : (y.At(bracket.high) - lowY) / (highX - lowX);
  return {.y = static_cast<float>(lowY + (targetX - lowX) * slope),
          .bracket = bracket,
          .bracketX = static_cast<float>(highX),
          .slope = static_cast<float>(slope)};
}

}  // namespace tormo
