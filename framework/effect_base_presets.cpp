#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "framework/containers/fixed_text.h"
#include "framework/effect_base.h"
#include "framework/presets/base64.h"

namespace tormo {
namespace {

constexpr char kUserPresetName[] = "user preset";
// Stands for "keep the current value" among the values of a preset being made.
constexpr double kNoValue = 9.999e-8;

double NextValue(const IParameter* param, va_list* arguments) {
  const bool isInt =
      param && param->Kind() != ParamKind::Double && param->Kind() != ParamKind::None;
  if (isInt) return va_arg(*arguments, int);
  return va_arg(*arguments, double);
}

size_t StoredSizeOf(const IPresetSlot& slot) {
  const int stateSize = slot.initialized ? slot.state.GetSize() : 0;
  return sizeof(int32_t) + std::strlen(slot.name) + sizeof(uint8_t) + stateSize;
}

}  // namespace

IPresetSlot* FindFreePresetSlot(const PtrArray<IPresetSlot>& slots) {
  for (IPresetSlot* slot : slots) {
    if (!slot->initialized) return slot;
  }
  return nullptr;
}

const char* IEffectBase::PresetNameAt(int presetIndex) const {
  const IPresetSlot* const slot = presets_.Get(presetIndex);
  return slot ? slot->name : "";
}

void IEffectBase::MakeUserPresetName(TextBuffer* name) const {
  const auto taken = std::count_if(presets_.begin(), presets_.end(), [](const IPresetSlot* slot) {
    return std::strstr(slot->name, kUserPresetName) != nullptr;
  });
  name->Format(31, "%s %d", kUserPresetName, static_cast<int>(taken) + 1);
}

bool IEffectBase::StoreCurrentValues(IPresetSlot* slot) {
  slot->state.Clear();
  return SerializeParams(&slot->state);
}

bool IEffectBase::RecallPreset(int presetIndex) {
  IPresetSlot* const slot = presets_.Get(presetIndex);
  if (!slot) return false;

  if (slot->initialized) {
    if (UnserializeParams(slot->state, 0) <= 0) return false;
  } else {
    TextBuffer name;
    MakeUserPresetName(&name);
    CopyText(slot->name, name.Get());
    slot->initialized = true;
    if (!StoreCurrentValues(slot)) return false;
  }
  currentPreset_ = presetIndex;
  OnPresetChanged();
  RefreshParamControls();
  return true;
}

bool IEffectBase::RecallPresetByName(const char* name) {
  if (!name || !*name) return false;
  for (int i = 0; i < PresetCount(); ++i) {
    if (std::strcmp(PresetNameAt(i), name) == 0) return RecallPreset(i);
  }
  return false;
}

bool IEffectBase::ModifyCurrentPreset(const char* name) {
  IPresetSlot* const slot = presets_.Get(currentPreset_);
  if (!slot) return true;
  if (name && *name) CopyText(slot->name, name);
  return StoreCurrentValues(slot);
}

void IEffectBase::DropUninitializedPresets() {
  for (int i = PresetCount() - 1; i >= 0; --i) {
    if (!presets_.Get(i)->initialized) presets_.Delete(i, true);
  }
}

bool IEffectBase::SerializePresets(IStateChunk* chunk) {
  for (const IPresetSlot* slot : presets_) {
    const size_t end = chunk->GetSize() + StoredSizeOf(*slot);
    chunk->AppendText(slot->name);
    chunk->AppendBool(slot->initialized);
    if (slot->initialized) chunk->AppendChunk(slot->state);
    if (static_cast<size_t>(chunk->GetSize()) != end) return false;
  }
  return true;
}

bool IEffectBase::HoldsPresets(int64_t count, const IStateChunk& chunk, int position) const {
  for (; count > 0 && position >= 0; --count) {
    TextBuffer name;
    bool initialized = false;
    position = chunk.ReadBool(&initialized, chunk.ReadText(&name, position));
    if (initialized) position = chunk.Skip(ParamCount() * int64_t{sizeof(double)}, position);
  }
  return position >= 0;
}

int IEffectBase::UnserializePresets(const IStateChunk& chunk, int position) {
  for (IPresetSlot* slot : presets_) {
    TextBuffer name;
    position = chunk.ReadText(&name, position);
    if (position < 0) break;
    CopyText(slot->name, name.Get());

    bool initialized = false;
    position = chunk.ReadBool(&initialized, position);
    if (initialized) position = UnserializeParams(chunk, position);
    if (position < 0) break;
    slot->initialized = initialized;
    if (initialized) StoreCurrentValues(slot);
  }
  RecallPreset(currentPreset_);
  return position;
}

IPresetSlot* IEffectBase::ClaimFreePresetSlot(const char* name) {
  IPresetSlot* const slot = FindFreePresetSlot(presets_);
  if (!slot) return nullptr;
  slot->initialized = true;
  CopyText(slot->name, name ? name : "Empty");
  slot->state.Clear();
  return slot;
}

void IEffectBase::FillDefaultPresets(const char* name, int count) {
  for (int i = 0; i < count; ++i) {
    IPresetSlot* const slot = ClaimFreePresetSlot(name);
    if (!slot) return;
    StoreCurrentValues(slot);
  }
}

void IEffectBase::FillAllDefaultPresets() { FillDefaultPresets("Empty", PresetCount()); }

void IEffectBase::MakePresetFromValues(const char* name, std::span<const double> values) {
  IPresetSlot* const slot = ClaimFreePresetSlot(name);
  for (int i = 0; slot && i < ParamCount(); ++i) {
    slot->state.AppendDouble(values[i] == kNoValue ? ParamByIndex(i)->CurrentValue() : values[i]);
  }
}

void IEffectBase::MakePresetFromArguments(const char* name, ...) {
  std::vector<double> values(ParamCount());
  va_list arguments;
  va_start(arguments, name);
  for (int i = 0; i < ParamCount(); ++i) values[i] = NextValue(ParamByIndex(i), &arguments);
  va_end(arguments);
  MakePresetFromValues(name, values);
}

void IEffectBase::MakePresetFromNamedParams(const char* name, int pairCount, ...) {
  std::vector<double> values(ParamCount(), kNoValue);
  va_list arguments;
  va_start(arguments, pairCount);
  for (int i = 0; i < pairCount; ++i) {
    const int paramIndex = va_arg(arguments, int);
    const IParameter* const param = ParamByIndex(paramIndex);
    const double value = NextValue(param, &arguments);
    if (param) values[paramIndex] = value;
  }
  va_end(arguments);
  MakePresetFromValues(name, values);
}

void IEffectBase::MakePresetFromNormalizedValues(const char* name, const float* values, int count) {
  std::vector<double> plainValues(ParamCount(), kNoValue);
  for (int i = 0; i < std::min(count, ParamCount()); ++i) {
    double minimum = 0.0, maximum = 0.0;
    ParamByIndex(i)->GetRange(&minimum, &maximum);
    plainValues[i] = DenormalizeValue(values[i], minimum, maximum, 1.0);
  }
  MakePresetFromValues(name, plainValues);
}

void IEffectBase::MakePresetFromStateChunk(const char* name, const IStateChunk& chunk) {
  if (IPresetSlot* const slot = ClaimFreePresetSlot(name)) slot->state.AppendChunk(chunk);
}

void IEffectBase::MakePresetFromBlob(const char* name, const char* base64, int byteCount) {
  IStateChunk chunk;
  chunk.ResizeZeroFilled(byteCount);
  DecodeBase64(base64, chunk.GetBytes(), chunk.GetSize());
  MakePresetFromStateChunk(name, chunk);
}

}  // namespace tormo
