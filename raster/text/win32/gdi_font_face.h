#pragma once

#include <windows.h>

#include "raster/text/glyph_font_face.h"
#include "raster/win32/platform.h"

namespace tormo {

class GdiText;

/// A Windows font. With `kFontAllowNative`, GDI itself draws what needs no effect and no colour
/// alpha; everything else is stamped from the glyph cache.
class GdiFontFace final : public GlyphFontFace {
 public:
  /// Under Wine all text goes through the glyph cache, unless a test says otherwise.
  explicit GdiFontFace(bool systemDrawsText = !RunningUnderWine())
      : systemDrawsText_(systemDrawsText) {}
  /// Touches no process-wide object, so it may run at any point of unloading.
  ~GdiFontFace() override;

  void AttachFont(HFONT font, FontFlags flags) override;
  HFONT GetFontHandle() const override { return font_; }

  int RenderText(Surface* target, const char* utf8, int length, PixelRect* box,
                 TextFormat format) override {
    return RenderTextUtf8(target, utf8, length, box, format);
  }
  int RenderTextUtf8(Surface* target, const char* text, int length, PixelRect* box,
                     TextFormat format);

 private:
  GlyphDrawing DrawGlyph(uint16_t code) override;
  void ReleaseFont();
  int MeasureFontHeight() const;

  bool DrawsNatively(TextFormat format) const;
  int DrawOnContext(const Surface& surface, GdiText& text, PixelRect* box, TextFormat format) const;
  int DrawThroughScratch(Surface* target, GdiText& text, PixelRect* box, TextFormat format) const;

  bool systemDrawsText_;
  HFONT font_ = nullptr;
};

}  // namespace tormo
