#pragma once

// What HDC and HFONT point to, so that portable code can pass them on without <windows.h>.
struct HDC__;    // NOLINT(readability-identifier-naming): named by Windows
struct HFONT__;  // NOLINT(readability-identifier-naming): named by Windows

namespace tormo {

using DeviceContextHandle = HDC__*;
using FontHandle = HFONT__*;

}  // namespace tormo
