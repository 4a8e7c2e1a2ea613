/*
 * Converts between column values and pixels in both directions: hit tests find the column, the
 * value methods read a row, and BarOf turns a value back into a rectangle. A column's maximum must
 * differ from its minimum, since the range is a divisor throughout.
 */
#include "editor/step_columns.h"

#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr int kLeftMargin = 4;
constexpr int kTopMargin = 21;
constexpr int kDragBandHeight = 142;
constexpr int kLabelHeight = 10;

// How far above the bottom of the bar area the value 0 lies.
int ZeroHeight(const ColumnValue& column) {
  return Truncate(column.NormalizedZero() * StepColumns::kBarHeight);
}

}  // namespace

int StepColumns::Left(int column) const { return view_.left + kLeftMargin + pitch_ * column; }
int StepColumns::BarTop() const { return view_.top + kTopMargin; }

int StepColumns::ColumnUnder(int x) const {
  // Division rounds toward zero, so without this test a point just left of the first column would
  // count as column 0.
  if (x < Left(0)) return -1;
  const int column = (x - Left(0)) / pitch_;
  // With pitch 25 and width 22, an x 23 pixels into a column falls in the gap and gives -1.
  return column < kPatternStepCount && x < Left(column) + width_ ? column : -1;
}

int StepColumns::ColumnAt(int x, int y) const {
  return y >= BarTop() && y < BarTop() + kBarHeight ? ColumnUnder(x) : -1;
}

int StepColumns::DragColumnAt(int x, int y) const {
  // The band reaches 21 rows above the bar area and 10 below it.
  return y >= view_.top && y < view_.top + kDragBandHeight ? ColumnUnder(x) : -1;
}

double StepColumns::RawValueAt(const ColumnValue& column, int y) const {
  const int zeroRow = BarTop() + (column.minimum >= 0.0 ? kBarHeight : ZeroHeight(column));
  return (zeroRow - y) * column.Range() / kBarHeight;
}

double StepColumns::NormalizedValueAt(const ColumnValue& column, int y) const {
  // The limit absorbs the rows of leeway, where the raw value runs past the range.
  return Limit((RawValueAt(column, y) - std::min(column.minimum, 0.0)) / column.Range(), 0.0, 1.0);
}

Rect StepColumns::BarOf(const ColumnValue& column, int left) const {
  const int zeroRow = BarTop() + kBarHeight - ZeroHeight(column);
  // For 25 in 0 to 100, 27.75 rounds to a bar 28 rows high.
  const int valueRow = zeroRow - Truncate(std::round(kBarHeight / column.Range() * column.value));
  const int top = valueRow == zeroRow ? zeroRow - 1 : std::min(zeroRow, valueRow);
  return {left, top, left + width_, std::max(zeroRow, valueRow)};
}

Rect StepColumns::LabelBox(int left) const {
  return Rect::FromSize(left, BarTop(), width_, kLabelHeight);
}

}  // namespace tormo
