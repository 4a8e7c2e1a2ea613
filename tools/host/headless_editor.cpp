/*
 * Makes the editor's graphics a HeadlessGraphics, so that a program linked with this definition
 * needs no real window.
 */
#include "src/platform.h"
#include "tools/host/headless_graphics.h"

namespace tormo {

std::unique_ptr<IGraphics> NewEditorGraphics(IEffectBase* plug, int width, int height,
                                             int framesPerSecond) {
  return std::make_unique<HeadlessGraphics>(plug, width, height, framesPerSecond);
}

}  // namespace tormo
