#pragma once
// Animation events: a named call at a time of an animator state, and the receiving side.
// A component that wants animation events also derives from AnimationEventReceiver and registers
// its handlers by name (usually in its constructor or Awake):
//   class Turret : public Engine::Component, public Engine::AnimationEventReceiver {
//     Turret() { RegisterAnimationEvent("Shoot", [this] { Shoot(); }); }
//   };
#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {

// One event of an animator state, with the arguments it carries.
struct AnimationEvent {
  // Seconds into the state at which the event fires.
  float time = 0;
  // Name of the method called on the components of the animator's object.
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
};

// Mixed into components that answer animation events by method name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Runs the handler registered under e.functionName; false when there is none.
  bool ReceiveAnimationEvent(const AnimationEvent& e);
  // True when a handler is registered under the name.
  bool HasAnimationEvent(const std::string& name) const { return _animationEvents.count(name) != 0; }

 protected:
  // Registers a handler that takes no arguments.
  void RegisterAnimationEvent(const std::string& name, std::function<void()> handler);
  // Registers a handler that reads the event's arguments.
  void RegisterAnimationEvent(const std::string& name, std::function<void(const AnimationEvent&)> handler);

 private:
  std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> _animationEvents;
};

}  // namespace Engine
