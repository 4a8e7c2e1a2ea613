/*
 * Checks a surface whose pixels belong to a GDI bitmap: when it keeps its memory, that GDI and the
 * surface see the same pixels, and that its handles go away with it. The last test reads PNG
 * resources of the test program into such a surface.
 */
#include "raster/win32/dib_surface.h"

#include <gtest/gtest.h>

#include <climits>

#include "raster/image/win32/png_resource.h"
#include "tests/raster/pictures.h"

namespace tormo {
namespace {

TEST(DibSurface, ReusesItsSectionWhileThePictureFits) {
  const struct {
    int width, height;
    bool answer;
    // Rows are padded to a multiple of 4 pixels. 8 x 8 fits into the section made for 10 x 10 and
    // so keeps its rows of 12, while 13 columns need a new one. The steps share one surface, so
    // their order matters.
    int rowPixels;
  } steps[] = {
      {10, 10, true, 12},          {10, 10, false, 12}, {8, 8, true, 12},
      {13, 8, true, 16},           {0, 10, false, 0},   {4, -4, false, 0},
      {INT_MAX, INT_MAX, true, 0}, {1, 1, true, 4},
  };
  DibSurface surface;
  for (const auto& step : steps) {
    EXPECT_EQ(surface.SetSize(step.width, step.height), step.answer) << "step " << &step - steps;
    EXPECT_EQ(surface.RowPixels(), step.rowPixels) << "step " << &step - steps;
    EXPECT_EQ(surface.Pixels() != nullptr, step.rowPixels > 0) << "step " << &step - steps;
  }
}

TEST(DibSurface, SharesItsPixelsWithGdiAndFreesItsHandles) {
  HDC context = nullptr;
  HGDIOBJ section = nullptr;
  {
    const DibSurface surface(3, 2);
    context = surface.DeviceContext();
    section = GetCurrentObject(context, OBJ_BITMAP);
    SetPixel(context, 2, 0, RGB(1, 2, 3));
    // GDI writes the colour without alpha, so the top byte stays 0.
    EXPECT_EQ(PixelsOf(surface), (PixelRows{{0, 0, 0x010203}, {0, 0, 0}}));
  }
  // The handles were copied out of the block, and GetObjectType gives 0 for a handle that no
  // longer exists.
  EXPECT_EQ(GetObjectType(context), 0U);
  EXPECT_EQ(GetObjectType(section), 0U);
}

TEST(ReadPngResource, ReadsOnlyAWholeImage) {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  DibSurface surface;
  EXPECT_EQ(ReadPngResource(module, 101, &surface), &surface);
  EXPECT_EQ(PixelsOf(surface), (PixelRows{{0x11223344}}));
  EXPECT_EQ(ReadPngResource(module, 102), nullptr);
  EXPECT_EQ(ReadPngResource(module, 103), nullptr);
}

}  // namespace
}  // namespace tormo
