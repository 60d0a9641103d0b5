/*
 * Plays the star's pop and removes its game object when the animation raises the event registered
 * in the constructor.
 */
#include "Scripts/Game/UI/StarEffect.h"

#include "engine/core/GameObject.h"

namespace MF::UI {

StarEffect::StarEffect() {
  RegisterAnimationEvent("DestroyObject", [this] { DestroyObject(); });
}

void StarEffect::PlayPopAnim() {
  if (_popAnim) _popAnim->Play("Star");
}

void StarEffect::DestroyObject() { Engine::Object::Destroy(gameObject()); }

}  // namespace MF::UI
