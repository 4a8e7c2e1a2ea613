#include "raster/shapes/line.h"

#include <cstdlib>

#include "raster/area_fill.h"
#include "raster/operator_choice.h"
#include "raster/shapes/pen.h"
#include "raster/shapes/segment_clip.h"
#include "raster/shapes/stored_rows.h"

namespace tormo {
namespace {

/// A clipped line as a walk through memory: `length` steps along its longer (major) axis, during
/// which it takes `rise` steps along the other.
struct LinePath {
  Argb32* start;
  Argb32* end;
  int length;
  int rise;
  ptrdiff_t majorStep;
  ptrdiff_t minorStep;

  /// In 16.16 fixed point.
  int Slope() const { return ToFixed(static_cast<double>(rise) / length); }
};

/// Always toward the greater major coordinate, so that the order of the ends does not show.
LinePath PathBetween(const PixelView& view, int x1, int y1, int x2, int y2) {
  const bool alongX = std::abs(x2 - x1) > std::abs(y2 - y1);
  if (alongX ? x2 < x1 : y2 < y1) return PathBetween(view, x2, y2, x1, y1);
  const int rise = alongX ? y2 - y1 : x2 - x1;
  const ptrdiff_t across = alongX ? view.RowStep() : 1;
  return {.start = view.At(x1, y1),
          .end = view.At(x2, y2),
          .length = alongX ? x2 - x1 : y2 - y1,
          .rise = std::abs(rise),
          .majorStep = alongX ? 1 : view.RowStep(),
          .minorStep = rise < 0 ? -across : across};
}

/// `count` pixels, `step` apart.
void LineRuns(Argb32* first, int count, ptrdiff_t step, Argb32 color, int weight,
              CompositeMode mode) {
  WithAliasedOperator(mode, weight, [&]<class Op>(Op) {
    Pen<Op>{color, weight}.Run(first, count, step);
  });
}

/// The same for a copy at exactly a quarter, a half, three quarters or full alpha. Answers whether
/// this was one.
bool LineWordRuns(Argb32* first, int count, ptrdiff_t step, Argb32 color, float alpha,
                  CompositeMode mode) {
  const int weight = WeightFromAlpha(alpha);
  return alpha * kFullWeight == static_cast<float>(weight) &&
         WithWordCopy(mode, weight, [&]<class Op>(Op) {
           Pen<Op>{color, weight}.Run(first, count, step);
         });
}

void StrokeStraight(const LinePath& path, Argb32 color, float alpha, CompositeMode mode) {
  if (LineWordRuns(path.start, path.length + 1, path.majorStep, color, alpha, mode)) return;
  LineRuns(path.start, path.length + 1, path.majorStep, color, WeightFromAlpha(alpha), mode);
}

/// The pixels of the diagonal, and those that touch two of them.
template <class CenterOp, class SideOp>
void AntialiasedDiagonalRun(const LinePath& path, Pen<CenterOp> center, Pen<SideOp> side) {
  const ptrdiff_t step = path.majorStep + path.minorStep;
  center.Run(path.start, path.length + 1, step);
  side.Run(path.start + path.majorStep, path.length, step);
  side.Run(path.start + path.minorStep, path.length, step);
}

void DiagonalRunSolid(const LinePath& path, Argb32 color, bool antialias) {
  if (antialias) {
    return AntialiasedDiagonalRun(path, Pen<WordCopyOp<192>>{color, 192},
                                  Pen<WordCopyOp<64>>{color, 64});
  }
  const Pen<WordCopyOp<kFullWeight>> pen{color, kFullWeight};
  pen.Run(path.start, path.length + 1, path.majorStep + path.minorStep);
}

void StrokeDiagonal(const LinePath& path, Argb32 color, float alpha, CompositeMode mode,
                    bool antialias) {
  if (OperatorOf(mode) == kCompositeCopy && alpha == 1) {
    return DiagonalRunSolid(path, color, antialias);
  }
  const int weight = WeightFromAlpha(alpha);
  if (!antialias) {
    return LineRuns(path.start, path.length + 1, path.majorStep + path.minorStep, color, weight,
                    mode);
  }
  WithPlainOperator(mode, weight, [&]<class Op>(Op) {
    AntialiasedDiagonalRun(path, Pen<Op>{color, 3 * weight / 4}, Pen<Op>{color, weight / 4});
  });
}

/// Walks from both ends to the middle, so that the halves mirror each other. At each position it
/// calls `plot(pixel, minorStep, error)`, the error being how far, in 16.16, the true line lies
/// from the pixel toward `minorStep`. The walk changes lane when the error reaches `threshold`.
template <class Plot>
void WalkFromBothEnds(const LinePath& path, int threshold, Plot plot) {
  const int slope = path.Slope();
  ptrdiff_t offset = 0;
  int error = 0;
  for (int left = path.length - 2; left >= 0; left -= 2) {
    offset += path.majorStep;
    error += slope;
    if (error >= threshold) {
      offset += path.minorStep;
      error -= kFixedOne;
    }
    plot(path.start + offset, path.minorStep, error);
    if (left > 0) plot(path.end - offset, -path.minorStep, error);
  }
}

template <bool antialias, class Op>
void LineRows(const LinePath& path, Pen<Op> pen) {
  pen.Run(path.start, 2, path.end - path.start);
  if constexpr (antialias) {
    WalkFromBothEnds(path, kFixedOne, [pen](Argb32* pixel, ptrdiff_t minorStep, int error) {
      pen.SplitDot(pixel, minorStep, error);
    });
  } else {
    WalkFromBothEnds(path, kFixedOne / 2, [pen](Argb32* pixel, ptrdiff_t, int) { pen.Dot(pixel); });
  }
}

void StrokeSlanted(const LinePath& path, Argb32 color, int weight, CompositeMode mode,
                   bool antialias) {
  if (antialias) {
    WithPlainOperator(mode, weight, [&]<class Op>(Op) {
      LineRows<true>(path, Pen<Op>{color, weight});
    });
  } else {
    WithAliasedOperator(mode, weight, [&]<class Op>(Op) {
      LineRows<false>(path, Pen<Op>{color, weight});
    });
  }
}

}  // namespace

void StrokeLine(Surface* surface, int x1, int y1, int x2, int y2, Argb32 color, float alpha,
                CompositeMode mode, bool antialias) {
  const StoredRows rows(surface);
  y1 = rows.FromPicture(y1);
  y2 = rows.FromPicture(y2);
  if (!ClipSegment(&x1, &y1, &x2, &y2, rows.View().Width(), rows.View().Height())) return;

  const LinePath path = PathBetween(rows.View(), x1, y1, x2, y2);
  if (path.rise == 0) {
    StrokeStraight(path, color, alpha, mode);
  } else if (path.rise == path.length) {
    StrokeDiagonal(path, color, alpha, mode, antialias);
  } else {
    StrokeSlanted(path, color, WeightFromAlpha(alpha), mode, antialias);
  }
}

void StrokeRect(Surface* surface, int x, int y, int width, int height, Argb32 color, float alpha,
                CompositeMode mode) {
  const PixelRect rect = PixelRect::FromSize(x, y, width, height);
  StrokeLine(surface, rect.left, rect.top, rect.right, rect.top, color, alpha, mode, false);
  StrokeLine(surface, rect.right, rect.top, rect.right, rect.bottom, color, alpha, mode, false);
  StrokeLine(surface, rect.right, rect.bottom, rect.left, rect.bottom, color, alpha, mode, false);
  StrokeLine(surface, rect.left, rect.bottom, rect.left, rect.top, color, alpha, mode, false);
}

void FillFramedRect(Surface* surface, int x, int y, int width, int height, Argb32 fill,
                    Argb32 frame, float alpha, CompositeMode mode) {
  const PixelRect inside =
      PixelRect::FromSize(int64_t{x} + 1, int64_t{y} + 1, int64_t{width} - 1, int64_t{height} - 1);
  FillArea(surface, inside.left, inside.top, inside.Width(), inside.Height(), fill, alpha, mode);
  StrokeRect(surface, x, y, width, height, frame, alpha, mode);
}

}  // namespace tormo
