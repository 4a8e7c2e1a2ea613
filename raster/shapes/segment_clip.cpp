#include "raster/shapes/segment_clip.h"

#include "raster/numeric.h"

namespace tormo {
namespace {

// Exact arithmetic needs one move for each edge. Float rounding can push a point back over an edge
// that it had passed, and what is not a number never gets inside at all.
constexpr int kMostMoves = 16;

template <class T>
struct Position {
  T x;
  T y;
};

template <class T>
int Outcode(Position<T> point, Position<T> limit) {
  const auto bits = [](T value, T end, int before, int after) {
    if (value >= 0) return value >= end ? after : 0;
    return before;
  };
  return bits(point.x, limit.x, kOutsideLeft, kOutsideRight) |
         bits(point.y, limit.y, kOutsideTop, kOutsideBottom);
}

int64_t Crossing(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t y) {
  const double offset =
      static_cast<double>(x2 - x1) * static_cast<double>(y - y1) / static_cast<double>(y2 - y1);
  return x1 + static_cast<int64_t>(offset);
}

float Crossing(float x1, float y1, float x2, float y2, float y) {
  return (x2 - x1) * (y - y1) / (y2 - y1) + x1;
}

/// Where the segment meets the first edge of `outcode`. The bottom and right edges are met on the
/// limit itself, and the point is then set one pixel inside.
template <class T>
Position<T> EdgePoint(Position<T> a, Position<T> b, Position<T> limit, int outcode) {
  if (outcode & kOutsideBottom) return {Crossing(a.x, a.y, b.x, b.y, limit.y), limit.y - 1};
  if (outcode & kOutsideTop) return {Crossing(a.x, a.y, b.x, b.y, T{0}), 0};
  if (outcode & kOutsideRight) return {limit.x - 1, Crossing(a.y, a.x, b.y, b.x, limit.x)};
  return {0, Crossing(a.y, a.x, b.y, b.x, T{0})};
}

/// The Cohen-Sutherland method.
template <class T>
bool MoveEndsInside(Position<T>& a, Position<T>& b, Position<T> limit) {
  if (limit.x < 1 || limit.y < 1) return false;
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const int codeA = Outcode(a, limit);
    const int codeB = Outcode(b, limit);
    if (codeA == 0 && codeB == 0) return true;
    if (codeA & codeB) return false;
    (codeA != 0 ? a : b) = EdgePoint(a, b, limit, codeA != 0 ? codeA : codeB);
  }
  return false;
}

/// `Wide` is a type in which no difference of two coordinates overflows.
template <class Wide, class T>
bool Clip(T* x1, T* y1, T* x2, T* y2, Position<Wide> origin, Position<Wide> limit) {
  Position<Wide> a{*x1 - origin.x, *y1 - origin.y};
  Position<Wide> b{*x2 - origin.x, *y2 - origin.y};
  const bool visible = MoveEndsInside(a, b, limit);
  *x1 = static_cast<T>(a.x + origin.x);
  *y1 = static_cast<T>(a.y + origin.y);
  *x2 = static_cast<T>(b.x + origin.x);
  *y2 = static_cast<T>(b.y + origin.y);
  return visible;
}

Position<float> FloatLimits(int64_t width, int64_t height) {
  return {static_cast<float>(width - 1), static_cast<float>(height - 1)};
}

}  // namespace

int ClipOutcode(int x, int y, int width, int height) {
  return Outcode<int>({x, y}, {width, height});
}

bool ClipSegment(int* x1, int* y1, int* x2, int* y2, int width, int height) {
  return ClipSegmentInRect(x1, y1, x2, y2, 0, 0, width, height);
}

bool ClipSegmentInRect(int* x1, int* y1, int* x2, int* y2, int left, int top, int right,
                       int bottom) {
  return Clip<int64_t>(x1, y1, x2, y2, {left, top}, {int64_t{right} - left, int64_t{bottom} - top});
}

int ClipOutcodeFloat(float x, float y, float xLimit, float yLimit) {
  return Outcode<float>({x, y}, {xLimit, yLimit});
}

bool ClipSegmentFloat(float* x1, float* y1, float* x2, float* y2, int width, int height) {
  return Clip<float>(x1, y1, x2, y2, {0, 0}, FloatLimits(width, height));
}

bool ClipSegmentFloatInRect(float* x1, float* y1, float* x2, float* y2, float left, float top,
                            float right, float bottom) {
  return Clip<float>(x1, y1, x2, y2, {left, top},
                     FloatLimits(Truncate(right - left), Truncate(bottom - top)));
}

int SegmentCrossing(int x1, int y1, int x2, int y2, int y) {
  return SaturateToInt(Crossing(int64_t{x1}, int64_t{y1}, int64_t{x2}, int64_t{y2}, int64_t{y}));
}

}  // namespace tormo
