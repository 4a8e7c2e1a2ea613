#pragma once

#include "raster/gdi_handles.h"
#include "raster/pixel.h"

namespace tormo {

/// No surface holds more, padding included: its bytes can be counted in an `int`.
inline constexpr int kLargestSurfacePixels = INT32_MAX / sizeof(Argb32);

/// A rectangle of pixels to draw on or from, used by one thread at a time.
///
/// Every drawing call takes its target first, clips to it and reports nothing. It accepts any
/// arguments, a null surface and one without pixels included, and draws what is visible.
class Surface {
 public:
  Surface() = default;
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  /// The first stored row; null without storage. `PixelView` finds a pixel from here.
  virtual Argb32* Pixels() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// The distance between the starts of two stored rows, at least the width.
  virtual int RowPixels() const = 0;
  /// Whether the first stored row is the bottom one of the picture.
  virtual bool BottomUp() const { return false; }

  /// Leaves the pixels undefined. The answer says whether the storage was touched, not whether
  /// there is any: look at the size or at `Pixels()` afterwards.
  virtual bool SetSize(int width, int height) = 0;

  /// Lets GDI draw on the surface; null when it cannot.
  virtual DeviceContextHandle DeviceContext() const { return nullptr; }
  virtual int Reserved() const { return 0; }
};

/// 0 for a point that is not on the surface.
Argb32 ReadPixel(const Surface* surface, int x, int y);

void ClearSurface(Surface* surface, Argb32 color);

}  // namespace tormo
