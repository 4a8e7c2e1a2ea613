/*
 * Lays out and draws text in a bitmap font whose advances are fixed in code. Measuring and
 * painting run through the same layout loop, so a width measured for centring matches what is
 * painted.
 */
#include "editor/bitmap_font.h"

#include "gui/graphics.h"

namespace tormo {
namespace {

constexpr int kWideAdvance = 7;

int AdvanceOf(char character) {
  switch (character) {
    case ' ':
      return 2;
    case 'I':
    case 'i':
      return 3;
    case 'M':
    case 'W':
    case 'm':
    case 'w':
      return kWideAdvance;
    default:
      return 6;
  }
}

// Frames count from 1: the blank is frame 1, 'A' is 65 - 32 + 1 = 34, and '~' is 95.
int FrameOf(char character) {
  return character >= ' ' && character <= '~' ? character - ' ' + 1 : 1;
}

// Calls `place(character, offset, advance)` for each character and returns the text's width.
template <class Place>
int SetText(std::string_view text, Place place) {
  int offset = 0;
  for (const char character : text) {
    const int advance = AdvanceOf(character);
    // In "AM" the A ends at 6, the M moves on to 7, and the width is 14.
    if (advance == kWideAdvance && offset > 0) ++offset;
    place(character, offset, advance);
    offset += advance;
  }
  return offset;
}

}  // namespace

int BitmapTextWidth(std::string_view text) {
  return SetText(text, [](char, int, int) {});
}

void PaintBitmapText(IGraphics* graphics, const BitmapFont& font, std::string_view text, int x,
                     int y, int height, const BlendSpec* blend) {
  SetText(text, [&](char character, int offset, int advance) {
    graphics->PaintBitmapFrame(font, Rect::FromSize(x + offset, y, advance, height),
                               FrameOf(character), blend);
  });
}

}  // namespace tormo
