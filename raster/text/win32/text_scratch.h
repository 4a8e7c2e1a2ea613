#pragma once

#include "raster/win32/dib_surface.h"

// The surfaces on which GDI draws text for every font of the process. Each is made on first use,
// is at least as large as asked if memory allows, and is freed when the library is unloaded.
// [any thread, under the font store's lock]

namespace tormo {

/// For measuring fonts and drawing single glyphs.
DibSurface& ScratchTextBitmap(int width = 0, int height = 0);

/// Stands in for a target that has no device context.
DibSurface& ScratchNativeTextBitmap(int width = 0, int height = 0);

}  // namespace tormo
