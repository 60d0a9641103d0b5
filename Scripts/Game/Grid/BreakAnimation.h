#pragma once
// The one-shot skeletal animations of the board's blockers and obstacles, whose end decides when
// the piece earns its last points and leaves.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace MF {

class SpineController;

// Plays the named animation once on the controller and runs done when it completes. Without a
// controller, or when the skeleton has no such animation, done runs on the next frame instead, so
// that a piece never waits for an end that will not come. done runs at most once, and never
// inside this call; it does not run when owner is destroyed first.
void PlayOnce(Engine::Component& owner, SpineController* spine, const std::string& animationName,
              std::function<void()> done);

// The break of a piece or an obstacle: its picture's object hides, the animation's object shows
// and plays the named animation once; then done.
void PlayBreak(Engine::Component& owner, Engine::GameObject* picture, SpineController* spine,
               const std::string& animationName, std::function<void()> done);

}  // namespace MF
