#include <fstream>

#include "framework/effect_base.h"
#include "framework/presets/base64.h"
#include "framework/presets/whole_file.h"

namespace tormo {
namespace {

TextBuffer SourceTextOf(const IParameter& param) {
  constexpr int kLongestDouble = 320;
  TextBuffer text;
  if (param.Kind() == ParamKind::Bool) {
    text.Set(param.AsBool() ? "true" : "false");
  } else if (param.Kind() == ParamKind::Int || param.Kind() == ParamKind::Enum) {
    text.Format(kLongestDouble, "%d", param.AsInt());
  } else {
    text.Format(kLongestDouble, "%.6f", param.CurrentValue());
  }
  return text;
}

}  // namespace

void IEffectBase::DumpPresetSource(const char* filePath, const char* const* paramIdentifiers) {
  std::ofstream file(PathFromUtf8(filePath));
  file << "  MakePresetFromNamedParams(\"name\", " << ParamCount();
  for (int i = 0; i < ParamCount(); ++i) {
    file << ",\n    " << paramIdentifiers[i] << ", " << SourceTextOf(*ParamByIndex(i)).Get();
  }
  file << ");\n";
}

void IEffectBase::DumpPresetBlobSource(const char* filePath) {
  PlugLock lock(this);
  const IPresetSlot* const slot = presets_.Get(currentPreset_);
  if (!slot) return;
  const int byteCount = slot->state.GetSize();
  TextBuffer blob;
  EncodeBase64(slot->state.GetBytes(), &blob, byteCount);
  lock.Release();

  std::ofstream file(PathFromUtf8(filePath));
  // The format holds the blob twice; decoding stops at the byte count.
  file << "MakePresetFromBlob(\"name\", \"" << blob.Get() << blob.Get();
  file << "\", " << byteCount << ");\n";
}

}  // namespace tormo
