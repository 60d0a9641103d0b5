#pragma once
// Static events: ordered multicast. Listeners run in the order they subscribed.
// Removing a listener (even from inside a raise) takes effect at once: it is not called again,
// also not later in the raise that is running. Listeners added during a raise wait for the next one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Subscription;

// A connection that unsubscribes when destroyed or reset; movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& o) noexcept : _unsubscribe(std::exchange(o._unsubscribe, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      _unsubscribe = std::exchange(o._unsubscribe, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  // Unsubscribes now; later calls do nothing.
  void Reset() {
    if (auto f = std::exchange(_unsubscribe, nullptr)) f();
  }
  // True while connected.
  explicit operator bool() const { return static_cast<bool>(_unsubscribe); }

 private:
  std::function<void()> _unsubscribe;
};

// An event carrying Args to every listener.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    for (auto& l : *_listeners) l->alive = false;
  }

  // Adds a listener; it stays until the returned subscription is reset or destroyed.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto listener = std::make_shared<Listener>(Listener{std::move(handler), true, nullptr});
    _listeners->push_back(listener);
    std::weak_ptr<std::vector<std::shared_ptr<Listener>>> list = _listeners;
    std::weak_ptr<Listener> weak = listener;
    return Subscription([list, weak] {
      auto l = weak.lock();
      if (!l) return;
      l->alive = false;
      if (auto v = list.lock()) std::erase(*v, l);
    });
  }

  // Adds a listener identified by an owner key, removed with Remove(owner) (the `+=`/`-=` style).
  void Add(const void* owner, Handler handler) {
    _listeners->push_back(std::make_shared<Listener>(Listener{std::move(handler), true, owner}));
  }

  // Removes every listener added with this owner key.
  void Remove(const void* owner) {
    std::erase_if(*_listeners, [owner](const std::shared_ptr<Listener>& l) {
      if (l->owner != owner) return false;
      l->alive = false;
      return true;
    });
  }

  // Calls every listener in subscription order.
  void Invoke(Args... args) const {
    if (_listeners->empty()) return;
    auto snapshot = *_listeners;  // a raise must not see the list change under it
    for (auto& l : snapshot)
      if (l->alive) l->handler(args...);
  }

  // Number of listeners.
  size_t Count() const { return _listeners->size(); }
  // Removes every listener.
  void Clear() {
    for (auto& l : *_listeners) l->alive = false;
    _listeners->clear();
  }

 private:
  struct Listener {
    Handler handler;
    bool alive;
    const void* owner;
  };
  std::shared_ptr<std::vector<std::shared_ptr<Listener>>> _listeners =
      std::make_shared<std::vector<std::shared_ptr<Listener>>>();
};

}  // namespace Engine
