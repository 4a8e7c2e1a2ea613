#include "raster/operators.h"

namespace tormo {

// Not inline: beside two conversions a call costs nothing, and every row loop would hold a copy.
void HsvShiftOp::Apply(uint8_t* pixel, int r, int g, int b, int a, int w) {
  const Hsv old = HsvFromPixel(pixel[kRedByte], pixel[kGreenByte], pixel[kBlueByte]);
  const auto shifted = [w](int level, int64_t shift) {
    return ClampChannel(level + (shift - 128) * w / 128);
  };

  int hue = old.hue + static_cast<int>(int64_t{r + r / 2 - kHueTurn / 2} * w / 256);
  if (hue < 0) {
    hue += kHueTurn;
  } else if (hue >= kHueTurn) {
    hue -= kHueTurn;
  }

  const Argb32 result = PixelFromHsv(hue, shifted(old.saturation, g), shifted(old.value, b), a);
  StorePixel(pixel, RedOf(result), GreenOf(result), BlueOf(result), AlphaOf(result));
}

}  // namespace tormo
