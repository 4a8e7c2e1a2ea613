/*
 * Orders vertices and follows the edges between them, widening coordinate differences to 64 bits
 * before they become floats so that points far apart do not overflow.
 */
#include "raster/shapes/polygon_vertex.h"

#include "raster/numeric.h"

namespace tormo {
namespace {

float Distance(int from, int to) { return static_cast<float>(int64_t{to} - from); }

/// Columns for each row.
float Slope(const Vertex& from, const Vertex& to) {
  return Distance(from.x, to.x) / Distance(from.y, to.y);
}

template <class T>
int Compare(T a, T b) {
  return (a > b) - (a < b);
}

}  // namespace

int CompareVertex(const Vertex& a, const Vertex& b) {
  return a.y != b.y ? Compare(a.y, b.y) : Compare(a.x, b.x);
}

int EdgeXAtY(const Vertex& a, const Vertex& b, int y) {
  // With the upper end first, the result is the same whichever way the edge is given.
  if (a.y > b.y) return EdgeXAtY(b, a, y);
  if (y <= a.y) return a.x;
  if (y >= b.y) return b.x;
  return SaturateToInt(a.x + static_cast<int64_t>(Slope(a, b) * Distance(a.y, y)));
}

int FindChainVertex(const Vertex* vertices, int from, int count, int direction) {
  int best = from;
  float bestSlope = 0;
  for (int i = from + 1; i < count; ++i) {
    // A vertex on the same row would make `Slope` divide by zero.
    if (vertices[i].y == vertices[from].y) continue;
    const float slope = Slope(vertices[from], vertices[i]);
    // The first candidate is taken whatever its slope, as `bestSlope` means nothing yet.
    if (best == from || slope == bestSlope || Compare(slope, bestSlope) == Compare(direction, 0)) {
      best = i;
      bestSlope = slope;
    }
  }
  return best;
}

}  // namespace tormo
