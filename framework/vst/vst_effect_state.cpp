#include <climits>

#include "framework/vst/vst_effect.h"

namespace tormo {
namespace {

constexpr int32_t kStateMagic = 0x70666674;
constexpr int32_t kStateVersion = 0x10000;

}  // namespace

void IVstEffect::BeginStateChunk(IStateChunk* chunk) {
  chunk->Clear();
  chunk->AppendInt32(kStateMagic);
  chunk->AppendInt32(kStateVersion);
}

int IVstEffect::ReadStateChunkVersion(const IStateChunk& chunk, int* position) {
  int32_t magic = 0, version = 0;
  const int behindMagic = chunk.ReadInt32(&magic, *position);
  if (magic == kStateMagic) *position = chunk.ReadInt32(&version, behindMagic);
  return version;
}

int IVstEffect::GetChunk(bool isBank, void** data) {
  IStateChunk& chunk = isBank ? bankChunk_ : programChunk_;
  BeginStateChunk(&chunk);
  if (isBank && !(ModifyCurrentPreset() && SerializePresets(&chunk))) return 0;
  if (!SaveState(&chunk)) return 0;
  *data = chunk.GetBytes();
  return chunk.GetSize();
}

bool IVstEffect::SetChunk(bool isBank, const void* data, intptr_t size) {
  if (size < 0 || size > INT_MAX) return false;
  // A copy of its own, because the host may hand back the very memory that GetChunk gave it.
  IStateChunk chunk;
  if (chunk.AppendBytes(data, static_cast<int>(size)) != size) return false;

  int position = 0;
  const int version = ReadStateChunkVersion(chunk, &position);
  if (isBank && version >= kStateVersion) {
    position = LoadState(chunk, UnserializePresets(chunk, position));
  } else {
    position = LoadState(chunk, position);
    ModifyCurrentPreset();
  }
  // Even a short state has changed some values, and the editor must not show the old ones.
  RefreshParamControls();
  return position >= 0;
}

}  // namespace tormo
