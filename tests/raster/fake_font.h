#pragma once

#include <map>
#include <string>

#include "raster/text/glyph_font_face.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {

/// A font three pixels high whose characters a test gives as rows of coverage. Each advances by
/// its width.
class FakeFont final : public GlyphFontFace {
 public:
  explicit FakeFont(FontFlags flags = 0) {
    SetForeColor(0xFFFFFFFF);
    AttachFont(nullptr, flags);
  }

  void AttachFont(FontHandle, FontFlags flags) override { StartFont(flags, 3); }
  FontHandle GetFontHandle() const override { return nullptr; }

  std::map<uint16_t, PixelRows> glyphs = {
      {' ', {{0}, {0}}},
      {'L', {{255, 0, 0}, {255, 255, 0}}},
      {'i', {{255, 0}, {255, 0}}},
      {u'\u00E9', {{0, 0}, {255, 0}}},
      {u'\u20AC', {{255, 0}, {0, 0}}},
  };
  /// Every character that the font was asked to draw, in order.
  std::u16string drawn;

 private:
  GlyphDrawing DrawGlyph(uint16_t code) override {
    drawn += static_cast<char16_t>(code);
    if (!glyphs.contains(code)) return {};
    const PixelRows& rows = glyphs[code];
    scratch_.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < scratch_.Height(); ++y) {
      for (int x = 0; x < scratch_.Width(); ++x) scratch_.At(x, y) = PackArgb(0, rows[y][x], 0, 0);
    }
    return {&scratch_, scratch_.Width(), scratch_.Height(), scratch_.Width()};
  }

  TestSurface scratch_{0, 0};
};

}  // namespace tormo
