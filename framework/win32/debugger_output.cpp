/*
 * Passes text to an attached debugger through the Windows API.
 */
#include <windows.h>

#include "framework/diagnostics.h"

namespace tormo {

void WriteDebuggerOutput(const char* text) { OutputDebugStringA(text); }

}  // namespace tormo
