#pragma once

#include <windows.h>

#include <string_view>

#include "raster/local_buffer.h"
#include "raster/text/glyph_stamp.h"

namespace tormo {

/// A text in the form in which GDI is to get it.
class GdiText {
 public:
  /// As UTF-16 when it is UTF-8; otherwise its bytes, in the system's code page. The text must
  /// outlive this object.
  explicit GdiText(std::string_view text);
  explicit GdiText(wchar_t character);

  /// `DrawText`, with no ampersand taken for a shortcut. Only `kTextCalcRect` changes `box`.
  int Draw(HDC context, PixelRect* box, TextFormat format);

 private:
  std::string_view bytes_;
  char singleByte_ = 0;
  LocalBuffer<wchar_t, 1024> wide_;
  int wideLength_ = 0;
};

/// Readies a surface's device context for text, and puts it back as it was at the end of the
/// scope. The surface must keep its size meanwhile.
class GdiTextScope {
 public:
  /// A null font leaves the context's own.
  GdiTextScope(const Surface& surface, HFONT font, const TextPaint& paint);
  ~GdiTextScope();
  GdiTextScope(const GdiTextScope&) = delete;
  GdiTextScope& operator=(const GdiTextScope&) = delete;

  HDC Context() const { return context_; }

 private:
  HDC context_;
  int savedState_;
};

}  // namespace tormo
