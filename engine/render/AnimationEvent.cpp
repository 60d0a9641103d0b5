/*
 * Keeps handlers of both registration forms in one map under a single signature, so that
 * ReceiveAnimationEvent needs just one lookup by name.
 */
#include "engine/render/AnimationEvent.h"

namespace Engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& e) {
  auto it = _animationEvents.find(e.functionName);
  if (it == _animationEvents.end()) return false;
  auto handler = it->second;  // the handler may register or replace handlers
  handler(e);
  return true;
}

// Wraps the handler in a lambda that drops the event; registering a name again through either
// overload replaces its earlier handler.
void AnimationEventReceiver::RegisterAnimationEvent(const std::string& name, std::function<void()> handler) {
  _animationEvents[name] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void AnimationEventReceiver::RegisterAnimationEvent(const std::string& name,
                                                    std::function<void(const AnimationEvent&)> handler) {
  _animationEvents[name] = std::move(handler);
}

}  // namespace Engine
