#pragma once

#include "raster/coverage_mask.h"
#include "raster/text/font_face.h"

namespace tormo {

/// The colours and the blend in which a font draws.
struct TextPaint {
  Argb32 foreColor = 0;
  Argb32 backColor = 0xFFFFFFFF;
  Argb32 edgeColor = 0xFFFFFFFF;
  int backMode = kBackModeTransparent;
  CompositeMode mode = kCompositeCopy;
  float alpha = 1;
};

/// Draws the mask of a glyph made with these flags at (`x`, `y`). False when none of it lies
/// within both the clip rectangle and the target.
bool StampGlyphMask(Surface* target, const CoverageMask& mask, int64_t x, int64_t y,
                    const PixelRect& clip, const TextPaint& paint, FontFlags flags);

}  // namespace tormo
