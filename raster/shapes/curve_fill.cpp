#include <algorithm>
#include <array>

#include "raster/shapes/curve.h"
#include "raster/shapes/curve_path.h"
#include "raster/shapes/line.h"
#include "raster/shapes/polygon.h"
#include "raster/shapes/segment_clip.h"

namespace tormo {
namespace {

enum class BaseLine { Row, Column };

int RoundLevel(double level) { return Truncate(level + 0.5); }

/// Fills up to a base line that is either a row or a column. It works in coordinates that suit
/// both: u runs along the base line and v across it.
struct BaseLineFill {
  Surface* surface;
  BaseLine line;
  int base;
  Argb32 color;
  float alpha;
  CompositeMode mode;

  void Curve(CubicCurve curve, float step) const {
    const CurvePath path = PrepareCubicCurve(surface, &curve, step, /*byX=*/IsRow());
    if (path.segments == 0) return;
    const CubicPowerForm form = CubicCoefficients(curve);
    const CubicPolynomial& along = IsRow() ? form.x : form.y;
    const CubicPolynomial& across = IsRow() ? form.y : form.x;

    // Each piece starts after the one before it, and a joint that gets no further is passed over.
    int nextU = Truncate(U(path.start));
    int lastV = RoundLevel(V(path.start));
    const auto fillTo = [&](int u, int v) {
      if (u < nextU) return;
      Segment(nextU, lastV, u, v);
      nextU = SaturateToInt(int64_t{u} + 1);
      lastV = v;
    };
    path.ForEachJoint([&](double t) {
      fillTo(Truncate(static_cast<float>(along.At(t))), RoundLevel(across.At(t)));
    });
    fillTo(Truncate(U(path.end) - 1.0), RoundLevel(V(path.end)));
  }

  void Segment(int u1, int v1, int u2, int v2) const {
    if (u2 < u1) return;
    if (u1 == u2) return Sliver(u1, v1, v2);

    const int foot1 = FootUnder(v1);
    const int foot2 = FootUnder(v2);
    if ((v1 < base) == (v2 < base)) {
      const int last = IsRow() ? u2 : SaturateToInt(int64_t{u2} + 1);
      return Polygon<4>({u1, u1, last, last}, {v1, foot1, v2, foot2});
    }
    const int crossing = SegmentCrossing(u1, v1, u2, v2, base);
    Polygon<3>({u1, u1, crossing}, {v1, foot1, foot1});
    Polygon<3>({crossing, u2, u2}, {foot2, foot2, v2});
  }

 private:
  bool IsRow() const { return line == BaseLine::Row; }
  float U(FloatPoint point) const { return IsRow() ? point.x : point.y; }
  float V(FloatPoint point) const { return IsRow() ? point.y : point.x; }

  /// Where a piece ends that starts at `v`.
  int FootUnder(int v) const { return v < base ? SaturateToInt(int64_t{base} + 1) : base; }

  /// A piece one pixel wide.
  void Sliver(int u, int v1, int v2) const {
    const auto [first, farthest] = std::minmax({v1, v2, base});
    const int last = farthest == base ? base : farthest - 1;
    if (IsRow()) {
      StrokeLine(surface, u, first, u, last, color, alpha, mode, false);
    } else {
      StrokeLine(surface, first, u, last, u, color, alpha, mode, false);
    }
  }

  template <int count>
  void Polygon(const std::array<int, count>& us, const std::array<int, count>& vs) const {
    const auto& xs = IsRow() ? us : vs;
    const auto& ys = IsRow() ? vs : us;
    FillConvexArea(surface, xs.data(), ys.data(), count, color, alpha, mode);
  }
};

}  // namespace

void FillCubicCurveToY(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                       float x3, float y3, int baseY, Argb32 color, float alpha, CompositeMode mode,
                       float step) {
  const BaseLineFill fill{surface, BaseLine::Row, baseY, color, alpha, mode};
  fill.Curve({{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}, step);
}

void FillCubicCurveToX(Surface* surface, float x0, float y0, float x1, float y1, float x2, float y2,
                       float x3, float y3, int baseX, Argb32 color, float alpha, CompositeMode mode,
                       float step) {
  const BaseLineFill fill{surface, BaseLine::Column, baseX, color, alpha, mode};
  fill.Curve({{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}, step);
}

void FillSegmentToY(Surface* surface, int x1, int y1, int x2, int y2, int baseY, Argb32 color,
                    float alpha, CompositeMode mode) {
  BaseLineFill{surface, BaseLine::Row, baseY, color, alpha, mode}.Segment(x1, y1, x2, y2);
}

void FillSegmentToX(Surface* surface, int x1, int y1, int x2, int y2, int baseX, Argb32 color,
                    float alpha, CompositeMode mode) {
  BaseLineFill{surface, BaseLine::Column, baseX, color, alpha, mode}.Segment(y1, x1, y2, x2);
}

}  // namespace tormo
