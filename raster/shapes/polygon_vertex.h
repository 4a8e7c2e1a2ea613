#pragma once

// The geometry by which a polygon's outline is found among its vertices.

namespace tormo {

struct Vertex {
  int x;
  int y;
};

/// -1, 0 or 1: from top to bottom, and within a row from left to right.
int CompareVertex(const Vertex& a, const Vertex& b);

/// The x of the edge between two vertices at row `y`, rounded toward its upper end. Above and below
/// the edge it is that of the nearer end.
int EdgeXAtY(const Vertex& a, const Vertex& b, int y);

/// Among sorted vertices, the one below `from` to which the outline goes next: the way to it leans
/// farthest left for a negative `direction` and farthest right for a positive one; for 0 it is the
/// way to the first. Of several in line it is the last, and on the bottom row `from` itself.
int FindChainVertex(const Vertex* vertices, int from, int count, int direction);

}  // namespace tormo
