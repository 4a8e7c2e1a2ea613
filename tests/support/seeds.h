#pragma once

#include <cstdlib>

namespace tormo {

/// How many seeds a random test plays: `usual`, unless TORMO_SEEDS in the environment says.
inline int SeedCount(int usual) {
  const char* const wanted = std::getenv("TORMO_SEEDS");
  return wanted ? std::atoi(wanted) : usual;
}

}  // namespace tormo
