/*
 * Resolves the procfs link that names the running executable's file.
 */
#include "src/platform.h"

namespace tormo {

std::filesystem::path OwnModulePath() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace tormo
