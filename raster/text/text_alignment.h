/*
 * Places a text of known size within a box and turns a measured size back into a box. Glyph layout
 * and native drawing share these rules.
 */
#pragma once

#include <cstdint>

#include "raster/text/font_face.h"

namespace tormo {

inline constexpr TextFormat kTextAlignment = kTextCenter | kTextRight | kTextVCenter | kTextBottom;

/// Where a text of this width starts in its box.
constexpr int64_t AlignedLeft(const PixelRect& box, int64_t width, TextFormat format) {
  // Centring wins over right alignment. In a box from 10 to 110 a text 40 wide starts at 10 + (110
  // - 40 - 10) / 2 = 40; one wider than its box hangs over on both sides.
  if (format & kTextCenter) return box.left + (box.right - width - box.left) / 2;
  return format & kTextRight ? box.right - width : box.left;
}

constexpr int64_t AlignedTop(const PixelRect& box, int64_t height, TextFormat format) {
  if (format & kTextVCenter) return box.top + (box.bottom - height - box.top) / 2;
  return format & kTextBottom ? box.bottom - height : box.top;
}

/// The answer of `kTextCalcRect`.
constexpr void FitBoxToText(PixelRect* box, int64_t width, int64_t height) {
  *box = PixelRect::FromSize(box->left, box->top, width, height);
}

}  // namespace tormo
