#pragma once
// The listener list of a widget (a button's click, a slider's value change). Listeners run in the
// order added. Invoke works on a snapshot, so a listener may add or remove listeners (even all of
// them) while it runs; removed ones are not called later in that raise. A listener bound to a
// component keeps it through a weak handle and is skipped once that component is gone. An
// exception thrown by one listener is logged and the others still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;

  // Adds a listener; returns an id for RemoveListener. A null handler is ignored (id 0).
  int AddListener(Handler handler) {
    if (!handler) return 0;
    auto l = std::make_shared<Listener>(Listener{_nextId++, std::move(handler), true});
    _listeners.push_back(l);
    return l->id;
  }
  // Adds a call of a component's method; skipped once the component is destroyed.
  template <class T>
  int AddListener(T* target, void (T::*method)(Args...)) {
    if (!target || !method) return 0;
    Ref<T> ref(target);
    return AddListener([ref, method](Args... args) {
      if (T* t = ref.get()) (t->*method)(args...);
    });
  }
  // Adds a call of a component's method with a fixed argument (a listener bound with an argument).
  template <class T, class A, class V>
  int AddListener(T* target, void (T::*method)(A), V argument) {
    if (!target || !method) return 0;
    Ref<T> ref(target);
    return AddListener([ref, method, argument](Args...) {
      if (T* t = ref.get()) (t->*method)(argument);
    });
  }
  // Removes one listener by id.
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const std::shared_ptr<Listener>& l) {
      if (l->id != id) return false;
      l->alive = false;
      return true;
    });
  }
  // Removes every listener.
  void RemoveAllListeners() {
    for (auto& l : _listeners) l->alive = false;
    _listeners.clear();
  }
  // Number of listeners.
  size_t GetListenerCount() const { return _listeners.size(); }
  // Calls every listener in order.
  void Invoke(Args... args) const {
    if (_listeners.empty()) return;
    auto snapshot = _listeners;
    for (auto& l : snapshot) {
      if (!l->alive) continue;
      try {
        l->handler(args...);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
  }

 private:
  struct Listener {
    int id;
    Handler handler;
    bool alive;
  };
  std::vector<std::shared_ptr<Listener>> _listeners;
  int _nextId = 1;
};

}  // namespace Engine
