/*
 * Computes where steps and their notes lie on the sample axis. ComputeStepTimes picks a start,
 * places step and note from it, and then adds the times relative to the chunk. Grid points are
 * found by index and rounded last, so that errors do not build up from step to step.
 */
#include "engine/step_timing.h"

#include <algorithm>
#include <cmath>

#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr double kShortestNote = 100.0;
constexpr double kRoundingLimit = 0x1p62;
// A point half way between two samples is rounded either way, by the last bit of its product.
constexpr double kHalfSample = 0.5001;

double WholeSample(double x) { return static_cast<double>(RoundHalfAway(x)); }

/// The number of the grid point at or before `x`, allowing for `x` having been rounded.
double GridIndex(double x, double unit) { return std::floor((x + kHalfSample) / unit); }

double RequestedStart(bool playing, double grid, double hint, bool first, double previousEnd) {
  // While the host is stopped there is no song grid to meet, so the first step starts right at the
  // hint.
  if (first) return playing ? CeilToGrid(hint, grid) : hint;
  return previousEnd == kUnsetTime ? CeilToGrid(hint, grid) : previousEnd;
}

StepPlacement PlaceFrom(double start, double unit, double factor, double gate) {
  // The end is counted from the grid point, not from the start, so a late start shortens the step.
  // With a unit of 6000, a start at 2000 and a gate of 0.5, the step ends at 6000 and the note at
  // 4000.
  const double stepEnd = WholeSample((GridIndex(start, unit) + factor) * unit);
  const double noteEnd = WholeSample((stepEnd - start) * (gate - 1.0) + stepEnd);
  return {start, stepEnd, start > noteEnd ? stepEnd : noteEnd, 0, 0};
}

bool IsLongEnough(const StepPlacement& step) { return step.noteEnd - step.start >= kShortestNote; }

StepPlacement PlaceAudibly(double start, double unit, double factor, double gate) {
  StepPlacement step = PlaceFrom(start, unit, factor, gate);
  if (IsLongEnough(step)) return step;

  const double index = GridIndex(start, unit);
  if (start > WholeSample(index * unit)) {
    // A start at 5900 with a unit of 6000 and a gate of 0.5 leaves 50 samples, so the note moves
    // to 6000. A grid point on a half sample is rounded down here, which GridIndex still counts as
    // reached.
    const double nextStart = std::max(start + 1.0, std::ceil((index + 1.0) * unit - 0.5));
    const StepPlacement whole = PlaceFrom(nextStart, unit, factor, gate);
    if (IsLongEnough(whole)) return whole;
  }

  // Not even a whole step is long enough, so waiting for one would gain nothing.
  step.stepEnd = std::max(step.stepEnd, start + 1.0);
  step.noteEnd = std::min(start + kShortestNote, step.stepEnd);
  return step;
}

}  // namespace

int64_t RoundHalfAway(double x) {
  if (std::isnan(x)) return 0;
  // The cast cuts off the fraction, so 2.5 becomes 3 and -2.5 becomes -3. Clamping comes first
  // because casting a value outside the integer's range is undefined.
  return static_cast<int64_t>(
      std::clamp(x > 0 ? x + 0.5 : x - 0.5, -kRoundingLimit, kRoundingLimit));
}

double CeilToGrid(double x, double grid) {
  const double nearest = WholeSample(WholeSample(x / grid) * grid);
  // With a grid of 1837.5, 1838 is itself a grid point, while 2000 is past it and goes on to 3675.
  return nearest >= x ? nearest : static_cast<double>(NextGrid(x, grid));
}

int64_t NextGrid(double x, double grid) {
  return RoundHalfAway((WholeSample(x / grid) + 1.0) * grid);
}

double StepBoundary(double x, double beats, double samplesPerBeat, double units) {
  const double unit = beats * samplesPerBeat;
  return WholeSample((GridIndex(x, unit) + units) * unit);
}

double GridStretch::operator()(double time) const {
  const double index = GridIndex(time, oldUnit);
  const auto from = [index](double unit) { return WholeSample(index * unit) + kRoundingSlack; };
  const auto to = [index](double unit) {
    return WholeSample((index + 1.0) * unit) - kRoundingSlack;
  };
  // Only the part between the slack zones is stretched; the distance into a zone is added back
  // unscaled. From a unit of 1000 to 2000, 1500 becomes 3000, but 1001 becomes 2001.
  const double inner = Limit(time, from(oldUnit), to(oldUnit));
  const double share = (inner - from(oldUnit)) / (to(oldUnit) - from(oldUnit));
  return std::lerp(from(newUnit), to(newUnit), share) + (time - inner);
}

StepPlacement ComputeStepTimes(const TransportState& transport, double position, double beats,
                               double factor, double gate, double hint, double samplesPerBeat,
                               bool first, double previousEnd) {
  const double unit = beats * samplesPerBeat;
  // The start is aligned to whole steps, factor included: with a unit of 6000 and a factor of 2, a
  // hint of 7000 gives 12000 while playing.
  const double start = RequestedStart(transport.playing, unit * factor, hint, first, previousEnd);
  StepPlacement step = PlaceAudibly(start, unit, factor, gate);
  step.relativeStart = step.start - position;
  step.relativeNoteEnd = step.noteEnd - position;
  return step;
}

}  // namespace tormo
