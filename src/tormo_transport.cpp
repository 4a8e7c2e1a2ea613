#include <algorithm>

#include "framework/numeric.h"
#include "src/tormo.h"

namespace tormo {
namespace {

// A loop is rarely a whole number of samples long, but hosts wrap on whole samples. A position that
// just runs on would slip against the beat grid, and a chord on the loop's first beat would miss
// its step. So each pass is laid on its true place in an unrolled song. Where that is too far off
// to be drift, after a seek or a tempo change, the unrolling starts again at the host's position.
double AlignLoopPass(double runningPosition, double hostPosition, const HostTimeInfo& time,
                     double samplesPerBeat, TransportState* transport) {
  const double loopBeats = time.cycleEnd - time.cycleStart;
  const double pass = std::round((runningPosition - hostPosition) / (loopBeats * samplesPerBeat));
  const auto unrolled = [&](double beat) {
    return std::round((beat + pass * loopBeats) * samplesPerBeat);
  };
  const double aligned = unrolled(time.cycleStart) + hostPosition - transport->loopStart;
  if (!(std::abs(aligned - runningPosition) < Processor::kJumpDistance)) return hostPosition;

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
  processingStarted_ = true;
  SendTeachSignal();
  if (allNotesOffRequested_ && allNotesOffRequested_.exchange(false)) SendAllNotesOff();
  RunEngine(frames);
}

void Tormo::RunEngine(int frames) {
  HostTimeInfo time;
  double samplesPerBeat = ComputeSamplesPerBeat();
  if (!IsPositiveFinite(samplesPerBeat)) samplesPerBeat = CurrentSampleRate() * 60.0 / time.tempo;
  auto position = static_cast<double>(GetHostSamplePos());
  GetHostTimeInfo(&time);

  TransportState& transport = model_.transport;
  SetTransportState(&transport, time.playing, time.cycleActive, time.cycleStart * samplesPerBeat,
                    time.cycleEnd * samplesPerBeat);

  const bool isInLoop = transport.playing && transport.loopActive &&
                        position >= transport.loopStart && position <= transport.loopEnd;
  if (isInLoop && inLoopPosition_ != kUnsetTime) {
    position = AlignLoopPass(inLoopPosition_, position, time, samplesPerBeat, &transport);
  }
  inLoopPosition_ = isInLoop ? position + frames : kUnsetTime;

  app_.ProcessBlock(position, samplesPerBeat, transport.playing, transport.loopActive,
                    transport.loopStart, transport.loopEnd, frames);
}

}  // namespace tormo
