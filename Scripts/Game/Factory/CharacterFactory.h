#pragma once
// Makes the hero from a hero description.
#include "Scripts/Game/Factory/CharacterMakeParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {
class CharacterController;
}

namespace MF::Factory {

class CharacterFactory : public Engine::Component {
 public:
  // The registered factory, or nullptr.
  static CharacterFactory* Instance() { return s_instance.get(); }
  // The new hero.
  CharacterController* MakeCharacter(const CharacterMakeParams& params);

  void Awake() override { s_instance = this; }

 private:
  static inline Engine::Ref<CharacterFactory> s_instance;
};

}  // namespace MF::Factory
