#pragma once
// Routines written as C++20 coroutines:
//
//   Coroutine Blink() { co_await WaitForSeconds(0.5f); Hide(); co_await Other(); }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait. `co_await` on another Coroutine runs it as
// a nested step and continues when it ends; `co_await` on a CoroutineHandle waits for a routine
// started elsewhere. An exception that escapes a routine is logged and ends that routine only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Component;
struct RoutineState;

// The return type of every routine.
class Coroutine {
 public:
  struct promise_type {
    RoutineState* routine = nullptr;
    std::exception_ptr exception;
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : _handle(h) {}
  Coroutine(Coroutine&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(o._handle, nullptr);
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (_handle) _handle.destroy();
  }

  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(_handle, nullptr); }
  explicit operator bool() const { return static_cast<bool>(_handle); }

  // Awaiting a Coroutine runs it as a nested step of the current routine.
  auto operator co_await() &&;

 private:
  Handle _handle;
};

// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, FixedUpdate, Routine, Child };
  Kind kind = Kind::None;
  double until = 0;                   // game or real time at which Seconds/SecondsRealtime end
  long long frame = 0;                // the frame (or fixed step) after which the wait may end
  std::function<bool()> condition;    // Until/While
  std::weak_ptr<RoutineState> other;  // Routine

  WaitSpec() = default;
  explicit WaitSpec(Kind k, double value = 0) : kind(k), until(value) {}
};

// One running routine: a stack of coroutine frames (nested steps) and what the top waits for.
struct RoutineState {
  Component* owner = nullptr;
  std::vector<Coroutine::Handle> stack;
  WaitSpec wait;
  bool running = false;  // inside a resume; frames are destroyed only after it returns
  bool finished = false;
  ~RoutineState();
  // Records what the top frame waits for (reads the world's clock and frame).
  void SetWait(WaitSpec spec);
  // Frees every coroutine frame.
  void DestroyFrames();
};

// A handle to a started routine, for StopCoroutine and for waiting on it.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<RoutineState> s) : _state(std::move(s)) {}
  // True until the routine ends or is stopped.
  bool IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished;
  }
  explicit operator bool() const { return !_state.expired(); }
  bool operator==(const CoroutineHandle& o) const { return _state.lock() == o._state.lock(); }
  std::shared_ptr<RoutineState> Lock() const { return _state.lock(); }

 private:
  std::weak_ptr<RoutineState> _state;
};

namespace detail {
// Awaiter that suspends the current routine with a wait.
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) { h.promise().routine->SetWait(std::move(spec)); }
  void await_resume() const noexcept {}
};

// Awaiter that pushes a nested routine; the scheduler runs it before resuming the parent.
struct ChildAwaiter {
  Coroutine child;
  bool await_ready() const noexcept { return !child; }
  void await_suspend(Coroutine::Handle h) {
    RoutineState* r = h.promise().routine;
    Coroutine::Handle c = child.Release();
    c.promise().routine = r;
    r->stack.push_back(c);
    r->wait = WaitSpec(WaitSpec::Kind::Child);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Coroutine::operator co_await() && { return detail::ChildAwaiter{std::move(*this)}; }

// Waits the given game seconds (scaled time); always at least until the next frame.
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {WaitSpec(WaitSpec::Kind::Seconds, seconds)}; }
// Waits the given real seconds, ignoring the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {WaitSpec(WaitSpec::Kind::SecondsRealtime, seconds)};
}
// Waits for the next frame.
inline detail::WaitAwaiter WaitForNextFrame() { return {WaitSpec(WaitSpec::Kind::NextFrame)}; }
// Waits for the end of the current frame (after LateUpdate, before destruction and drawing).
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitSpec(WaitSpec::Kind::EndOfFrame)}; }
// Waits for the next fixed step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitSpec(WaitSpec::Kind::FixedUpdate)}; }
// Waits until the condition is true, checked once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  WaitSpec s(WaitSpec::Kind::Until);
  s.condition = std::move(condition);
  return {std::move(s)};
}
// Waits while the condition is true, checked once per frame from the next frame on.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  WaitSpec s(WaitSpec::Kind::While);
  s.condition = std::move(condition);
  return {std::move(s)};
}
// Waits until another routine ends.
inline detail::WaitAwaiter operator co_await(const CoroutineHandle& h) {
  WaitSpec s(WaitSpec::Kind::Routine);
  if (auto st = h.Lock()) s.other = st;
  return {std::move(s)};
}

}  // namespace Engine
