/*
 * Draws one coverage mask onto a surface in a font's colours and blend. StampGlyphMask clips the
 * glyph's box, fills the background if it is opaque, and hands the rest to one of two painters:
 * the antialiased one weighs the text colour by coverage, the hard-edged one uses coverage only to
 * choose a colour. The blend operator is picked once per glyph and passed to the pixel loops as a
 * type.
 */
#include "raster/text/glyph_stamp.h"

#include <algorithm>

#include "raster/area_fill.h"
#include "raster/operator_choice.h"
#include "raster/text/glyph_effects.h"

namespace tormo {
namespace {

// Below full weight, coverage and weight multiply: coverage 255 at weight 128 gives 255 * 128 /
// 256 = 127. The cap matters because StampAntialiased passes its weight on unclamped.
template <class Op>
void StampGlyphRows(const PlacedMask& mask, Argb32 color, int weight) {
  mask.ForEachCovered([=](Argb32* pixel, int coverage) {
    // At full weight the body of a glyph must reach the text colour exactly.
    const int covered = weight == kFullWeight ? coverage + 1 : coverage * weight / 256;
    CombinePixel<Op>(pixel, color, std::min(covered, kFullWeight));
  });
}

// Coverage is ignored here, so a partly covered pixel gets the text colour as strongly as a solid
// one.
template <class Op>
void StampGlyphRowsMono(const PlacedMask& mask, Argb32 color, int weight) {
  mask.ForEachCovered([=](Argb32* pixel, int) { CombinePixel<Op>(pixel, color, weight); });
}

// Only exactly kSolidCoverage counts as the glyph's body; other coverage takes the edge colour, so
// the mask must have been made with an edge effect.
template <class Op>
void StampGlyphRowsEdge(const PlacedMask& mask, Argb32 color, Argb32 edgeColor, int weight) {
  mask.ForEachCovered([=](Argb32* pixel, int coverage) {
    CombinePixel<Op>(pixel, coverage == kSolidCoverage ? color : edgeColor, weight);
  });
}

void StampAntialiased(const PlacedMask& mask, const TextPaint& paint) {
  const int weight = WeightFromAlpha(paint.alpha);
  WithPlainOperator(paint.mode, weight, [&]<class Op>(Op) {
    StampGlyphRows<Op>(mask, paint.foreColor | kAlphaBits, weight);
  });
}

// Mono takes precedence: when an edge effect is set as well, the edge is stamped in the text
// colour.
void StampHardEdged(const PlacedMask& mask, const TextPaint& paint, bool mono) {
  // Only the plain store passes on the colours' own alpha.
  const bool store = paint.alpha == 1 && OperatorOf(paint.mode) == kCompositeCopy;
  const Argb32 alphaBits = store ? 0 : kAlphaBits;
  const int weight = std::min(WeightFromAlpha(paint.alpha), kFullWeight);

  WithPlainOperator(paint.mode, weight, [&]<class Op>(Op) {
    const Argb32 color = paint.foreColor | alphaBits;
    if (mono) return StampGlyphRowsMono<Op>(mask, color, weight);
    StampGlyphRowsEdge<Op>(mask, color, paint.edgeColor | alphaBits, weight);
  });
}

}  // namespace

bool StampGlyphMask(Surface* target, const CoverageMask& mask, int64_t x, int64_t y,
                    const PixelRect& clip, const TextPaint& paint, FontFlags flags) {
  const PixelView view(target);
  const PixelRect box = PixelRect::FromSize(x, y, mask.width, mask.height)
                            .Intersection(clip)
                            .Intersection(view.Bounds());
  if (box.IsEmpty()) return false;

  // The fill has to come before the mask, or it would cover the glyph. It spans the clipped box of
  // this glyph alone, not the whole line.
  if (paint.backMode == kBackModeOpaque) {
    FillArea(target, box.left, box.top, box.Width(), box.Height(), paint.backColor, paint.alpha,
             OperatorOf(paint.mode));
  }
  // The offsets are zero or negative. A glyph at x = -3 clipped to column 0 gets -3, so its first
  // three columns are skipped.
  const PlacedMask placed(view.Area(box), x - box.left, y - box.top, mask);
  if (flags & (kFontMono | kFontEdgeEffects)) {
    StampHardEdged(placed, paint, flags & kFontMono);
  } else {
    StampAntialiased(placed, paint);
  }
  return true;
}

}  // namespace tormo
