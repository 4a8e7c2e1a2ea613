#include "raster/shapes/arc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "raster/float_point.h"
#include "raster/shapes/circle.h"
#include "raster/shapes/line.h"
#include "raster/shapes/stored_rows.h"

namespace tormo {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;
constexpr float kFullTurn = kHalfTurn * 2;

constexpr float kSmallestCorner = 2;

struct AngleRange {
  float low;
  float high;
};

/// Moves a range of less than a turn, by whole turns, to within one turn of 0.
AngleRange NearZero(AngleRange range) {
  if (range.high >= kFullTurn) {
    const float high = std::fmod(range.high, kFullTurn);
    return {range.low - (range.high - high), high};
  }
  if (range.low <= -kFullTurn) {
    const float low = std::fmod(range.low, kFullTurn);
    return {low, range.high + (low - range.low)};
  }
  return range;
}

/// The box that keeps only this piece of a circle. The piece must lie within the left or the right
/// half, where its rows tell it from the rest. The centre column belongs to the right half.
ClipBox BoxAround(AngleRange piece, float cx, float cy, float r) {
  const auto rowOf = [=](float cosine) { return Truncate(cy - cosine * r + 0.5F); };
  const auto [lowest, highest] = std::minmax({std::cos(piece.low), std::cos(piece.high)});
  // The circle does not round its rows, so its first and last can lie beyond the rounded ones.
  const int top = highest == 1 ? 0 : rowOf(highest);
  const int bottom = lowest == -1 ? INT_MAX : rowOf(lowest);
  const bool onRight = piece.low < -kHalfTurn || (piece.low >= 0 && piece.low < kHalfTurn);
  const int center = Truncate(cx);
  return {onRight ? center : 0, top, onRight ? INT_MAX : center,
          SaturateToInt(int64_t{bottom} + 1)};
}

/// Cuts the range at the top and the bottom of the circle, and draws the whole circle through the
/// box of each piece. `cy` is in stored rows.
void RasterArc(Surface* surface, float cx, float cy, float r, AngleRange range, Argb32 color,
               int weight, bool antialias, CompositeMode mode) {
  const auto draw = [&](AngleRange piece) {
    const ClipBox box = BoxAround(piece, cx, cy, r);
    RasterCircle(surface, cx, cy, r, color, weight, antialias, /*filled=*/false, mode, &box);
  };
  for (const float cut : {-kHalfTurn, 0.0F, kHalfTurn}) {
    if (range.low >= cut || range.high <= cut) continue;
    draw(cut == 0 ? AngleRange{range.low + kFullTurn, kFullTurn} : AngleRange{range.low, cut});
    range.low = cut;
  }
  draw(range);
}

}  // namespace

void StrokeArc(Surface* surface, float cx, float cy, float r, float angleFrom, float angleTo,
               Argb32 color, float alpha, CompositeMode mode, bool antialias) {
  const StoredRows rows(surface);
  if (rows.IsMirrored()) {
    angleFrom = kHalfTurn - angleFrom;
    angleTo = kHalfTurn - angleTo;
  }
  if (std::abs(angleTo - angleFrom) >= kFullTurn) {
    return StrokeCircle(surface, cx, cy, r, color, alpha, mode, antialias);
  }
  if (!AreDrawable(angleFrom, angleTo)) return;

  const AngleRange range = NearZero({std::min(angleFrom, angleTo), std::max(angleFrom, angleTo)});
  RasterArc(surface, cx, rows.FromPicture(cy), r, range, color, WeightFromAlpha(alpha), antialias,
            mode);
}

void StrokeRoundRect(Surface* surface, float x, float y, float width, float height, int radius,
                     Argb32 color, float alpha, CompositeMode mode, bool antialias) {
  if (!AreDrawable(x, y, width, height)) return;
  const float r = std::floor(std::min({static_cast<float>(radius), width / 2, height / 2}));
  if (r < kSmallestCorner) {
    return StrokeRect(surface, Truncate(x), Truncate(y), Truncate(width), Truncate(height), color,
                      alpha, mode);
  }

  const float right = x + width;
  const float bottom = y + height;
  const auto edge = [&](float x1, float y1, float x2, float y2) {
    StrokeLine(surface, Truncate(x1), Truncate(y1), Truncate(x2), Truncate(y2), color, alpha, mode,
               antialias);
  };
  edge(x + r, y, right - r, y);
  edge(x + r - 1, bottom, right - r, bottom);
  edge(right, y + r, right, bottom - r);
  edge(x, y + r - 1, x, bottom - r);

  const auto corner = [&](float cx, float cy, float angle) {
    StrokeArc(surface, cx, cy, r, angle, angle + kQuarterTurn, color, alpha, mode, antialias);
  };
  corner(x + r, y + r, -kQuarterTurn);
  corner(right - r, y + r, 0);
  corner(right - r, bottom - r, kQuarterTurn);
  corner(x + r, bottom - r, kHalfTurn);
}

}  // namespace tormo
