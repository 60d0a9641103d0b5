#pragma once
// Makes the hero from a hero description: the template of its type, instantiated under the hero
// parent, with its maximum health from the hero's record at its saved level.
#include <memory>

#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Game/Factory/CharacterMakeParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace MF {
class CharacterController;
}

namespace MF::Factory {

class CharacterFactory : public Engine::Component {
 public:
  // The registered factory, or nullptr.
  static CharacterFactory* Instance() { return s_instance.get(); }

  // A new hero, initialised. A type without a template throws "No character is defined with
  // type {0}" and creates nothing.
  MF::CharacterController* MakeCharacter(const CharacterMakeParams& params);

  // Scene content: the hero records (unset: the registry's), one template per type, the parent.
  void SetConfiguration(std::shared_ptr<const Configuration::HeroConfiguration> conf) { _conf = std::move(conf); }
  // Sets the template of a type (Billy to John; another type is ignored).
  void SetTemplate(CharacterType type, Engine::Template tpl);
  void SetCharacterParent(Engine::Transform* parent) { _characterParent = parent; }

  void Awake() override;

 private:
  MF::CharacterController* CreateNewCharacter(const CharacterMakeParams& params);
  // The template slot of a type, or nullptr for a type without one.
  Engine::Template* TemplateOf(CharacterType type);

  static inline Engine::Ref<CharacterFactory> s_instance;
  std::shared_ptr<const Configuration::HeroConfiguration> _conf;
  Engine::Template _billy;
  Engine::Template _katy;
  Engine::Template _george;
  Engine::Template _jennifer;
  Engine::Template _john;
  Engine::Ref<Engine::Transform> _characterParent;
};

}  // namespace MF::Factory
