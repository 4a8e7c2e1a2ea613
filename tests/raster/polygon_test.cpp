/*
 * Checks the polygon fill and the helpers below it by counting how often each pixel is drawn.
 * PolygonOf wraps vertices into a DrawShape, and ExpectTally runs it on a black surface and
 * compares the counts, so a gap shows as '.' and a pixel drawn twice as '2'. The later tests call
 * the triangle, span and edge functions directly.
 */
#include "raster/shapes/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "raster/shapes/polygon_vertex.h"
#include "tests/raster/shape_pictures.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

DrawShape PolygonOf(const std::vector<Vertex>& vertices) {
  std::vector<int> xs, ys;
  for (const Vertex& vertex : vertices) {
    xs.push_back(vertex.x);
    ys.push_back(vertex.y);
  }
  // The closure holds its own copies of the coordinates. It may outlive the vertices, and copying
  // them does not count when a test measures the allocations of a draw.
  return [=](Surface* s) {
    FillConvexArea(s, xs.data(), ys.data(), static_cast<int>(xs.size()), kTally, 1, kCompositeAdd);
  };
}

TEST(FillConvexArea, FillsEachRowOnceWhateverTheOrderOfTheVertices) {
  const struct {
    std::vector<Vertex> vertices;
    // Both ends of a span are drawn: the top edge from x 0 to 4 gives five pixels. Fewer than
    // three vertices draw nothing, while three on one row still give a line.
    Picture expected;
  } cases[] = {
      {{{0, 0}, {4, 0}, {0, 4}}, {"11111", "1111.", "111..", "11...", "1...."}},
      {{{1, 1}, {4, 1}, {4, 2}, {1, 2}}, {"......", ".1111.", ".1111.", "......"}},
      {{{2, 0}, {4, 2}, {2, 4}, {0, 2}}, {"..1..", ".111.", "11111", ".111.", "..1.."}},
      // The step of 4/3 is truncated, so row 3 stops short of its vertex.
      {{{2, 0}, {6, 3}, {4, 6}},
       {"..1....", "..11...", "..111..", "..1111.", "...1111", "...111.", "....1.."}},
      {{{1, 1}, {3, 1}, {2, 1}}, {".....", ".111.", "....."}},
      {{{-1, 0}, {-3, 0}, {-2, 0}}, {"..."}},
      {{{0, 0}, {2, 1}}, {"...", "..."}},
      {{{0, -3}, {5, 2}, {0, 2}}, {"1111..", "11111.", "111111"}},
      {{{0, 0}, {0, 0}, {1, 1}, {2, 2}, {0, 1}, {0, 2}}, {"1..", "11.", "111"}},
      {{{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}, {"111", "111", "111"}},
      {{{INT_MIN, INT_MIN}, {1, INT_MIN}, {1, INT_MAX}, {INT_MIN, INT_MAX}}, {"11.", "11."}},
  };
  for (const auto& c : cases) {
    std::vector<Vertex> vertices = c.vertices;
    for (size_t turn = 0; turn < vertices.size(); ++turn) {
      ExpectTally(PolygonOf(vertices), c.expected);
      // Moves the first vertex to the back, so the same outline is drawn once from each starting
      // vertex.
      std::rotate(vertices.begin(), vertices.begin() + 1, vertices.end());
    }
  }
}

TEST(FillConvexArea, AllocatesOnlyAbove512Vertices) {
  for (const int count : {512, 600}) {
    std::vector<Vertex> vertices(count, {0, 0});
    // The vertices before the last two coincide, so both counts describe the triangle (0, 0), (2,
    // 2), (0, 2) and share one expected picture.
    vertices[count - 2] = {2, 2};
    vertices[count - 1] = {0, 2};
    const DrawShape draw = PolygonOf(vertices);
    TestSurface surface(3, 3);
    EXPECT_EQ(CountAllocations([&] { draw(&surface); }), count > 512 ? 1 : 0);
    EXPECT_EQ(PictureOf(surface, CountSymbol), Picture({"1..", "11.", "111"}));
  }
}

TEST(FillTriangleArea, MirrorsForBottomUpWhereFillSpansTakesStoredRows) {
  ExpectTally([](Surface* s) { FillTriangleArea(s, 0, 0, 1, 0, 0, 1, kTally, 1, kCompositeAdd); },
              {"11.", "1..", "..."}, RowOrder::BottomUp);
  // Stored row 0 is the bottom of a bottom-up surface, so the wider row lands there. The triangle
  // above counts its rows from the top of the picture instead.
  ExpectTally([](Surface* s) { FillSpans(s, 0, 0, 1, 1, 0, 0, kTally, 1, kCompositeAdd); },
              {"...", "1..", "11."}, RowOrder::BottomUp);
}

TEST(FillSpans, TakesOneRowFromTheFirstPairAndTheWholeWordFormFromTheWeight) {
  TestSurface surface(4, 1, 103);
  FillSpans(&surface, 2, 1, 0, 0, 3, 0, 203, 0.502F, kCompositeCopy);
  // The weight is about one half. Half of 103 and half of 203, each cut to a whole number, are 51
  // and 101, which add up to 152; halving the sum would give 153.
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{103, 152, 152, 103}}));
}

TEST(PolygonVertex, FindsTheNextCornerAndFollowsAnEdgeFromEitherEnd) {
  const Vertex sorted[] = {{0, 0}, {9, 0}, {1, 1}, {-4, 2}, {2, 2}, {9, 3}, {0, 4}};
  // Seen from (0, 0), the vertex (-4, 2) lies furthest left for each row down, at -2, and (9, 3)
  // furthest right, at 3. The vertex (9, 0) shares the starting row and is passed over. The last
  // vertex has none after it and gives itself.
  EXPECT_EQ(FindChainVertex(sorted, 0, 7, -1), 3);
  EXPECT_EQ(FindChainVertex(sorted, 0, 7, 1), 5);
  EXPECT_EQ(FindChainVertex(sorted, 0, 7, 0), 4);
  EXPECT_EQ(FindChainVertex(sorted, 6, 7, 1), 6);
  // Counted from the upper end: 5 * 1 / 3 is cut to 1, so x is 5 - 1 = 4. A row above the edge
  // gives the x of that upper end.
  EXPECT_EQ(EdgeXAtY({0, 3}, {5, 0}, 1), 4);
  EXPECT_EQ(EdgeXAtY({0, 3}, {5, 0}, -9), 5);
}

}  // namespace
}  // namespace tormo
