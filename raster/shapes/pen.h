#pragma once

#include <cstddef>

#include "raster/operators.h"

namespace tormo {

/// The weights of two neighbouring pixels between which a line passes.
struct CoveragePair {
  int first;
  int second;
};

/// `fraction` is the line's distance from the first pixel, below one in 16.16 fixed point.
constexpr CoveragePair SplitCoverage(int fraction) {
  return {255 - fraction / 256, fraction / 256};
}

constexpr CoveragePair SplitCoverageWeight(int fraction, int weight) {
  const CoveragePair coverage = SplitCoverage(fraction);
  return {coverage.first * weight / kFullWeight, coverage.second * weight / kFullWeight};
}

/// A colour and a weight bound to an operator form: what the shapes draw with. It checks no bounds.
template <class Op>
struct Pen {
  Argb32 color;
  int weight;

  Pen WithWeight(int newWeight) const { return {color, newWeight}; }

  void Dot(Argb32* pixel) const { CombinePixel<Op>(pixel, color, weight); }

  /// `step` is 1 along a row, the row step down a column, and their sum or difference diagonally.
  void Run(Argb32* first, int count, ptrdiff_t step = 1) const {
    // A copy that no pixel can alias, so that the loop need not read the colour again each time.
    const Pen pen = *this;
    for (int i = 0; i < count; ++i) pen.Dot(first + i * step);
  }

  /// Shares one dot between `first` and its neighbour `step` away; see `SplitCoverage`.
  void SplitDot(Argb32* first, ptrdiff_t step, int fraction) const {
    const CoveragePair weights = SplitCoverageWeight(fraction, weight);
    WithWeight(weights.first).Dot(first);
    WithWeight(weights.second).Dot(first + step);
  }
};

}  // namespace tormo
