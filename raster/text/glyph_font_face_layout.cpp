/*
 * Lays out UTF-8 text glyph by glyph, to measure it or to stamp it. Both jobs take their positions
 * from WalkText, so a measured size matches what is drawn. RenderText measures first when
 * alignment or upward text needs the extent, then stamps with offsets worked out from it. Glyphs
 * are rasterised as the walk reaches them.
 */
#include <algorithm>
#include <cmath>

#include "raster/text/glyph_font_face.h"
#include "raster/text/text_alignment.h"
#include "raster/text/utf8.h"

namespace tormo {

/// Calls `visit(glyph, along, across)` for each character that has a mask: `along` is its distance
/// from the start of its line, `across` that of its line from the first.
template <class Visit>
void GlyphFontFace::WalkText(std::string_view text, TextFormat format, Visit visit) {
  // Positions are summed in 64 bits and narrowed only at the end, so a very long text saturates
  // instead of overflowing.
  int64_t along = 0;
  int64_t across = 0;
  while (!text.empty()) {
    uint16_t code = 0;
    text.remove_prefix(DecodeUtf8Char(text, &code));
    // Dropping the carriage return makes "\r\n" a single line break.
    if (code == '\r') continue;

    // In single-line mode a line feed falls through to the next branch and is laid out as a space.
    if (code == '\n' && !(format & kTextSingleLine)) {
      along = 0;
      across += fontHeight_;
    } else if (const GlyphRecord* const glyph = DrawableGlyph(code == '\n' ? ' ' : code)) {
      visit(*glyph, along, across);
      along += glyph->advance;
    }
  }
}

int GlyphFontFace::RenderText(Surface* target, const char* utf8, int length, PixelRect* box,
                              TextFormat format) {
  if (!box) return 0;
  const std::string_view text = TextWithin(utf8, length);
  if (format & kTextCalcRect) return MeasureGlyphs(text, box, format);
  if (!target) return 0;

  PixelRect extent;
  if ((format & kTextAlignment) || IsUpward()) {
    // Through the virtual call, so that translucent text is aligned like GDI's opaque text.
    RenderText(nullptr, utf8, length, &extent,
               kTextCalcRect | (format & (kTextSingleLine | kTextForceGlyphs)));
  }
  return StampGlyphs(target, text, *box, extent, format);
}

// Only visited glyphs add to the size, so a trailing line break adds no depth. With a font height
// of 16 and glyphs 16 high, two lines give a depth of 16 + 16 = 32. For vertical text the lines
// are columns, so length becomes the height of the box and depth its width.
int GlyphFontFace::MeasureGlyphs(std::string_view text, PixelRect* box, TextFormat format) {
  int64_t length = 0;
  int64_t depth = 0;
  WalkText(text, format, [&](const GlyphRecord& glyph, int64_t along, int64_t across) {
    length = std::max(length, along + glyph.advance);
    depth = std::max(depth, across + (IsVertical() ? glyph.width : glyph.height));
  });
  FitBoxToText(box, IsVertical() ? depth : length, IsVertical() ? length : depth);
  return SaturateToInt(depth);
}

int GlyphFontFace::StampGlyphs(Surface* target, std::string_view text, const PixelRect& box,
                               const PixelRect& extent, TextFormat format) {
  TextPaint paint = paint_;
  if (format & kTextScaleByColorAlpha)
    paint.alpha = ScaleByColorAlpha(paint.alpha, paint.foreColor);
  // NaN compares unequal to 0 and needs a test of its own.
  if (paint.alpha == 0 || std::isnan(paint.alpha)) return 0;

  const PixelRect clip = format & kTextNoClip ? PixelView(target).Bounds() : box;
  const int64_t left = AlignedLeft(box, extent.Width(), format);
  const int64_t top = AlignedTop(box, extent.Height(), format);

  int64_t depth = 0;
  WalkText(text, format, [&](const GlyphRecord& glyph, int64_t along, int64_t across) {
    // Upward text starts at the bottom of its extent. In an extent 100 high, a first glyph 10 high
    // lands at 100 - 0 - 10 = 90, and one at distance 12 lands at 78.
    if (IsUpward()) along = extent.Height() - along - glyph.height;
    const int64_t x = left + (IsVertical() ? across : along);
    const int64_t y = top + (IsVertical() ? along : across);
    // Glyphs that fall wholly outside the clip do not count towards the returned depth.
    if (StampGlyphMask(target, cache_.MaskOf(glyph), x, y, clip, paint, flags_)) {
      depth = std::max(depth, across + (IsVertical() ? glyph.width : glyph.height));
    }
  });
  return SaturateToInt(depth);
}

}  // namespace tormo
