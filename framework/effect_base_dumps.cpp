#include <cstdio>

#include "framework/base64.h"
#include "framework/effect_base.h"

namespace tormo {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File CreateTextFile(const char* path) { return {std::fopen(path, "w"), std::fclose}; }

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
  const File file = CreateTextFile(filePath);
  if (!file) return;
  std::fprintf(file.get(), "  MakePresetFromNamedParams(\"name\", %d", ParamCount());
  for (int i = 0; i < ParamCount(); ++i) {
    std::fprintf(file.get(), ",\n    %s, %s", paramIdentifiers[i],
                 SourceTextOf(*ParamByIndex(i)).Get());
  }
  std::fputs(");\n", file.get());
}

void IEffectBase::DumpPresetBlobSource(const char* filePath) {
  PlugLock lock(this);
  const IPresetSlot* const slot = presets_.Get(currentPreset_);
  if (!slot) return;
  const int byteCount = slot->state.GetSize();
  TextBuffer blob;
  EncodeBase64(slot->state.GetBytes(), &blob, byteCount);
  lock.Release();

  const File file = CreateTextFile(filePath);
  if (!file) return;
  // The format holds the blob twice; decoding stops at the byte count.
  std::fputs("MakePresetFromBlob(\"name\", \"", file.get());
  std::fputs(blob.Get(), file.get());
  std::fprintf(file.get(), "%s\", %i);\n", blob.Get(), byteCount);
}

}  // namespace tormo
