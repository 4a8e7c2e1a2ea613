/*
 * Keeps one coverage mask for each character of the current font and stamps them singly. StartFont
 * empties the cache for a new font; after that RasterizeGlyph has the subclass draw a character,
 * turns the drawing into a mask in cache memory and notes its advance. Layout goes through
 * DrawableGlyph, which rasterises on a miss, while StampGlyph draws only what is already cached.
 */
#include "raster/text/glyph_font_face.h"

#include "raster/blit/blur.h"
#include "raster/text/glyph_effects.h"

namespace tormo {

void GlyphFontFace::SetBlend(CompositeMode mode, float alpha) {
  paint_.mode = mode;
  paint_.alpha = alpha;
}

void GlyphFontFace::StartFont(FontFlags flags, int fontHeight) {
  flags_ = flags;
  fontHeight_ = fontHeight;
  cache_.Empty();
  if (flags & kFontPrerenderAscii) {
    for (int code = 0; code < kAsciiCodes; ++code) RasterizeGlyph(code);
  }
}

bool GlyphFontFace::RasterizeGlyph(uint16_t code) {
  GlyphRecord* const glyph =
      flags_ & kFontPrerenderAscii ? cache_.Find(code) : cache_.FindOrAdd(code);
  if (!glyph) return false;
  *glyph = {.offset = GlyphRecord::kNoPixels, .code = code};

  const GlyphDrawing drawing = DrawGlyph(code);
  const PixelView pixels = PixelView(drawing.surface).Area(0, 0, drawing.width, drawing.height);
  // The record already says kNoPixels rather than kNotRendered, so DrawableGlyph does not have an
  // empty character drawn again.
  if (pixels.IsEmpty()) return true;
  // The blur changes the drawing in place, and `pixels` looks at the same surface, so it must come
  // before the mask is made.
  if (flags_ & kFontBlur) {
    BlurSurface(drawing.surface, drawing.surface, 0, 0, 0, 0, drawing.width, drawing.height);
  }

  const PixelRect bounds = GlyphMaskBounds(pixels, flags_);
  uint8_t* const mask = cache_.NewMask(*glyph, bounds.Width(), bounds.Height());
  if (!mask) return false;
  MakeGlyphMask(pixels, flags_, mask);
  glyph->advance = drawing.advance;
  return true;
}

const GlyphRecord* GlyphFontFace::DrawableGlyph(uint16_t code) {
  const GlyphRecord* glyph = FindGlyph(code);
  if (!glyph || glyph->offset == GlyphRecord::kNotRendered) {
    // The record is looked up again because rasterising ends the validity of earlier pointers.
    glyph = RasterizeGlyph(code) ? FindGlyph(code) : nullptr;
  }
  return glyph && glyph->HasMask() ? glyph : nullptr;
}

bool GlyphFontFace::StampGlyph(Surface* target, uint16_t code, int x, int y,
                               const PixelRect& clip) {
  const GlyphRecord* const glyph = FindGlyph(code);
  return glyph && StampGlyphMask(target, cache_.MaskOf(*glyph), x, y, clip, paint_, flags_);
}

}  // namespace tormo
