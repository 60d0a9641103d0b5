/*
 * Wraps a skeletal animation in a single completion call, with a next-frame coroutine as the
 * fallback; PlayBreak swaps the visible objects and then relies on PlayOnce.
 */
#include "Scripts/Game/Grid/BreakAnimation.h"

#include <memory>
#include <utility>

#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Coroutine.h"

namespace MF {

namespace {

Engine::Coroutine NextFrameThen(std::function<void()> done) {
  co_await Engine::WaitForNextFrame();
  done();
}

}  // namespace

void PlayOnce(Engine::Component& owner, SpineController* spine, const std::string& animationName,
              std::function<void()> done) {
  // The controller calls back at every completion until its callback is replaced: the flag keeps
  // done to one run.
  auto pending = std::make_shared<std::function<void()>>(std::move(done));
  Engine::Ref<Engine::Component> self(&owner);
  auto once = [pending, self] {
    if (!self || !*pending) return;
    // The callback is moved out and cleared before it runs, so a completion raised from inside it
    // finds nothing left to call.
    auto run = std::move(*pending);
    *pending = nullptr;
    run();
  };
  if (spine) {
    spine->SetAnimation(animationName, 0, 0, false, once);
    // A track of -1 means that nothing started, so control falls through to the next-frame path.
    if (spine->CurrentTrack() != -1) return;
  }
  owner.StartCoroutine(NextFrameThen(once));
}

void PlayBreak(Engine::Component& owner, Engine::GameObject* picture, SpineController* spine,
               const std::string& animationName, std::function<void()> done) {
  if (picture) picture->SetActive(false);
  if (spine) spine->gameObject()->SetActive(true);
  PlayOnce(owner, spine, animationName, std::move(done));
}

}  // namespace MF
