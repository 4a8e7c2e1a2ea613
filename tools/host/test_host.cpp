/*
 * Drives one plug-in through its AEffect and keeps what it sends back. Calls go out through
 * Dispatch and the process functions; the plug-in's own calls arrive at the static HostCallback,
 * which finds the object in the effect's user field and passes them to Answer. During a block the
 * plug-in sees the transport and now_ as they stood at its start, and RunBlock moves both on only
 * afterwards.
 */
#include "tools/host/test_host.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/vst/vst_midi.h"

namespace tormo {
namespace {

// Both channels share one buffer, the second after the first: 480 frames make 960 samples, with
// the second output starting at 480. The ones reveal an output that was never written.
template <class Sample>
void Process(AEffect* effect, VstProcessFunction<Sample> process, std::vector<Sample>* samples,
             int frames, bool fill) {
  samples->resize(2 * static_cast<size_t>(frames));
  if (fill) std::fill(samples->begin(), samples->end(), Sample{1});
  Sample* outputs[] = {samples->data(), samples->data() + frames};
  process(effect, nullptr, outputs, frames);
}

template <class Sample>
bool AllAre(const std::vector<Sample>& samples, Sample value) {
  return std::all_of(samples.begin(), samples.end(), [&](Sample s) { return s == value; });
}

}  // namespace

TestHost::TestHost(const Entry& entry, double sampleRate, int blockSize)
    : sampleRate_(sampleRate), blockSize_(blockSize), effect_(entry(HostCallback)) {
  if (!effect_ || effect_->magic != kEffectMagic)
    throw std::runtime_error("no plug-in was created");
  // Set before effOpen, so that calls the plug-in makes while opening already find their host.
  effect_->user = this;
  Dispatch(effOpen);
  Dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
  Dispatch(effSetBlockSize, 0, blockSize);
  Dispatch(effMainsChanged, 0, 1);
}

// The plug-in is switched off before it is closed. The null pointer then makes a second call, such
// as the destructor's, return at once.
void TestHost::Close() {
  if (!effect_) return;
  Dispatch(effMainsChanged, 0, 0);
  Dispatch(effClose);
  effect_ = nullptr;
}

intptr_t TestHost::Dispatch(int opcode, int index, intptr_t value, void* ptr, float opt) {
  return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

std::string TestHost::AskText(int opcode, int index) {
  char text[256] = "";
  Dispatch(opcode, index, 0, text);
  return text;
}

bool TestHost::TypeParameter(int index, std::string text) {
  return Dispatch(effString2Parameter, index, 0, text.data()) == 1;
}

std::vector<uint8_t> TestHost::SaveState(bool bank) {
  uint8_t* bytes = nullptr;
  const intptr_t size = Dispatch(effGetChunk, bank ? 0 : 1, 0, &bytes);
  // The bytes belong to the plug-in, so they are copied before anything else is dispatched.
  return {bytes, bytes + size};
}

bool TestHost::LoadState(std::vector<uint8_t> state, bool bank) {
  return Dispatch(effSetChunk, bank ? 0 : 1, std::ssize(state), state.data()) == 1;
}

void TestHost::Send(const MidiShortMessage& message) {
  VstMidiEvent event = MakeMidiEvent(message);
  VstEvents list{1, 0, {&event.header}};
  Dispatch(effProcessEvents, 0, 0, &list);
}

void TestHost::RunBlock(int frames) {
  if (callback == Callback::Double) {
    Process(effect_, effect_->processDoubleReplacing, &doubles_, frames, recording);
  } else {
    Process(effect_, callback == Callback::Float ? effect_->processReplacing : effect_->process,
            &floats_, frames, recording);
  }
  now_ += frames;
  AdvanceTransport(frames);
}

void TestHost::Run(int64_t frames) {
  // With blocks of 480, 1000 frames run as 480, 480 and 40; zero runs nothing.
  for (; frames > 0; frames -= blockSize_) RunBlock(std::min<int64_t>(frames, blockSize_));
}

void TestHost::RunBeats(double beats) { Run(std::llround(beats * SamplesPerBeat())); }

// A loop wraps only in the block that reaches its end, and the overshoot is kept. At 24000 samples
// per beat and a loop over beats 0 to 4, position 95800 plus 480 frames gives 96280, which becomes
// 280. A position already at or past the end plays on.
void TestHost::AdvanceTransport(int frames) {
  if (!transport.playing) return;
  const double loopEnd = std::round(transport.loopEnd * SamplesPerBeat());
  bool wraps =
      transport.looping && transport.position < loopEnd && transport.position + frames >= loopEnd;
  // When the song has a beat of its own, that beat decides the wrap and the position follows it.
  if (transport.beat) {
    const double next = *transport.beat + frames / SamplesPerBeat();
    wraps = transport.looping && *transport.beat < transport.loopEnd && next >= transport.loopEnd;
    transport.beat = wraps ? next - transport.loopEnd + transport.loopStart : next;
  }
  transport.position += frames;
  if (wraps) transport.position -= loopEnd - std::round(transport.loopStart * SamplesPerBeat());
}

bool TestHost::IsOutputSilent() const {
  if (callback == Callback::Double) return AllAre(doubles_, 0.0);
  // The accumulating process adds to the ones filled in beforehand, so silence leaves 1, while the
  // replacing ones must have written 0. This needs recording to be on during the block.
  return AllAre(floats_, callback == Callback::Accumulating ? 1.0F : 0.0F);
}

std::vector<TestHost::Note> TestHost::Notes() const {
  std::vector<Note> notes;
  std::vector<size_t> sounding;
  for (const Heard& event : heard) {
    const MidiShortMessage& message = event.message;
    if (message.StatusKind() == MidiStatusKind::NoteOn && message.data2 > 0) {
      sounding.push_back(notes.size());
      notes.push_back({event.time, -1, message.data1, message.data2, message.ChannelIndex()});
    } else if (message.KeyVelocity() >= 0) {
      // One release ends every sounding note of its pitch and channel: starts at 100 and 200 with
      // an end at 300 give lengths 200 and 100. The floor of 0 keeps a negative length from
      // passing for the -1 of a sounding note.
      std::erase_if(sounding, [&](size_t index) {
        Note& note = notes[index];
        if (note.pitch != message.data1 || note.channel != message.ChannelIndex()) return false;
        note.length = std::max<int64_t>(event.time - note.start, 0);
        return true;
      });
    }
  }
  return notes;
}

std::vector<TestHost::Edit> TestHost::TakeEdits() {
  const std::lock_guard lock(editsMutex_);
  return std::exchange(edits_, {});
}

intptr_t TestHost::HostCallback(AEffect* effect, int32_t opcode, int32_t index, intptr_t, void* ptr,
                                float opt) {
  // A plug-in may call while it is still being created.
  auto* const host = effect ? static_cast<TestHost*>(effect->user) : nullptr;
  if (!host) return 0;
  const intptr_t answer = host->Answer(HostOpcode{opcode}, index, ptr, opt);
  // Answer has released the edits lock by now, so the hook may call TakeEdits.
  if (host->duringCallback) host->duringCallback(HostOpcode{opcode});
  return answer;
}

intptr_t TestHost::Answer(HostOpcode opcode, int index, void* ptr, float opt) {
  switch (opcode) {
    case audioMasterGetTime:
      return reinterpret_cast<intptr_t>(TimeInfo());
    case audioMasterProcessEvents:
      if (recording) Record(*static_cast<const VstEvents*>(ptr));
      return 1;
    case audioMasterBeginEdit:
    case audioMasterAutomate:
    case audioMasterEndEdit:
      if (recording) {
        const std::lock_guard lock(editsMutex_);
        edits_.push_back({opcode, index, opt});
      }
      return 1;
    default:
      return 0;
  }
}

const VstTimeInfo* TestHost::TimeInfo() {
  timeInfo_.samplePos = transport.position;
  timeInfo_.sampleRate = sampleRate_;
  timeInfo_.tempo = transport.tempo;
  // Filled in even when reportsBeat is off; only the flag below tells the plug-in whether it
  // counts.
  timeInfo_.ppqPos = transport.beat.value_or(transport.position / SamplesPerBeat());
  timeInfo_.cycleStartPos = transport.loopStart;
  timeInfo_.cycleEndPos = transport.loopEnd;
  timeInfo_.flags = kVstTempoValid | kVstCyclePosValid;
  if (transport.reportsBeat) timeInfo_.flags |= kVstPpqPosValid;
  if (transport.playing) timeInfo_.flags |= kVstTransportPlaying;
  if (transport.looping) timeInfo_.flags |= kVstTransportCycleActive;
  return &timeInfo_;
}

void TestHost::Record(const VstEvents& list) {
  for (const VstEvent* event : std::span(list.events, list.numEvents)) {
    if (event->type != kMidiEventType) continue;
    // A message 12 frames into a block that began at 960 is heard at 972.
    heard.push_back({now_ + event->deltaFrames, ReadMidiEvent(*event)});
  }
}

}  // namespace tormo
