#include "engine/scale.h"

#include <algorithm>
#include <initializer_list>

namespace tormo {
namespace {

constexpr int kMinorScale = 1;

constexpr ScaleMask Mask(std::initializer_list<int> pitchClasses) {
  ScaleMask mask{};
  for (const int pitchClass : pitchClasses) mask[pitchClass] = true;
  return mask;
}

int PitchClass(int note) {
  return (note % kSemitonesPerOctave + kSemitonesPerOctave) % kSemitonesPerOctave;
}

}  // namespace

// Saved songs rely on these as they are, also where two names share a mask.
constexpr std::array<ScaleMask, kScaleCount> ScaleTable = {
    Mask({0, 2, 4, 5, 7, 9, 11}),                  // Major
    Mask({0, 2, 3, 5, 7, 8, 10}),                  // Minor
    Mask({0, 2, 3, 5, 7, 8, 11}),                  // Melodic Minor
    Mask({0, 2, 3, 5, 7, 8, 11}),                  // Harmonic Minor
    Mask({0, 3, 5, 7, 10}),                        // Minor Pentatonic
    Mask({0, 2, 4, 7, 9}),                         // Major Pentatonic
    Mask({0, 3, 5, 6, 7, 10}),                     // Blues Pentatonic
    Mask({0, 2, 5, 7, 10}),                        // Neut. Pentatonic
    Mask({0, 1, 3, 4, 6, 7, 9, 10}),               // Dim Half
    Mask({0, 2, 3, 5, 6, 8, 9, 11}),               // Dim Whole
    Mask({0, 2, 4, 6, 8, 10}),                     // Whole
    Mask({0, 3, 4, 7, 8, 11}),                     // Augmented
    Mask({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),  // Chromatic
    Mask({0, 2, 3, 6, 7, 9, 10}),                  // Roumanian Minor
    Mask({0, 1, 4, 5, 7, 8, 10}),                  // Spanish Gypsy
    Mask({0, 3, 5, 6, 7, 10}),                     // Blues
    Mask({0, 2, 4, 7, 9}),                         // Diatonic
    Mask({0, 1, 4, 5, 7, 8, 11}),                  // Double Harmonic
    Mask({0, 1, 3, 4, 5, 6, 8, 10}),               // Eight Tone Spanish
    Mask({0, 1, 4, 6, 8, 10, 11}),                 // Enigmatic
    Mask({0, 2, 4, 6, 8, 10, 11}),                 // Leading Whole Tone
    Mask({0, 2, 4, 6, 8, 9, 11}),                  // Lydian Augmented
    Mask({0, 1, 3, 5, 7, 9, 11}),                  // Neoploitan Major
    Mask({0, 1, 3, 5, 7, 8, 10}),                  // Neopolitan Minor
    Mask({0, 1, 3, 7, 8}),                         // Pelog
    Mask({0, 2, 4, 6, 9, 10}),                     // Prometheus
    Mask({0, 1, 4, 6, 9, 10}),                     // Promet. Neop.
    Mask({0, 1, 4, 5, 8, 9}),                      // Six Tone Sym.
    Mask({0, 1, 3, 4, 6, 8, 10}),                  // Super Locrian
    Mask({0, 2, 4, 6, 7, 8, 10}),                  // Lydian Minor
    Mask({0, 2, 3, 6, 7, 9, 11}),                  // Lydian Dim
    Mask({0, 2, 3, 4, 6, 7, 8, 9, 11}),            // Nine Tone Scale
    Mask({0, 2, 3, 5, 6, 8, 9, 11}),               // Aux Dim
    Mask({0, 2, 4, 6, 8, 10}),                     // Aux Augmented
    Mask({0, 1, 3, 4, 6, 7, 9, 10}),               // Aux Dim Blues
    Mask({0, 2, 4, 5, 6, 8, 10}),                  // Major Locrian
    Mask({0, 2, 4, 6, 7, 9, 10}),                  // Overtone
    Mask({0, 1, 3, 4, 6, 8, 10}),                  // Dim Whole Tone
    Mask({0, 2, 3, 5, 7, 8, 10}),                  // Pure Minor
    Mask({0, 2, 4, 5, 7, 9, 10}),                  // Dominant 7th
};

Scale::Scale() { SelectScale(kMinorScale); }

void Scale::SelectScale(int index) {
  index_ = index >= 0 && index < kScaleCount ? index : kNoScale;
  if (index_ == kNoScale) return;
  baseMask_ = ScaleTable[index_];
  Rotate();
}

void Scale::SetKey(int key) {
  key_ = PitchClass(key);
  Rotate();
}

void Scale::SetMode(int mode) {
  mode_ = PitchClass(mode);
  SelectScale(index_);
}

int Scale::Quantize(int note) const {
  note += offset_;
  if (index_ != kNoScale) {
    const int up = StepsToScale(note, 1);
    const int down = StepsToScale(note, -1);
    const bool upward = direction_ == QuantizeDirection::Upward ||
                        (direction_ == QuantizeDirection::Nearest && up <= down);
    note += upward ? up : -down;
  }
  return std::clamp(note, 0, kHighestKey);
}

void Scale::QuantizeInPlace(int& note) const {
  if (index_ != kNoScale) note = Quantize(note);
}

void Scale::Rotate() {
  for (int degree = 0; degree < kSemitonesPerOctave; ++degree) {
    rotatedMask_[PitchClass(key_ + degree)] = baseMask_[PitchClass(mode_ + degree)];
  }
}

int Scale::StepsToScale(int note, int sense) const {
  int steps = 0;
  while (!rotatedMask_[PitchClass(note + sense * steps)]) ++steps;
  return steps;
}

}  // namespace tormo
