#pragma once

#include "framework/effect_base.h"

namespace tormo {

/// Gives Tormo's parameters their names, ranges, defaults and display texts.
void DefineParameters(const IEffectBase& plug);

}  // namespace tormo
