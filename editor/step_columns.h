#pragma once

#include <array>

#include "engine/pattern_step.h"
#include "gui/rect.h"

namespace tormo {

/// What one column shows.
struct ColumnValue {
  double Range() const { return maximum - minimum; }
  double NormalizedZero() const { return (0.0 - minimum) / Range(); }
  bool HasLabel() const { return value >= minimum && value != 0.0; }

  double value;
  double minimum;
  double maximum;
};

using ColumnValues = std::array<ColumnValue, kPatternStepCount>;

/// The geometry of a view's 16 columns of bars, and the value that a point in them stands for.
class StepColumns {
 public:
  static constexpr int kBarHeight = 111;

  /// `pitch` is the distance from one column to the next.
  StepColumns(const Rect& view, int pitch, int width) : view_(view), pitch_(pitch), width_(width) {}

  int Left(int column) const;
  /// The column whose bar area holds the point, or -1.
  int ColumnAt(int x, int y) const;
  /// The same with some leeway above and below, so that a drag reaches both ends easily.
  int DragColumnAt(int x, int y) const;

  /// The value at a row, counted from the column's zero line.
  double RawValueAt(const ColumnValue& column, int y) const;
  double NormalizedValueAt(const ColumnValue& column, int y) const;

  /// From the zero line to the value, and at least one pixel high.
  Rect BarOf(const ColumnValue& column, int left) const;
  Rect LabelBox(int left) const;

 private:
  int BarTop() const;
  int ColumnUnder(int x) const;

  Rect view_;
  int pitch_;
  int width_;
};

}  // namespace tormo
