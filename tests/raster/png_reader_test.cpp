/*
 * Builds two by two PNG files in memory with libpng and checks what the reader makes of them: the
 * right pixels, or null for a damaged file. Encode writes an image, Decode reads it back and
 * PixelsOf gives rows to compare. Two tests edit the encoded bytes at fixed offsets, so they
 * depend on the chunks that Encode writes and on their order. The last test goes through files on
 * disk and the reader registry.
 */
#include "raster/image/png_reader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "raster/image/image_readers.h"
#include "tests/raster/pictures.h"
#include "tests/raster/test_surface.h"

namespace tormo {
namespace {

using Bytes = std::vector<uint8_t>;

/// An image of two equal rows of two pixels.
struct Image {
  int colorType;
  int depth;
  Bytes row;
  bool firstIsTransparent = false;
};

Bytes Encode(Image image, int interlace = PNG_INTERLACE_NONE) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const png_rw_ptr append = [](png_structp to, png_bytep bytes, size_t count) {
    Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(to));
    out.insert(out.end(), bytes, bytes + count);
  };
  // The flush function must be given, though it does nothing: with null, libpng would flush the
  // byte vector as if it were a FILE.
  png_set_write_fn(png, &file, append, [](png_structp) {});
  png_set_IHDR(png, info, 2, 2, image.depth, image.colorType, interlace, 0, 0);
  png_set_gAMA(png, info, 1.0);

  const png_color palette[] = {{1, 2, 3}, {4, 5, 6}};
  const png_byte paletteAlpha = 0;
  const png_color_16 key{.index = 0, .red = 1, .green = 2, .blue = 3, .gray = 1};
  if (image.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
  // A palette image takes its transparency from the alpha table, here for entry 0 alone. The grey
  // and RGB types take it from the key, which equals the first pixel of the keyed rows in the
  // tests.
  if (image.firstIsTransparent) png_set_tRNS(png, info, &paletteAlpha, 1, &key);

  png_bytep rows[] = {image.row.data(), image.row.data()};
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

Bytes KeyedRgbFile() { return Encode({PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, true}); }

std::unique_ptr<Surface> Decode(const Bytes& file) {
  return std::unique_ptr<Surface>(ReadPngBuffer(file.data(), static_cast<int>(file.size())));
}

TEST(PngReader, EveryKindOfImageArrivesAsArgb32) {
  const struct {
    Image image;
    // A 16-bit sample keeps its high byte, so 0x01FF gives 0x01, and a smaller grey sample is
    // spread over the range, so 1 in 4 bits gives 0x11. In the keyed 16-bit row the samples 1 and
    // 2 both end as 0, yet the second stays opaque: the key has to be compared before the low
    // bytes are dropped.
    std::vector<Argb32> row;
  } cases[] = {
      {{PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}}, {0x04010203, 0x08050607}},
      {{PNG_COLOR_TYPE_RGBA, 16, {1, 255, 2, 255, 3, 255, 4, 255, 5, 0, 6, 0, 7, 0, 8, 0}},
       {0x04010203, 0x08050607}},
      {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}}, {0xFF010203, 0xFF040506}},
      {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, true}, {0x00010203, 0xFF040506}},
      {{PNG_COLOR_TYPE_GRAY, 1, {0b01000000}}, {0xFF000000, 0xFFFFFFFF}},
      {{PNG_COLOR_TYPE_GRAY, 4, {0x12}, true}, {0x00111111, 0xFF222222}},
      {{PNG_COLOR_TYPE_GRAY, 16, {0, 1, 0, 2}, true}, {0x00000000, 0xFF000000}},
      {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4}}, {0x02010101, 0x04030303}},
      {{PNG_COLOR_TYPE_PALETTE, 2, {0b00010000}}, {0xFF010203, 0xFF040506}},
      {{PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, true}, {0x00010203, 0xFF040506}},
  };
  for (const auto& c : cases) {
    // Adam7 splits even two by two pixels: the first is in pass 1, its right neighbour in pass 6
    // and the lower row in pass 7.
    for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
      const auto surface = Decode(Encode(c.image, interlace));
      ASSERT_TRUE(surface) << "row " << &c - cases;
      EXPECT_EQ(PixelsOf(*surface), PixelRows(2, c.row)) << "row " << &c - cases;
    }
  }
}

TEST(PngReader, CutAndCorruptedImagesGiveNullQuietly) {
  const Bytes file = KeyedRgbFile();
  const PixelRows pixels = PixelsOf(*Decode(file));
  // The end chunk has no data, just 4 bytes each for length, name and checksum. The offsets below
  // follow from the layout too: 8 bytes of signature and 25 of header make 33, and the gamma chunk
  // adds 16.
  constexpr size_t kEndChunkBytes = 12;
  // Damage to the gamma chunk may be overlooked, since the image does not need it.
  constexpr size_t kGammaStart = 33, kGammaEnd = 49;

  testing::internal::CaptureStderr();
  for (size_t i = 0; i < file.size() - kEndChunkBytes; ++i) {
    EXPECT_FALSE(Decode(Bytes(file.begin(), file.begin() + i))) << "cut at " << i;
    // The second damage changes the case of a letter, so a chunk's name stays a valid one.
    for (const uint8_t damage : {0x41, 0x20}) {
      Bytes corrupted = file;
      corrupted[i] ^= damage;
      const auto surface = Decode(corrupted);
      EXPECT_TRUE(!surface || (i >= kGammaStart && i < kGammaEnd && PixelsOf(*surface) == pixels))
          << "corrupted at " << i << " by " << int{damage};
    }
  }
  // By default libpng prints its errors and warnings to stderr, so the reader has to silence both.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PngReader, ATransparencyChunkOfTheWrongSizeGivesNull) {
  // That of a grey image, checksum and all, in place of a colour image's.
  constexpr int kStart = 49, kGreyBytes = 14, kRgbBytes = 18;
  const Bytes grey = Encode({PNG_COLOR_TYPE_GRAY, 8, {1, 2}, true});
  Bytes file = KeyedRgbFile();
  // A chunk's name comes after the 4 bytes of its length. This stops the test if Encode's layout
  // changes and the offsets no longer fit.
  ASSERT_EQ(std::string(&file[kStart + 4], &file[kStart + 8]), "tRNS");
  file.erase(file.begin() + kStart, file.begin() + kStart + kRgbBytes);
  // The chunk brings its own length of 2 and a matching checksum, so its size is wrong only for
  // the colour type of this file.
  file.insert(file.begin() + kStart, &grey[kStart], &grey[kStart + kGreyBytes]);
  EXPECT_FALSE(Decode(file));
}

TEST(PngReader, RefusesASurfaceThatCannotTakeTheSize) {
  // SetSize reports success while Pixels stays null, so the reader must look at the pointer and
  // not at the answer.
  struct WithoutPixels : Surface {
    Argb32* Pixels() const override { return nullptr; }
    int Width() const override { return 2; }
    int Height() const override { return 2; }
    int RowPixels() const override { return 2; }
    bool SetSize(int, int) override { return true; }
  } surface;
  const Bytes file = KeyedRgbFile();
  EXPECT_EQ(ReadPngBuffer(file.data(), static_cast<int>(file.size()), &surface), nullptr);
}

TEST(PngReader, IsRegisteredAndOpensFilesByTheirUtf8Name) {
  ASSERT_TRUE(ImageReaderRegistry);
  // Two strings with a null after each take 17 + 1 + 5 + 1 = 24 bytes. Without the explicit length
  // both sides would end at the first null.
  EXPECT_EQ(std::string(ImageReaderRegistry->filter(), 24),
            std::string("PNG files (*.PNG)\0*.PNG\0", 24));

  const TestSurface picture({{0xFF000001, 0xFF000002}, {0xFF000003, 0xFF000004}});
  const struct {
    const char8_t* name;
    bool hasExtension;
  } cases[] = {{u8"\u266B.PNG", true}, {u8"x.png.bak", false}, {u8"png", false}};
  for (const auto& c : cases) {
    const char* const name = reinterpret_cast<const char*>(c.name);
    ASSERT_TRUE(WritePngFile(picture, "written.png"));
    // The file system library takes a char8_t name as UTF-8 on any platform, so the picture is
    // written under a plain name and then renamed.
    std::filesystem::rename("written.png", c.name);

    TestSurface reused(5, 1, 0, RowOrder::BottomUp);
    // With true the extension decides, and two of the names are refused although the content is a
    // PNG. With false the same content opens under any of the three names.
    EXPECT_EQ(ImageReaderRegistry->open(name, true, &reused) != nullptr, c.hasExtension) << name;
    EXPECT_EQ(ImageReaderRegistry->open(name, false, &reused), &reused) << name;
    EXPECT_EQ(PixelsOf(reused), PixelsOf(picture));

    std::filesystem::remove(c.name);
    EXPECT_EQ(ReadPngFile(name), nullptr);
  }
}

}  // namespace
}  // namespace tormo
