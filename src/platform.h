#pragma once

#include <filesystem>
#include <memory>

#include "gui/graphics.h"

// What the instrument needs from the program that it is linked into.

namespace tormo {

/// The library gives a `Win32Graphics`; tests and benchmarks give a context without a window.
std::unique_ptr<IGraphics> NewEditorGraphics(IEffectBase* plug, int width, int height,
                                             int framesPerSecond);

/// The file that this code was loaded from.
std::filesystem::path OwnModulePath();

}  // namespace tormo
