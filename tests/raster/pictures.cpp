/*
 * Turns a surface into rows of characters or pixels, or into a PNG file. PictureOf goes through
 * PixelsOf, which reads from the top row down, so row order and row padding leave no trace in a
 * comparison. WritePngFile reads the surface itself, because it repeats pixels.
 */
#include "tests/raster/pictures.h"

#include <png.h>

namespace tormo {

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
  for (const std::string& row : picture.rows) out << "\n      " << row;
  return out;
}

char ShadeSymbol(Argb32 pixel) {
  const int level = BlueOf(pixel);
  // Integer division keeps the digits between the two end symbols: level 1 gives 9 / 255 = 0 and
  // so '1', level 254 gives 2286 / 255 = 8 and so '9'.
  return level == 0 ? '.' : level == 255 ? '#' : static_cast<char>('1' + level * 9 / 255);
}

char CountSymbol(Argb32 pixel) {
  const int count = BlueOf(pixel);
  return count == 0 ? '.' : count > 9 ? '+' : static_cast<char>('0' + count);
}

Picture PictureOf(const Surface& surface, const std::function<char(Argb32)>& symbol) {
  Picture picture({});
  for (const auto& pixels : PixelsOf(surface)) {
    std::string& row = picture.rows.emplace_back();
    for (const Argb32 pixel : pixels) row += symbol(pixel);
  }
  return picture;
}

PixelRows PixelsOf(const Surface& surface) {
  PixelRows rows(surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) rows[y].push_back(ReadPixel(&surface, x, y));
  }
  return rows;
}

bool WritePngFile(const Surface& surface, const std::string& path, int zoom) {
  const int width = surface.Width() * zoom;
  const int height = surface.Height() * zoom;
  std::vector<Argb32> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(ReadPixel(&surface, x / zoom, y / zoom) | kAlphaBits);
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_BGRA;
  // A row stride of 0 tells libpng that the rows follow each other without gaps, as the loop above
  // stored them.
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace tormo
