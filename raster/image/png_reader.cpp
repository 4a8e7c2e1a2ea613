/*
 * Turns PNG data from memory or from a file into surface pixels through libpng. Both sources meet
 * in `ReadPng`, which settles which surface to fill and runs a decoder that lives for that one
 * call. The decoder reads the header, asks for one pixel layout, and only then sizes the surface
 * and reads rows straight into it. An error inside libpng comes back as a plain false, which
 * becomes null for the caller.
 */
#include "raster/image/png_reader.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "framework/containers/byte_order.h"
#include "raster/heap_surface.h"
#include "raster/image/image_file.h"
#include "raster/image/image_readers.h"
#include "raster/pixel_view.h"

namespace tormo {
namespace {

constexpr int kSignatureBytes = 8;
constexpr uint32_t kTransparencyChunk = FourCharacterCode("tRNS");

/// The damage to a chunk may be in a letter of its name.
bool MayBeTransparency(uint32_t chunkName) {
  // The XOR is zero in each byte where the names agree, so the test passes when at most one letter
  // differs: `tRNs` leaves a difference in one byte and passes, `tRns` in two and fails.
  const uint32_t difference = chunkName ^ kTransparencyChunk;
  return std::ranges::any_of(std::array{0, 8, 16, 24}, [difference](int letter) {
    return (difference & ~(0xFFU << letter)) == 0;
  });
}

using UnreadBytes = std::span<const uint8_t>;

void ReadPngMemoryCallback(png_structp png, png_bytep out, size_t count) {
  UnreadBytes& unread = *static_cast<UnreadBytes*>(png_get_io_ptr(png));
  // `png_error` does not return, so nothing past the span is copied.
  if (count > unread.size()) png_error(png, "cut short");
  std::copy_n(unread.begin(), count, out);
  unread = unread.subspan(count);
}

/// libpng's structures for one image. libpng reports an error by a long jump back into `Decode`,
/// so nothing that runs below it may hold an object with a destructor.
class PngDecoder {
 public:
  PngDecoder()
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
        info_(png_create_info_struct(png_)) {}
  // libpng accepts null here, so this also serves when either creation failed.
  ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;

  /// Without a `read` function, `source` is an open file.
  bool Decode(void* source, png_rw_ptr read, Surface* surface) {
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, source, read);
    png_read_info(png_, info_);
    AskForArgb32();
    return ReadRows(surface);
  }

 private:
  // libpng's own handlers would print.
  static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp png, png_const_charp message) {
    // It would go on without the transparency, and that is another picture.
    if (MayBeTransparency(png_get_io_chunk_type(png))) OnError(png, message);
  }

  // Each of these does nothing to an image that is already so.
  void AskForArgb32() {
    png_set_expand(png_);  // palettes, depths below 8, transparency chunks
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
  }

  bool ReadRows(Surface* surface) {
    const int passes = png_set_interlace_handling(png_);
    // This comes after all the requests above, because the row size checked below must be that of
    // the converted rows.
    png_read_update_info(png_, info_);
    const auto width = static_cast<int>(png_get_image_width(png_, info_));
    const auto height = static_cast<int>(png_get_image_height(png_, info_));
    if (png_get_rowbytes(png_, info_) != width * sizeof(Argb32)) return false;

    // A bad header fails earlier and leaves a reused surface as it was; later damage leaves it
    // resized and partly filled.
    surface->SetSize(width, height);
    const PixelView view(surface);
    if (view.Width() != width || view.Height() != height) return false;

    // An interlaced image takes seven passes over the same rows, each adding pixels to what the
    // earlier ones left there.
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < height; ++y) png_read_row(png_, BytesOf(view.Row(y)), nullptr);
    }
    return true;
  }

  png_structp png_;
  png_infop info_;
};

Surface* ReadPng(void* source, png_rw_ptr read, Surface* reuse) {
  std::unique_ptr<Surface> made(reuse ? nullptr : new (std::nothrow) HeapSurface);
  Surface* const surface = reuse ? reuse : made.get();
  if (!surface || !PngDecoder().Decode(source, read, surface)) return nullptr;
  return reuse ? reuse : made.release();
}

bool HasPngExtension(std::string_view name) {
  constexpr std::string_view kExtension = ".png";
  return name.size() >= kExtension.size() &&
         std::equal(kExtension.rbegin(), kExtension.rend(), name.rbegin(),
                    [](char wanted, unsigned char found) { return wanted == std::tolower(found); });
}

ImageReaderEntry RegisterPngImageReader() { return {PngReaderOpen, PngReaderFilter}; }

const ImageReaderEntry PngImageReader = RegisterPngImageReader();

}  // namespace

Surface* ReadPngBuffer(const uint8_t* bytes, int size, Surface* reuse) {
  // The size test comes first because the signature test reads eight bytes; it also turns away
  // negative sizes before the span is made.
  if (!bytes || size < kSignatureBytes || png_sig_cmp(bytes, 0, kSignatureBytes)) return nullptr;
  UnreadBytes unread(bytes, size);
  return ReadPng(&unread, ReadPngMemoryCallback, reuse);
}

Surface* ReadPngFile(const char* utf8FileName, Surface* reuse) {
  if (!utf8FileName) return nullptr;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenImageFile(utf8FileName),
                                                             std::fclose);
  return file ? ReadPng(file.get(), nullptr, reuse) : nullptr;
}

Surface* PngReaderOpen(const char* utf8FileName, bool checkExtension, Surface* reuse) {
  // A null name skips the test, which could not build a `string_view` from it, and is refused by
  // `ReadPngFile`.
  if (utf8FileName && checkExtension && !HasPngExtension(utf8FileName)) return nullptr;
  return ReadPngFile(utf8FileName, reuse);
}

const char* PngReaderFilter() { return "PNG files (*.PNG)\0*.PNG\0"; }

}  // namespace tormo
