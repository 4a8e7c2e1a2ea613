#include "gui/paint_types.h"

#include "framework/containers/fixed_text.h"
#include "framework/numeric.h"

namespace tormo {

Rect Rect::FromBitmap(int x, int y, const BitmapInfo& bitmap) {
  return FromSize(x, y, bitmap.width, bitmap.FrameHeight());
}

int BitmapInfo::FrameForValue(double value) const {
  return Truncate(std::max(frameCount - 1, 0) * Limit(value, 0.0, 1.0) + 0.5) + 1;
}

CompositeMode BlendSpec::CompositeModeOf(const BlendSpec* blend) {
  switch (blend ? blend->kind : BlendKind::AlphaOver) {
    case BlendKind::OpaqueCopy:
      return kCompositeCopy;
    case BlendKind::Additive:
      return kCompositeAdd | kCompositeSourceAlpha;
    case BlendKind::ColorDodge:
      return kCompositeDodge | kCompositeSourceAlpha;
    default:
      return kCompositeSourceAlpha;
  }
}

TextStyle::TextStyle(int size, const ArgbColor* color, const char* face, FontStyle style,
                     TextAlignment alignment, int orientation, FontQuality quality)
    : size(size),
      color(color ? *color : TextColorFallback),
      style(style),
      alignment(alignment),
      orientation(orientation),
      quality(quality) {
  CopyText(this->face, face ? face : "Verdana");
}

}  // namespace tormo
