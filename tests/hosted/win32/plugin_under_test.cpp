/*
 * Loads the plug-in DLL on first use and returns its entry.
 */
#include "tests/hosted/plugin_under_test.h"

#include "tools/host/win32/plugin_library.h"

namespace tormo {

const TestHost::Entry& PluginUnderTest() {
  // Static, so the entry outlives this call.
  static const PluginLibrary kLibrary(TORMO_DLL);
  return kLibrary.Entry();
}

}  // namespace tormo
