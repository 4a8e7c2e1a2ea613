/*
 * Turns a host's product text into a `HostKind` by lowering its ASCII letters and looking for the
 * first table fragment it contains. The same table later tells from the kind alone whether that
 * host has the channel quirk.
 */
#include "framework/host_kind.h"

#include <cstring>

namespace tormo {
namespace {

struct KnownHost {
  // Must be in lower case, because `strstr` compares it exactly with the lowered text.
  const char* productContains;
  int kind;
  bool hasChannelQuirk = false;
};

// The first match wins.
constexpr KnownHost kKnownHosts[] = {
    {"standalone", 23}, {"cubase", 3},          {"reaper", 1},       {"nuendo", 4},
    {"cakewalk", 5},    {"samplitude", 8},      {"fruity", 7},       {"live", 9},
    {"melodyne", 12},   {"vstmanlib", 13},      {"aulab", 14},       {"forte", 15, true},
    {"chainer", 16},    {"audition", 17, true}, {"orion", 18, true}, {"sawstudio", 20, true},
    {"logic", 21},      {"digital", 22},        {"audiomulch", 24},  {"presonus vst2 host", 25},
};

}  // namespace

HostKind HostKindFromProductText(const char* productText) {
  TextBuffer lowered;
  ToLowerCopy(&lowered, productText);
  for (const KnownHost& host : kKnownHosts) {
    // Table order decides here: "Live Reaper" holds two fragments and gives 1, since "reaper"
    // stands before "live".
    if (std::strstr(lowered.Get(), host.productContains)) return HostKind{host.kind};
  }
  return HostKind::Unknown;
}

bool HasChannelQuirk(HostKind kind) {
  for (const KnownHost& host : kKnownHosts) {
    if (HostKind{host.kind} == kind) return host.hasChannelQuirk;
  }
  // `Unknown` and `NotAsked` have no row, so they end here.
  return false;
}

void ToLowerCopy(TextBuffer* copy, const char* text) {
  copy->Set("");
  for (; *text; ++text) {
    const char lowered = *text >= 'A' && *text <= 'Z' ? *text - 'A' + 'a' : *text;
    copy->Append(&lowered, 1);
  }
}

}  // namespace tormo
