#pragma once

#include "framework/containers/record_array.h"

namespace tormo {

/// Where one channel's samples are during a block. The process hook always works on doubles, so
/// float hosts and unconnected channels go through the scratch block.
struct AudioChannel {
  explicit AudioChannel(double** slot) : slot(slot) {}

  void UseScratch() { *slot = scratch.begin(); }

  bool connected = false;
  /// This channel's entry in the array of pointers that the process hook is given.
  double** slot;
  RecordArray<double> scratch;
};

using InputChannel = AudioChannel;

struct OutputChannel : AudioChannel {
  using AudioChannel::AudioChannel;

  /// The host's buffer, when it works in floats.
  float* floatDestination = nullptr;
};

void ConvertFloatsToDoubles(double* destination, const float* source, int count);
void ConvertDoublesToFloats(float* destination, const double* source, int count);

}  // namespace tormo
