#include "tools/host/win32/plugin_library.h"

#include <filesystem>
#include <stdexcept>

namespace tormo {

PluginLibrary::PluginLibrary(const std::string& path) {
  // Made absolute, so that Windows does not go looking for some other file of that name.
  const std::filesystem::path file = std::filesystem::absolute(Widen(path.c_str()));
  if (!std::filesystem::exists(file)) throw std::runtime_error(path + " does not exist");
  module_.reset(LoadLibraryW(file.c_str()));
  if (!module_)
    throw std::runtime_error(path + " is not a plug-in: it is no 64-bit Windows library");

  const auto entry = reinterpret_cast<void*>(GetProcAddress(Module(), "VSTPluginMain"));
  if (!entry) throw std::runtime_error(path + " is not a plug-in: it has no VSTPluginMain");
  entry_ = reinterpret_cast<AEffect* (*)(audioMasterCallback)>(entry);
}

}  // namespace tormo
