/*
 * Hands debug text to the Windows debugger as bytes, unconverted.
 */
#include <windows.h>

#include "framework/system/diagnostics.h"

namespace tormo {

void WriteDebuggerOutput(const char* text) { OutputDebugStringA(text); }

}  // namespace tormo
