#pragma once

#include <chrono>

#include "framework/containers/text_buffer.h"

// Aids for whoever debugs a plug-in. A plug-in that works writes no log.

namespace tormo {

/// Marks the framework's main operations and discards what it is given. Give it a body to watch
/// what a host does.
[[gnu::format(printf, 3, 4)]] inline void Trace(const char* /*location*/, int /*line*/,
                                                const char* /*format*/, ...) {}

/// Sends one line, formatted like printf, to the debugger's output.
[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);

/// Names a programming error on the debugger's output; the program carries on.
void ReportFailedCheck(const char* checkName);

/// The platform's debugger output; standard error where there is none.
void WriteDebuggerOutput(const char* text);

/// The local time, as in "20240131 17:05 CET".
TextBuffer TimeStampText();

/// When the framework was compiled.
const char* BuildStampText();

class MillisecondTimer {
 public:
  void Restart() { start_ = Clock::now(); }
  bool HasExpired(int milliseconds) const {
    return Clock::now() - start_ >= std::chrono::milliseconds(milliseconds);
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

}  // namespace tormo
