#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "raster/composite_mode.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {

using DrawShape = std::function<void(Surface*)>;

/// Added at full alpha, this colour counts how often each pixel is drawn.
inline constexpr Argb32 kTally = 1;

/// Copied onto black, this colour leaves in each pixel the weight it was drawn with, up to 255.
inline constexpr Argb32 kGauge = 255;

inline Picture TallyOf(int width, int height, const DrawShape& draw,
                       RowOrder order = RowOrder::TopDown) {
  TestSurface surface(width, height, 0, order);
  draw(&surface);
  return PictureOf(surface, CountSymbol);
}

/// Draws on a black surface of the picture's size.
inline void ExpectTally(const DrawShape& draw, const Picture& expected,
                        RowOrder order = RowOrder::TopDown) {
  const auto width = static_cast<int>(expected.rows[0].size());
  EXPECT_EQ(TallyOf(width, static_cast<int>(expected.rows.size()), draw, order), expected);
}

inline PixelRows PixelsDrawn(int width, int height, const DrawShape& draw,
                             RowOrder order = RowOrder::TopDown) {
  TestSurface surface(width, height, 0, order);
  draw(&surface);
  return PixelsOf(surface);
}

inline bool DrawsNothing(const DrawShape& draw) {
  return PixelsDrawn(12, 12, draw) == PixelsDrawn(12, 12, [](Surface*) {});
}

}  // namespace tormo
