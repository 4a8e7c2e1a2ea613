#pragma once

#include "framework/containers/text_buffer.h"

// Versions are packed as 0xMMMMmmbb. Hosts use a decimal form instead, in which 1.2.2 is 10202.

namespace tormo {

struct Version {
  int major;
  int minor;
  int third;
};

Version SplitVersion(int packed);
int PackedToDecimalVersion(int packed);
int DecimalToPackedVersion(int decimal);
/// As in "v1.2.2".
void FormatVersion(int packed, TextBuffer* text);

}  // namespace tormo
