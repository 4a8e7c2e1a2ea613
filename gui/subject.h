#pragma once

#include "framework/containers/ptr_array.h"
#include "gui/input_types.h"

namespace tormo {

class ISubject;

enum class ControlEventKind { Press, Release, DoubleClick };

/// Watches controls. [editor thread]
class IObserverInterface {
 public:
  virtual ~IObserverInterface() = default;

  /// At most once a frame, after the subject's value or visibility changed.
  virtual void OnSubjectChanged(ISubject* subject) = 0;
  virtual void OnSubjectEvent(ISubject* subject, int x, int y, ControlEventKind kind,
                              const MouseModifiers& modifiers) = 0;
};

/// The side of a control that observers see. Its two tags, -1 unless set, tell them what it is.
class ISubject {
 public:
  virtual ~ISubject() = default;

  /// The observer must stay alive for as long as the subject reports.
  void AddObserver(IObserverInterface* observer);
  void NotifyObservers(int x, int y, ControlEventKind kind, const MouseModifiers& modifiers);
  void SetChanged() { changed_ = true; }
  void NotifyIfChanged();

  int GroupTag() const { return groupTag_; }
  int ItemTag() const { return itemTag_; }
  void SetGroupTag(int tag) { groupTag_ = tag; }
  void SetItemTag(int tag) { itemTag_ = tag; }

 private:
  static constexpr int kObserverGranularity = 32;

  int groupTag_ = -1;
  int itemTag_ = -1;
  PtrArray<IObserverInterface> observers_{kObserverGranularity};
  bool changed_ = false;
};

}  // namespace tormo
