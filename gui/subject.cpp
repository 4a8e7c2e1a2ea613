#include "gui/subject.h"

namespace tormo {

void ISubject::AddObserver(IObserverInterface* observer) {
  if (observers_.Find(observer) < 0) observers_.Add(observer);
}

// Both loops go by index, because an observer may add another.

void ISubject::NotifyObservers(int x, int y, ControlEventKind kind,
                               const MouseModifiers& modifiers) {
  for (int i = 0, count = observers_.GetSize(); i < count; ++i) {
    observers_.Get(i)->OnSubjectEvent(this, x, y, kind, modifiers);
  }
}

void ISubject::NotifyIfChanged() {
  if (observers_.GetSize() == 0 || !std::exchange(changed_, false)) return;
  for (int i = 0, count = observers_.GetSize(); i < count; ++i) {
    observers_.Get(i)->OnSubjectChanged(this);
  }
}

}  // namespace tormo
