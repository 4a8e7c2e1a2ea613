#pragma once

#include <cstdint>

#include "raster/composite_mode.h"
#include "raster/gdi_handles.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace tormo {

/// What is done to a font's glyphs, and how the font is held.
using FontFlags = uint32_t;

/// Turned to read downward, or with both flags upward.
inline constexpr FontFlags kFontVertical = 1;
inline constexpr FontFlags kFontVerticalUpward = 2;
/// Renders ASCII at once and refuses every other character.
inline constexpr FontFlags kFontPrerenderAscii = 4;
inline constexpr FontFlags kFontBlur = 16;
inline constexpr FontFlags kFontInvert = 32;
/// No antialiasing.
inline constexpr FontFlags kFontMono = 64;
/// A rim in the edge colour: below and to the right, or all around.
inline constexpr FontFlags kFontShadow = 128;
inline constexpr FontFlags kFontOutline = 256;
/// The font object deletes the handle.
inline constexpr FontFlags kFontOwnsHandle = 512;
/// GDI may draw plain text itself.
inline constexpr FontFlags kFontAllowNative = 1024;

/// How a text is set in its box. All but the last two are the flags of Windows' `DrawText`.
using TextFormat = uint32_t;

inline constexpr TextFormat kTextCenter = 1;
inline constexpr TextFormat kTextRight = 2;
inline constexpr TextFormat kTextVCenter = 4;
inline constexpr TextFormat kTextBottom = 8;
/// A line feed counts as a space.
inline constexpr TextFormat kTextSingleLine = 0x20;
inline constexpr TextFormat kTextNoClip = 0x100;
/// Draws nothing and sets the box's right and bottom to fit the text.
inline constexpr TextFormat kTextCalcRect = 0x400;
inline constexpr TextFormat kTextScaleByColorAlpha = 0x40000000;
/// Uses the cached glyphs even where GDI could draw the text.
inline constexpr TextFormat kTextForceGlyphs = 0x80000000;

/// The background modes, with GDI's values. Opaque text fills the box of each glyph first.
inline constexpr int kBackModeTransparent = 1;
inline constexpr int kBackModeOpaque = 2;

/// A font and the colours to draw it in. All fonts share their scratch surfaces, so only one of
/// them may be in use at a time. [any thread, under the font store's lock]
class FontFace {
 public:
  FontFace() = default;
  virtual ~FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  virtual void AttachFont(FontHandle font, FontFlags flags) = 0;

  /// These return the previous value.
  virtual Argb32 SetForeColor(Argb32 color) = 0;
  virtual Argb32 SetBackColor(Argb32 color) = 0;
  virtual Argb32 SetEdgeColor(Argb32 color) = 0;
  virtual int SetBackMode(int mode) = 0;

  virtual void SetBlend(CompositeMode mode, float alpha) = 0;

  /// Draws or measures `length` bytes of text, or all of it when that is negative. Returns the
  /// height used, or the width for vertical text. Measuring needs no target.
  virtual int RenderText(Surface* target, const char* utf8, int length, PixelRect* box,
                         TextFormat format) = 0;

  virtual Argb32 GetForeColor() const = 0;
  virtual FontHandle GetFontHandle() const = 0;
  /// Also the distance between two lines.
  virtual int GetFontHeight() const = 0;
};

}  // namespace tormo
