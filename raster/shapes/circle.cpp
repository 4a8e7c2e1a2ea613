#include "raster/shapes/circle.h"

#include <algorithm>
#include <cmath>

#include "raster/float_point.h"
#include "raster/operator_choice.h"
#include "raster/shapes/pen.h"
#include "raster/shapes/stored_rows.h"

namespace tormo {
namespace {

struct Circle {
  float cx;
  float cy;
  float r;
  bool filled;

  /// With the margin of one pixel that its outline can reach into.
  bool LiesInside(const ClipBox& box) const {
    return cx - r - 1 >= static_cast<float>(box.left) &&
           cy - r - 1 >= static_cast<float>(box.top) &&
           cx + r + 1 < static_cast<float>(box.right) &&
           cy + r + 1 < static_cast<float>(box.bottom);
  }
};

/// Plots a circle's pixels within a box, which it tests only when `clip` is set.
template <class Op>
struct CircleHelpers {
  PixelView view;
  ClipBox box;
  bool clip;
  Pen<Op> pen;

  void PlotCirclePixel(float x, float y, int weight) const {
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    if (!clip || box.Contains(column, row)) pen.WithWeight(weight).Dot(view.At(column, row));
  }

  /// Both ends included.
  void PlotCircleSpan(float y, float fromX, float toX) const {
    const int row = static_cast<int>(y);
    int first = static_cast<int>(fromX);
    int last = static_cast<int>(toX);
    if (clip) {
      if (row < box.top || row >= box.bottom) return;
      first = std::max(first, box.left);
      last = std::min(last, box.right - 1);
    }
    if (first <= last) pen.Run(view.At(first, row), last - first + 1);
  }

  /// The point at offset (a, b) from the centre, and its seven mirror images.
  void PlotOctants(const Circle& circle, float a, float b) const {
    for (const float u : {a, -a}) {
      for (const float v : {b, -b}) {
        PlotCirclePixel(circle.cx + u, circle.cy + v, pen.weight);
        PlotCirclePixel(circle.cx + v, circle.cy + u, pen.weight);
      }
    }
  }

  /// The same, each point shared between two pixels by the fraction of `b`. Where points meet, the
  /// order in which their weights are combined shows in the result.
  void PlotSplitOctants(const Circle& circle, float a, float b, float fraction) const {
    const auto [cx, cy, r, filled] = circle;
    const int outer = static_cast<int>(static_cast<float>(pen.weight) * fraction);
    const int inner = pen.weight - outer;
    for (const float x : {cx + a, cx - a}) {
      PlotCirclePixel(x, cy + b + 1, outer);
      PlotCirclePixel(x, cy + b, inner);
      PlotCirclePixel(x, cy - b + 1, inner);
      PlotCirclePixel(x, cy - b, outer);
    }
    for (const float y : {cy + a, cy - a}) {
      PlotCirclePixel(cx + b + 1, y, outer);
      PlotCirclePixel(cx + b, y, inner);
    }
    for (const float y : {cy + a, cy - a}) {
      PlotCirclePixel(cx - b + 1, y, inner);
      PlotCirclePixel(cx - b, y, outer);
    }
  }
};

/// The midpoint method, over one octant from the axis to the diagonal.
template <class Op>
void CircleRows(const Circle& circle, const CircleHelpers<Op>& helpers) {
  const auto [cx, cy, r, filled] = circle;
  for (const float offset : {r, -r}) {
    helpers.PlotCirclePixel(cx, cy + offset, helpers.pen.weight);
    helpers.PlotCirclePixel(cx + offset, cy, helpers.pen.weight);
  }
  if (filled) helpers.PlotCircleSpan(cy, cx - r + 1, cx + r - 1);

  float decision = (5 - 4 * r) / 4;
  for (float x = 0, y = r; x < y;) {
    x += 1;
    if (decision >= 0) {
      y -= 1;
      decision = decision + 2 * (x - y) + 1;
    } else {
      decision = decision + 2 * x + 1;
    }
    helpers.PlotOctants(circle, x, y);
    if (!filled) continue;
    for (const float row : {cy - y, cy + y}) helpers.PlotCircleSpan(row, cx - x + 1, cx + x - 1);
    for (const float row : {cy - x, cy + x}) helpers.PlotCircleSpan(row, cx - y + 1, cx + y - 1);
  }
}

/// The same octant, with the exact y of each whole x.
template <class Op>
void CircleRowsSmooth(const Circle& circle, const CircleHelpers<Op>& helpers) {
  const auto [cx, cy, r, filled] = circle;
  for (float x = 0, y = r; x < y + 1;) {
    const float fraction = y - std::floor(y);
    if (fraction == 0) {
      helpers.PlotOctants(circle, x, y);
    } else {
      helpers.PlotSplitOctants(circle, x, y, fraction);
    }
    if (filled) {
      for (const float row : {cy - y + 1, cy + y}) helpers.PlotCircleSpan(row, cx - x, cx + x);
      for (const float row : {cy - x, cy + x}) helpers.PlotCircleSpan(row, cx - y + 1, cx + y);
    }

    x += 1;
    const float ySquared = r * r - x * x;
    if (ySquared < 0) return;
    y = std::sqrt(ySquared);
  }
}

}  // namespace

void StrokeCircle(Surface* surface, float cx, float cy, float r, Argb32 color, float alpha,
                  CompositeMode mode, bool antialias) {
  if (StampSmallCircle(surface, cx, cy, r, color, alpha, mode, antialias)) return;
  RasterCircle(surface, cx, StoredRows(surface).FromPicture(cy), r, color, WeightFromAlpha(alpha),
               antialias, /*filled=*/false, mode, nullptr);
}

void FillDisc(Surface* surface, float cx, float cy, float r, Argb32 color, float alpha,
              CompositeMode mode, bool antialias) {
  RasterCircle(surface, cx, StoredRows(surface).FromPicture(cy), r, color, WeightFromAlpha(alpha),
               antialias, /*filled=*/true, mode, nullptr);
}

void RasterCircle(Surface* surface, float cx, float cy, float r, Argb32 color, int weight,
                  bool antialias, bool filled, CompositeMode mode, const ClipBox* box) {
  const PixelView view = PixelView(surface).InStorageOrder();
  const ClipBox visible = box ? box->Intersection(view.Bounds()) : view.Bounds();
  if (visible.IsEmpty() || !AreDrawable(cx, cy, r) || r < 0 || r > kLargestRadius) return;

  const Circle circle{cx, cy, r, filled};
  const bool clip = !circle.LiesInside(visible);
  weight = LimitOperand(weight);
  if (antialias) {
    WithPlainOperator(mode, weight, [&]<class Op>(Op) {
      CircleRowsSmooth<Op>(circle, {view, visible, clip, {color, weight}});
    });
  } else {
    WithAliasedOperator(mode, weight, [&]<class Op>(Op) {
      CircleRows<Op>(circle, {view, visible, clip, {color, weight}});
    });
  }
}

}  // namespace tormo
