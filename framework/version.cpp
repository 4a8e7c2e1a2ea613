#include "framework/version.h"

#include <cstdint>

namespace tormo {

Version SplitVersion(int packed) {
  return {packed >> 16 & 0xFFFF, packed >> 8 & 0xFF, packed & 0xFF};
}

int PackedToDecimalVersion(int packed) {
  const Version version = SplitVersion(packed);
  return version.major * 10000 + version.minor * 100 + version.third;
}

int DecimalToPackedVersion(int decimal) {
  // A host may report any number at all, so the sum is formed wide.
  const int64_t major = decimal / 10000;
  return static_cast<int>(major * 0x10000 + decimal % 10000 / 100 * 0x100 + decimal % 100);
}

void FormatVersion(int packed, TextBuffer* text) {
  const Version version = SplitVersion(packed);
  text->Format(31, "v%d.%d.%d", version.major, version.minor, version.third);
}

}  // namespace tormo
