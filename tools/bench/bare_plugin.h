#pragma once

#include "framework/vst/vst_records.h"

namespace tormo {

/// The least that a plug-in which follows the transport can do, with no framework around it:
/// Tormo's four calls to the host, and silence on two float outputs. There is one at a time.
AEffect* BarePluginMain(audioMasterCallback hostCallback);

}  // namespace tormo
