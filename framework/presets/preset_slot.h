#pragma once

#include "framework/containers/ptr_array.h"
#include "framework/presets/state_chunk.h"

namespace tormo {

/// A named copy of all parameter values.
struct IPresetSlot {
  bool initialized = false;
  char name[256] = "empty";
  /// The values as doubles in index order, without a header.
  IStateChunk state;
};

/// The first slot that is not initialised, or null.
IPresetSlot* FindFreePresetSlot(const PtrArray<IPresetSlot>& slots);

}  // namespace tormo
