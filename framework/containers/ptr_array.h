#pragma once

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <utility>

#include "framework/containers/record_array.h"

namespace tormo {

/// A list of pointers. Reads out of range give null and writes out of range do nothing. It deletes
/// items only when asked to, never by being destroyed.
template <class T>
class PtrArray {
 public:
  using Deleter = void (*)(T*);

  explicit PtrArray(int granularity = HeapBlock::kPageGranularity) : items_(granularity) {}

  int GetSize() const { return items_.GetSize(); }
  T* Get(int index) const { return items_.HasIndex(index) ? items_[index] : nullptr; }
  T* const* begin() const { return items_.begin(); }
  T* const* end() const { return items_.end(); }

  /// These return the item, or null when it was not stored.
  T* Set(int index, T* item) { return items_.HasIndex(index) ? items_[index] = item : nullptr; }
  T* Add(T* item) { return items_.Add(item) ? item : nullptr; }
  T* Insert(int index, T* item) { return items_.Insert(index, item) ? item : nullptr; }

  /// The index of the first slot that holds `item`; -1 when it is null or absent.
  int Find(const T* item) const {
    const auto slot = std::find(begin(), end(), item);
    return item && slot != end() ? static_cast<int>(slot - begin()) : -1;
  }

  void Delete(int index, bool deleteItem = false, Deleter deleter = nullptr) {
    if (deleteItem) Destroy(Get(index), deleter);
    items_.Delete(index);
  }

  /// Deletes from the last item to the first; a dying item finds neither itself nor a later one.
  void Empty(bool deleteItems = false, Deleter deleter = nullptr) {
    while (deleteItems && GetSize() > 0) {
      const int last = GetSize() - 1;
      Destroy(std::exchange(items_[last], nullptr), deleter);
      items_.Delete(last);
    }
    items_.Empty();
  }

  /// Like `Empty`, but a dying item finds the list already empty.
  void EmptyViaCopy(bool deleteItems, Deleter deleter = nullptr) {
    PtrArray copy;
    if (deleteItems && copy.items_.Resize(GetSize())) {
      std::copy(begin(), end(), copy.items_.begin());
      items_.Empty();
      copy.Empty(true, deleter);
    } else {
      Empty(deleteItems, deleter);
    }
  }

 private:
  static void Destroy(T* item, Deleter deleter) {
    if (!item) return;
    if (deleter) {
      deleter(item);
    } else {
      delete item;
    }
  }

  RecordArray<T*> items_;
};

/// A `PtrArray` that deletes its items when it is destroyed.
template <class T>
class OwningPtrArray : public PtrArray<T> {
 public:
  using PtrArray<T>::PtrArray;
  ~OwningPtrArray() { this->Empty(true); }

  /// Takes the item over, at the end unless given an index. Like `new`, it throws when memory has
  /// run out.
  template <class Item>
  Item* Adopt(std::unique_ptr<Item> item, int index = INT_MAX) {
    if (!this->Insert(index, item.get())) throw std::bad_alloc();
    return item.release();
  }
};

}  // namespace tormo
