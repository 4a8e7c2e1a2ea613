/*
 * Finds a PNG among a module's resources and decodes its bytes where they lie.
 */
#include "raster/image/win32/png_resource.h"

#include "raster/image/png_reader.h"

namespace tormo {

Surface* ReadPngResource(HINSTANCE module, uint16_t resourceId, Surface* reuse) {
  const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(resourceId), "PNG");
  const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  if (!loaded) return nullptr;
  // Nothing is freed afterwards, since resource memory belongs to the loaded module.
  return ReadPngBuffer(static_cast<const uint8_t*>(LockResource(loaded)),
                       static_cast<int>(SizeofResource(module, resource)), reuse);
}

}  // namespace tormo
