#pragma once

#include <windows.h>

#include <cstdint>

#include "raster/surface.h"

namespace tormo {

/// `ReadPngBuffer` of a module's resource of type "PNG"; null when there is none.
Surface* ReadPngResource(HINSTANCE module, uint16_t resourceId, Surface* reuse = nullptr);

}  // namespace tormo
