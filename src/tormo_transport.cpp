#include <algorithm>
#include <cmath>

#include "framework/numeric.h"
#include "src/tormo.h"

namespace tormo {
namespace {

// The engine drops a position's fraction, so that a key played on a beat is never behind it. This
// keeps the last bit of a product from costing a whole sample there.
constexpr double kProductError = 1e-4;

// A loop is rarely a whole number of samples long, but hosts wrap on whole samples. A position that
// just runs on would slip against the beat grid, and a chord on the loop's first beat would miss
// its step. So each pass is laid on its true place in an unrolled song. Where that is too far off
// to be drift, after a seek, the unrolling starts again at the host's position.
double AlignLoopPass(const PlayedBlock& last, double position, bool isMusical,
                     const HostTimeInfo& time, double samplesPerBeat, TransportState* transport) {
  const double loopBeats = time.cycleEnd - time.cycleStart;
  const double loopSamples = loopBeats * samplesPerBeat;
  const double pass = std::round((last.End(samplesPerBeat) - position) / loopSamples);
  const auto unrolled = [&](double beat) {
    return std::round((beat + pass * loopBeats) * samplesPerBeat);
  };
  const double aligned = position + (isMusical ? pass * loopSamples
                                               : unrolled(time.cycleStart) - transport->loopStart);
  if (!last.LeadsTo(aligned, samplesPerBeat)) return position;

  transport->loopStart = unrolled(time.cycleStart);
  transport->loopEnd = unrolled(time.cycleEnd);
  return aligned;
}

}  // namespace

void SetTransportState(TransportState* transport, bool playing, bool loopActive, double loopStart,
                       double loopEnd) {
  transport->playing = playing;
  transport->loopActive = loopActive;
  transport->loopStart = static_cast<double>(RoundHalfAway(loopStart));
  transport->loopEnd = loopActive ? static_cast<double>(RoundHalfAway(loopEnd)) : kUnsetTime;
}

void Tormo::ProcessDouble(double**, double** outputs, int frames) {
  for (int i = 0; i < OutputChannelCount(); ++i) std::fill_n(outputs[i], frames, 0.0);
  RunBlock(frames);
}

// Clearing doubles and converting them would cost several times all the rest of a block.
void Tormo::RunProcessFloat(int frames) {
  SilenceFloatOutputs(frames);
  RunBlock(frames);
}

void Tormo::RunBlock(int frames) {
  processingStarted_ = true;
  SendTeachSignal();
  if (allNotesOffRequested_ && allNotesOffRequested_.exchange(false)) SendAllNotesOff();
  RunEngine(frames);
}

void Tormo::RunEngine(int frames) {
  HostTimeInfo time;
  double samplesPerBeat = ComputeSamplesPerBeat();
  const bool hasTempo = IsPositiveFinite(samplesPerBeat);
  if (!hasTempo) samplesPerBeat = CurrentSampleRate() * 60.0 / time.tempo;
  auto position = static_cast<double>(GetHostSamplePos());
  GetHostTimeInfo(&time);

  // The host's samples say where the beat is only for as long as its tempo has never changed.
  const bool hasBeat = hasTempo && time.hasQuarterNotePosition;
  const double beatPosition = time.quarterNotePosition * samplesPerBeat;
  const bool isMusical = hasBeat && std::abs(beatPosition - position) > 1.0;
  if (isMusical) position = beatPosition + kProductError;
  if (!hasBeat) position = CountPosition({position, frames, samplesPerBeat}, time.playing);

  TransportState& transport = model_.transport;
  SetTransportState(&transport, time.playing, time.cycleActive && time.cycleStart < time.cycleEnd,
                    time.cycleStart * samplesPerBeat, time.cycleEnd * samplesPerBeat);

  const bool isInLoop = transport.playing && transport.loopActive &&
                        position >= transport.loopStart - 1.0 && position < transport.loopEnd + 1.0;
  if (isInLoop && lastLoopBlock_) {
    position =
        AlignLoopPass(*lastLoopBlock_, position, isMusical, time, samplesPerBeat, &transport);
  }
  lastLoopBlock_.reset();
  if (isInLoop) lastLoopBlock_ = {position, frames, samplesPerBeat};

  app_.ProcessBlock(position, samplesPerBeat, transport.playing, transport.loopActive,
                    transport.loopStart, transport.loopEnd, frames);
}

// Counts the beats for a host that does not, from where it last started or jumped.
double Tormo::CountPosition(const PlayedBlock& hostBlock, bool playing) {
  PlayedBlock block = hostBlock;
  if (const std::optional<PlayedBlock> last = std::exchange(lastCountedBlock_, std::nullopt)) {
    const double drift = hostBlock.position - (lastHostPosition_ + last->frames);
    if (std::abs(drift) < PlayedBlock::kJumpDistance) {
      block.position = last->End(block.samplesPerBeat) + drift;
    }
  }
  if (playing) lastCountedBlock_ = block;
  lastHostPosition_ = hostBlock.position;
  return block.position;
}

}  // namespace tormo
