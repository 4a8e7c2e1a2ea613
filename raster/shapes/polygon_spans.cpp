/*
 * Fills a trapezoid by walking its two sides down the rows together and running a pen between
 * them. `FillSpans` puts the upper row first, cuts the rows to the surface, and advances both
 * sides past the hidden rows before `SpanRows` draws. Columns are cut later: once if both sides
 * are vertical, otherwise on each row.
 */
#include <algorithm>
#include <cmath>

#include "raster/operator_choice.h"
#include "raster/pixel_view.h"
#include "raster/shapes/pen.h"
#include "raster/shapes/polygon.h"

namespace tormo {
namespace {

/// A side of a trapezoid, stepped row by row in 16.16 fixed point. Its x is rounded toward the top.
class SpanEdge {
 public:
  SpanEdge(int topX, int bottomX, int64_t rows) : topX_(topX) {
    if (rows == 0) return;
    const double perRow = kFixedOne / static_cast<double>(rows);
    const double step = (static_cast<double>(bottomX) - topX) * perRow;
    step_ = static_cast<int64_t>(std::clamp(step, -kLargestStep, kLargestStep));
  }

  // The division truncates the offset alone, hence the rounding toward `topX_`: from 10 to 7 over
  // two rows the step is -98304, and the middle row gives 10 - 1 = 9.
  int64_t X() const { return topX_ + offset_ / kFixedOne; }
  bool IsVertical() const { return step_ == 0; }
  void Advance(int64_t rows) { offset_ += rows * step_; }

 private:
  // This is 8192 columns a row; even 2^32 rows of it make an offset of 2^61, which fits 64 bits.
  static constexpr double kLargestStep = 1 << 29;

  int topX_;
  int64_t step_ = 0;
  int64_t offset_ = 0;
};

/// Fills every row of `band` from one edge to the other, both included.
template <class Op>
void SpanRows(const PixelView& band, SpanEdge left, SpanEdge right, Pen<Op> pen) {
  if (left.IsVertical() && right.IsVertical()) {
    const PixelView area =
        band.Area(PixelRect::FromSize(left.X(), 0, right.X() - left.X() + 1, band.Height()));
    for (int y = 0; y < area.Height(); ++y) pen.Run(area.Row(y), area.Width());
    return;
  }

  for (int y = 0; y < band.Height(); ++y) {
    const int64_t first = std::max<int64_t>(left.X(), 0);
    const int64_t end = std::min<int64_t>(right.X() + 1, band.Width());
    if (first < end) pen.Run(band.At(first, y), static_cast<int>(end - first));
    left.Advance(1);
    right.Advance(1);
  }
}

}  // namespace

void FillSpans(Surface* surface, int a1, int a2, int ya, int b1, int b2, int yb, Argb32 color,
               float alpha, CompositeMode mode) {
  if (ya > yb) return FillSpans(surface, b1, b2, yb, a1, a2, ya, color, alpha, mode);

  const PixelView view = PixelView(surface).InStorageOrder();
  const int64_t rows = int64_t{yb} - ya;
  const PixelView band = view.Area(PixelRect::FromSize(0, ya, view.Width(), rows + 1));
  if (band.IsEmpty()) return;

  // An edge that stays off the surface becomes the surface's own, which needs no stepping.
  const auto [topLeft, topRight] = std::minmax(a1, a2);
  // Each row's ends are ordered separately, so spans given in opposite directions do not make the
  // sides cross.
  const auto [bottomLeft, bottomRight] = std::minmax(b1, b2);
  const int lastColumn = view.Width() - 1;
  SpanEdge left(topLeft, bottomLeft, rows);
  SpanEdge right(topRight, bottomRight, rows);
  if (std::max(topLeft, bottomLeft) <= 0) left = {0, 0, rows};
  if (std::min(topRight, bottomRight) >= lastColumn) right = {lastColumn, lastColumn, rows};

  // The band begins at row 0 when `ya` is negative, so with `ya` at -3 both sides skip three steps
  // to match it.
  const int64_t hiddenRows = std::max<int64_t>(-int64_t{ya}, 0);
  left.Advance(hiddenRows);
  right.Advance(hiddenRows);

  const int weight = WeightFromAlpha(alpha);
  WithFillOperator(mode, weight, [&]<class Op>(Op) {
    SpanRows(band, left, right, Pen<Op>{color, weight});
  });
}

}  // namespace tormo
