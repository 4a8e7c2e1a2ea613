/*
 * Turns a rendered glyph into a coverage mask whose rows follow each other without padding.
 * `MakeGlyphMask` finds the glyph pixel for each place, takes its red channel as coverage, and
 * adds a rim only once the whole mask is filled, because `AddEdge` also looks at neighbours to the
 * right and below.
 */
#include "raster/text/glyph_effects.h"

namespace tormo {
namespace {

constexpr uint8_t kLeastSolidCoverage = 131;

/// The glyph's pixel that a place in the mask shows.
Argb32 TurnedPixel(const PixelView& glyph, FontFlags flags, int x, int y) {
  if (!(flags & kFontVertical)) return *glyph.At(x, y);
  // For a glyph 8 wide and 12 high, the mask's corner (0, 0) shows (7, 0) here and (0, 11) when
  // turned downward.
  if (flags & kFontVerticalUpward) return *glyph.At(glyph.Width() - 1 - y, x);
  return *glyph.At(y, glyph.Height() - 1 - x);
}

uint8_t CoverageOf(Argb32 pixel, FontFlags flags) {
  const uint8_t coverage = flags & kFontInvert ? 255 - RedOf(pixel) : RedOf(pixel);
  // Edge effects need a mask of two levels, since `AddEdge` recognises the glyph by exactly
  // `kSolidCoverage`.
  if (!(flags & (kFontMono | kFontEdgeEffects))) return coverage;
  return coverage >= kLeastSolidCoverage ? kSolidCoverage : 0;
}

void AddEdge(uint8_t* mask, const PixelRect& bounds, bool shadow) {
  const auto solid = [&](int x, int y) {
    return bounds.Contains(x, y) && mask[y * bounds.right + x] == kSolidCoverage;
  };
  for (int y = 0; y < bounds.bottom; ++y) {
    for (int x = 0; x < bounds.right; ++x) {
      const bool touches = solid(x - 1, y) || solid(x, y - 1) ||
                           (shadow ? solid(x - 1, y - 1) : solid(x + 1, y) || solid(x, y + 1));
      // The rim is written in place, so its value must differ from `kSolidCoverage` or it would
      // spread as the scan goes on.
      if (touches && !solid(x, y)) mask[y * bounds.right + x] = kEdgeCoverage;
    }
  }
}

}  // namespace

void MakeGlyphMask(const PixelView& glyph, FontFlags flags, uint8_t* mask) {
  const PixelRect bounds = GlyphMaskBounds(glyph, flags);
  for (int y = 0; y < bounds.bottom; ++y) {
    for (int x = 0; x < bounds.right; ++x) {
      mask[y * bounds.right + x] = CoverageOf(TurnedPixel(glyph, flags, x, y), flags);
    }
  }
  // With both effects set, the shadow wins.
  if (flags & kFontEdgeEffects) AddEdge(mask, bounds, flags & kFontShadow);
}

PixelRect GlyphMaskBounds(const PixelView& glyph, FontFlags flags) {
  return flags & kFontVertical ? PixelRect{0, 0, glyph.Height(), glyph.Width()} : glyph.Bounds();
}

}  // namespace tormo
