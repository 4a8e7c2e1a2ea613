/*
 * Holds a Windows font and draws its characters with GDI on the shared scratch bitmap, from which
 * the base class makes masks. AttachFont releases the old font, measures the new one and restarts
 * the cache, in that order.
 */
#include "raster/text/win32/gdi_font_face.h"

#include "raster/area_fill.h"
#include "raster/text/win32/gdi_text.h"
#include "raster/text/win32/text_scratch.h"

namespace tormo {
namespace {

// White on black lets the brightness of a pixel serve as its coverage.
constexpr TextPaint kWhiteOnBlack{
    .foreColor = kRgbBits, .backColor = 0, .backMode = kBackModeOpaque};

// Capitals may reach beyond their advance.
constexpr int kCapitalOverhang = 2;

}  // namespace

GdiFontFace::~GdiFontFace() { ReleaseFont(); }

void GdiFontFace::ReleaseFont() {
  if (font_ && (Flags() & kFontOwnsHandle)) DeleteObject(font_);
}

void GdiFontFace::AttachFont(HFONT font, FontFlags flags) {
  // This must precede StartFont, since ReleaseFont judges ownership by the old font's flags.
  // Attaching the same handle again keeps it alive.
  if (font != font_) ReleaseFont();
  font_ = font;
  // `font_` is already set because StartFont may draw the ASCII characters at once. A null font
  // keeps the previous height.
  StartFont(flags, font ? MeasureFontHeight() : GetFontHeight());
}

int GdiFontFace::MeasureFontHeight() const {
  const GdiTextScope scope(ScratchTextBitmap(), font_, kWhiteOnBlack);
  TEXTMETRICA metrics{};
  GetTextMetricsA(scope.Context(), &metrics);
  return metrics.tmHeight;
}

GlyphFontFace::GlyphDrawing GdiFontFace::DrawGlyph(uint16_t code) {
  if (code >= kAsciiCodes && !RunningOnNt()) return {};
  GdiText character(static_cast<wchar_t>(code));
  const auto draw = [&](const Surface& surface, PixelRect* box, TextFormat format) {
    const GdiTextScope scope(surface, font_, kWhiteOnBlack);
    character.Draw(scope.Context(), box, format | kTextSingleLine);
  };

  PixelRect box;
  draw(ScratchTextBitmap(), &box, kTextCalcRect);
  // The advance is taken before the overhang is added: a capital measured 9 wide gets a drawing 11
  // wide but still advances by 9.
  const int advance = box.right;
  if (code >= 'A' && code <= 'Z') box.right += kCapitalOverhang;

  DibSurface& scratch = ScratchTextBitmap(box.right, box.bottom);
  // The scratch still holds the previous character, which would otherwise show in this mask.
  FillArea(&scratch, 0, 0, box.right, box.bottom, 0, 1, kCompositeCopy);
  draw(scratch, &box, 0);
  return {.surface = &scratch, .width = box.right, .height = box.bottom, .advance = advance};
}

}  // namespace tormo
