#include "src/plugin_entry.h"

#include <cstdlib>

#include "src/tormo.h"

namespace tormo {
namespace {

void DestroyPluginCreationLock();

// Made while the library loads, before two threads could race to make it.
Mutex* const PluginCreationLock = [] {
  std::atexit(DestroyPluginCreationLock);
  return new Mutex;
}();

void DestroyPluginCreationLock() { delete PluginCreationLock; }

AEffect* CreatePlugin(audioMasterCallback hostCallback) {
  MutexLock lock(PluginCreationLock);
  auto plug = std::make_unique<Tormo>(hostCallback);
  plug->FillAllDefaultPresets();
  // Some hosts cannot cope with a plug-in that has no program.
  AEffect* const effect = plug.release()->GetEffect();
  effect->numPrograms = std::max(effect->numPrograms, 1);
  return effect;
}

}  // namespace
}  // namespace tormo

tormo::AEffect* VSTPluginMain(tormo::audioMasterCallback hostCallback) noexcept {
  try {
    return tormo::CreatePlugin(hostCallback);
  } catch (...) {
    return nullptr;
  }
}
