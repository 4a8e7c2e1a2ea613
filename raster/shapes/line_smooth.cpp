/*
 * Draws an antialiased line by giving each whole position on its longer axis one dot, shared
 * between two pixels that are neighbours on the other axis. The ends are mirrored to stored rows
 * and clipped, `PathAlong` turns them into a fixed-point path, and `SmoothLineRows` walks that
 * path with the pen. Stepping along the longer axis keeps the slope within one pixel per step, so
 * the dots leave no gaps.
 */
#include <utility>

#include "raster/float_point.h"
#include "raster/operator_choice.h"
#include "raster/shapes/line.h"
#include "raster/shapes/pen.h"
#include "raster/shapes/segment_clip.h"
#include "raster/shapes/stored_rows.h"

namespace tormo {
namespace {

/// One axis of a clipped line, and of the surface under it.
struct Axis {
  float from;
  float to;
  int size;
  ptrdiff_t step;

  float Distance() const { return to - from; }
};

/// The whole positions that a line passes on its longer (major) axis. The other coordinate is in
/// 16.16 fixed point.
struct SmoothPath {
  Argb32* origin;
  int firstMajor;
  int lastMajor;
  int64_t firstMinor;
  // Keeps the second pixel of a pair on the surface: for a size of 100 it is 99 * 65536 - 1, so
  // the whole part stops at 98 and the neighbour at 99.
  int64_t highestMinor;
  int slope;
  ptrdiff_t majorStep;
  ptrdiff_t minorStep;
};

SmoothPath PathAlong(Argb32* origin, Axis major, Axis minor) {
  if (major.Distance() < 0) {
    std::swap(major.from, major.to);
    std::swap(minor.from, minor.to);
  }
  // The minor coordinate has to move along with the rounding: from (2.25, 1) with slope 0.5 the
  // first position is 3 and its minor 1.375. A line from 2.3 to 2.8 holds no whole position and
  // draws nothing.
  const float first = std::ceil(major.from);
  const float slope = minor.Distance() / major.Distance();
  return {
      .origin = origin,
      .firstMajor = static_cast<int>(first),
      .lastMajor = static_cast<int>(major.to),
      .firstMinor = static_cast<int64_t>(((first - major.from) * slope + minor.from) * kFixedOne),
      .highestMinor = int64_t{minor.size - 1} * kFixedOne - 1,
      .slope = ToFixed(slope),
      .majorStep = major.step,
      .minorStep = minor.step};
}

template <class Op>
void SmoothLineRows(const SmoothPath& path, Pen<Op> pen) {
  int64_t minor = path.firstMinor;
  for (int major = path.firstMajor; major <= path.lastMajor; ++major, minor += path.slope) {
    // Float rounding can carry the line a hair past where it was clipped.
    const int64_t inside = std::clamp<int64_t>(minor, 0, path.highestMinor);
    Argb32* const pixel =
        path.origin + major * path.majorStep + inside / kFixedOne * path.minorStep;
    pen.SplitDot(pixel, path.minorStep, static_cast<int>(inside % kFixedOne));
  }
}

}  // namespace

void StrokeLineSmooth(Surface* surface, float x1, float y1, float x2, float y2, Argb32 color,
                      float alpha, CompositeMode mode, bool antialias) {
  if (!AreDrawable(x1, y1, x2, y2)) return;
  if (!antialias) {
    return StrokeLine(surface, Truncate(x1), Truncate(y1), Truncate(x2), Truncate(y2), color, alpha,
                      mode, false);
  }

  const StoredRows rows(surface);
  const PixelView& view = rows.View();
  y1 = rows.FromPicture(y1);
  y2 = rows.FromPicture(y2);
  if (!ClipSegmentFloat(&x1, &y1, &x2, &y2, view.Width(), view.Height())) return;
  // Without any length, `PathAlong` would divide by zero.
  if (x1 == x2 && y1 == y2) return;

  const Axis x{x1, x2, view.Width(), 1};
  const Axis y{y1, y2, view.Height(), view.RowStep()};
  const bool alongX = std::abs(x.Distance()) > std::abs(y.Distance());
  const SmoothPath path = alongX ? PathAlong(view.Row(0), x, y) : PathAlong(view.Row(0), y, x);
  const int weight = WeightFromAlpha(alpha);
  WithPlainOperator(mode, weight, [&]<class Op>(Op) {
    SmoothLineRows(path, Pen<Op>{color, weight});
  });
}

}  // namespace tormo
