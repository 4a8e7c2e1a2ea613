/*
 * Checks the way from bytes to drawn text: decoding UTF-8, laying out lines, caching glyphs,
 * changing their masks and blending them. FakeFont stands for a real font and records in drawn the
 * characters it was asked to draw, which shows what the cache saved. Stamped puts a single glyph
 * with a given coverage through RenderText, so effects and blending can be checked pixel by pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "raster/text/utf8.h"
#include "tests/raster/fake_font.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

TEST(Utf8, DecodesWholeSequencesAndPassesOtherBytesThrough) {
  const struct {
    std::string_view text;
    // The code has 16 bits, so a four-byte sequence, which does not fit, becomes one space. A
    // broken sequence gives its first byte and uses up 1, so a caller still moves on.
    int code, used;
    // This judges the whole text, while decoding takes the first character: "x" before an accented
    // letter decodes as plain 'x' but still counts as UTF-8. Plain ASCII alone does not.
    bool looksLikeUtf8;
  } cases[] = {
      {"a", 'a', 1, false},
      {"\xC3\xA9", 0xE9, 2, true},
      {"\xE2\x82\xAC", 0x20AC, 3, true},
      {"\xF0\x9F\x8E\xB9", ' ', 4, true},
      {"\xF0\x9F\x8E", 0xF0, 1, true},
      {"\xE2\x82", 0xE2, 1, false},
      {"\xC3\xC0", 0xC3, 1, false},
      {"\xC1\x80", 0xC1, 1, false},
      {"\xF5\x80\x80\x80", 0xF5, 1, false},
      {"x\xC3\xA9", 'x', 1, true},
  };
  for (const auto& c : cases) {
    uint16_t code = 0;
    EXPECT_EQ(DecodeUtf8Char(c.text, &code), c.used) << "row " << &c - cases;
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(LooksLikeUtf8(c.text), c.looksLikeUtf8) << "row " << &c - cases;
  }
}

using Text = RowOrderTest;
INSTANTIATE_TEST_SUITE_P(, Text, BothRowOrders());

TEST_P(Text, IsLaidOutAlignedAndClipped) {
  constexpr FontFlags kUpward = kFontVertical | kFontVerticalUpward;
  const PixelRect whole{0, 0, 7, 5};
  const struct {
    const char* text;
    FontFlags flags;
    TextFormat format;
    PixelRect box;
    // The extent across the lines. An L is 2 high and lines are 3 apart, so two lines take 3 + 2 =
    // 5, and a final line break adds nothing.
    int used;
    // An L advances by 3. Centred in 7 x 5 it starts at column (7 - 3) / 2 = 2 and row (5 - 2) / 2
    // = 1; right and bottom aligned it starts at column 4 and row 3.
    Picture drawn;
  } cases[] = {
      {"L?i\r\ni\n", 0, 0, whole, 5, {"#..#...", "##.#...", ".......", "#......", "#......"}},
      {"i\ni",
       0,
       kTextSingleLine,
       whole,
       2,
       {"#..#...", "#..#...", ".......", ".......", "......."}},
      {"\u20AC\u00E9\U0001F3B9i",
       0,
       0,
       whole,
       2,
       {"#....#.", "..#..#.", ".......", ".......", "......."}},
      {"L",
       0,
       kTextCenter | kTextVCenter,
       whole,
       2,
       {".......", "..#....", "..##...", ".......", "......."}},
      {"L",
       0,
       kTextRight | kTextBottom,
       whole,
       2,
       {".......", ".......", ".......", "....#..", "....##."}},
      {"LL\nL", 0, 0, {1, 1, 5, 3}, 2, {".......", ".#..#..", ".##.#..", ".......", "......."}},
      {"LL",
       0,
       kTextNoClip,
       {-1, 3, 0, 4},
       2,
       {".......", ".......", ".......", "..#....", "#.##..."}},
      {"L", 0, 0, {2, 2, 2, 4}, 0, {".......", ".......", ".......", ".......", "......."}},
      {"Li\ni",
       kFontVertical,
       0,
       whole,
       5,
       {"##.##..", "#......", ".......", "##.....", "......."}},
      {"Li", kUpward, 0, whole, 2, {".......", "##.....", ".......", ".#.....", "##....."}},
  };
  for (const auto& c : cases) {
    TestSurface surface(7, 5, 0, GetParam());
    PixelRect box = c.box;
    EXPECT_EQ(FakeFont(c.flags).RenderText(&surface, c.text, -1, &box, c.format), c.used) << c.text;
    EXPECT_EQ(PictureOf(surface), c.drawn) << "row " << &c - cases;
    // Without kTextCalcRect the box is input alone and must come back unchanged.
    EXPECT_EQ(box, c.box);
  }
}

TEST(RenderText, MeasuresWithoutATarget) {
  PixelRect box{10, 20, 0, 0};
  EXPECT_EQ(FakeFont().RenderText(nullptr, "i\nLL\n", -1, &box, 0), 0);
  EXPECT_EQ(FakeFont().RenderText(nullptr, "i\nLL\n", -1, &box, kTextCalcRect), 5);
  // The box keeps its left and top. "LL" is the wider line with 2 * 3 = 6, and two lines are 5
  // high.
  EXPECT_EQ(box, (PixelRect{10, 20, 16, 25}));
  EXPECT_EQ(FakeFont(kFontVertical).RenderText(nullptr, "LLi", -1, &box, kTextCalcRect), 2);
  EXPECT_EQ(box, (PixelRect{10, 20, 12, 28}));
}

TEST(RenderText, ReadsNothingBeyondItsLength) {
  const std::string_view text = "i\xE2\x82\xACL";
  // One entry for each length from 0 to 5. At lengths 2 and 3 the three-byte character is cut
  // short and nothing is drawn for it.
  const std::u16string walked[] = {u"", u"i", u"i", u"i", u"i\u20AC", u"i\u20ACL"};
  for (int length = 0; length <= std::ssize(text); ++length) {
    // A buffer of exactly this length, with no null after it, lets AddressSanitizer catch a read
    // past the end.
    const std::vector<char> unterminated(text.begin(), text.begin() + length);
    FakeFont font;
    PixelRect box;
    font.RenderText(nullptr, unterminated.data(), length, &box, kTextCalcRect);
    EXPECT_EQ(font.drawn, walked[length]);
  }
}

TEST(GlyphCache, DrawsEachCharacterOnceForEachFont) {
  FakeFont font;
  TestSurface surface(20, 3);
  PixelRect box{0, 0, 20, 3};
  const auto render = [&] {
    font.RenderText(&surface, "\u20ACi\u00E9?\u0100i", -1, &box, kTextRight);
  };
  render();
  EXPECT_EQ(CountAllocations(render), 0);
  // Two renders, and an 'i' that occurs twice in the text, still leave one entry for each
  // character.
  EXPECT_EQ(font.drawn, u"\u20ACi\u00E9?\u0100");

  // Changing the font must drop the cached glyphs, or characters of the old one would still be
  // stamped.
  font.AttachFont(nullptr, 0);
  EXPECT_FALSE(font.StampGlyph(&surface, 'i', 0, 0, box));
  EXPECT_EQ(font.FindGlyph(0x20AC), nullptr);
}

TEST(GlyphCache, APrerenderedFontRefusesOtherCharacters) {
  FakeFont font(kFontPrerenderAscii);
  EXPECT_TRUE(font.FindGlyph('L')->HasMask());
  EXPECT_FALSE(font.RasterizeGlyph(0xE9));
  // The count stays at the 128 ASCII characters, so the refused one was not even drawn.
  EXPECT_EQ(font.drawn.size(), 128U);
}

PixelRows Stamped(FakeFont& font, const PixelRows& coverage, TextFormat format = 0) {
  font.glyphs['x'] = coverage;
  TestSurface surface(static_cast<int>(coverage[0].size()), static_cast<int>(coverage.size()));
  PixelRect box;
  // With kTextNoClip the glyph arrives in full whatever the box holds.
  font.RenderText(&surface, "x", -1, &box, format | kTextNoClip);
  return PixelsOf(surface);
}

TEST(GlyphEffects, ChangeTheMask) {
  const struct {
    FontFlags flags;
    Picture drawn;
  } cases[] = {
      {kFontMono, {"...", ".#.", "..."}},
      {kFontMono | kFontInvert, {".##", "#.#", "###"}},
      {kFontOutline, {".1.", "1#1", ".1."}},
      {kFontShadow, {"...", ".#1", ".11"}},
      {kFontShadow | kFontOutline | kFontMono, {"...", ".##", ".##"}},
      {kFontBlur, {"32.", "232", ".2."}},
  };
  for (const auto& c : cases) {
    FakeFont font(c.flags);
    // An edge colour of 1 prints as '1', which tells the edge from the '#' of the text.
    font.SetEdgeColor(1);
    // The values 130 and 131 lie on either side of the mono threshold. Inversion comes before it:
    // they turn into 125 and 124, both too low, while 0 turns into 255. The blur halves both to
    // 65, and 65 * 9 / 255 = 2 prints as '3'.
    const TestSurface drawn(Stamped(font, {{130, 0, 0}, {0, 131, 0}, {0, 0, 0}}));
    EXPECT_EQ(PictureOf(drawn), c.drawn) << "flags " << c.flags;
  }
}

TEST(GlyphStamp, WeighsCoverageByTheBlend) {
  const struct {
    FontFlags flags;
    CompositeMode mode;
    float alpha;
    TextFormat format;
    // A smooth glyph writes its coverage as alpha, while a mono one copied at full weight keeps
    // the 0x40 of its colour. With kTextScaleByColorAlpha that 0x40 scales the coverage to about a
    // quarter, 0x3F. A weight above 1 strengthens faint coverage, and mode 6 draws nothing.
    std::vector<Argb32> drawn;
  } cases[] = {
      {0, kCompositeCopy, 1, 0, {0xFF0000FF, 0x02000002, 0}},
      {0, kCompositeAdd | kCompositeSourceAlpha, 0.5F, 0, {0x7E00007E, 0, 0}},
      {0, kCompositeCopy, 3, 0, {0xFF0000FF, 0x03000003, 0}},
      {0, kCompositeCopy, 1, kTextScaleByColorAlpha, {0x3F00003F, 0, 0}},
      {0, 6, 1, 0, {0, 0, 0}},
      {kFontMono, kCompositeCopy, 1, 0, {0x400000FF, 0, 0}},
      {kFontMono, kCompositeCopy, 0.5F, 0, {0x80000080, 0, 0}},
      {kFontShadow, kCompositeCopy, 1, 0, {0x400000FF, 0x1000FF00, 0}},
      {kFontShadow, kCompositeCopy, 2, 0, {0xFF0000FF, 0xFF00FF00, 0}},
  };
  for (const auto& c : cases) {
    FakeFont font(c.flags);
    font.SetForeColor(0x400000FF);
    font.SetEdgeColor(0x1000FF00);
    font.SetBlend(c.mode, c.alpha);
    EXPECT_EQ(Stamped(font, {{255, 1, 0}}, c.format)[0], c.drawn) << "row " << &c - cases;
  }
}

TEST(GlyphStamp, OpaqueTextFillsTheGlyphsBoxFirst) {
  FakeFont font;
  font.SetBackColor(7);
  font.SetBlend(kCompositeSourceAlpha, 1);
  // The setter returns the mode that was in force before.
  EXPECT_EQ(font.SetBackMode(kBackModeOpaque), kBackModeTransparent);
  // The second pixel has no coverage and still shows the back colour, since the box is filled
  // before the glyph goes on top.
  EXPECT_EQ(Stamped(font, {{255, 0}}), (PixelRows{{0xFFFFFFFF, 7}}));
}

}  // namespace
}  // namespace tormo
