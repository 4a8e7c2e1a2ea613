#pragma once

#include <cstdint>

#include "raster/pixel_view.h"
#include "raster/text/font_face.h"

namespace tormo {

/// The coverage of a glyph's body, and of the shadow or outline beside it.
inline constexpr uint8_t kSolidCoverage = 255;
inline constexpr uint8_t kEdgeCoverage = 128;

inline constexpr FontFlags kFontEdgeEffects = kFontShadow | kFontOutline;

/// Fills `mask` from a glyph drawn white on black: inverted, turned, made two-level and given an
/// edge, as the flags ask.
void MakeGlyphMask(const PixelView& glyph, FontFlags flags, uint8_t* mask);

/// The size of that mask.
PixelRect GlyphMaskBounds(const PixelView& glyph, FontFlags flags);

}  // namespace tormo
