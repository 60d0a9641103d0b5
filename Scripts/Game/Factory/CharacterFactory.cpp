/*
 * Creates a new game object for each hero and returns the hero already initialized, so callers
 * need no setup call of their own.
 */
#include "Scripts/Game/Factory/CharacterFactory.h"

#include "Scripts/Game/Characters/CharacterController.h"
#include "engine/core/GameObject.h"

namespace MF::Factory {

CharacterController* CharacterFactory::MakeCharacter(const CharacterMakeParams& params) {
  auto* hero = Engine::GameObject::Create("Hero")->AddComponent<CharacterController>();
  // Hero indexes start at 0, so Katy (2) becomes index 1.
  hero->InitializeCharacter(static_cast<int>(params.CharacterType) - 1, params.CharacterLevel, 100, 100);
  return hero;
}

}  // namespace MF::Factory
