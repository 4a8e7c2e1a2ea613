/*
 * Draws the numbers, modes and surfaces that the hostile tests feed to drawing calls, all from one
 * generator. The order of the draws is therefore part of the result: one more or one fewer shifts
 * whatever follows. DrawWithHostileArguments seeds the generator once with a fixed number, so a
 * run can be repeated, then gives each round a new target and checks its padding after the call.
 */
#include "tests/raster/hostile_arguments.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace tormo {

// Not a standard distribution, so that every platform draws the same numbers.
int HostileArguments::Between(int lowest, int highest) {
  // Needs lowest <= highest and a range whose size fits an int; highest == lowest - 1 would divide
  // by zero.
  return lowest + static_cast<int>(random_() % (highest - lowest + 1));
}

int HostileArguments::Int() {
  if (!OneIn(5)) return Between(-8, 32);
  // The shift varies the magnitude: by 0 the whole int range remains, by 24 only -128 to 127.
  if (OneIn(3)) return static_cast<int>(random_()) >> Between(0, 24);
  return OneOf({INT_MIN, INT_MIN + 1, -(1 << 30), -65536, -32768, -1, 0, 1, 32767, 32768, 65536,
                1 << 30, INT_MAX - 1, INT_MAX});
}

float HostileArguments::Float() {
  // Sixteenths from -8 to 32, or halves from -4 to 24, all exact in a float.
  if (!OneIn(6)) return static_cast<float>(Bool() ? Between(-128, 512) : 8 * Between(-8, 48)) / 16;
  if (Bool()) return static_cast<float>(Int());
  const float size = OneOf({NAN, INFINITY, FLT_MAX, 1e30F, 1e12F, 3e9F, 16777216.0F, 1e6F, 1e-4F,
                            FLT_MIN, FLT_TRUE_MIN, 0.0F});
  return Bool() ? size : -size;
}

float HostileArguments::Alpha() {
  return OneIn(4) ? Float() : OneOf({1.0F, 1.0F, 0.75F, 0.5F, 0.502F, 0.25F, 0.3F, -0.5F});
}

CompositeMode HostileArguments::Mode() {
  if (OneIn(16)) return random_();
  CompositeMode mode = Bool() ? kCompositeCopy : Between(kCompositeAdd, kCompositeHsvShift);
  if (OneIn(16)) mode = kCompositeChannelCopy + Between(0, 15);
  if (Bool()) mode |= kCompositeFilter;
  if (Bool()) mode |= kCompositeSourceAlpha;
  return mode;
}

std::unique_ptr<TestSurface> HostileArguments::NewSurface() {
  if (OneIn(40)) return nullptr;
  const int width = OneIn(8) ? Between(0, 2) : Between(3, 24);
  const int height = OneIn(8) ? Between(0, 2) : Between(3, 24);
  const RowOrder order = OneOf({RowOrder::TopDown, RowOrder::BottomUp});
  return std::make_unique<TestSurface>(width, height, Color(), order);
}

void DrawWithHostileArguments(int rounds,
                              const std::function<void(Surface*, HostileArguments&)>& draw) {
  HostileArguments any(1);
  for (int round = 0; round < rounds; ++round) {
    const std::unique_ptr<TestSurface> target = any.NewSurface();
    draw(target.get(), any);
    // A null target has no padding to check. ASSERT_TRUE returns from this function, so the first
    // broken round is also the last.
    ASSERT_TRUE(!target || target->PaddingIsIntact()) << "in round " << round;
  }
}

}  // namespace tormo
