/*
 * Keeps a surface's pixels in one `realloc` block that grows with some room to spare. `SetSize`
 * reserves the memory before it stores the size, so a failed allocation ends as 0 x 0.
 */
#include "raster/heap_surface.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tormo {
namespace {

constexpr uintptr_t kStartMask = 63;
constexpr unsigned kLargestLineAlignment = 16;
constexpr int64_t kPixelBytes = sizeof(Argb32);

int LineMaskFor(unsigned alignment) {
  // Keeps the lowest set bit, so 12 becomes 4 and the mask 3; an alignment of 0 becomes 1.
  const unsigned lowestBit = alignment & (0 - alignment);
  return static_cast<int>(std::clamp(lowestBit, 1U, kLargestLineAlignment)) - 1;
}

}  // namespace

HeapSurface::HeapSurface(int width, int height, int lineAlignment)
    : lineMask_(LineMaskFor(lineAlignment)) {
  SetSize(width, height);
}

HeapSurface::~HeapSurface() { Release(); }

Argb32* HeapSurface::Pixels() const {
  // Rounding up can skip up to 63 bytes, which `Reallocate` adds to each block.
  const uintptr_t start = (reinterpret_cast<uintptr_t>(buffer_) + kStartMask) & ~kStartMask;
  return reinterpret_cast<Argb32*>(start);
}

bool HeapSurface::SetSize(int width, int height) {
  if (width == width_ && height == height_) return false;

  const int64_t pixels = PaddedWidth(width) * height;
  if (width > 0 && height > 0 && pixels <= kLargestSurfacePixels) {
    Reserve(pixels * kPixelBytes);
  } else {
    Release();
  }
  width_ = buffer_ ? width : 0;
  height_ = buffer_ ? height : 0;
  return true;
}

void HeapSurface::Reserve(int64_t bytes) {
  if (bytes <= capacity_) return;
  // A surface that has grown once is likely to grow again.
  if (buffer_ && Reallocate(bytes + bytes / 4)) return;
  // Freeing the old block first gives the smaller, exact request a better chance.
  Release();
  Reallocate(bytes);
}

bool HeapSurface::Reallocate(int64_t capacity) {
  void* const moved = capacity <= INT_MAX ? std::realloc(buffer_, capacity + kStartMask) : nullptr;
  // After a failed `realloc` the old block is still valid and still owned.
  if (!moved) return false;
  buffer_ = moved;
  capacity_ = static_cast<int>(capacity);
  return true;
}

void HeapSurface::Release() {
  std::free(buffer_);
  buffer_ = nullptr;
  capacity_ = 0;
}

}  // namespace tormo
