/*
 * Keeps a parameter's value in its own units and converts it to and from 0..1 along a power curve,
 * and to and from text. The simpler definitions build on the fuller ones, down to `DefineDouble`,
 * which sets range, step and decimals. After that the value changes through `SetValueClamped`,
 * which holds it within the range.
 */
#include "framework/parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/containers/fixed_text.h"
#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr int kMostDecimals = 6;
constexpr double kNepersPerDecibel = 0.1151292546497;

// Counts the multiplications by ten that make the step whole: 0.25 becomes 2.5, then 25, which
// gives 2. The upper bound ends the loop for steps such as a third, which never become whole.
int DecimalsOf(double step) {
  int decimals = 0;
  for (; step != std::floor(step) && decimals < kMostDecimals; step *= 10.0) ++decimals;
  return decimals;
}

}  // namespace

double DenormalizeValue(double normalized, double minimum, double maximum, double exponent) {
  // With exponent 2 and a range of 0 to 100, 0.5 becomes 25.
  return minimum + std::pow(normalized, exponent) * (maximum - minimum);
}

void IParameter::AdoptKind(ParamKind kind) {
  // Each definition calls this before the one beneath it. `DefineBool` therefore leaves `Bool` in
  // place when `DefineInt` and `DefineDouble` follow with their own kinds.
  if (kind_ == ParamKind::None) kind_ = kind;
}

void IParameter::DefineDouble(const char* name, double defaultValue, double minimum, double maximum,
                              double step, const char* label) {
  AdoptKind(ParamKind::Double);
  CopyText(name_, name);
  CopyText(label_, label);
  value_ = defaultValue_ = defaultValue;
  minimum_ = minimum;
  // With a positive step this keeps the range from being empty, because `NormalizeValue` divides
  // by its width. An enum with one entry gets the range 0 to 1.
  maximum_ = std::max(maximum, minimum + step);
  step_ = step;
  displayDecimals_ = DecimalsOf(step);
}

void IParameter::DefineInt(const char* name, int defaultValue, int minimum, int maximum,
                           const char* label) {
  AdoptKind(ParamKind::Int);
  DefineDouble(name, defaultValue, minimum, maximum, 1.0, label);
}

void IParameter::DefineEnum(const char* name, int defaultValue, int count) {
  AdoptKind(ParamKind::Enum);
  DefineInt(name, defaultValue, 0, count - 1);
}

void IParameter::DefineBool(const char* name, bool defaultValue) {
  AdoptKind(ParamKind::Bool);
  DefineInt(name, defaultValue ? 1 : 0, 0, 1);
  AddDisplayText(0, "off");
  AddDisplayText(1, "on");
}

void IParameter::AddDisplayText(int value, const char* text) {
  DisplayTextEntry entry{value, {}};
  CopyText(entry.text, text);
  displayTexts_.Add(entry);
}

void IParameter::SetCurveExponent(double exponent) {
  // Zero is ignored because `NormalizeValue` divides by the exponent.
  if (exponent != 0.0) curveExponent_ = exponent;
}

void IParameter::GetRange(double* minimum, double* maximum) const {
  *minimum = minimum_;
  *maximum = maximum_;
}

int IParameter::AsInt() const { return Truncate(CurrentValue()); }

// A change of 20 dB is a factor of ten: -20 gives about 0.1, and 0 gives 1.
double IParameter::ValueAsGain() const { return std::exp(CurrentValue() * kNepersPerDecibel); }

void IParameter::SetValueClamped(double value) {
  value_.store(Limit(value, minimum_, maximum_), std::memory_order_relaxed);
}

void IParameter::SetFromNormalized(double normalized) {
  // `Limit` would turn not-a-number into the low end and so move the parameter to its minimum; the
  // test keeps the old value instead.
  if (!std::isnan(normalized)) SetValueClamped(ValueFromNormalized(normalized));
}

double IParameter::NormalizeValue(double value) const {
  // Limiting first keeps the share within 0..1, since a negative share under a fractional power
  // would give not-a-number. In a range of 0 to 100 with exponent 2, 25 becomes 0.25 and then 0.5.
  const double share = (Limit(value, minimum_, maximum_) - minimum_) / (maximum_ - minimum_);
  return std::pow(share, 1.0 / curveExponent_);
}

double IParameter::ValueFromNormalized(double normalized) const {
  double value = DenormalizeValue(Limit(normalized, 0.0, 1.0), minimum_, maximum_, curveExponent_);
  // Rounds to the nearest step, halves upward: a bool at 0.5 becomes floor(0.5 + 0.5) = 1.
  if (kind_ != ParamKind::Double) value = std::floor(value / step_ + 0.5) * step_;
  return Limit(value, minimum_, maximum_);
}

const char* IParameter::FindDisplayText(int value) const {
  for (const DisplayTextEntry& entry : displayTexts_) {
    if (entry.value == value) return entry.text;
  }
  return "";
}

bool IParameter::ValueForDisplayText(const char* text, int* value) const {
  for (const DisplayTextEntry& entry : displayTexts_) {
    // The match is exact, case included. If two entries share a text, the one added first wins.
    if (std::strcmp(entry.text, text) == 0) {
      *value = entry.value;
      return true;
    }
  }
  return false;
}

void IParameter::FormatDisplay(double value, bool isNormalized, char* text,
                               bool withDisplayTexts) const {
  if (isNormalized) value = DenormalizeValue(value, minimum_, maximum_, curveExponent_);
  const char* const displayText = withDisplayTexts ? FindDisplayText(Truncate(value)) : "";
  if (negateDisplay_) value = -value;

  if (*displayText) {
    CopyText(text, kParamTextSize, displayText);
  } else if (displayDecimals_ == 0) {
    std::snprintf(text, kParamTextSize, "%d", Truncate(value));
  } else {
    std::snprintf(text, kParamTextSize, "%.*f", displayDecimals_, value);
  }
}

double IParameter::ParseNumber(const char* text) const {
  const double number = std::atof(text);
  return negateDisplay_ ? -number : number;
}

std::optional<double> IParameter::ParseText(const char* text) const {
  if (displayTexts_.IsEmpty()) return ParseNumber(text);
  int value = 0;
  // Once there are display texts, a number is no longer accepted: a bool takes "on" but not "1".
  if (!ValueForDisplayText(text, &value)) return std::nullopt;
  return value;
}

}  // namespace tormo
