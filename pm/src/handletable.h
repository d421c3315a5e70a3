// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the layer: the objects behind one kind of handle. A handle names a
// slot of the table together with the slot's generation: a slot serves again
// once its object has gone, but under the next generation, so the handle of
// an object that has gone never names another. The table owns the objects,
// so whatever an object owns goes with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <typename T, typename Handle>
class HandleTable {
 public:
  // A null handle when the table is full (never, with pointers of 64 bits).
  Handle Add(std::unique_ptr<T> object) {
    std::size_t index = slots_.size();
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else if (index > INDEX_MASK) {
      return Handle{};
    } else {
      slots_.emplace_back();
    }
    slots_[index].object = std::move(object);
    return Encode(index, slots_[index].generation);
  }

  // The object behind a handle, or null when the handle is not (or no
  // longer) valid. The last one found is kept at hand: a paint makes some
  // thirty calls on one presentation space.
  T* Find(Handle handle) {
    if (handle && handle == lastHandle_) return lastObject_;
    const Slot* slot = SlotOf(handle);
    if (!slot) return nullptr;
    lastHandle_ = handle;
    lastObject_ = slot->object.get();
    return lastObject_;
  }

  // Makes the handle invalid first and ends the object after, so that
  // whatever its end sets off finds the table whole and the handle gone.
  bool Remove(Handle handle) {
    Slot* slot = SlotOf(handle);
    if (!slot) return false;
    std::unique_ptr<T> object = std::move(slot->object);
    // A slot whose generations are used up is never used again.
    if (++slot->generation <= MAX_GENERATION) free_.push_back(IndexOf(handle));
    if (lastHandle_ == handle) {
      lastHandle_ = Handle{};
      lastObject_ = nullptr;
    }
    object.reset();
    return true;
  }

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    for (Handle handle : Handles()) {
      T* object = Find(handle);
      if (object && matches(*object)) Remove(handle);
    }
  }

  // A copy, so that the caller may remove objects while it goes through it.
  std::vector<Handle> Handles() const {
    std::vector<Handle> handles;
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].object) handles.push_back(Encode(i, slots_[i].generation));
    return handles;
  }

 private:
  // The index in the lower half of the handle's bits, the generation in the
  // upper. Generations count from 1, so a handle is never null nor one of
  // the small numbers that name no object (HWND_DESKTOP and the like).
  static constexpr unsigned SHIFT = sizeof(std::uintptr_t) * 4;
  static constexpr std::uintptr_t INDEX_MASK = (std::uintptr_t{1} << SHIFT) - 1;
  static constexpr std::uintptr_t MAX_GENERATION = ~std::uintptr_t{0} >> SHIFT;

  struct Slot {
    std::unique_ptr<T> object;
    std::uintptr_t generation = 1;
  };

  static Handle Encode(std::size_t index, std::uintptr_t generation) {
    return reinterpret_cast<Handle>((generation << SHIFT) | std::uintptr_t(index));
  }
  static std::size_t IndexOf(Handle handle) { return reinterpret_cast<std::uintptr_t>(handle) & INDEX_MASK; }

  Slot* SlotOf(Handle handle) {
    const std::size_t index = IndexOf(handle);
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    const bool current = slot.object && Encode(index, slot.generation) == handle;
    return current ? &slot : nullptr;
  }

  std::vector<Slot> slots_;
  std::vector<std::size_t> free_;
  Handle lastHandle_{};
  T* lastObject_ = nullptr;
};
