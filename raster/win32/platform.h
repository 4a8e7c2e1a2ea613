#pragma once

// What kind of Windows this is. Each is asked of the system once. [any thread]

namespace tormo {

/// Whether the calls that take UTF-16 are there.
bool RunningOnNt();

bool RunningUnderWine();

}  // namespace tormo
