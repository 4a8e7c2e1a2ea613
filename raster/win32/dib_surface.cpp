/*
 * Manages a 32-bit bitmap whose pixels are open both to GDI and to direct access. SetSize reuses
 * the present section when the new size fits and replaces it otherwise; CreateSection relies on
 * the old one having been deleted.
 */
#include "raster/win32/dib_surface.h"

#include <algorithm>

namespace tormo {

DibSurface::DibSurface(int width, int height) : context_(CreateCompatibleDC(nullptr)) {
  SetSize(width, height);
}

DibSurface::~DibSurface() {
  DeleteSection();
  if (context_) DeleteDC(context_);
}

bool DibSurface::SetSize(int width, int height) {
  if (!context_ || (width == width_ && height == height_)) return false;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);

  const bool empty = width_ == 0 || height_ == 0;
  // After shrinking from 300 by 200 to 100 by 50, rows are still 300 pixels apart, so callers must
  // step by RowPixels and not by Width.
  if (!empty && width_ <= allocatedWidth_ && height_ <= allocatedHeight_) return true;
  DeleteSection();
  if (empty) return false;
  // On failure the surface becomes empty, so its size never promises pixels that do not exist.
  if (!CreateSection()) width_ = height_ = 0;
  return true;
}

bool DibSurface::CreateSection() {
  // Rows are rounded up to a multiple of four pixels, 5 becoming 8. The 64-bit type keeps the
  // product below from overflowing.
  const int64_t paddedWidth = (int64_t{width_} + 3) & ~3;
  if (paddedWidth * height_ > kLargestSurfacePixels) return false;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(paddedWidth);
  // A negative height makes the rows run from the top down.
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  section_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!section_) return false;

  // The bitmap that was selected before is kept so that DeleteSection can put it back.
  previousBitmap_ = SelectObject(context_, section_);
  pixels_ = static_cast<Argb32*>(bits);
  allocatedWidth_ = info.bmiHeader.biWidth;
  allocatedHeight_ = height_;
  return true;
}

void DibSurface::DeleteSection() {
  // GDI does not delete a bitmap that is still selected.
  if (previousBitmap_) SelectObject(context_, previousBitmap_);
  if (section_) DeleteObject(section_);
  previousBitmap_ = nullptr;
  section_ = nullptr;
  pixels_ = nullptr;
  allocatedWidth_ = allocatedHeight_ = 0;
}

}  // namespace tormo
