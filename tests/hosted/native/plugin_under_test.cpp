/*
 * Gives the hosted tests VSTPluginMain as the entry point of their plug-in.
 */
#include "tests/hosted/plugin_under_test.h"

#include "src/plugin_entry.h"

namespace tormo {

const TestHost::Entry& PluginUnderTest() {
  static const TestHost::Entry kEntry = VSTPluginMain;
  return kEntry;
}

}  // namespace tormo
