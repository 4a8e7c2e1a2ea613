#pragma once

#include <atomic>
#include <optional>

#include "framework/containers/record_array.h"

namespace tormo {

enum class ParamKind { None, Bool, Int, Enum, Double };

/// Room for a unit label, a display text or a formatted value, terminator included.
inline constexpr int kParamTextSize = 32;
inline constexpr int kParamNameSize = 33;

struct DisplayTextEntry {
  int value;
  char text[kParamTextSize];
};

/// Maps 0..1 onto a range, without rounding or limiting.
double DenormalizeValue(double normalized, double minimum, double maximum, double exponent);

/// One setting of a plug-in. It keeps its value in its own units and converts to and from the
/// 0..1 form that hosts and controls use, and to and from text.
///
/// The definition is fixed once the plug-in is constructed. The value changes under `PlugLock`
/// and may be read from any thread.
class IParameter {
 public:
  /// The first definition decides the kind. The default is stored as given, even out of range.
  void DefineDouble(const char* name, double defaultValue, double minimum, double maximum,
                    double step, const char* label = "");
  void DefineInt(const char* name, int defaultValue, int minimum, int maximum,
                 const char* label = "");
  void DefineEnum(const char* name, int defaultValue, int count);
  void DefineBool(const char* name, bool defaultValue);
  void AddDisplayText(int value, const char* text);
  void SetCurveExponent(double exponent);
  void SetHiddenFromHost(bool hidden) { hiddenFromHost_ = hidden; }

  ParamKind Kind() const { return kind_; }
  bool IsHiddenFromHost() const { return hiddenFromHost_; }
  const char* GetName() const { return name_; }
  const char* GetLabel() const { return label_; }
  double DefaultValue() const { return defaultValue_; }
  void GetRange(double* minimum, double* maximum) const;

  double CurrentValue() const { return value_.load(std::memory_order_relaxed); }
  bool AsBool() const { return CurrentValue() >= 0.5; }
  int AsInt() const;
  /// The value read as decibels, as a linear gain.
  double ValueAsGain() const;
  double NormalizedValue() const { return NormalizeValue(CurrentValue()); }

  void SetValueClamped(double value);
  /// Ignores not-a-number.
  void SetFromNormalized(double normalized);

  double NormalizeValue(double value) const;
  /// The value that `SetFromNormalized` would store: within the range and, for every kind but
  /// double, on a step.
  double ValueFromNormalized(double normalized) const;

  int DisplayTextCount() const { return displayTexts_.GetSize(); }
  /// Empty when the value has no text.
  const char* FindDisplayText(int value) const;
  bool ValueForDisplayText(const char* text, int* value) const;

  /// Writes at most `kParamTextSize` bytes.
  void FormatDisplay(double value, bool isNormalized, char* text, bool withDisplayTexts) const;
  /// Reads a typed number; a text that starts with none reads as 0.
  double ParseNumber(const char* text) const;
  /// Reads a typed value: one of the display texts if there are any, else a number.
  std::optional<double> ParseText(const char* text) const;

 private:
  void AdoptKind(ParamKind kind);

  ParamKind kind_ = ParamKind::None;
  bool hiddenFromHost_ = false;
  bool negateDisplay_ = false;
  std::atomic<double> value_ = 0.0;
  double minimum_ = 0.0;
  double maximum_ = 1.0;
  double step_ = 1.0;
  double curveExponent_ = 1.0;
  double defaultValue_ = 0.0;
  int displayDecimals_ = 0;
  char name_[kParamNameSize] = "";
  char label_[kParamTextSize] = "";
  RecordArray<DisplayTextEntry> displayTexts_;
};

}  // namespace tormo
