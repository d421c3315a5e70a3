// Inside the layer: the objects behind one kind of handle. A handle is the
// address of its object, valid from Add until Remove; the table owns the
// objects, so whatever an object owns goes with it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

template <typename T>
class HandleTable {
 public:
  T* Add(std::unique_ptr<T> object) {
    T* handle = object.get();
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  // The object behind a handle, or null when the handle is not (or no
  // longer) valid. The last one found is kept at hand: a paint makes some
  // thirty calls on one presentation space.
  T* Find(const void* handle) {
    if (handle && handle == last_) return last_;
    auto it = objects_.find(static_cast<const T*>(handle));
    if (it == objects_.end()) return nullptr;
    last_ = it->second.get();
    return last_;
  }

  // Makes the handle invalid first and ends the object after, so that
  // whatever its end sets off finds the table whole and the handle gone.
  bool Remove(const void* handle) {
    auto it = objects_.find(static_cast<const T*>(handle));
    if (it == objects_.end()) return false;
    std::unique_ptr<T> object = std::move(it->second);
    objects_.erase(it);
    if (last_ == object.get()) last_ = nullptr;
    object.reset();
    return true;
  }

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    for (T* handle : Handles()) {
      T* object = Find(handle);
      if (object && matches(*object)) Remove(handle);
    }
  }

  // A copy, so that the caller may remove objects while it goes through it.
  std::vector<T*> Handles() const {
    std::vector<T*> handles;
    handles.reserve(objects_.size());
    for (const auto& entry : objects_) handles.push_back(entry.second.get());
    return handles;
  }

 private:
  std::unordered_map<const T*, std::unique_ptr<T>> objects_;
  T* last_ = nullptr;
};
