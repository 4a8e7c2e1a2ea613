/*
 * Supplies the editor's texts, bitmaps, drawing surface and fonts from Windows. Texts and bitmaps
 * are looked up by number in module_, so SetModuleInstance has to come first; a failed text lookup
 * gives an empty view, and a font that cannot be made gives null.
 */
#include <cstring>

#include "gui/win32/win32_graphics.h"
#include "raster/image/win32/png_resource.h"
#include "raster/text/win32/gdi_font_face.h"
#include "raster/win32/dib_surface.h"

namespace tormo {
namespace {

DWORD GdiQualityOf(FontQuality quality) {
  switch (quality) {
    case FontQuality::Default:
      return DEFAULT_QUALITY;
    case FontQuality::Antialiased:
      return ANTIALIASED_QUALITY;
    case FontQuality::ClearType:
      return CLEARTYPE_QUALITY;
    default:
      return NONANTIALIASED_QUALITY;
  }
}

}  // namespace

// The view points straight into the loaded module, without a copy, so it is valid only while the
// module stays loaded. Its length comes from the resource size; do not count on a terminating
// null.
std::string_view Win32Graphics::ReadTextResource(int resourceId, const char*) {
  const HRSRC resource = FindResourceA(module_, MAKEINTRESOURCEA(resourceId), "TEXTFILE");
  const void* const bytes = resource ? LockResource(LoadResource(module_, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), SizeofResource(module_, resource)};
}

std::unique_ptr<Surface> Win32Graphics::ReadBitmapResource(int resourceId, const char* fileName) {
  const char* const extension = std::strrchr(fileName, '.');
  // Only the part from the last dot counts, in either case: "knob.big.PNG" passes. Other names
  // give null without a lookup.
  if (!extension || lstrcmpiA(extension, ".png") != 0) return nullptr;
  return std::unique_ptr<Surface>(ReadPngResource(module_, resourceId));
}

std::unique_ptr<Surface> Win32Graphics::NewDrawSurface(int width, int height) {
  return std::make_unique<DibSurface>(width, height);
}

std::unique_ptr<FontFace> Win32Graphics::NewFont(const TextStyle& style) {
  auto font = std::make_unique<GdiFontFace>();
  // GDI counts angles in tenths of a degree, so 90 becomes 900. The same value serves as
  // escapement and orientation, which turns the line and its characters together.
  const int tenthsOfDegree = style.orientation * 10;
  const HFONT handle =
      CreateFontA(style.size, 0, tenthsOfDegree, tenthsOfDegree,
                  style.style == FontStyle::Bold ? FW_BOLD : FW_NORMAL,
                  style.style == FontStyle::Italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, GdiQualityOf(style.quality), DEFAULT_PITCH, style.face);
  if (!handle) return nullptr;
  font->AttachFont(handle, kFontOwnsHandle | kFontAllowNative);
  return font;
}

}  // namespace tormo
