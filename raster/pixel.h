#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tormo {

/// A colour or a pixel, 0xAARRGGBB, with straight (not premultiplied) alpha.
using Argb32 = uint32_t;

inline constexpr Argb32 kAlphaBits = 0xFF000000;
inline constexpr Argb32 kRgbBits = 0x00FFFFFF;

/// Where each channel lies among the four bytes of a pixel.
inline constexpr int kBlueByte = 0;
inline constexpr int kGreenByte = 1;
inline constexpr int kRedByte = 2;
inline constexpr int kAlphaByte = 3;
static_assert(std::endian::native == std::endian::little);

inline uint8_t* BytesOf(Argb32* pixel) { return reinterpret_cast<uint8_t*>(pixel); }

constexpr uint8_t AlphaOf(Argb32 color) { return color >> 24; }
constexpr uint8_t RedOf(Argb32 color) { return color >> 16; }
constexpr uint8_t GreenOf(Argb32 color) { return color >> 8; }
constexpr uint8_t BlueOf(Argb32 color) { return color; }

constexpr Argb32 PackArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return Argb32{a} << 24 | Argb32{r} << 16 | Argb32{g} << 8 | b;
}

constexpr uint8_t ClampChannel(int64_t value) { return std::clamp<int64_t>(value, 0, 255); }

/// Keeps the low byte of each value.
inline void StorePixel(uint8_t* pixel, int r, int g, int b, int a) {
  pixel[kBlueByte] = b;
  pixel[kGreenByte] = g;
  pixel[kRedByte] = r;
  pixel[kAlphaByte] = a;
}

inline void StorePixelClamped(uint8_t* pixel, int r, int g, int b, int a) {
  StorePixel(pixel, ClampChannel(r), ClampChannel(g), ClampChannel(b), ClampChannel(a));
}

/// A fraction of all four channels at once, each rounded down by itself. Fractions that add up
/// to one or less can be summed as whole words.
constexpr Argb32 HalfOf(Argb32 color) { return color >> 1 & 0x7F7F7F7F; }
constexpr Argb32 QuarterOf(Argb32 color) { return color >> 2 & 0x3F3F3F3F; }
constexpr Argb32 EighthOf(Argb32 color) { return color >> 3 & 0x1F1F1F1F; }

}  // namespace tormo
