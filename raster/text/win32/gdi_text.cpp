/*
 * Wraps DrawText for texts that may be UTF-8 or in the system's code page, and sets up the device
 * context they are drawn on. GdiText settles the form once, on construction, and Draw then calls
 * the wide or the byte function accordingly. A GdiTextScope has to be alive around Draw to supply
 * font, colours and clipping.
 */
#include "raster/text/win32/gdi_text.h"

#include "raster/text/utf8.h"
#include "raster/win32/platform.h"

namespace tormo {
namespace {

// Formats go to DrawText unconverted, so these bits have to stay equal.
static_assert(kTextCenter == DT_CENTER && kTextRight == DT_RIGHT && kTextVCenter == DT_VCENTER &&
              kTextBottom == DT_BOTTOM && kTextSingleLine == DT_SINGLELINE &&
              kTextNoClip == DT_NOCLIP && kTextCalcRect == DT_CALCRECT);
static_assert(kBackModeTransparent == TRANSPARENT && kBackModeOpaque == OPAQUE);

// COLORREF has red in its lowest byte and carries no alpha, so the colour's alpha is dropped.
COLORREF ToColorRef(Argb32 color) { return RGB(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

// One wide unit per byte is always room enough: two bytes become one unit, and four become two.
GdiText::GdiText(std::string_view text) : bytes_(text), wide_(std::ssize(text)) {
  if (!RunningOnNt() || !LooksLikeUtf8(text) || !wide_.Get()) return;
  const auto size = static_cast<int>(text.size());
  // Invalid UTF-8 makes the conversion fail and return 0, and Draw then falls back to the bytes.
  wideLength_ =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide_.Get(), size);
}

// `bytes_` takes the address of `singleByte_` before that is set, which is fine as nothing is read
// yet. The view points into this very object, so a copy would still refer to the original.
GdiText::GdiText(wchar_t character)
    : bytes_(&singleByte_, 1),
      singleByte_(static_cast<char>(character)),
      wide_(1),
      wideLength_(RunningOnNt() ? 1 : 0) {
  *wide_.Get() = character;
}

int GdiText::Draw(HDC context, PixelRect* box, TextFormat format) {
  // DT_MODIFYSTRING would have GDI write into the text, and past its end.
  const UINT flags = (format | DT_NOPREFIX) & ~DT_MODIFYSTRING;
  RECT rect{box->left, box->top, box->right, box->bottom};
  const int result = wideLength_ > 0 ? DrawTextW(context, wide_.Get(), wideLength_, &rect, flags)
                                     : DrawTextA(context, bytes_.data(),
                                                 static_cast<int>(bytes_.size()), &rect, flags);
  if (format & kTextCalcRect) *box = {rect.left, rect.top, rect.right, rect.bottom};
  return result;
}

// The state is saved in the initialisers, before the font, colours and clip change.
GdiTextScope::GdiTextScope(const Surface& surface, HFONT font, const TextPaint& paint)
    : context_(surface.DeviceContext()), savedState_(SaveDC(context_)) {
  if (font) SelectObject(context_, font);
  SetTextColor(context_, ToColorRef(paint.foreColor));
  SetBkMode(context_, paint.backMode);
  SetBkColor(context_, ToColorRef(paint.backColor));
  // The bitmap behind a surface can be larger than the surface.
  IntersectClipRect(context_, 0, 0, surface.Width(), surface.Height());
}

GdiTextScope::~GdiTextScope() {
  // This also deselects the font, which GDI requires before it can be deleted.
  RestoreDC(context_, savedState_);
  // GDI batches its drawing, and the pixels are about to be used directly.
  GdiFlush();
}

}  // namespace tormo
