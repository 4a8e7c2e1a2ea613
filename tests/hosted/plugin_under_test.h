#pragma once

#include "tools/host/test_host.h"

namespace tormo {

/// Creates a Tormo. The tests that use only this run twice: under Wine on the built DLL, and
/// natively on the same code under the sanitizers.
const TestHost::Entry& PluginUnderTest();

}  // namespace tormo
