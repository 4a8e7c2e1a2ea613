/*
 * Fixes the exact arithmetic of the composite operators, the HSV conversion and WritePixel with
 * tables of results. The row functions have no tables: they are compared with CombinePixel, pixel
 * by pixel, over the values of ChannelPairs. An operator and its fast row must therefore change
 * together, or the last two tests fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "raster/combine.h"
#include "raster/fast_rows.h"
#include "raster/operators.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

// For copy at 0.301 the weight is 77 of 256. Red goes from 0x20 towards 0xE0 by 192 * 77 / 256 =
// 57.75, rounded to 58, which gives 0x5A. At -0.5 add subtracts and stops at 0, while copy with
// source alpha wraps: red falls by 54 to -22 and is stored as 0xEA. Unknown modes return the pixel
// as it was, with or without the flag.
TEST(Operators, EveryModeAtFullPartialAndNegativeWeight) {
  const float alphas[] = {1, 0.301F, -0.5F};
  const struct {
    CompositeMode mode;
    Argb32 results[3];
  } cases[] = {
      {kCompositeCopy, {0x90E03070, 0x595A9A68, 0x4020C864}},
      {kCompositeAdd, {0xD0FFF8D4, 0x6B63D685, 0x0000B02C}},
      {kCompositeDodge, {0x92FFF6B1, 0x4C2BD372, 0x3116B652}},
      {kCompositeMultiply, {0x241C252B, 0x371E9753, 0x4E221980}},
      {kCompositeOverlay, {0x4635AC5C, 0x4126BF61, 0x3D15D567}},
      {kCompositeHsvShift, {0x909B85A8, 0x9043B7BF, 0x909ED800}},
      {kCompositeCopy | kCompositeSourceAlpha, {0xD08D716B, 0x6B41AE67, 0xF8EAF261}},
      {kCompositeAdd | kCompositeSourceAlpha, {0x919EE3A3, 0x5845D076, 0x1800BB45}},
      {kCompositeDodge | kCompositeSourceAlpha, {0x5D3FDF84, 0x4625CE6B, 0x3719BE59}},
      {kCompositeMultiply | kCompositeSourceAlpha, {0x301D6B44, 0x3B1FAC5A, 0x4721F573}},
      {kCompositeOverlay | kCompositeSourceAlpha, {0x432BB85F, 0x4123C362, 0x3E1ACF66}},
      {kCompositeHsvShift | kCompositeSourceAlpha, {0x905E7CB6, 0x9034C3A1, 0x9031D100}},
      {6, {0x4020C864, 0x4020C864, 0x4020C864}},
      {0xFF | kCompositeSourceAlpha, {0x4020C864, 0x4020C864, 0x4020C864}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ApplyModeToValue(0x4020C864, 0x90E03070, alphas[i], c.mode), c.results[i])
          << "mode " << std::hex << c.mode << " at " << alphas[i];
    }
  }
}

// Copy rounds its step away from zero, towards the colour: 255 / 256 of a level becomes 1, and 255
// less 254.004 becomes 0. Dodge lifts 1 to 255 but cannot lift 0. In the source-alpha case of 0xC8
// and 0x80 the alphas add up to 328 and are held at 0xFF.
TEST(Operators, RoundAndSaturateAtTheEnds) {
  const struct {
    CompositeMode mode;
    float alpha;
    Argb32 pixel, color, result;
  } cases[] = {
      {kCompositeCopy, 1 / 256.0F, 0, 0xFF, 1},
      {kCompositeCopy, 255 / 256.0F, 0xFF, 0, 0},
      {kCompositeDodge, 1, 0x0001, 0xFFFF, 0x00FF},
      {kCompositeMultiply, 1, 0xFF, 0x80, 0x7F},
      {kCompositeOverlay, 0.7F, 0x12345678, 0x80808080, 0x12345678},
      {kCompositeSourceAlpha, 1, 0x12345678, 0x00FFFFFF, 0x12345678},
      {kCompositeSourceAlpha, 1, 0x12345678, 0xFFABCDEF, 0xFFABCDEF},
      {kCompositeSourceAlpha, 1, 0xC80000FF, 0x8000FF00, 0xFF00817E},
      // Of the source-alpha forms, dodge does not skip a transparent source; add does.
      {kCompositeAdd | kCompositeSourceAlpha, 2, 0xF0, 0xFF, 0xF0},
      {kCompositeDodge | kCompositeSourceAlpha, 4, 0xF0, 0xFF, 0xF2},
      {kCompositeHsvShift, 0.003F, 0x12345678, 0xFFFFFFFF, 0x12345678},
      {kCompositeAdd, NAN, 0x12345678, 0xFFFFFFFF, 0x12345678},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyModeToValue(c.pixel, c.color, c.alpha, c.mode), c.result)
        << "row " << &c - cases;
  }
}

// The white pixel makes multiply pass the channels on nearly whole. Copy stores 300 as 300 - 256 =
// 0x2C and -20 as 0xEC; the clamped form turns them into 255 and 0. The mask leaves alpha out of
// the comparison.
TEST(Operators, OnlyTheClampedFormsHoldChannelsInRange) {
  for (const CompositeMode mode : {kCompositeCopy, kCompositeMultiply}) {
    for (const CompositeMode flag : {0U, kCompositeSourceAlpha}) {
      Argb32 wrapped = 0xFFFFFFFF, clamped = wrapped;
      ApplyModeToPixel(BytesOf(&wrapped), 300, -20, 0, 255, kFullWeight, mode | flag);
      ApplyModeToPixelClamped(BytesOf(&clamped), 300, -20, 0, 255, kFullWeight, mode | flag);
      EXPECT_EQ(wrapped & kRgbBits, mode == kCompositeCopy ? 0x2CEC00U : 0x2AED00U);
      EXPECT_EQ(clamped & kRgbBits, 0xFF0000U);
    }
  }
}

// A sector is 64 hues wide, with red at 0, green at 128 and blue at 256, so hues end at 383. For
// 0xC8961E the hue is 64 * 120 / 170 = 45 and the saturation 255 * 170 / 200 = 216, both
// truncated. That loss is why the way back can miss by a few levels. A grey has no direction and
// gets hue 256 with saturation 0.
TEST(Hsv, ConvertsBothWaysInEverySector) {
  const struct {
    Argb32 color;
    Hsv hsv;
    Argb32 back;
  } cases[] = {
      {0xFF0000, {0, 255, 255}, 0xFF0000},   {0xFF0001, {383, 255, 255}, 0xFF0004},
      {0x5A5A5A, {256, 0, 90}, 0x5A5A5A},    {0xC8961E, {45, 216, 200}, 0xC8951F},
      {0x1EC864, {154, 216, 200}, 0x1FC863}, {0x1E64C8, {230, 216, 200}, 0x1F63C8},
      {0x641EC8, {282, 216, 200}, 0x631FC8}, {0xC8C800, {63, 254, 200}, 0xC8C401},
      {0x00C8C8, {193, 254, 200}, 0x01C4C8}, {0x96C81E, {83, 216, 200}, 0x95C81F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HsvFromPixel(RedOf(c.color), GreenOf(c.color), BlueOf(c.color)), c.hsv)
        << std::hex << c.color;
    EXPECT_EQ(PixelFromHsv(c.hsv.hue, c.hsv.saturation, c.hsv.value, 0), c.back);
  }
}

TEST(WritePixel, CopiesWholeWordsAtQuartersAndIgnoresTheFlags) {
  const struct {
    float alpha;
    Argb32 result;
  } cases[] = {{1, 0x00FF00FF},     {0.75F, 0x00BE3FFD}, {0.502F, 0x007F7FFE},
               {0.25F, 0x003FBEFD}, {0.3F, 0x004CB3FF},  {-1, 0x0000FFFF}};
  for (const auto& c : cases) {
    TestSurface surface(1, 1, 0x0000FFFF);
    WritePixel(&surface, 0, 0, 0x00FF00FF, c.alpha, kCompositeSourceAlpha);
    EXPECT_EQ(surface.At(0, 0), c.result) << c.alpha;
  }
}

// Every distance between two channel values, both ways and in every byte, and a remainder that
// does not fill a vector.
struct ChannelPairs {
  // Makes 771 pairs: 256 against 0, 256 against 255 and the rest against scattered levels. In
  // groups of four or eight pixels, three are left over.
  ChannelPairs() {
    for (int i = 0; i < 3 * 256 + 3; ++i) {
      const uint8_t level = i;
      const uint8_t other = i < 256 ? 0 : i < 512 ? 255 : i * 37;
      dest.push_back(PackArgb(level, level, ~level, level + 85));
      source.push_back(PackArgb(0, other, other, other));
    }
  }

  std::vector<Argb32> dest, source;
};

TEST(FastRows, AlphaOverEqualsItsOperator) {
  for (int alpha = 0; alpha < 256; ++alpha) {
    auto [fast, source] = ChannelPairs();
    std::vector<Argb32> plain = fast;
    for (size_t i = 0; i < plain.size(); ++i) {
      // The source arrives with alpha 0, so OR can set it, and the bits above the low eight are
      // lost in the 32-bit pixel. As `alpha` runs from 0 to 255, each pixel meets each source
      // alpha once.
      source[i] |= (alpha + i * 67) << 24;
      CombinePixel<CopyFullSourceAlphaOp>(&plain[i], source[i], kFullWeight);
    }
    AlphaOverRow(fast.data(), source.data(), static_cast<int>(fast.size()));
    ASSERT_EQ(fast, plain);
  }
}

TEST(FastRows, TintEqualsItsOperator) {
  // Runs two steps past both ends, because TintRow must also agree with the operator for weights
  // below 0 and above kFullWeight.
  for (int weight = -2; weight <= kFullWeight + 2; ++weight) {
    for (const Argb32 color : {0x00FF00FFU, 0xFF00FF00U, 0x7B3DC281U}) {
      std::vector<Argb32> fast = ChannelPairs().dest, plain = fast;
      for (Argb32& pixel : plain) CombinePixel<CopyOp>(&pixel, color, weight);
      TintRow(fast.data(), static_cast<int>(fast.size()), color, weight);
      ASSERT_EQ(fast, plain) << "weight " << weight;
    }
  }
}

}  // namespace
}  // namespace tormo
