#pragma once

#include "framework/containers/text_buffer.h"

namespace tormo {

/// Which host the plug-in runs in. Values from 1 up stand for the hosts that
/// `HostKindFromProductText` recognises.
enum class HostKind : int { NotAsked = -1, Unknown = 0 };

HostKind HostKindFromProductText(const char* productText);

/// Whether the host needs `IEffectBase::ApplyHostChannelQuirk`.
bool HasChannelQuirk(HostKind kind);

/// Lowers ASCII letters only, whatever the locale.
void ToLowerCopy(TextBuffer* copy, const char* text);

}  // namespace tormo
