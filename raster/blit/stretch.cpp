#include "raster/blit/stretch.h"

#include <algorithm>
#include <cmath>

#include "raster/blit/blit_axis.h"
#include "raster/blit/composite.h"
#include "raster/blit/sampler.h"
#include "raster/blit/shrink_kernel.h"
#include "raster/float_point.h"
#include "raster/operator_choice.h"

namespace tormo {
namespace {

constexpr float kSameSizeTolerance = 0.001F;
constexpr float kWholePixelTolerance = 0.03F;
constexpr double kSmallestKernelScale = 1.7;
// The operator and every flag.
constexpr CompositeMode kModeBits = 0x1FFFF;

/// The destination pixels drawn along one axis, and the source positions (16.16) they show.
struct AxisWalk {
  AxisWalk(const BlitAxis& axis, int destExtent, int sourceExtent);

  int64_t first;
  int64_t count;
  int64_t position;
  int64_t step;
  /// The first source pixel that may not be read.
  int limit;

 private:
  void ClipToSource(int64_t sourceExtent);
};

AxisWalk::AxisWalk(const BlitAxis& axis, int destExtent, int sourceExtent)
    : first(std::max<int64_t>(axis.dstStart, 0)),
      count(std::min<int64_t>(axis.dstStart + axis.dstSize, destExtent) - first),
      step(ToFixed<int64_t>(axis.Scale())) {
  const auto start = static_cast<float>(axis.srcStart + axis.Hidden() * axis.Scale());
  position = ToFixed<int64_t>(start);
  limit = Truncate((start + std::max(axis.srcSize, 0.0F)) + 0.999999);
  if (count > 0 && step > 0) ClipToSource(sourceExtent);
}

void AxisWalk::ClipToSource(int64_t sourceExtent) {
  if (position < 0) {
    const int64_t before = (step - position - 1) / step;
    first += before;
    count -= before;
    position += before * step;
  }
  if ((position + (count - 1) * step) / kFixedOne >= sourceExtent) {
    count = std::min(count, ((sourceExtent - 1) * kFixedOne - position) / step);
  }
}

struct Stretch {
  Stretch(const PixelView& dst, const PixelView& src, const BlitAxis& x, const BlitAxis& y)
      : across(x, dst.Width(), src.Width()),
        down(y, dst.Height(), src.Height()),
        area(dst.Area(PixelRect::FromSize(across.first, down.first, across.count, down.count))),
        source(src, {0, 0, across.limit, down.limit}) {}

  AxisWalk across;
  AxisWalk down;
  PixelView area;
  Sampler source;
};

template <class Op, class Sample>
void DrawSamples(const Stretch& stretch, int weight, Sample sample) {
  int64_t v = stretch.down.position;
  for (int y = 0; y < stretch.area.Height(); ++y, v += stretch.down.step) {
    int64_t u = stretch.across.position;
    for (int x = 0; x < stretch.area.Width(); ++x, u += stretch.across.step) {
      if (const auto color = sample(u, v)) CombinePixel<Op>(stretch.area.At(x, y), *color, weight);
    }
  }
}

template <class Op>
void StretchRows(const Stretch& stretch, int weight, bool filtered) {
  DrawSamples<Op>(stretch, weight, [&](int64_t u, int64_t v) {
    return filtered ? stretch.source.Bilinear(u, v) : stretch.source.Nearest(u, v);
  });
}

template <class Op>
void StretchRowsKernel(const Stretch& stretch, int weight, const ShrinkKernel& kernel) {
  DrawSamples<Op>(stretch, weight,
                  [&](int64_t u, int64_t v) { return kernel.Sample(stretch.source, u, v); });
}

void StretchRowsNearestOpaque(const Stretch& stretch) {
  StretchRows<WordCopyOp<kFullWeight>>(stretch, kFullWeight, false);
}

void StretchRowsNearestHalf(const Stretch& stretch) {
  StretchRows<WordCopyOp<kHalfWeight>>(stretch, kHalfWeight, false);
}

float NearestWhole(float position) { return std::floor(position + 0.5F); }

bool IsUnscaled(int dstSize, float srcStart, float srcSize, bool filtered) {
  return std::abs(srcSize - static_cast<float>(dstSize)) < kSameSizeTolerance &&
         (!filtered || std::abs(srcStart - NearestWhole(srcStart)) < kWholePixelTolerance);
}

}  // namespace

void StretchSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                    float srcX, float srcY, float srcW, float srcH, float alpha,
                    CompositeMode mode) {
  if (dstW == 0 || dstH == 0 || !AreDrawable(srcX, srcY, srcW, srcH)) return;
  const bool filtered = IsFiltered(mode);
  if (IsUnscaled(dstW, srcX, srcW, filtered) && IsUnscaled(dstH, srcY, srcH, filtered)) {
    return CompositeSurfaceArea(dest, src, dstX, dstY, Truncate(NearestWhole(srcX)),
                                Truncate(NearestWhole(srcY)), dstW, dstH, alpha, mode);
  }

  const BlitAxis x = BlitAxis::Of(dstX, dstW, srcX, srcW);
  const BlitAxis y = BlitAxis::Of(dstY, dstH, srcY, srcH);
  const Stretch stretch(PixelView(dest), PixelView(src), x, y);
  const int weight = WeightFromAlpha(alpha);
  const bool plainCopy = (mode & kModeBits) == kCompositeCopy;

  if (plainCopy && weight == kFullWeight) {
    StretchRowsNearestOpaque(stretch);
  } else if (plainCopy && weight == kHalfWeight) {
    StretchRowsNearestHalf(stretch);
  } else if (filtered && std::min(x.Scale(), y.Scale()) >= kSmallestKernelScale) {
    const ShrinkKernel kernel(std::max(stretch.across.step, stretch.down.step));
    WithBlitOperator(mode, weight,
                     [&]<class Op>(Op) { StretchRowsKernel<Op>(stretch, weight, kernel); });
  } else {
    WithBlitOperator(mode, weight,
                     [&]<class Op>(Op) { StretchRows<Op>(stretch, weight, filtered); });
  }
}

}  // namespace tormo
