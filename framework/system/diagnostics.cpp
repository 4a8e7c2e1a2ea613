/*
 * Formats debug lines in a fixed buffer for the platform's debugger output, and gives the local
 * time and the build time as text.
 */
#include "framework/system/diagnostics.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace tormo {

void DebugLog(const char* format, ...) {
  constexpr size_t kLongestText = 4093;
  constexpr char kLineEnd[] = "\r\n";

  // `sizeof kLineEnd` is 3 with its terminator, so 4093 characters and the line end fill the 4096
  // bytes exactly.
  char line[kLongestText + sizeof kLineEnd] = "";
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, kLongestText + 1, format, arguments);
  va_end(arguments);

  // Trailing white space is dropped, so a format with its own newline still gives a single line
  // end.
  size_t length = std::strlen(line);
  while (length > 0 && std::isspace(static_cast<unsigned char>(line[length - 1]))) --length;
  std::memcpy(line + length, kLineEnd, sizeof kLineEnd);
  WriteDebuggerOutput(line);
}

void ReportFailedCheck(const char* checkName) { DebugLog("Failed check: %s", checkName); }

TextBuffer TimeStampText() {
  const std::time_t now = std::time(nullptr);
  const std::tm* const local = std::localtime(&now);
  char time[32], zone[128];
  if (!local || !std::strftime(time, sizeof time, "%Y%m%d %H:%M ", local)) return TextBuffer();

  TextBuffer text(time);
  // Windows spells zones out in words; their capitals make the usual abbreviation.
  const size_t zoneLength = std::strftime(zone, sizeof zone, "%Z", local);
  // The loop relies on the returned length, because the buffer's contents are unspecified when
  // that is 0.
  for (size_t i = 0; i < zoneLength; ++i) {
    if (zone[i] >= 'A' && zone[i] <= 'Z') text.Append(&zone[i], 1);
  }
  return text;
}

const char* BuildStampText() { return __DATE__ " " __TIME__; }

}  // namespace tormo
