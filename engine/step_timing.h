#pragma once

#include <algorithm>
#include <cstdint>

// Engine time is measured in samples on one axis: the host's position while it plays, a
// free-running one while it is stopped. A time with a fraction belongs to the sample before it.
// Each time is its beat at the present tempo, so a new tempo stretches the whole axis.

namespace tormo {

inline constexpr double kUnsetTime = -1.0;
/// How far apart rounding can leave two times that are one point in the music.
inline constexpr double kRoundingSlack = 2.0;

/// The same, for times that may have been rounded at a faster tempo and stretched since.
inline double StretchedSlack(double samplesPerBeat) {
  constexpr double kBeats = 0.00035;
  return std::max(kRoundingSlack, kBeats * samplesPerBeat);
}

/// The host's transport, written by the instrument before each block.
struct TransportState {
  bool playing = false;
  bool loopActive = false;
  double loopStart = 0;
  double loopEnd = kUnsetTime;
};

/// Saturates far beyond any song position; NaN gives 0.
int64_t RoundHalfAway(double x);

/// The first whole-sample grid point at or after `x`.
double CeilToGrid(double x, double grid);

/// The grid point after the one nearest to `x`.
int64_t NextGrid(double x, double grid);

/// The whole sample `units` grid points after the one at or before `x`.
double StepBoundary(double x, double beats, double samplesPerBeat, double units);

/// Moves times to where they lie in the music once the points of a grid are `newUnit` samples apart
/// instead of `oldUnit`. A time on a grid point, or within rounding of it, stays exactly so.
struct GridStretch {
  double oldUnit;
  double newUnit;

  double operator()(double time) const;
};

/// Whether `time` lies inside a chunk or is overdue.
inline bool IsDue(double time, double position, double frames) { return time < position + frames; }

/// The block offset of a due `time`, in a chunk that starts at `position` and `offset`. Whatever is
/// overdue happens at the start of the chunk.
inline int BlockOffsetOf(double time, double position, int offset) {
  return time > position ? offset + static_cast<int>(time - position) : offset;
}

struct StepPlacement {
  double start;
  double stepEnd;
  double noteEnd;
  double relativeStart;
  double relativeNoteEnd;
};

/// Places a step of `factor` units of `beats` on the grid, and its note of `gate` steps. A first
/// step starts at `hint`, or at the next grid point while the host plays; any other starts at
/// `previousEnd`. A remnant too short for an audible note is skipped.
StepPlacement ComputeStepTimes(const TransportState& transport, double position, double beats,
                               double factor, double gate, double hint, double samplesPerBeat,
                               bool first, double previousEnd);

}  // namespace tormo
