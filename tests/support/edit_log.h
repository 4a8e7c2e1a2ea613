#pragma once

#include <cstdio>
#include <string>

#include "tools/host/test_host.h"

namespace tormo {

/// What the host has heard of parameter edits since it was last asked: "<7 7=0.50 7>" is the begin,
/// one value and the end for parameter 7.
inline std::string EditLog(TestHost& host) {
  std::string log;
  for (const TestHost::Edit& edit : host.TakeEdits()) {
    char text[32];
    if (edit.opcode == audioMasterAutomate) {
      std::snprintf(text, sizeof text, "%d=%.2f", edit.param, edit.value);
    } else {
      std::snprintf(text, sizeof text, edit.opcode == audioMasterBeginEdit ? "<%d" : "%d>",
                    edit.param);
    }
    log += (log.empty() ? "" : " ") + std::string(text);
  }
  return log;
}

}  // namespace tormo
