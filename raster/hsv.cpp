/*
 * Converts between RGB and a hue of six 64-step sectors, with integers throughout. A table of
 * reciprocals replaces the divisions by spread and value.
 */
#include "raster/hsv.h"

#include <algorithm>
#include <array>

namespace tormo {
namespace {

constexpr int kSector = kHueTurn / 6;
constexpr int kGreenHue = 2 * kSector;
constexpr int kBlueHue = 4 * kSector;

// 65536 / i, less one so that it fits 16 bits.
constexpr auto HsvReciprocalTable = [] {
  std::array<uint16_t, 256> table{};
  // Entry 0 stays 0, so black gets saturation 0 without a division by zero.
  for (size_t i = 1; i < table.size(); ++i) table[i] = 65536 / i - 1;
  return table;
}();

}  // namespace

Hsv HsvFromPixel(uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t value = std::max({r, g, b});
  const int spread = value - std::min({r, g, b});
  const auto hueNear = [spread](int primary, int lean) {
    // Gives `64 * lean / spread` beyond the primary: a spread of 100 and a lean of 50 give 655 *
    // 50 / 1024 = 31.
    return primary + (HsvReciprocalTable[spread] + 1) * lean / (65536 / kSector);
  };

  // Blue is tested first, so greys get hue 256. Red leaning to blue counts down from 383 to stay
  // within the turn.
  const int hue = value == b   ? hueNear(kBlueHue, r - g)
                  : value == r ? hueNear(g >= b ? 0 : kHueTurn - 1, g - b)
                               : hueNear(kGreenHue, b - r);
  return {hue, static_cast<uint8_t>(HsvReciprocalTable[value] * spread / 256), value};
}

Argb32 PixelFromHsv(int hue, uint8_t saturation, uint8_t value, uint8_t alpha) {
  // The level of a channel whose hue is `distance` beyond the range in which it is strongest.
  const auto faded = [=](int64_t distance) -> uint8_t {
    constexpr int kScale = kSector * 256;
    // At distance 32 with saturation and value 255 this is 8224 * 255 / 16384 = 127.
    return (kScale - distance * saturation) * value / kScale;
  };
  const uint8_t low = faded(kSector);
  const int64_t h = hue;

  if (h < kSector) return PackArgb(alpha, value, faded(kSector - h), low);
  if (h < 2 * kSector) return PackArgb(alpha, faded(h - kSector), value, low);
  if (h < 3 * kSector) return PackArgb(alpha, low, value, faded(3 * kSector - h));
  if (h < 4 * kSector) return PackArgb(alpha, low, faded(h - 3 * kSector), value);
  if (h < 5 * kSector) return PackArgb(alpha, faded(5 * kSector - h), low, value);
  return PackArgb(alpha, value, low, faded(h - 5 * kSector));
}

}  // namespace tormo
