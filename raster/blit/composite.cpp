#include "raster/blit/composite.h"

#include <cmath>
#include <cstring>

#include "raster/blit/blit_areas.h"
#include "raster/fast_rows.h"
#include "raster/operator_choice.h"

namespace tormo {
namespace {

template <class Op>
void CompositeRows(const BlitAreas& areas, int weight) {
  areas.ForEachPixel([=](Argb32* dest, Argb32 source) { CombinePixel<Op>(dest, source, weight); });
}

template <>
void CompositeRows<CopyFullOp>(const BlitAreas& areas, int) {
  areas.ForEachRow([](Argb32* dest, const Argb32* source, int width) {
    std::memmove(dest, source, width * sizeof(Argb32));
  });
}

template <>
void CompositeRows<CopyFullSourceAlphaOp>(const BlitAreas& areas, int) {
  areas.ForEachRow(AlphaOverRow);
}

void CopyChannel(const BlitAreas& areas, CompositeMode mode) {
  const unsigned from = mode & 3;
  const unsigned to = mode >> 2 & 3;
  areas.ForEachPixel(
      [=](Argb32* dest, Argb32 source) { BytesOf(dest)[to] = BytesOf(&source)[from]; });
}

}  // namespace

void CompositeSurface(Surface* dest, const Surface* src, int dstX, int dstY,
                      const PixelRect* srcRect, float alpha, CompositeMode mode) {
  if (alpha == 0 || std::isnan(alpha)) return;
  const PixelView source(src);
  const BlitAreas areas(PixelView(dest), source, dstX, dstY, srcRect ? *srcRect : source.Bounds());
  const int weight = WeightFromAlpha(alpha);

  if (OperatorOf(mode) >= kCompositeChannelCopy) {
    CopyChannel(areas, mode);
  } else if (alpha == 0.5F && OperatorOf(mode) == kCompositeCopy && !UsesSourceAlpha(mode)) {
    CompositeRows<WordCopyOp<kHalfWeight>>(areas, weight);
  } else {
    WithBlitOperator(mode, weight, [&]<class Op>(Op) { CompositeRows<Op>(areas, weight); });
  }
}

void CompositeSurfaceArea(Surface* dest, const Surface* src, int dstX, int dstY, int srcX, int srcY,
                          int width, int height, float alpha, CompositeMode mode) {
  const PixelRect srcRect = PixelRect::FromSize(srcX, srcY, width, height);
  CompositeSurface(dest, src, dstX, dstY, &srcRect, alpha, mode);
}

void CopySurface(Surface* dest, const Surface* src) {
  if (!dest || !src) return;
  dest->SetSize(src->Width(), src->Height());
  CompositeSurface(dest, src, 0, 0, nullptr, 1, kCompositeCopy);
}

}  // namespace tormo
