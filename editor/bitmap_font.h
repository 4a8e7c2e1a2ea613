#pragma once

#include <string_view>

#include "gui/paint_types.h"

namespace tormo {

class IGraphics;

/// A strip with one frame for each character from the blank to "~". Its metrics are fixed: a glyph
/// is cut to its advance. Any other character is drawn as a blank.
using BitmapFont = BitmapInfo;

inline constexpr int kBitmapFontFrames = 95;

/// The wide letters get a pixel of space before them, except at the start of the text.
int BitmapTextWidth(std::string_view text);

void PaintBitmapText(IGraphics* graphics, const BitmapFont& font, std::string_view text, int x,
                     int y, int height, const BlendSpec* blend);

}  // namespace tormo
