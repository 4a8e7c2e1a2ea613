/*
 * Builds an effect's parts from its description and supplies default hooks along with identity,
 * host and timing queries. The constructor stores the plain values, then initialize creates the
 * parameters, preset slots and channels. SetHost and StoreSampleRate store what the version and
 * samples-per-beat queries later read.
 */
#include "framework/effect_base.h"

#include "framework/containers/fixed_text.h"
#include "framework/numeric.h"
#include "framework/system/diagnostics.h"
#include "framework/version.h"

namespace tormo {
namespace {

// More learned controllers than a host delivers in one call.
constexpr int kReservedReports = 4096;

}  // namespace

IEffectBase::IEffectBase(const EffectDescription& description)
    : uniqueId_(description.uniqueId),
      vendorId_(description.vendorId),
      version_(description.version),
      usesStateChunks_(description.usesStateChunks),
      isInstrument_(description.isInstrument),
      latency_(description.latency) {
  initialize(description);
}

void IEffectBase::initialize(const EffectDescription& description) {
  Trace("IEffectBase::initialize", __LINE__, "%s:%s", description.effectName,
        TimeStampText().Get());

  // With paramCount 10 and hostParamCount 8, parameters 8 and 9 are hidden.
  for (int i = 0; i < description.paramCount; ++i) {
    params_.Adopt(std::make_unique<IParameter>())
        ->SetHiddenFromHost(i >= description.hostParamCount);
  }
  for (int i = 0; i < description.presetCount; ++i) presets_.Adopt(std::make_unique<IPresetSlot>());
  // Room claimed now lets up to this many reports be added later without allocating.
  reports_.Reserve(kReservedReports);
  CopyText(effectName_, description.effectName);
  CopyText(productName_, description.productName);
  CopyText(vendorName_, description.vendorName);
  CreateChannels(description.channelIOText);
}

IEffectBase::~IEffectBase() = default;

// The lock nests inside the one the hook's caller holds; only the outermost release sends the
// edits that ReportEdit put off.
void IEffectBase::OnReset() { PlugLock lock(this); }
void IEffectBase::OnActivation(bool) { PlugLock lock(this); }
void IEffectBase::OnParameterChanged(int) { PlugLock lock(this); }
void IEffectBase::OnParamMenuChoice(int, int, int, int, int) { PlugLock lock(this); }

bool IEffectBase::GetNoteName(int, char* name) {
  *name = '\0';
  return false;
}

bool IEffectBase::SaveState(IStateChunk* chunk) { return SerializeParams(chunk); }

// Reads what SaveState wrote, so a subclass that changes the format in one must change the other
// to match.
int IEffectBase::LoadState(const IStateChunk& chunk, int position) {
  return UnserializeParams(chunk, position);
}

int IEffectBase::GetPlugVersion(bool decimal) const {
  return decimal ? PackedToDecimalVersion(version_) : version_;
}

void IEffectBase::GetPlugVersionText(TextBuffer* text) const { FormatVersion(version_, text); }

void IEffectBase::SetHost(const char* productText, int packedVersion) {
  hostKind_ = HostKindFromProductText(productText);
  hostVersion_ = packedVersion;
}

int IEffectBase::QueryHostVersion(bool decimal) {
  // Comes first because an adapter's IdentifyHost may store the version through SetHost.
  IdentifyHost();
  return decimal ? PackedToDecimalVersion(hostVersion_) : hostVersion_;
}

void IEffectBase::QueryHostVersionText(TextBuffer* text) {
  FormatVersion(QueryHostVersion(false), text);
}

void IEffectBase::StoreSampleRate(double sampleRate) {
  if (IsPositiveFinite(sampleRate)) sampleRate_ = sampleRate;
}

double IEffectBase::ComputeSamplesPerBeat() {
  const double tempo = GetHostTempo();
  // At 44100 samples a second and a tempo of 120, a beat is 44100 * 60 / 120 = 22050 samples.
  return tempo > 0.0 ? sampleRate_ * 60.0 / tempo : 0.0;
}

void IEffectBase::AttachEditor(std::unique_ptr<IEffectEditor> editor) {
  if (!editor) return;
  PlugLock lock(this);
  // The surfaces are created before GetEditor can return the new editor; the assignment then
  // deletes the previous one.
  editor->CreateDrawSurfaces();
  editor_ = std::move(editor);
}

}  // namespace tormo
