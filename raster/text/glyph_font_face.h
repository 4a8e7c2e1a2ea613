#pragma once

#include <string_view>
#include <utility>

#include "raster/text/font_face.h"
#include "raster/text/glyph_cache.h"
#include "raster/text/glyph_stamp.h"

namespace tormo {

/// A font that has each character drawn once, keeps it as a coverage mask, and lays texts out from
/// those masks. It knows nothing of Windows: a subclass holds the font and draws the characters.
class GlyphFontFace : public FontFace {
 public:
  Argb32 SetForeColor(Argb32 color) override { return std::exchange(paint_.foreColor, color); }
  Argb32 SetBackColor(Argb32 color) override { return std::exchange(paint_.backColor, color); }
  Argb32 SetEdgeColor(Argb32 color) override { return std::exchange(paint_.edgeColor, color); }
  int SetBackMode(int mode) override { return std::exchange(paint_.backMode, mode); }
  void SetBlend(CompositeMode mode, float alpha) override;
  Argb32 GetForeColor() const override { return paint_.foreColor; }
  int GetFontHeight() const override { return fontHeight_; }

  int RenderText(Surface* target, const char* utf8, int length, PixelRect* box,
                 TextFormat format) override;

  /// Good until the next character is rasterised.
  const GlyphRecord* FindGlyph(uint16_t code) { return cache_.Find(code); }
  /// False when the font refuses the character or memory has run out.
  bool RasterizeGlyph(uint16_t code);
  /// False when the character has no mask yet, or lies outside `clip`.
  bool StampGlyph(Surface* target, uint16_t code, int x, int y, const PixelRect& clip);

 protected:
  /// A character in white on black, at the top left of a surface that the caller may change.
  struct GlyphDrawing {
    Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    int advance = 0;
  };

  /// An empty drawing for a character that cannot be drawn.
  virtual GlyphDrawing DrawGlyph(uint16_t code) = 0;

  /// Forgets the glyphs of the previous font; for `AttachFont` to call last.
  void StartFont(FontFlags flags, int fontHeight);

  FontFlags Flags() const { return flags_; }
  const TextPaint& Paint() const { return paint_; }

 private:
  bool IsVertical() const { return flags_ & kFontVertical; }
  bool IsUpward() const { return IsVertical() && (flags_ & kFontVerticalUpward); }

  const GlyphRecord* DrawableGlyph(uint16_t code);

  template <class Visit>
  void WalkText(std::string_view text, TextFormat format, Visit visit);
  int MeasureGlyphs(std::string_view text, PixelRect* box, TextFormat format);
  int StampGlyphs(Surface* target, std::string_view text, const PixelRect& box,
                  const PixelRect& extent, TextFormat format);

  TextPaint paint_;
  FontFlags flags_ = 0;
  int fontHeight_ = 0;
  GlyphCache cache_;
};

}  // namespace tormo
