#pragma once

#include "raster/pixel.h"

// The two rows that the editor spends its time in, four pixels at a time with SSE2. Each gives
// exactly the result of its operator form.

namespace tormo {

/// `CopyFullSourceAlphaOp` of each source pixel.
void AlphaOverRow(Argb32* dest, const Argb32* source, int count);

/// `CopyOp` of one colour.
void TintRow(Argb32* dest, int count, Argb32 color, int weight);

}  // namespace tormo
