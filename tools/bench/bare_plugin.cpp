/*
 * Builds a minimal effect record whose dispatcher answers 0 to everything and whose block routine
 * makes four host calls, then clears two outputs.
 */
#include "tools/bench/bare_plugin.h"

#include <cstring>

#include "framework/vst/vst_constants.h"

namespace tormo {
namespace {

audioMasterCallback host;
AEffect record;

void Process(AEffect* effect, float**, float** outputs, int32_t frames) {
  host(effect, audioMasterWantMidi, 0, 0, nullptr, 0.0F);
  for (int i = 0; i < 3; ++i) host(effect, audioMasterGetTime, 0, 0, nullptr, 0.0F);
  for (int i = 0; i < 2; ++i) std::memset(outputs[i], 0, frames * sizeof(float));
}

}  // namespace

AEffect* BarePluginMain(audioMasterCallback hostCallback) {
  host = hostCallback;
  // Clears what an earlier call left; each call reuses this record, so the previous effect is
  // gone.
  record = {};
  record.magic = kEffectMagic;
  record.dispatcher = [](AEffect*, int32_t, int32_t, intptr_t, void*, float) { return intptr_t{}; };
  record.processReplacing = Process;
  return &record;
}

}  // namespace tormo
