#pragma once
// A dictionary key for a world object: a weak handle with the object's instance id as its
// identity, so an entry keeps its place (and its hash) after the object is destroyed, while
// reading the object through it gives nullptr from then on.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"

namespace MF::Dictionary {

template <class T>
struct HandleKey {
  Engine::Ref<T> handle;
  int64_t id = 0;

  HandleKey() = default;
  // The key of an object (nullptr gives the empty key).
  HandleKey(T* obj) : handle(obj), id(obj ? obj->GetInstanceID() : 0) {}

  // The object, or nullptr once it is destroyed.
  T* get() const { return handle.get(); }
  T* operator->() const { return handle.get(); }
  bool operator==(const HandleKey& o) const { return id == o.id; }
};

}  // namespace MF::Dictionary

template <class T>
struct std::hash<MF::Dictionary::HandleKey<T>> {
  size_t operator()(const MF::Dictionary::HandleKey<T>& k) const noexcept { return std::hash<int64_t>{}(k.id); }
};
