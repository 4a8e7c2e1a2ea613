/*
 * Loads the plug-in named on the command line, plays it faster than real time and prints the notes
 * it sent. With an option it then sets a pattern, opens the editor and plays on in real time: an
 * audio thread runs the blocks while the main thread serves the window's messages. The exit code
 * is 0 on success, 1 after an exception and 2 for wrong arguments.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "src/param_id.h"
#include "tools/host/win32/editor_window.h"
#include "tools/host/win32/plugin_library.h"

// The demo: holds a chord for two bars and lists what comes back, then shows the editor.

namespace tormo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kUsage[] = "usage: tormo-host PLUGIN.dll [--editor | --screenshot FILE.png]\n";
constexpr int kChord[] = {48, 55, 60, 63};
constexpr int kBeatsPerBar = 4;
constexpr double kSampleRate = 48000.0;
// 480 samples at 48000 per second make a block of 10 ms.
constexpr int kBlockSize = 480;

std::string NoteName(int pitch) {
  constexpr const char* kNames[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                    "F#", "G",  "G#", "A",  "A#", "B"};
  // Pitch 60 gives index 0 and octave 60 / 12 - 1, so C4; 63 gives D#4. The pitch must not be
  // negative.
  return kNames[pitch % 12] + std::to_string(pitch / 12 - 1);
}

void ListTwoBars(TestHost* host) {
  std::printf("%s by %s, at %.0f beats per minute, holding",
              host->AskText(effGetEffectName).c_str(), host->AskText(effGetVendorString).c_str(),
              host->transport.tempo);
  for (const int key : kChord) {
    std::printf(" %s", NoteName(key).c_str());
    host->NoteOn(key);
  }
  host->RunBeats(2 * kBeatsPerBar);
  for (const int key : kChord) host->NoteOff(key);
  // The extra bar gives the plug-in time to end its notes; one still sounding would be listed with
  // a length made from -1.
  host->RunBeats(kBeatsPerBar);

  std::printf(" for two bars:\n\n  bar  beat  note  velocity  length in beats\n");
  for (const TestHost::Note& note : host->Notes()) {
    const double beats = note.start / host->SamplesPerBeat();
    // A start at sample 132000, with 24000 per beat, is 5.5 beats in: bar index 1, printed as bar
    // 2, beat 2.50.
    const int bar = static_cast<int>(beats) / kBeatsPerBar;
    std::printf("  %3d  %4.2f  %-4s  %8d  %.2f\n", bar + 1, beats - bar * kBeatsPerBar + 1,
                NoteName(note.pitch).c_str(), note.velocity, note.length / host->SamplesPerBeat());
  }
  std::printf("\n");
  std::fflush(stdout);
}

// Something to look at: sixteenths over two octaves, with accents and two rests.
void SetUpPattern(TestHost* host) {
  constexpr int kAccents[] = {60, -20, 10, -35, 45, 0, -25, 20, 90, -15, 25, -40, 40, 15, 0, -55};
  host->TypeParameter(ParamStepMode, std::to_string(static_cast<int>(StepKind::Accent)));
  for (int step = 0; step < kPatternStepCount; ++step) {
    host->TypeParameter(ParamStepAccentFirst + step, std::to_string(kAccents[step]));
  }
  // Steps count from 0, so the sixth and the fifteenth are silent.
  for (const int rest : {5, 14}) host->TypeParameter(ParamStepOnFirst + rest, "0");
  host->TypeParameter(ParamStepRate, "1/16");
  host->TypeParameter(ParamScale, "Minor");
  host->TypeParameter(ParamOctaves, "2");
  host->TypeParameter(ParamGate, "-40");
  host->TypeParameter(ParamSwing, "0.25");
  host->TypeParameter(ParamDirection, "Up Alt");
}

// Plays the chord in real time on a thread of its own, as a host would, until the window is closed
// or the time is up.
void PlayWhileOpen(TestHost* host, const EditorWindow& window, Clock::duration limit) {
  const Clock::time_point start = Clock::now();
  // Must be set before the thread starts, since the audio thread reads it in every block.
  host->recording = false;
  // Leaving the function requests a stop and joins the thread, so no block is running when the
  // caller takes its screenshot or closes the editor.
  const std::jthread audio([&](const std::stop_token& stop) {
    constexpr std::chrono::duration<double> kBlockTime(kBlockSize / kSampleRate);
    for (const int key : kChord) host->NoteOn(key);
    for (int64_t block = 1; !stop.stop_requested(); ++block) {
      host->RunBlock(kBlockSize);
      // Each deadline is counted from the start, so late wake-ups do not add up: block 100 is due
      // after one second.
      std::this_thread::sleep_until(start + block * kBlockTime);
    }
  });
  // The elapsed time is compared, because adding a limit of Clock::duration::max() to the start
  // would overflow. The wait lasts at most 100 ms, so the limit is noticed even without input.
  while (window.IsOpen() && Clock::now() - start < limit) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    PumpMessages();
  }
}

int Run(const std::vector<std::string>& arguments) {
  const bool showsEditor = arguments.size() == 2 && arguments[1] == "--editor";
  const bool savesScreenshot = arguments.size() == 3 && arguments[1] == "--screenshot";
  if (arguments.size() != 1 && !showsEditor && !savesScreenshot) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  // The order of library, host and window matters: they are destroyed in reverse, so the editor
  // closes first, then the plug-in, and the DLL is unloaded last.
  const PluginLibrary library(arguments[0]);
  TestHost host(library.Entry(), kSampleRate, kBlockSize);
  ListTwoBars(&host);
  if (arguments.size() == 1) return 0;

  SetUpPattern(&host);
  const EditorWindow window(&host);
  PlayWhileOpen(&host, window,
                showsEditor ? Clock::duration::max() : std::chrono::milliseconds(1300));
  if (savesScreenshot) window.SaveScreenshot(arguments[2]);
  return 0;
}

}  // namespace
}  // namespace tormo

int wmain(int count, wchar_t** values) {
  try {
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(tormo::Narrow(values[i]).Get());
    return tormo::Run(arguments);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
