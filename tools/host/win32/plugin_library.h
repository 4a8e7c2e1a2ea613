#pragma once

#include <string>

#include "gui/win32/win32_support.h"
#include "tools/host/test_host.h"

namespace tormo {

/// A plug-in's DLL, loaded. It must outlive the plug-ins made from it.
class PluginLibrary {
 public:
  /// The path is UTF-8. Throws, with a message for the user, when the file is no plug-in.
  explicit PluginLibrary(const std::string& path);

  HMODULE Module() const { return module_.get(); }
  const TestHost::Entry& Entry() const { return entry_; }

 private:
  ScopedHandle<HMODULE, FreeLibrary> module_;
  TestHost::Entry entry_;
};

}  // namespace tormo
