#pragma once

#include "framework/vst/vst_records.h"

/// Creates one plug-in, or gives null when it cannot. Older hosts know it as `main`. [any thread]
extern "C" tormo::AEffect* VSTPluginMain(tormo::audioMasterCallback hostCallback) noexcept;
