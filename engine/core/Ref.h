#pragma once
// Weak handle to a game object or component: empty once the target is destroyed.
// Game code keeps these across frames instead of raw pointers.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Points at obj (which must be owned by the world).
  Ref(T* obj) {
    if (obj) _ptr = std::shared_ptr<T>(obj->shared_from_this(), obj);
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  // The target, or nullptr once it is destroyed.
  T* get() const {
    if (_ptr.expired()) return nullptr;
    T* raw = _ptr.lock().get();
    return raw && !static_cast<const Object*>(raw)->IsDestroyed() ? raw : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Forgets the target.
  void Reset() { _ptr.reset(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::weak_ptr<T> _ptr;
};

}  // namespace Engine
