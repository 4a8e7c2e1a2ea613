#pragma once

#include <array>

#include "engine/arp_note.h"

namespace tormo {

inline constexpr int kScaleCount = 40;
inline constexpr int kNoScale = -1;

/// For each pitch class from C up, whether the scale holds it.
using ScaleMask = std::array<bool, kSemitonesPerOctave>;

/// In the order of the "Scale" parameter, without its "Off".
extern const std::array<ScaleMask, kScaleCount> ScaleTable;

enum class QuantizeDirection { Upward, Downward, Nearest };

/// Moves notes onto the pitches of a scale, which is rotated by a mode and placed on a key.
class Scale {
 public:
  Scale();

  /// `kNoScale`, or any other index outside the table, selects none.
  void SelectScale(int index);
  void SetKey(int key);
  void SetMode(int mode);
  void SetOffset(int semitones) { offset_ = semitones; }
  void SetDirection(QuantizeDirection direction) { direction_ = direction; }

  /// Always gives a MIDI key.
  int Quantize(int note) const;

  /// Leaves the note alone when no scale is selected.
  void QuantizeInPlace(int& note) const;

 private:
  void Rotate();
  int StepsToScale(int note, int sense) const;

  int offset_ = 0;
  int mode_ = 0;
  int key_ = 0;
  int index_ = kNoScale;
  ScaleMask baseMask_{};
  ScaleMask rotatedMask_{};
  QuantizeDirection direction_ = QuantizeDirection::Upward;
};

}  // namespace tormo
