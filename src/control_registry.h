#pragma once

#include <array>
#include <vector>

#include "gui/control.h"

namespace tormo {

/// Finds editor controls by their parameter. The controls of a block of parameters share the
/// block's first index as their key. It owns none of them, and is only read once the editor is
/// built. [any thread]
class ControlRegistry {
 public:
  static constexpr int kPatternGroup = 0;
  static constexpr int kSlotGroup = 1;

  struct Entry {
    int key;
    IControl* control;
  };

  /// Any other group holds nothing and takes nothing.
  void Register(int group, IControl* control, int key);
  const std::vector<Entry>* GetGroup(int group) const;
  IControl* Find(int group, int key) const { return FindNth(group, key, 0); }
  IControl* FindNth(int group, int key, int n) const;

 private:
  std::array<std::vector<Entry>, 2> groups_;
};

}  // namespace tormo
