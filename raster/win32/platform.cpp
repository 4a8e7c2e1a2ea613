/*
 * Answers two questions about the system and remembers the answers for the life of the process.
 */
#include "raster/win32/platform.h"

#include <windows.h>

#include <atomic>

namespace tormo {
namespace {

enum class Answer { NotAsked, No, Yes };

constinit std::atomic<Answer> onNt = Answer::NotAsked;
constinit std::atomic<Answer> underWine = Answer::NotAsked;

bool AskOnce(std::atomic<Answer>& answer, bool (*ask)()) {
  // Threads arriving together may each ask, but they store the same answer, so no lock is needed.
  if (answer == Answer::NotAsked) answer = ask() ? Answer::Yes : Answer::No;
  return answer == Answer::Yes;
}

bool HasWineRegistryKey() {
  HKEY key = nullptr;
  if (RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Wine", &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

bool RunningOnNt() {
  // The top bit of the version is clear on the NT family.
  return AskOnce(onNt, [] { return (GetVersion() & 0x80000000) == 0; });
}

bool RunningUnderWine() { return AskOnce(underWine, HasWineRegistryKey); }

}  // namespace tormo
