/*
 * Keeps controls in two lists, in the order they were registered, and looks them up by scanning a
 * list for a key.
 */
#include "src/control_registry.h"

namespace tormo {

void ControlRegistry::Register(int group, IControl* control, int key) {
  if (GetGroup(group)) groups_[group].push_back({key, control});
}

const std::vector<ControlRegistry::Entry>* ControlRegistry::GetGroup(int group) const {
  return group == kPatternGroup || group == kSlotGroup ? &groups_[group] : nullptr;
}

// `n` counts from 0 and drops only on entries whose key matches.
IControl* ControlRegistry::FindNth(int group, int key, int n) const {
  if (!GetGroup(group) || n < 0) return nullptr;
  for (const Entry& entry : groups_[group]) {
    if (entry.key == key && n-- == 0) return entry.control;
  }
  return nullptr;
}

}  // namespace tormo
