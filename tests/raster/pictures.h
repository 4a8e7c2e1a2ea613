#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "raster/surface.h"

// Surfaces in forms that a test can compare and a person can read.

namespace tormo {

/// One character a pixel. It prints as a picture when a comparison fails:
///
///   EXPECT_EQ(PictureOf(surface), Picture({".#.",
///                                          "#5#"}));
struct Picture {
  Picture(std::initializer_list<std::string> lines) : rows(lines) {}
  bool operator==(const Picture&) const = default;

  std::vector<std::string> rows;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture);

/// By the blue channel: '.' for 0, '#' for 255, and '1' to '9' for the ninths between.
char ShadeSymbol(Argb32 pixel);
/// By the blue channel: '.' for 0, else its digit, '+' above 9. After adding colour 1 it tells how
/// often each pixel was drawn.
char CountSymbol(Argb32 pixel);

Picture PictureOf(const Surface& surface, const std::function<char(Argb32)>& symbol = ShadeSymbol);

/// The pixel values, the top row first.
using PixelRows = std::vector<std::vector<Argb32>>;
PixelRows PixelsOf(const Surface& surface);

/// For looking at a render: an opaque PNG with each pixel `zoom` times as large.
bool WritePngFile(const Surface& surface, const std::string& path, int zoom = 1);

}  // namespace tormo
