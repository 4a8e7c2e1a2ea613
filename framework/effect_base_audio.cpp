#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/effect_base.h"
#include "framework/system/diagnostics.h"

namespace tormo {
namespace {

constexpr int kStereo = 2;

template <class Channel>
void AddChannels(int count, RecordArray<double*>* pointers, OwningPtrArray<Channel>* channels) {
  if (!pointers->Resize(count)) throw std::bad_alloc();
  for (double*& slot : *pointers) channels->Adopt(std::make_unique<Channel>(&slot))->UseScratch();
}

template <class Channel>
std::span<Channel* const> ChannelRange(const PtrArray<Channel>& channels, int first, int count) {
  const int64_t begin = std::clamp(first, 0, channels.GetSize());
  const int64_t end = std::clamp<int64_t>(int64_t{first} + count, begin, channels.GetSize());
  return {channels.begin() + begin, channels.begin() + end};
}

void Silence(AudioChannel* channel) {
  std::fill(channel->scratch.begin(), channel->scratch.end(), 0.0);
  channel->UseScratch();
}

template <class Channel>
bool ResizeScratch(const PtrArray<Channel>& channels, int frames) {
  return std::all_of(channels.begin(), channels.end(), [frames](Channel* channel) {
    const bool resized = channel->scratch.Resize(frames, true);
    Silence(channel);
    return resized;
  });
}

template <class Channel>
void Connect(const PtrArray<Channel>& channels, int first, int count, bool connected) {
  for (Channel* channel : ChannelRange(channels, first, count)) {
    channel->connected = connected;
    if (!connected) Silence(channel);
  }
}

// Calls `bind` with each connected channel and its host buffer, which may be null.
template <class Channel, class Sample, class Bind>
void BindChannels(const PtrArray<Channel>& channels, int first, int count, Sample** buffers,
                  Bind bind) {
  for (Channel* channel : ChannelRange(channels, first, count)) {
    if (channel->connected) bind(channel, buffers ? *buffers++ : nullptr);
  }
}

void BindDoubles(AudioChannel* channel, double* buffer) {
  if (buffer) {
    *channel->slot = buffer;
  } else {
    Silence(channel);
  }
}

template <class Sample>
void PassThrough(Sample** inputs, int inputCount, Sample** outputs, int outputCount, int frames) {
  for (int i = 0; i < outputCount; ++i) {
    if (i < inputCount) {
      // Hosts may process in place.
      std::memmove(outputs[i], inputs[i], frames * sizeof(Sample));
    } else {
      std::fill_n(outputs[i], frames, Sample{0});
    }
  }
}

}  // namespace

void ConvertFloatsToDoubles(double* destination, const float* source, int count) {
  std::copy_n(source, count, destination);
}

void ConvertDoublesToFloats(float* destination, const double* source, int count) {
  std::copy_n(source, count, destination);
}

void IEffectBase::CreateChannels(const char* channelIOText) {
  ChannelConfig widest;
  for (const char* pair = channelIOText; pair;) {
    ChannelConfig config;
    if (std::sscanf(pair, "%d-%d", &config.inputs, &config.outputs) != 2) {
      ReportFailedCheck("channelIOStrValid");
    }
    channelConfigs_.Add(config);
    widest = {std::max(widest.inputs, config.inputs), std::max(widest.outputs, config.outputs)};
    pair = std::strchr(pair + std::strspn(pair, " "), ' ');
  }
  AddChannels(widest.inputs, &inputPointers_, &inputs_);
  AddChannels(widest.outputs, &outputPointers_, &outputs_);
}

bool IEffectBase::LegalIO(int inputs, int outputs) const {
  return std::any_of(channelConfigs_.begin(), channelConfigs_.end(), [&](ChannelConfig config) {
    return (inputs < 0 || inputs == config.inputs) && (outputs < 0 || outputs == config.outputs);
  });
}

void IEffectBase::SetMaxBlockSize(int frames) {
  if (frames < 1 || frames == blockSize_) return;
  // Only growing can fail, and then every channel still has room for the old size.
  if (ResizeScratch(inputs_, frames) && ResizeScratch(outputs_, frames)) blockSize_ = frames;
}

void IEffectBase::ConnectInputChannels(int first, int count, bool connected) {
  Connect(inputs_, first, count, connected);
}

void IEffectBase::ConnectOutputChannels(int first, int count, bool connected) {
  Connect(outputs_, first, count, connected);
}

bool IEffectBase::IsInputConnected(int channel) const {
  return inputs_.Get(channel) && inputs_.Get(channel)->connected;
}

bool IEffectBase::IsOutputConnected(int channel) const {
  return outputs_.Get(channel) && outputs_.Get(channel)->connected;
}

void IEffectBase::ApplyHostChannelQuirk() {
  ConnectInputChannels(kStereo, InputChannelCount(), false);
  ConnectOutputChannels(kStereo, OutputChannelCount(), true);
}

void IEffectBase::BindDoubleInputs(int first, int count, double** buffers) {
  BindChannels(inputs_, first, count, buffers, BindDoubles);
}

void IEffectBase::BindFloatInputs(int first, int count, float** buffers, int frames) {
  BindChannels(inputs_, first, count, buffers, [frames](InputChannel* channel, float* buffer) {
    if (!buffer) return Silence(channel);
    channel->UseScratch();
    ConvertFloatsToDoubles(*channel->slot, buffer, frames);
  });
}

void IEffectBase::BindDoubleOutputs(int first, int count, double** buffers) {
  BindChannels(outputs_, first, count, buffers, BindDoubles);
}

void IEffectBase::BindFloatOutputs(int first, int count, float** buffers) {
  BindChannels(outputs_, first, count, buffers, [](OutputChannel* channel, float* buffer) {
    channel->UseScratch();
    channel->floatDestination = buffer;
  });
}

void IEffectBase::RunProcessDouble(int frames) {
  ProcessDouble(inputPointers_.begin(), outputPointers_.begin(), frames);
}

void IEffectBase::RunProcessFloat(int frames) {
  RunProcessDouble(frames);
  WriteFloatOutputs(frames);
}

void IEffectBase::RunProcessFloatAccumulating(int frames) {
  RunProcessDouble(frames);
  for (const OutputChannel* channel : outputs_) {
    if (!channel->connected || !channel->floatDestination) continue;
    for (int i = 0; i < frames; ++i) {
      channel->floatDestination[i] += static_cast<float>((*channel->slot)[i]);
    }
  }
}

void IEffectBase::PassThroughFloat(int frames) {
  IEffectBase::ProcessDouble(inputPointers_.begin(), outputPointers_.begin(), frames);
  WriteFloatOutputs(frames);
}

void IEffectBase::SilenceFloatOutputs(int frames) {
  for (const OutputChannel* channel : outputs_) {
    if (channel->connected && channel->floatDestination) {
      std::memset(channel->floatDestination, 0, frames * sizeof(float));
    }
  }
}

void IEffectBase::WriteFloatOutputs(int frames) {
  for (const OutputChannel* channel : outputs_) {
    if (channel->connected && channel->floatDestination) {
      ConvertDoublesToFloats(channel->floatDestination, *channel->slot, frames);
    }
  }
}

void IEffectBase::ProcessDouble(double** inputs, double** outputs, int frames) {
  PassThrough(inputs, InputChannelCount(), outputs, OutputChannelCount(), frames);
}

void IEffectBase::ProcessSingle(float** inputs, float** outputs, int frames) {
  PassThrough(inputs, InputChannelCount(), outputs, OutputChannelCount(), frames);
}

}  // namespace tormo
