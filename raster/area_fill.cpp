#include "raster/area_fill.h"

#include "raster/coverage_mask.h"
#include "raster/fast_rows.h"
#include "raster/operator_choice.h"
#include "raster/pixel_view.h"

namespace tormo {
namespace {

template <class Op>
void FillAreaRows(const PixelView& area, Argb32 color, int weight) {
  area.ForEachPixel([=](Argb32* pixel) { CombinePixel<Op>(pixel, color, weight); });
}

template <>
void FillAreaRows<CopyOp>(const PixelView& area, Argb32 color, int weight) {
  for (int y = 0; y < area.Height(); ++y) TintRow(area.Row(y), area.Width(), color, weight);
}

// The copies at whole quarters, which work on whole words.
constexpr auto FillAreaSolid = FillAreaRows<WordCopyOp<256>>;
constexpr auto FillAreaThreeQuarter = FillAreaRows<WordCopyOp<192>>;
constexpr auto FillAreaHalf = FillAreaRows<WordCopyOp<128>>;
constexpr auto FillAreaQuarter = FillAreaRows<WordCopyOp<64>>;

template <class Op>
void StampMaskRows(const PlacedMask& mask, Argb32 color, int weight) {
  mask.ForEachCovered([=](Argb32* pixel, int coverage) {
    CombinePixel<Op>(pixel, color, coverage * weight / 256);
  });
}

/// `value * scale + offset` in 24.8 fixed point.
class ChannelRamp {
 public:
  ChannelRamp(float scale, float offset)
      : scale_(Truncate(scale * 256)), offset_(Truncate(offset * 256)) {}

  uint8_t operator()(uint8_t value) const { return ClampChannel((value * scale_ + offset_) >> 8); }

 private:
  int64_t scale_;
  int64_t offset_;
};

}  // namespace

void FillArea(Surface* surface, int x, int y, int width, int height, Argb32 color, float alpha,
              CompositeMode mode) {
  const PixelView area = PixelView(surface).Area(x, y, width, height);
  const int weight =
      WeightFromAlpha(UsesSourceAlpha(mode) ? ScaleByColorAlpha(alpha, color) : alpha);
  if (OperatorOf(mode) == kCompositeCopy) {
    if (weight == 256) return FillAreaSolid(area, color, weight);
    if (weight == 192) return FillAreaThreeQuarter(area, color, weight);
    if (weight == 128) return FillAreaHalf(area, color, weight);
    if (weight == 64) return FillAreaQuarter(area, color, weight);
  }
  WithPlainOperator(mode, weight, [&]<class Op>(Op) { FillAreaRows<Op>(area, color, weight); });
}

void StampAlphaMask(Surface* surface, int x, int y, Argb32 color, const uint8_t* mask,
                    int maskWidth, int maskHeight, float alpha, CompositeMode mode) {
  if (!mask) return;
  const PlacedMask placed(PixelView(surface), x, y, {mask, maskWidth, maskHeight});
  const int weight = WeightFromAlpha(alpha);
  WithPlainOperator(mode, weight, [&]<class Op>(Op) { StampMaskRows<Op>(placed, color, weight); });
}

void MaskArea(Surface* surface, int x, int y, int width, int height, uint32_t andMask,
              uint32_t orMask) {
  const PixelView area = PixelView(surface).Area(x, y, width, height);
  area.ForEachPixel([=](Argb32* pixel) { *pixel = (*pixel & andMask) | orMask; });
}

void ScaleOffsetArea(Surface* surface, int x, int y, int width, int height,
                     const ChannelValues& scale, const ChannelValues& offset) {
  const ChannelRamp red(scale.red, offset.red);
  const ChannelRamp green(scale.green, offset.green);
  const ChannelRamp blue(scale.blue, offset.blue);
  const ChannelRamp alpha(scale.alpha, offset.alpha);
  PixelView(surface).Area(x, y, width, height).ForEachPixel([&](Argb32* pixel) {
    const Argb32 old = *pixel;
    *pixel = PackArgb(alpha(AlphaOf(old)), red(RedOf(old)), green(GreenOf(old)), blue(BlueOf(old)));
  });
}

void MapPixelsInArea(Surface* surface, int x, int y, int width, int height, PixelFunction function,
                     void* context) {
  if (!function) return;
  const PixelView area = PixelView(surface).Area(x, y, width, height);
  area.InStorageOrder().ForEachPixel([=](Argb32* pixel) { function(BytesOf(pixel), context); });
}

}  // namespace tormo
