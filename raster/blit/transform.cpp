/*
 * Draws turned, affinely stepped and mesh-warped blits by walking the visible destination row by
 * row while a 16.16 source position moves along with it. The three public functions differ only in
 * how they find the start and the steps: from an angle, from the caller, or from the corners of
 * each mesh cell. They all end in `Transform`, which skips the clipped part, refuses a path that
 * could overflow and chooses the operator once. `TransformRows` then samples and combines pixel by
 * pixel.
 */
#include "raster/blit/transform.h"

#include <cmath>

#include "raster/blit/blit_axis.h"
#include "raster/blit/sampler.h"
#include "raster/float_point.h"
#include "raster/operator_choice.h"

namespace tormo {
namespace {

/// A source position, or a distance between two, in 16.16 fixed point.
struct FixedVector {
  FixedVector(double realU, double realV)
      : u(ToFixed<int64_t>(realU)), v(ToFixed<int64_t>(realV)) {}

  void operator+=(const FixedVector& other) {
    u += other.u;
    v += other.v;
  }

  int64_t u;
  int64_t v;
};

// Nothing here checks the additions for overflow. The caller must have bounded the whole path
// first, as `Transform` does.
void TransformRows(const PixelView& area, const Sampler& source, FixedVector rowStart,
                   const SourceSteps& steps, int weight, bool filtered, PixelOperator apply) {
  FixedVector across(steps.duDx, steps.dvDx);
  const FixedVector down(steps.duDy, steps.dvDy);
  const FixedVector bend(steps.duDxPerRow, steps.dvDxPerRow);

  // Both steps happen after a row is done, so row `y` starts at `rowStart + y * down` and uses a
  // column step of `across + y * bend`.
  for (int y = 0; y < area.Height(); ++y, rowStart += down, across += bend) {
    FixedVector at = rowStart;
    for (int x = 0; x < area.Width(); ++x, at += across) {
      // The sampler gives no colour for a position outside its rectangle, and the destination
      // pixel then keeps its value.
      if (const auto c = filtered ? source.Bilinear(at.u, at.v) : source.Nearest(at.u, at.v)) {
        apply(BytesOf(area.At(x, y)), RedOf(*c), GreenOf(*c), BlueOf(*c), AlphaOf(*c), weight);
      }
    }
  }
}

Sampler SamplerFor(const Surface* src, bool clipToRect, float x, float y, float w, float h) {
  const PixelView source(src);
  if (!clipToRect) return {source, source.Bounds()};
  // Each edge is truncated by itself, not the size: x = 1.5 with w = 1.5 gives columns 1 up to 3.
  return {source, {Truncate(x), Truncate(y), Truncate(x + w), Truncate(y + h)}};
}

/// (`u`, `v`) is the source position of the destination rectangle's corner, visible or not.
void Transform(Surface* dest, const Sampler& source, const BlitAxis& x, const BlitAxis& y, double u,
               double v, const SourceSteps& steps, float alpha, CompositeMode mode) {
  // The walk begins at the first visible pixel, so the start moves on by the steps of the columns
  // and rows cut off before it. Three hidden columns at a `duDx` of 0.5 add 1.5 to `u`.
  u += x.Hidden() * steps.duDx + y.Hidden() * steps.duDy;
  v += x.Hidden() * steps.dvDx + y.Hidden() * steps.dvDy;
  const PixelView area =
      PixelView(dest).Area(PixelRect::FromSize(x.dstStart, y.dstStart, x.dstSize, y.dstSize));

  // The walk only adds, so it must not be able to leave the range of its numbers.
  const auto farthest = [&](double start, double perColumn, double perRow, double bend) {
    // The column step changes with each row, so the bound takes the largest it could reach. With
    // start 10, 100 columns, 50 rows, a column step of 1, a bend of 0.01 and no row step, that is
    // 1.5, and the farthest position is 160.
    const double widestStep = std::abs(perColumn) + area.Height() * std::abs(bend);
    return std::abs(start) + area.Width() * widestStep + area.Height() * std::abs(perRow);
  };
  // The test also fails for a start or step that is not a number.
  if (!AreDrawable(farthest(u, steps.duDx, steps.duDy, steps.duDxPerRow),
                   farthest(v, steps.dvDx, steps.dvDy, steps.dvDxPerRow))) {
    return;
  }

  const int weight = WeightFromAlpha(alpha);
  if (const PixelOperator apply = BlitOperatorFunction(mode, weight)) {
    TransformRows(area, source, {u, v}, steps, weight, IsFiltered(mode), apply);
  }
}

/// The cells into which a mesh cuts one axis of the destination, one after the other.
class MeshCells {
 public:
  // `gridPoints` points enclose one cell fewer, so there must be at least two. A size of 10 with 4
  // points has a step of 3.33 and gives cells of 3, 3 and 4 pixels.
  MeshCells(int start, int size, int gridPoints)
      : edge_(static_cast<float>(start)),
        step_(static_cast<float>(size) / static_cast<float>(gridPoints - 1)),
        end_(int64_t{start} + size),
        remaining_(gridPoints - 1) {}

  int Start() const { return Truncate(edge_); }

  /// The last cell takes what the rounded steps have left.
  int Size() const {
    // The end is truncated from the same sum that `Advance` makes the next edge, so neighbouring
    // cells neither overlap nor leave a gap.
    return SaturateToInt((remaining_ == 1 ? end_ : Truncate(edge_ + step_)) - Start());
  }

  void Advance() {
    edge_ += step_;
    --remaining_;
  }

 private:
  float edge_;
  float step_;
  int64_t end_;
  int remaining_;
};

/// The steps that stretch a cell between its corners: two (u, v) pairs above and two below.
SourceSteps CellSteps(const float* above, const float* below, double width, double height) {
  const double duDx = (above[2] - above[0]) / width;
  const double dvDx = (above[3] - above[1]) / width;
  // The column step starts as that of the upper edge and must become that of the lower edge over
  // `height` rows. If `u` spans 10 above and 20 below a cell 10 wide and 5 high, the step grows
  // from 1 towards 2 by 0.2 a row.
  return {.duDx = duDx,
          .dvDx = dvDx,
          .duDy = (below[0] - above[0]) / height,
          .dvDy = (below[1] - above[1]) / height,
          .duDxPerRow = ((below[2] - below[0]) / width - duDx) / height,
          .dvDxPerRow = ((below[3] - below[1]) / width - dvDx) / height};
}

}  // namespace

void RotateSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                   float srcX, float srcY, float srcW, float srcH, float angle,
                   bool clipToSourceRect, float alpha, CompositeMode mode, float centerOffsetX,
                   float centerOffsetY) {
  if (dstW == 0 || dstH == 0) return;
  const BlitAxis x = BlitAxis::Of(dstX, dstW, srcX, srcW);
  const BlitAxis y = BlitAxis::Of(dstY, dstH, srcY, srcH);
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  // The steps turn the opposite way to the picture, since they lead from destination to source. At
  // a quarter turn and scale 1, going right lowers `v` and going down raises `u`.
  const SourceSteps steps{.duDx = x.Scale() * cosine,
                          .dvDx = -y.Scale() * sine,
                          .duDy = x.Scale() * sine,
                          .dvDy = y.Scale() * cosine};

  // Half the way across the destination must end at the centre of the source, so the corner lies
  // half of `crossed` before that centre. For a 10 x 10 picture at 0 and a quarter turn, `crossed`
  // is 10 for `u` and -10 for `v`, which puts the corner at (0, 10).
  const auto cornerOf = [&](const BlitAxis& axis, double perColumn, double perRow, float offset) {
    const double crossed = x.dstSize * perColumn + y.dstSize * perRow;
    return axis.srcStart - ((crossed - axis.srcSize) * 0.5 - offset);
  };
  Transform(dest, SamplerFor(src, clipToSourceRect, srcX, srcY, srcW, srcH), x, y,
            cornerOf(x, steps.duDx, steps.duDy, centerOffsetX),
            cornerOf(y, steps.dvDx, steps.dvDy, centerOffsetY), steps, alpha, mode);
}

void AffineSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                   float startU, float startV, float srcW, float srcH, const SourceSteps& steps,
                   bool clipToSourceRect, float alpha, CompositeMode mode) {
  const BlitAxis x = BlitAxis::Of(dstX, dstW, startU, srcW);
  const BlitAxis y = BlitAxis::Of(dstY, dstH, startV, srcH);
  Transform(dest, SamplerFor(src, clipToSourceRect, startU, startV, srcW, srcH), x, y, x.srcStart,
            y.srcStart, steps, alpha, mode);
}

void WarpSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                 const float* grid, int gridColumns, int gridRows, float alpha,
                 CompositeMode mode) {
  if (!grid || gridColumns < 2 || gridRows < 2 || dstW < 1 || dstH < 1) return;
  // The index is computed in 64 bits, as the product of two `int` grid sizes may not fit an `int`.
  const auto pointAt = [=](int64_t column, int64_t row) {
    return grid + 2 * (row * gridColumns + column);
  };

  MeshCells y(dstY, dstH, gridRows);
  for (int row = 0; row + 1 < gridRows; ++row, y.Advance()) {
    MeshCells x(dstX, dstW, gridColumns);
    for (int column = 0; column + 1 < gridColumns; ++column, x.Advance()) {
      // A mesh finer than the pixels has empty cells: 2 pixels under 5 points give sizes 0, 1, 0
      // and 1. They must be skipped, because `CellSteps` divides by the size.
      if (x.Size() < 1 || y.Size() < 1) continue;
      const float* const corner = pointAt(column, row);
      // The source size serves only mirroring and clipping, and a cell does neither.
      AffineSurface(dest, src, x.Start(), y.Start(), x.Size(), y.Size(), corner[0], corner[1], 0, 0,
                    CellSteps(corner, pointAt(column, row + 1), x.Size(), y.Size()), false, alpha,
                    mode);
    }
  }
}

}  // namespace tormo
