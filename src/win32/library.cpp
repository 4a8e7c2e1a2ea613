#include <windows.h>

#include "gui/win32/win32_graphics.h"
#include "src/platform.h"

namespace __gnu_cxx {
void __freeres();
}

namespace tormo {
namespace {

HINSTANCE ModuleHandle = nullptr;

// The C++ runtime, linked into the library, sets memory aside for exceptions each time it is loaded
// and gives it back only when told to.
[[gnu::destructor]] void FreeRuntimeReserve() { __gnu_cxx::__freeres(); }

}  // namespace

std::unique_ptr<IGraphics> NewEditorGraphics(IEffectBase* plug, int width, int height,
                                             int framesPerSecond) {
  auto graphics = std::make_unique<Win32Graphics>(plug, width, height, framesPerSecond);
  graphics->SetModuleInstance(ModuleHandle);
  return graphics;
}

}  // namespace tormo

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD, void*) {
  tormo::ModuleHandle = module;
  return TRUE;
}
