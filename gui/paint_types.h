#pragma once

#include "gui/rect.h"
#include "raster/composite_mode.h"

namespace tormo {

class FontFace;
class Surface;

/// Each channel is 0..255.
struct ArgbColor {
  Argb32 ToArgbWord() const { return PackArgb(a, r, g, b); }
  bool operator==(const ArgbColor&) const = default;

  int a = 0;
  int r = 0;
  int g = 0;
  int b = 0;
};

inline constexpr ArgbColor TextColorFallback = {255, 0, 0, 0};

/// A strip of equal frames, stacked vertically and numbered from 1. The surface belongs to the
/// `ResourceBitmapStore`; without one the bitmap draws nothing.
struct BitmapInfo {
  int FrameHeight() const { return height / std::max(frameCount, 1); }
  /// The frame that shows a value from 0 to 1.
  int FrameForValue(double value) const;

  Surface* surface = nullptr;
  int width = 0;
  /// Of all frames together.
  int height = 0;
  int frameCount = 1;
};

enum class BlendKind { AlphaOver, OpaqueCopy, Additive, ColorDodge };

/// How something is laid over what is there. Drawing without one means alpha over at full weight.
struct BlendSpec {
  static float WeightOf(const BlendSpec* blend) { return blend ? blend->weight : 1.0F; }
  static CompositeMode CompositeModeOf(const BlendSpec* blend);

  BlendKind kind = BlendKind::AlphaOver;
  float weight = 1.0F;
};

enum class FontStyle { Normal, Bold, Italic };
enum class TextAlignment { Left, Center, Right };
enum class FontQuality { Default, NotAntialiased, Antialiased, ClearType };

struct TextStyle {
  explicit TextStyle(int size = 12, const ArgbColor* color = nullptr, const char* face = nullptr,
                     FontStyle style = FontStyle::Normal,
                     TextAlignment alignment = TextAlignment::Center, int orientation = 0,
                     FontQuality quality = FontQuality::Default);

  char face[32];
  int size;
  ArgbColor color;
  FontStyle style;
  TextAlignment alignment;
  /// In degrees.
  int orientation;
  FontQuality quality;
  /// The `FontStore`'s font for this style, once it has been drawn with.
  FontFace* font = nullptr;
};

}  // namespace tormo
