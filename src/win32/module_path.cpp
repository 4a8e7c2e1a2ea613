/*
 * Finds the path of the module this code is linked into, by asking which allocation holds one of
 * its functions.
 */
#include <windows.h>

#include "src/platform.h"

namespace tormo {

std::filesystem::path OwnModulePath() {
  MEMORY_BASIC_INFORMATION memory{};
  VirtualQuery(reinterpret_cast<const void*>(&OwnModulePath), &memory, sizeof memory);
  wchar_t name[2048] = L"";
  GetModuleFileNameW(static_cast<HMODULE>(memory.AllocationBase), name, std::size(name));
  return name;
}

}  // namespace tormo
