#include "raster/shapes/polygon.h"

#include <algorithm>

#include "raster/local_buffer.h"
#include "raster/shapes/polygon_vertex.h"
#include "raster/shapes/stored_rows.h"

namespace tormo {
namespace {

constexpr int kMostVerticesOnStack = 512;

constexpr int kLeftward = -1;
constexpr int kRightward = 1;

/// The edges of one side of a polygon, followed from its top down.
class Chain {
 public:
  Chain(const Vertex* vertices, int top, int count, int direction)
      : vertices_(vertices), count_(count), direction_(direction) {
    StartEdgeAt(top);
  }

  bool HasEnded() const { return upper_ == lower_; }
  int LastRowOfEdge() const { return vertices_[lower_].y; }
  int XAt(int y) const { return EdgeXAtY(vertices_[upper_], vertices_[lower_], y); }

  void FinishRow(int y) {
    if (y == LastRowOfEdge()) StartEdgeAt(lower_);
  }

 private:
  void StartEdgeAt(int vertex) {
    upper_ = vertex;
    lower_ = FindChainVertex(vertices_, vertex, count_, direction_);
  }

  const Vertex* vertices_;
  int count_;
  int direction_;
  int upper_ = 0;
  int lower_ = 0;
};

/// Cuts a polygon, its vertices sorted, into bands of rows within which no side turns a corner.
void FillBands(Surface* surface, const Vertex* vertices, int count, Argb32 color, float alpha,
               CompositeMode mode) {
  int top = vertices[0].y;
  int topRight = 0;
  while (topRight + 1 < count && vertices[topRight + 1].y == top) ++topRight;
  Chain left(vertices, 0, count, kLeftward);
  Chain right(vertices, topRight, count, kRightward);

  // At least once: a polygon that is all on one row has no edges, but it has that row.
  do {
    const int bottom = std::min(left.LastRowOfEdge(), right.LastRowOfEdge());
    FillSpans(surface, left.XAt(top), right.XAt(top), top, left.XAt(bottom), right.XAt(bottom),
              bottom, color, alpha, mode);
    left.FinishRow(bottom);
    right.FinishRow(bottom);
    top = SaturateToInt(int64_t{bottom} + 1);
  } while (!right.HasEnded());
}

}  // namespace

void FillConvexArea(Surface* surface, const int* xs, const int* ys, int count, Argb32 color,
                    float alpha, CompositeMode mode) {
  const StoredRows rows(surface);
  if (rows.View().IsEmpty() || !xs || !ys || count < 3) return;

  LocalBuffer<Vertex, kMostVerticesOnStack> buffer(count);
  Vertex* const vertices = buffer.Get();
  if (!vertices) return;

  for (int i = 0; i < count; ++i) vertices[i] = {xs[i], rows.FromPicture(ys[i])};
  std::sort(vertices, vertices + count,
            [](const Vertex& a, const Vertex& b) { return CompareVertex(a, b) < 0; });
  FillBands(surface, vertices, count, color, alpha, mode);
}

void FillTriangleArea(Surface* surface, int x1, int y1, int x2, int y2, int x3, int y3,
                      Argb32 color, float alpha, CompositeMode mode) {
  const int xs[] = {x1, x2, x3};
  const int ys[] = {y1, y2, y3};
  FillConvexArea(surface, xs, ys, 3, color, alpha, mode);
}

}  // namespace tormo
