#include <vector>

#include "framework/effect_base.h"
#include "framework/presets/preset_file.h"
#include "framework/presets/whole_file.h"

namespace tormo {
namespace {

constexpr char kProgramExtension[] = "fxp";
constexpr char kBankExtension[] = "fxb";

struct ValueProgram {
  TextBuffer name;
  std::vector<float> values;
};

// A value that the state lacks counts as 0.
std::vector<float> NormalizedValues(const PtrArray<IParameter>& params, const IStateChunk& state) {
  std::vector<float> values;
  int position = 0;
  for (const IParameter* param : params) {
    double value = 0.0;
    position = state.ReadDouble(&value, position);
    values.push_back(static_cast<float>(param->NormalizeValue(value)));
  }
  return values;
}

void SetNormalizedValues(const PtrArray<IParameter>& params, const std::vector<float>& values) {
  for (int i = 0; i < params.GetSize(); ++i) params.Get(i)->SetFromNormalized(values[i]);
}

std::vector<ValueProgram> ReadValuePrograms(PresetFileReader* reader, uint32_t programCount,
                                            uint32_t paramCount) {
  std::vector<ValueProgram> programs;
  for (uint32_t i = 0; i < programCount && reader->IsValid(); ++i) {
    reader->Require(reader->ReadHeader(PresetFileKind::ProgramValues).count == paramCount);
    programs.push_back({reader->ReadName(), reader->ReadValues(paramCount)});
  }
  return programs;
}

bool WriteFile(const TextBuffer& file, const PresetFileWriter& writer) {
  return writer.IsComplete() && ReplaceWholeFile(PathFromUtf8(file.Get()), writer.Contents());
}

}  // namespace

// The lock is never held across the dialog or the disk, or the audio would wait for them.

bool IEffectBase::AskForPresetFile(TextBuffer* file, FileAction action, const char* extension) {
  if (!editor_) return false;
  editor_->AskForFile(file, action, &lastFileFolder_, extension);
  return file->Length() > 0;
}

bool IEffectBase::ReadPresetFile(const char* extension, IStateChunk* contents) {
  TextBuffer file;
  return AskForPresetFile(&file, FileAction::Open, extension) &&
         ReadWholeFile(PathFromUtf8(file.Get()), contents);
}

bool IEffectBase::SaveProgramFile(const char* defaultFileName) {
  TextBuffer file(defaultFileName);
  if (!AskForPresetFile(&file, FileAction::Save, kProgramExtension)) return false;

  PlugLock lock(this);
  PresetFileWriter writer(uniqueId_, GetPlugVersion(true));
  IStateChunk state;
  if (usesStateChunks_) {
    if (!SaveState(&state)) return false;
    writer.WriteChunkProgram(PresetNameAt(currentPreset_), ParamCount(), state);
  } else {
    if (!SerializeParams(&state)) return false;
    writer.WriteValueProgram(PresetNameAt(currentPreset_), NormalizedValues(params_, state));
  }
  lock.Release();
  return WriteFile(file, writer);
}

bool IEffectBase::SaveBankFile(const char* defaultFileName) {
  TextBuffer file(defaultFileName);
  if (!AskForPresetFile(&file, FileAction::Save, kBankExtension)) return false;

  PlugLock lock(this);
  if (!ModifyCurrentPreset()) return false;
  PresetFileWriter writer(uniqueId_, GetPlugVersion(true));
  if (usesStateChunks_) {
    IStateChunk presets;
    if (!SerializePresets(&presets)) return false;
    writer.WriteChunkBank(PresetCount(), currentPreset_, presets);
  } else {
    writer.WriteProgramBankHeader(PresetCount(), currentPreset_);
    for (const IPresetSlot* slot : presets_) {
      writer.WriteValueProgram(slot->name, NormalizedValues(params_, slot->state));
    }
  }
  lock.Release();
  return WriteFile(file, writer);
}

bool IEffectBase::LoadProgramFile() {
  IStateChunk contents;
  if (!ReadPresetFile(kProgramExtension, &contents)) return false;

  PresetFileReader reader(contents);
  const auto header = reader.ReadHeader(usesStateChunks_ ? PresetFileKind::ProgramChunk
                                                         : PresetFileKind::ProgramValues);
  reader.Require(static_cast<int>(header.plugId) == uniqueId_);
  reader.Require(static_cast<int>(header.count) == ParamCount());
  const TextBuffer name = reader.ReadName();

  PlugLock lock(this);
  if (usesStateChunks_) {
    reader.ReadChunkSize();
    if (contents.Skip(ParamCount() * int64_t{sizeof(double)}, reader.Position()) < 0) return false;
    if (LoadState(contents, reader.Position()) < 0) return false;
    ModifyCurrentPreset(name.Get());
    RefreshParamControls();
  } else {
    const std::vector<float> values = reader.ReadValues(header.count);
    if (!reader.IsValid()) return false;
    SetNormalizedValues(params_, values);
    // A recall announces the values only if they come from a slot that is in use.
    const IPresetSlot* const slot = presets_.Get(currentPreset_);
    if (!slot || !slot->initialized) NotifyAllParamsChanged();
    ModifyCurrentPreset(name.Get());
    if (!RecallPreset(currentPreset_)) RefreshParamControls();
  }
  NotifyHostProgramChange();
  return true;
}

bool IEffectBase::LoadBankFile() {
  IStateChunk contents;
  if (!ReadPresetFile(kBankExtension, &contents)) return false;

  PresetFileReader reader(contents);
  const auto header = reader.ReadHeader(usesStateChunks_ ? PresetFileKind::BankChunk
                                                         : PresetFileKind::BankPrograms);
  reader.Require(static_cast<int>(header.plugId) == uniqueId_);
  const int currentProgram = reader.ReadBankFields();

  PlugLock lock(this);
  if (usesStateChunks_) {
    reader.ReadChunkSize();
    const int64_t needed = std::max<int64_t>(header.count, PresetCount());
    if (!HoldsPresets(needed, contents, reader.Position())) return false;
    if (presets_.Get(currentProgram)) currentPreset_ = currentProgram;
    if (UnserializePresets(contents, reader.Position()) < 0) return false;
  } else {
    const auto programs = ReadValuePrograms(&reader, header.count, ParamCount());
    if (!reader.IsValid()) return false;
    // Programs beyond the last slot have nowhere to go.
    for (int i = 0; i < PresetCount() && i < static_cast<int>(programs.size()); ++i) {
      // A slot whose state is short cannot be recalled, but it can be overwritten.
      if (!RecallPreset(i)) currentPreset_ = i;
      SetNormalizedValues(params_, programs[i].values);
      ModifyCurrentPreset(programs[i].name.Get());
    }
    if (!RecallPreset(currentProgram)) RecallPreset(currentPreset_);
  }
  NotifyHostProgramChange();
  return true;
}

}  // namespace tormo
