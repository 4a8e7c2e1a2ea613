#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "raster/area_fill.h"
#include "raster/blit/composite.h"
#include "raster/heap_surface.h"
#include "raster/pixel_view.h"

// The editor's hot paths over its whole area. Each is judged as a multiple of `RasterMemcpy`.

namespace tormo {
namespace {

constexpr int kWidth = 584;
constexpr int kHeight = 400;

/// A third of the pixels transparent, a third opaque and the rest between, in no order that a
/// branch predictor could learn.
void FillWithMixedAlpha(Surface* surface, unsigned seed) {
  std::mt19937 random(seed);
  PixelView(surface).ForEachPixel([&](Argb32* pixel) {
    const Argb32 color = random();
    const Argb32 choices[] = {color & kRgbBits, color | kAlphaBits, color};
    *pixel = choices[random() % 3];
  });
}

template <class Draw>
void Measure(benchmark::State& state, Draw draw) {
  HeapSurface dest(kWidth, kHeight);
  HeapSurface source(kWidth, kHeight);
  FillWithMixedAlpha(&dest, 1);
  FillWithMixedAlpha(&source, 2);
  for ([[maybe_unused]] auto iteration : state) {
    draw(&dest, &source);
    benchmark::ClobberMemory();
  }
}

void RasterMemcpy(benchmark::State& state) {
  Measure(state, [](Surface* dest, const Surface* source) {
    std::memcpy(dest->Pixels(), source->Pixels(), sizeof(Argb32) * kWidth * kHeight);
  });
}

void RasterOpaqueBlit(benchmark::State& state) {
  Measure(state, [](Surface* dest, const Surface* source) {
    CompositeSurface(dest, source, 0, 0, nullptr, 1, kCompositeCopy);
  });
}

void RasterSourceAlphaBlit(benchmark::State& state) {
  Measure(state, [](Surface* dest, const Surface* source) {
    CompositeSurface(dest, source, 0, 0, nullptr, 1, kCompositeSourceAlpha);
  });
}

void RasterTranslucentFill(benchmark::State& state) {
  Measure(state, [](Surface* dest, const Surface*) {
    FillArea(dest, 0, 0, kWidth, kHeight, 0x50FFC080, 1, kCompositeSourceAlpha);
  });
}

BENCHMARK(RasterMemcpy);
BENCHMARK(RasterOpaqueBlit);
BENCHMARK(RasterSourceAlphaBlit);
BENCHMARK(RasterTranslucentFill);

}  // namespace
}  // namespace tormo
