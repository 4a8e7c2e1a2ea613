#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/composite_mode.h"
#include "raster/hsv.h"
#include "raster/pixel.h"

// The operator forms. Each is an empty type that holds one formula, so that a row loop written
// once as a template has it inlined; operator_choice.h picks the form for a mode word.

namespace tormo {

/// The `Apply` of a form: combines a colour into the pixel with weight `w`, 256 being full. No
/// operand may exceed `kLargestOperand`.
using PixelOperator = void (*)(uint8_t* pixel, int r, int g, int b, int a, int w);

/// What becomes of a result outside 0..255.
enum class Overflow { Wrap, Clamp };

template <Overflow overflow>
constexpr uint8_t ToChannel(int64_t value) {
  return overflow == Overflow::Clamp ? ClampChannel(value) : static_cast<uint8_t>(value);
}

/// One channel of the result, from the destination's, the source's and the weight.
namespace formula {

using Function = int64_t (*)(int64_t d, int64_t s, int64_t w);

constexpr int64_t Replace(int64_t, int64_t s, int64_t) { return s; }
constexpr int64_t Average(int64_t d, int64_t s, int64_t) { return (d + s) / 2; }
constexpr int64_t Copy(int64_t d, int64_t s, int64_t w) { return s + (d - s) * (256 - w) / 256; }
constexpr int64_t Add(int64_t d, int64_t s, int64_t w) { return d + s * w / 256; }

constexpr int64_t Dodge(int64_t d, int64_t s, int64_t w) {
  return d * 256 / std::max<int64_t>(256 - s * w / 256, 1);
}

constexpr int64_t Multiply(int64_t d, int64_t s, int64_t w) {
  return d * (s * w + (256 - w) * 256) / 65536;
}

constexpr int64_t Overlay(int64_t d, int64_t s, int64_t w) {
  const int64_t t = s * w + (256 - w) * 128;
  return ((32768 - t) * d / 256 + t) * d / 32768;
}

}  // namespace formula

/// Applies a formula to all four channels, or to the three of the colour.
template <formula::Function mix, Overflow overflow>
struct ChannelForm {
  static void ApplyToColor(uint8_t* pixel, int r, int g, int b, int w) {
    pixel[kBlueByte] = ToChannel<overflow>(mix(pixel[kBlueByte], b, w));
    pixel[kGreenByte] = ToChannel<overflow>(mix(pixel[kGreenByte], g, w));
    pixel[kRedByte] = ToChannel<overflow>(mix(pixel[kRedByte], r, w));
  }

  static void Apply(uint8_t* pixel, int r, int g, int b, int a, int w) {
    ApplyToColor(pixel, r, g, b, w);
    pixel[kAlphaByte] = ToChannel<overflow>(mix(pixel[kAlphaByte], a, w));
  }
};

using CopyFullOp = ChannelForm<formula::Replace, Overflow::Wrap>;
using CopyFullClampedOp = ChannelForm<formula::Replace, Overflow::Clamp>;
using AverageOp = ChannelForm<formula::Average, Overflow::Wrap>;
using AverageClampedOp = ChannelForm<formula::Average, Overflow::Clamp>;
using CopyOp = ChannelForm<formula::Copy, Overflow::Wrap>;
using CopyClampedOp = ChannelForm<formula::Copy, Overflow::Clamp>;
using AddOp = ChannelForm<formula::Add, Overflow::Clamp>;
using DodgeOp = ChannelForm<formula::Dodge, Overflow::Clamp>;
using MultiplyOp = ChannelForm<formula::Multiply, Overflow::Wrap>;
using MultiplyClampedOp = ChannelForm<formula::Multiply, Overflow::Clamp>;
using OverlayOp = ChannelForm<formula::Overlay, Overflow::Clamp>;

struct HsvShiftOp {
  static void Apply(uint8_t* pixel, int r, int g, int b, int a, int w);
};

constexpr int SourceAlphaWeight(int a, int w) { return (a + 1) * w / 256; }

/// A plain form with its weight scaled by the source's alpha.
template <class Op>
struct SourceAlphaForm {
  static void Apply(uint8_t* pixel, int r, int g, int b, int a, int w) {
    Op::Apply(pixel, r, g, b, a, SourceAlphaWeight(a, w));
  }
};

/// A form that leaves the pixel alone where the source is fully transparent.
template <class Op>
struct SkipTransparent {
  static void Apply(uint8_t* pixel, int r, int g, int b, int a, int w) {
    if (a != 0) Op::Apply(pixel, r, g, b, a, w);
  }
};

/// Lays the source over the pixel: the colours are mixed and the alphas add up. The `full` variant
/// is for weight 256, which it does not read.
template <Overflow overflow, bool full>
struct AlphaOverForm {
  static void Apply(uint8_t* pixel, int r, int g, int b, int a, int w) {
    if (a == 0) return;
    const int weight = SourceAlphaWeight(a, full ? kFullWeight : w);
    ChannelForm<formula::Copy, overflow>::ApplyToColor(pixel, r, g, b, weight);
    pixel[kAlphaByte] = ToChannel<overflow>(std::min(255, pixel[kAlphaByte] + (full ? a : weight)));
  }
};

using CopyFullSourceAlphaOp = AlphaOverForm<Overflow::Wrap, true>;
using CopyFullSourceAlphaClampedOp = AlphaOverForm<Overflow::Clamp, true>;
using CopySourceAlphaOp = AlphaOverForm<Overflow::Wrap, false>;
using CopySourceAlphaClampedOp = AlphaOverForm<Overflow::Clamp, false>;
using AddSourceAlphaOp = SkipTransparent<SourceAlphaForm<AddOp>>;
using DodgeSourceAlphaOp = SourceAlphaForm<DodgeOp>;
using MultiplySourceAlphaOp = SkipTransparent<SourceAlphaForm<MultiplyOp>>;
using MultiplySourceAlphaClampedOp = SkipTransparent<SourceAlphaForm<MultiplyClampedOp>>;
using OverlaySourceAlphaOp = SourceAlphaForm<OverlayOp>;
using HsvShiftSourceAlphaOp = SourceAlphaForm<HsvShiftOp>;

/// The copy at weight 64, 128, 192 or 256 done on whole words. It rounds differently from
/// `CopyOp`: half of white on white is 0xFEFEFEFE.
template <int weight>
struct WordCopyOp {
  static constexpr Argb32 MixWords(Argb32 d, Argb32 c) {
    return Share<kFullWeight - weight>(d) + Share<weight>(c);
  }

 private:
  template <int share>
  static constexpr Argb32 Share(Argb32 word) {
    static_assert(share % 64 == 0);
    if (share == kFullWeight) return word;
    return (share & 128 ? HalfOf(word) : 0) + (share & 64 ? QuarterOf(word) : 0);
  }
};

/// Combines a colour into a pixel through any form, the whole-word ones included. In a loop the
/// compiler takes the colour apart only once.
template <class Op>
inline void CombinePixel(Argb32* pixel, Argb32 color, int weight) {
  if constexpr (requires { &Op::MixWords; }) {
    *pixel = Op::MixWords(*pixel, color);
  } else {
    Op::Apply(BytesOf(pixel), RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color), weight);
  }
}

}  // namespace tormo
