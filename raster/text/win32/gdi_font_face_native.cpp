/*
 * Lets GDI draw whole texts where the font and format permit, and otherwise passes them to the
 * glyph cache. A target with a device context is drawn on directly. For one without, the text is
 * measured, the pixels beneath it are copied to a scratch surface, GDI draws there, and the result
 * is copied back.
 */
#include <algorithm>

#include "raster/blit/composite.h"
#include "raster/text/glyph_effects.h"
#include "raster/text/text_alignment.h"
#include "raster/text/utf8.h"
#include "raster/text/win32/gdi_font_face.h"
#include "raster/text/win32/gdi_text.h"
#include "raster/text/win32/text_scratch.h"

namespace tormo {
namespace {

// These flags take effect only in rasterising, masks or glyph layout, so one of them is enough to
// rule GDI out.
constexpr FontFlags kFontNeedsGlyphs = kFontPrerenderAscii | kFontVertical | kFontVerticalUpward |
                                       kFontBlur | kFontInvert | kFontMono | kFontEdgeEffects;

/// The part of the target that a text of this extent covers.
PixelRect CoveredArea(const PixelRect& box, const PixelRect& extent, TextFormat format) {
  // Clipped text covers no more than its box, which also limits how large the scratch must grow.
  const bool clipped = !(format & kTextNoClip);
  const int width = clipped ? std::min(extent.Width(), box.Width()) : extent.Width();
  const int height = clipped ? std::min(extent.Height(), box.Height()) : extent.Height();
  return PixelRect::FromSize(AlignedLeft(box, width, format), AlignedTop(box, height, format),
                             width, height);
}

}  // namespace

int GdiFontFace::RenderTextUtf8(Surface* target, const char* text, int length, PixelRect* box,
                                TextFormat format) {
  if (!DrawsNatively(format)) return GlyphFontFace::RenderText(target, text, length, box, format);
  // A missing target is acceptable only for measuring.
  if (!box || (!target && !(format & kTextCalcRect))) return 0;

  GdiText gdiText(TextWithin(text, length));
  return target && target->DeviceContext() ? DrawOnContext(*target, gdiText, box, format)
                                           : DrawThroughScratch(target, gdiText, box, format);
}

bool GdiFontFace::DrawsNatively(TextFormat format) const {
  return systemDrawsText_ && font_ && (Flags() & kFontAllowNative) &&
         !(Flags() & kFontNeedsGlyphs) && !(format & (kTextForceGlyphs | kTextScaleByColorAlpha));
}

int GdiFontFace::DrawOnContext(const Surface& surface, GdiText& text, PixelRect* box,
                               TextFormat format) const {
  const GdiTextScope scope(surface, font_, Paint());
  return text.Draw(scope.Context(), box, format);
}

int GdiFontFace::DrawThroughScratch(Surface* target, GdiText& text, PixelRect* box,
                                    TextFormat format) const {
  // The measuring box keeps the caller's width, because GDI wraps at that width if the format asks
  // for word breaks.
  PixelRect extent{0, 0, std::max(box->Width(), 1), std::max(box->Height(), 1)};
  // Only the size is wanted here, so alignment is left out; CoveredArea applies it afterwards.
  const int measured = DrawOnContext(ScratchNativeTextBitmap(), text, &extent,
                                     (format & ~kTextAlignment) | kTextCalcRect);
  if (format & kTextCalcRect) {
    FitBoxToText(box, extent.Width(), extent.Height());
    return measured;
  }

  const PixelRect area = CoveredArea(*box, extent, format);
  const PixelRect visible = area.Intersection(PixelView(target).Bounds());
  if (visible.IsEmpty()) return 0;

  DibSurface& scratch = ScratchNativeTextBitmap(visible.Width(), visible.Height());
  // The target's pixels come first so that transparent text and its smoothed edges blend with what
  // is really behind them.
  CompositeSurface(&scratch, target, 0, 0, &visible, 1, kCompositeCopy);
  // The box may start at negative coordinates. If the area begins at -5 and the visible part at 0,
  // the text is drawn from -5 and its first five columns fall off the scratch.
  PixelRect onScratch =
      PixelRect::FromSize(int64_t{area.left} - visible.left, int64_t{area.top} - visible.top,
                          area.Width(), area.Height());
  // Alignment stays in the format: when a text is wider than its box, the area is only as wide as
  // the box, and GDI still has to choose which part shows.
  const int result = DrawOnContext(scratch, text, &onScratch, format);
  // The font's alpha is applied in this copy, since GDI's text drawing takes none.
  CompositeSurfaceArea(target, &scratch, visible.left, visible.top, 0, 0, visible.Width(),
                       visible.Height(), Paint().alpha, kCompositeCopy);
  return result;
}

}  // namespace tormo
