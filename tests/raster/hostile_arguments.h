#pragma once

#include <functional>
#include <memory>
#include <random>

#include "raster/composite_mode.h"
#include "tests/raster/test_surface.h"

namespace tormo {

/// A seeded source of arguments for drawing calls. Most land on or near a small surface, so that
/// the call gets past its clipping; the rest are as awkward as their type allows.
class HostileArguments {
 public:
  explicit HostileArguments(unsigned seed) : random_(seed) {}

  int Between(int lowest, int highest);
  bool Bool() { return Between(0, 1) == 1; }
  int Int();
  float Float();
  float Alpha();
  Argb32 Color() { return random_(); }
  CompositeMode Mode();

  /// Up to 24 x 24 in either row order; now and then of one pixel, of none, or null.
  std::unique_ptr<TestSurface> NewSurface();

 private:
  bool OneIn(int count) { return Between(1, count) == 1; }

  template <class T>
  T OneOf(std::initializer_list<T> values) {
    return values.begin()[Between(0, static_cast<int>(values.size()) - 1)];
  }

  std::mt19937 random_;
};

/// Calls `draw` with a new target each round, and fails the test if it draws outside one.
void DrawWithHostileArguments(int rounds,
                              const std::function<void(Surface*, HostileArguments&)>& draw);

}  // namespace tormo
