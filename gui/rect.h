#pragma once

#include <algorithm>

namespace tormo {

struct BitmapInfo;

/// A rectangle in editor pixels that excludes its right and bottom edges. Only the one that is all
/// zeros counts as empty.
struct Rect {
  constexpr Rect() = default;
  constexpr Rect(int left, int top, int right, int bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  static constexpr Rect FromSize(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }
  /// One frame of the bitmap, placed at x, y.
  static Rect FromBitmap(int x, int y, const BitmapInfo& bitmap);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  float CenterX() const { return static_cast<float>(left + right) * 0.5F; }
  float CenterY() const { return static_cast<float>(top + bottom) * 0.5F; }
  bool IsEmpty() const { return *this == Rect(); }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

  /// Touching the other with the right or bottom edge counts.
  bool Intersects(const Rect& other) const {
    return !IsEmpty() && !other.IsEmpty() && right >= other.left && left < other.right &&
           bottom >= other.top && top < other.bottom;
  }

  Rect Intersection(const Rect& other) const {
    if (!Intersects(other)) return {};
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  Rect Union(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  bool operator==(const Rect&) const = default;

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace tormo
