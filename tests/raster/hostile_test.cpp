/*
 * Calls the fills, blits and text drawing with arguments from HostileArguments. No pictures are
 * compared: a round passes if nothing stops it and the target's padding survives. The calls in a
 * round share one target, so each starts from the pixels that the one before it left. They also
 * share positions and sizes, while colours, alphas and modes are drawn at the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "raster/area_fill.h"
#include "raster/blit/blur.h"
#include "raster/blit/composite.h"
#include "raster/blit/stretch.h"
#include "raster/blit/surface_utilities.h"
#include "raster/blit/transform.h"
#include "raster/combine.h"
#include "tests/raster/fake_font.h"
#include "tests/raster/hostile_arguments.h"

// The sanitizers and the surfaces' guards are the judges here.

namespace tormo {
namespace {

constexpr int kRounds = 5000;

// Braced initialisers are evaluated from left to right, so these four draws keep their order on
// every compiler.
ChannelValues AnyChannels(HostileArguments& any) {
  return {any.Float(), any.Float(), any.Float(), any.Alpha()};
}

TEST(HostileArguments, PixelsAndAreas) {
  DrawWithHostileArguments(kRounds, [](Surface* target, HostileArguments& any) {
    const int x = any.Int(), y = any.Int(), width = any.Int(), height = any.Int();
    // The read comes first, as an argument, so whatever ReadPixel returns for a place outside the
    // target ends up filling all of it.
    ClearSurface(target, ReadPixel(target, x, y));
    WritePixel(target, x, y, any.Color(), any.Alpha(), any.Mode());
    FillArea(target, x, y, width, height, any.Color(), any.Alpha(), any.Mode());
    MaskArea(target, x, y, width, height, any.Color(), any.Color());
    GradientArea(target, x, y, width, height, AnyChannels(any), AnyChannels(any), AnyChannels(any),
                 any.Mode());
    ScaleOffsetArea(target, x, y, width, height, AnyChannels(any), AnyChannels(any));
    // The callback writes to the pixel it is given, so that a visit outside the target would leave
    // a mark in the padding.
    MapPixelsInArea(
        target, x, y, width, height, [](uint8_t* pixel, void*) { ++*pixel; }, nullptr);
    FloodFill(target, x, y, any.Color(), any.Int(), any.Color());
    ColorKeyToAlpha(target, any.Color());

    const int maskWidth = any.Between(-1, 9), maskHeight = any.Between(-1, 9);
    // Sized to the exact product, so that a read past the mask leaves the buffer. A mask of -1 by
    // 9 gets 9 bytes; without abs the negative size would turn into a huge one and throw.
    const std::vector<uint8_t> mask(std::abs(maskWidth * maskHeight), 255);
    StampAlphaMask(target, x, y, any.Color(), mask.data(), maskWidth, maskHeight, any.Alpha(),
                   any.Mode());

    Argb32 pixel = any.Color();
    // The coordinates and sizes stand in for channel values here, which puts them far outside 0 to
    // 255.
    ApplyModeToPixel(BytesOf(&pixel), x, y, width, height, any.Int(), any.Mode());
    ApplyModeToPixelClamped(BytesOf(&pixel), x, y, width, height, any.Int(), any.Mode());
  });
}

TEST(HostileArguments, Blits) {
  DrawWithHostileArguments(4 * kRounds, [](Surface* target, HostileArguments& any) {
    const auto other = any.NewSurface();
    // One round in ten draws the target onto itself, where reads and writes can overlap.
    const Surface* const source = any.Between(0, 9) == 0 ? target : other.get();
    const int x = any.Int(), y = any.Int(), width = any.Int(), height = any.Int();
    const float u = any.Float(), v = any.Float(), uSpan = any.Float(), vSpan = any.Float();
    const PixelRect rect{any.Int(), any.Int(), any.Int(), any.Int()};

    CompositeSurface(target, source, x, y, any.Bool() ? &rect : nullptr, any.Alpha(), any.Mode());
    CompositeSurfaceArea(target, source, x, y, rect.left, rect.top, width, height, any.Alpha(),
                         any.Mode());
    StretchSurface(target, source, x, y, width, height, u, v, uSpan, vSpan, any.Alpha(),
                   any.Mode());
    RotateSurface(target, source, x, y, width, height, u, v, uSpan, vSpan, any.Float(), any.Bool(),
                  any.Alpha(), any.Mode(), any.Float(), any.Float());
    // Dividing by 16 brings the usual range of -8 to 32 down to -0.5 to 2, so that many of the
    // mappings stay near the source.
    const auto step = [&] { return any.Float() / 16; };
    AffineSurface(target, source, x, y, width, height, u, v, uSpan, vSpan,
                  {step(), step(), step(), step(), step(), step()}, any.Bool(), any.Alpha(),
                  any.Mode());

    const int columns = any.Between(0, 3), rows = any.Between(0, 3);
    // Two floats for each grid point and none to spare: 3 columns by 2 rows take 12. With no
    // columns or no rows the grid is empty.
    std::vector<float> grid(2 * columns * rows);
    for (float& value : grid) value = any.Float();
    WarpSurface(target, source, x, y, width, height, grid.data(), columns, rows, any.Alpha(),
                any.Mode());

    BlurSurface(target, source, x, y, rect.left, rect.top, width, height);
    HalveSurface(target, source);
    ChangedArea changed;
    CompareSurfaces(target, source, any.Bool() ? &changed : nullptr);
    CopySurface(target, source);
  });
}

TEST(HostileArguments, Text) {
  FakeFont font;
  DrawWithHostileArguments(kRounds, [&](Surface* target, HostileArguments& any) {
    // One font serves all rounds and is started again with random flags, except that
    // kFontPrerenderAscii is always cleared.
    font.AttachFont(nullptr, any.Color() & ~kFontPrerenderAscii);
    font.SetBackMode(any.Between(0, 2));
    font.SetBlend(any.Mode(), any.Alpha());
    PixelRect box{any.Int(), any.Int(), any.Int(), any.Int()};
    // The text holds broken UTF-8 on purpose. F0 9F opens a four-byte sequence that the next
    // character cuts short, and C3 wants a second byte where the string ends, so a decoder that
    // trusts the lead byte would read past the terminator.
    font.RenderText(target, "Li\n\u20AC \xF0\x9F\u00E9L\xC3", any.Int(), &box, any.Color());
    font.StampGlyph(target, 'L', any.Int(), any.Int(), box);
  });
}

}  // namespace
}  // namespace tormo
