#pragma once

#include <windows.h>

#include "raster/surface.h"

namespace tormo {

/// A surface that GDI can draw on and copy to a window: a top-down DIB section in a memory device
/// context. It shrinks in place, keeping its wider rows.
class DibSurface final : public Surface {
 public:
  explicit DibSurface(int width = 0, int height = 0);
  ~DibSurface() override;

  Argb32* Pixels() const override { return pixels_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int RowPixels() const override { return allocatedWidth_; }
  bool SetSize(int width, int height) override;
  HDC DeviceContext() const override { return context_; }

 private:
  bool CreateSection();
  void DeleteSection();

  HDC context_;
  HBITMAP section_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  Argb32* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int allocatedWidth_ = 0;
  int allocatedHeight_ = 0;
};

}  // namespace tormo
