/*
 * Sends debug text to standard error, adding no line end.
 */
#include <cstdio>

#include "framework/system/diagnostics.h"

namespace tormo {

void WriteDebuggerOutput(const char* text) { std::fputs(text, stderr); }

}  // namespace tormo
