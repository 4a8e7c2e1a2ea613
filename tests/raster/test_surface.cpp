/*
 * Keeps the picture in one block of memory with a guard row above and below and guard pixels after
 * each row. Allocate fills the block with the guard value and then the picture with its colour, At
 * maps a picture position into the block, and the destructor checks that the guards still hold
 * their value. Under AddressSanitizer the guards are also forbidden memory, so code here that
 * reads or frees them must first lift the ban.
 */
#include "tests/raster/test_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace tormo {
namespace {

constexpr Argb32 kGuard = 0x5AC3693C;

}  // namespace

TestSurface::TestSurface(int width, int height, Argb32 fill, RowOrder order) : order_(order) {
  Allocate(width, height, fill);
}

TestSurface::TestSurface(const std::vector<std::vector<Argb32>>& rows, RowOrder order)
    : TestSurface(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), 0, order) {
  // The width comes from the first row, so no other row may be shorter.
  for (int y = 0; y < height_; ++y) std::copy_n(rows[y].begin(), width_, &At(0, y));
}

TestSurface::~TestSurface() {
  EXPECT_TRUE(PaddingIsIntact()) << "something was drawn outside the surface";
  // The vector frees its memory after this body, and the ban must not outlast it.
  ForbidPadding(false);
}

Argb32* TestSurface::Pixels() const {
  // Skips the guard row, so the pointer is the first stored row, which is the bottom of the
  // picture in a bottom-up surface.
  return width_ > 0 && height_ > 0 ? &storage_[RowPixels()] : nullptr;
}

// Even, because the sanitizer can only forbid memory up to a multiple of eight bytes.
int TestSurface::RowPixels() const { return (width_ + 4) & ~1; }

bool TestSurface::SetSize(int width, int height) {
  // An unchanged size keeps the pixels. Any other size replaces the block and leaves the picture
  // black.
  if (width == width_ && height == height_) return false;
  ForbidPadding(false);
  Allocate(width, height, 0);
  return true;
}

Argb32& TestSurface::At(int x, int y) const {
  const int row = BottomUp() ? height_ - 1 - y : y;
  return storage_.at((row + 1) * RowPixels() + x);
}

void TestSurface::FillWithNoise(unsigned seed) {
  std::mt19937 random(seed);
  // By reference, so that the generator moves on from row to row; a copy would repeat the same
  // noise in each. Going through At gives one seed the same picture in either row order.
  for (int y = 0; y < height_; ++y) std::generate_n(&At(0, y), width_, std::ref(random));
}

bool TestSurface::PaddingIsIntact() const {
  ForbidPadding(false);
  bool intact = true;
  for (int row = 0; row < height_ + 2; ++row) {
    const auto start = storage_.begin() + row * RowPixels();
    // The first and last rows are guards throughout. A picture row has 3 or 4 after its pixels: a
    // width of 5 gives 8 in a row, a width of 4 also 8.
    const int used = row >= 1 && row <= height_ ? width_ : 0;
    intact &= std::count(start + used, start + RowPixels(), kGuard) == RowPixels() - used;
  }
  ForbidPadding(true);
  return intact;
}

void TestSurface::Allocate(int width, int height, Argb32 fill) {
  // The size must be set first, since RowPixels and At below depend on it.
  width_ = width;
  height_ = height;
  storage_ = std::vector<Argb32>((height + 2) * RowPixels(), kGuard);
  for (int y = 0; y < height; ++y) std::fill_n(&At(0, y), width, fill);
  ForbidPadding(true);
}

void TestSurface::ForbidPadding([[maybe_unused]] bool forbidden) const {
#ifdef __SANITIZE_ADDRESS__
  const size_t bytes = storage_.size() * sizeof(Argb32);
  if (!forbidden) return ASAN_UNPOISON_MEMORY_REGION(storage_.data(), bytes);
  ASAN_POISON_MEMORY_REGION(storage_.data(), bytes);
  // With the whole block forbidden, the pixels of the picture are released again row by row.
  for (int y = 0; y < height_; ++y) ASAN_UNPOISON_MEMORY_REGION(&At(0, y), width_ * sizeof(Argb32));
#endif
}

}  // namespace tormo
