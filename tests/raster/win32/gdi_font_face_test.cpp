/*
 * Compares rendered pictures, glyph sizes, measured heights and handle states to check how a font
 * face owns, rasterizes and draws with a GDI font. Most tests take a white font from one helper
 * and draw on a DIB surface, which GDI can draw on directly, or on a plain surface that goes
 * through a scratch surface. Format flags can force drawing from cached glyphs instead, so the
 * same text can be sent down different paths and the results compared. The last test feeds random
 * arguments and has no expected picture.
 */
#include "raster/text/win32/gdi_font_face.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "raster/blit/surface_utilities.h"
#include "raster/win32/dib_surface.h"
#include "tests/raster/hostile_arguments.h"
#include "tests/raster/pictures.h"

namespace tormo {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 40;

// The caller must delete the handle or pass it on with kFontOwnsHandle. A positive height is
// matched against the cell height of the font, and without antialiasing a pixel is either ink or
// background, which lets pictures be compared exactly.
HFONT NewHandle(int height = 16) {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                     NONANTIALIASED_QUALITY, 0, "Verdana");
}

/// A white font that may take the native path, also under Wine.
std::unique_ptr<GdiFontFace> NewFont(int height = 16, FontFlags flags = kFontAllowNative) {
  auto font = std::make_unique<GdiFontFace>(true);
  font->AttachFont(NewHandle(height), flags | kFontOwnsHandle);
  font->SetForeColor(0xFFFFFFFF);
  return font;
}

// The box is a copy because RenderText takes a pointer to it. Clearing first gives every picture
// the same background, and the length of -1 stands for a null-terminated text.
Picture Rendered(Surface&& surface, const std::string& text, PixelRect box, TextFormat format) {
  ClearSurface(&surface, 0x40);
  NewFont()->RenderText(&surface, text.c_str(), -1, &box, format);
  return PictureOf(surface);
}

TEST(GdiFontFace, DeletesOnlyTheHandlesThatItOwns) {
  const HFONT lent = NewHandle(), first = NewHandle(), second = NewHandle();
  {
    GdiFontFace font;
    font.AttachFont(lent, 0);
    font.AttachFont(first, kFontOwnsHandle);
    // Attaching the handle that is already owned must not delete it. Releasing the old handle
    // without comparing it to the new one would leave the font with a dead one.
    font.AttachFont(first, kFontOwnsHandle);
    EXPECT_NE(GetObjectType(first), 0U);
    EXPECT_TRUE(font.RasterizeGlyph('a'));
    font.AttachFont(second, kFontOwnsHandle);
    // GetObjectType gives 0 for a handle that is no longer valid, so this shows that attaching the
    // second font deleted the first.
    EXPECT_EQ(GetObjectType(first), 0U);
  }
  EXPECT_EQ(GetObjectType(second), 0U);
  EXPECT_NE(GetObjectType(lent), 0U);
  DeleteObject(lent);
}

TEST(GdiFontFace, GivesCapitalsAWiderMaskAndSpacesAnEmptyOne) {
  const auto font = NewFont(16, kFontPrerenderAscii);
  EXPECT_EQ(font->FindGlyph('A')->width, font->FindGlyph('A')->advance + 2);
  EXPECT_EQ(font->FindGlyph('a')->width, font->FindGlyph('a')->advance);
  EXPECT_EQ(font->FindGlyph('a')->height, font->GetFontHeight());

  TestSurface surface(kWidth, kHeight), blank(kWidth, kHeight);
  // Stamping a space counts as success although no pixel changes.
  EXPECT_TRUE(font->StampGlyph(&surface, ' ', 0, 0, {0, 0, kWidth, kHeight}));
  EXPECT_EQ(CompareSurfaces(&surface, &blank), 0);
}

TEST(GdiFontFace, AGlyphLargerThanTheScratchSurfaceComesOutWhole) {
  const auto font = NewFont(400);
  TestSurface surface(800, 400), blank(800, 400);
  PixelRect box{0, 0, 800, 400};
  font->RenderText(&surface, "\u2031", -1, &box, kTextForceGlyphs);
  ChangedArea ink;
  CompareSurfaces(&surface, &blank, &ink);
  // Left plus width is the end of the changed columns. A glyph cut off by a smaller scratch
  // surface would stop short of these limits.
  EXPECT_GT(ink.left + ink.width, 400);
  EXPECT_GT(ink.top + ink.height, 256);
}

TEST(GdiFontFace, AllThreeWaysOfDrawingGiveTheSamePicture) {
  // The box starts three pixels left of the surface, so clipping at the edge is compared as well.
  const PixelRect box{-3, 5, 30, 35};
  const Picture blank = Rendered(DibSurface(kWidth, kHeight), "", box, 0);
  // One character to a line, because GDI may space a word differently from its letters.
  for (const std::string text : {"&", "\u20AC", "\u00E9\r\n\u00E9"}) {
    for (const TextFormat format :
         {0U, kTextRight, kTextNoClip | kTextCenter, kTextSingleLine | kTextBottom | kTextRight}) {
      // A single-line format does not break lines, so it is not paired with the two-line text.
      if ((format & kTextSingleLine) && text.find('\n') != std::string::npos) continue;
      const Picture byGdi = Rendered(DibSurface(kWidth, kHeight), text, box, format);
      // Without this check three blank pictures would also count as equal.
      EXPECT_NE(byGdi, blank);
      EXPECT_EQ(Rendered(TestSurface(kWidth, kHeight, 0, RowOrder::BottomUp), text, box, format),
                byGdi)
          << "through the scratch surface, format " << format;
      EXPECT_EQ(Rendered(DibSurface(kWidth, kHeight), text, box, format | kTextForceGlyphs), byGdi)
          << "from glyphs, format " << format;
    }
  }
}

TEST(GdiFontFace, LeavesPlainTextToGdiOnlyWhereThatIsAllowed) {
  // GDI knows no alpha channel and leaves it 0 under what it draws; a stamped glyph raises it.
  const auto drawnByGdi = [](GdiFontFace& font, TextFormat format) {
    DibSurface surface(kWidth, kHeight);
    PixelRect box{0, 0, kWidth, kHeight};
    font.RenderText(&surface, "n", -1, &box, format);
    Argb32 allBits = 0;
    PixelView(&surface).ForEachPixel([&](const Argb32* pixel) { allBits |= *pixel; });
    // White ink sets all colour bits, so the combined bits equal kRgbBits only if ink arrived and
    // no pixel has an alpha bit.
    return allBits == kRgbBits;
  };
  EXPECT_TRUE(drawnByGdi(*NewFont(), 0));
  EXPECT_FALSE(drawnByGdi(*NewFont(), kTextForceGlyphs));
  EXPECT_FALSE(drawnByGdi(*NewFont(), kTextScaleByColorAlpha));
  EXPECT_FALSE(drawnByGdi(*NewFont(16, 0), 0));
  EXPECT_FALSE(drawnByGdi(*NewFont(16, kFontAllowNative | kFontMono), 0));

  GdiFontFace byDefault;
  byDefault.AttachFont(NewHandle(), kFontAllowNative | kFontOwnsHandle);
  byDefault.SetForeColor(0xFFFFFFFF);
  EXPECT_EQ(drawnByGdi(byDefault, 0), !RunningUnderWine());
}

TEST(GdiFontFace, BothPathsMeasureAlikeAlsoALongText) {
  std::string text;
  // 600 line breaks make 601 lines, the first of them empty, which is the factor in the expected
  // height.
  for (int line = 0; line < 600; ++line) text += "\n\u00E9";
  const auto font = NewFont();
  PixelRect native{7, 9, 0, 0}, glyphs = native;
  EXPECT_EQ(font->RenderText(nullptr, text.c_str(), -1, &native, kTextCalcRect),
            601 * font->GetFontHeight());
  font->RenderText(nullptr, text.c_str(), -1, &glyphs, kTextCalcRect | kTextForceGlyphs);
  EXPECT_EQ(native, glyphs);
}

TEST(GdiFontFace, GdiStaysInsideASurfaceThatHasShrunk) {
  DibSurface surface(kWidth, kHeight);
  surface.SetSize(4, 4);
  PixelRect box{4, 0, kWidth, kHeight};
  NewFont()->RenderText(&surface, "text", -1, &box, kTextNoClip);
  // Growing the surface again brings the pixels outside 4 by 4 into the comparison. The box began
  // at column 4, so nothing of the text belonged inside.
  surface.SetSize(kWidth, kHeight);
  const TestSurface blank(kWidth, kHeight);
  EXPECT_EQ(CompareSurfaces(&surface, &blank), 0);
}

TEST(HostileArguments, GdiText) {
  const auto font = NewFont();
  DibSurface withContext(20, 20);
  DrawWithHostileArguments(2000, [&](Surface* target, HostileArguments& any) {
    font->SetBackMode(any.Between(0, 3));
    font->SetBlend(any.Mode(), any.Alpha());
    PixelRect box{any.Int(), any.Int(), any.Int(), any.Int()};
    // Wine's DrawText aborts when it is asked for two kinds of ellipsis at once.
    TextFormat format = any.Color() & ~DT_PATH_ELLIPSIS;
    // Either flag keeps GDI out, and random formats often carry one. Clearing both half of the
    // time sends more calls down the native path.
    if (any.Bool()) format &= ~(kTextForceGlyphs | kTextScaleByColorAlpha);
    const char* const texts[] = {"Ab\tc d\n\u20AC", "\u00E9\xFF", "", nullptr};
    // The length is random too and need not agree with the text, which may be null or end in a
    // byte that is not valid UTF-8.
    font->RenderText(any.Bool() ? target : &withContext, texts[any.Between(0, 3)], any.Int(), &box,
                     format);
  });
}

}  // namespace
}  // namespace tormo
