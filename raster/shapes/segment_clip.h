#pragma once

// Cutting a straight segment to a rectangle. Each `ClipSegment...` moves the ends in place and
// answers whether anything is left; if not, the ends are wherever the clipping had got to.

namespace tormo {

/// The bits of an outcode, which says beyond which edges a point lies; 0 is inside.
inline constexpr int kOutsideLeft = 1;
inline constexpr int kOutsideRight = 2;
inline constexpr int kOutsideTop = 4;
inline constexpr int kOutsideBottom = 8;

int ClipOutcode(int x, int y, int width, int height);

/// To 0 <= x < width and 0 <= y < height.
bool ClipSegment(int* x1, int* y1, int* x2, int* y2, int width, int height);
bool ClipSegmentInRect(int* x1, int* y1, int* x2, int* y2, int left, int top, int right,
                       int bottom);

/// A point on a limit is outside; what is not a number counts as left or top.
int ClipOutcodeFloat(float x, float y, float xLimit, float yLimit);

/// To 0 <= x < width - 1 and 0 <= y < height - 1, which leaves room for the second pixel of an
/// antialiased pair.
bool ClipSegmentFloat(float* x1, float* y1, float* x2, float* y2, int width, int height);
bool ClipSegmentFloatInRect(float* x1, float* y1, float* x2, float* y2, float left, float top,
                            float right, float bottom);

/// The x of a segment at row `y`, rounded toward `x1`; with the axes exchanged, its y at a column.
/// The caller sees to it that `y1` and `y2` differ and that `y` is not beyond either.
int SegmentCrossing(int x1, int y1, int x2, int y2, int y);

}  // namespace tormo
