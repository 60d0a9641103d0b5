#include "Scripts/Game/Factory/CharacterFactory.h"

#include <stdexcept>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Factory {

Engine::Template* CharacterFactory::TemplateOf(CharacterType type) {
  switch (type) {
    case CharacterType::Billy: return &_billy;
    case CharacterType::Katy: return &_katy;
    case CharacterType::George: return &_george;
    case CharacterType::Jennifer: return &_jennifer;
    case CharacterType::John: return &_john;
    default: return nullptr;
  }
}

void CharacterFactory::SetTemplate(CharacterType type, Engine::Template tpl) {
  if (Engine::Template* slot = TemplateOf(type)) *slot = std::move(tpl);
}

MF::CharacterController* CharacterFactory::MakeCharacter(const CharacterMakeParams& params) {
  return CreateNewCharacter(params);
}

MF::CharacterController* CharacterFactory::CreateNewCharacter(const CharacterMakeParams& params) {
  Engine::Template* tpl = TemplateOf(params.CharacterType);
  if (!tpl || !*tpl) {
    const char* name = NameOf(params.CharacterType);
    throw std::invalid_argument(Engine::Format("No character is defined with type {0}",
                                               name ? std::string(name) : Engine::ToText(params.CharacterType)));
  }
  auto conf = _conf ? _conf : Configs::HeroConfiguration();
  auto* save = Save::SaveGame::Instance();
  if (!conf || !save) throw std::logic_error("CharacterFactory needs the hero configuration and the save game");
  // Checked before anything is created, so that a hero without a record leaves nothing behind.
  const auto index = static_cast<size_t>(params.CharacterType) - 1;
  const Configuration::Hero& record = conf->Heroes.at(index);
  const float maxHealth = record.GetHeroHealth(save->HeroData().HeroLevels.at(index));

  Engine::GameObject* go = Engine::Object::Instantiate(*tpl, _characterParent.get());
  auto* hero = go->GetComponent<MF::CharacterController>();
  if (!hero) {
    Engine::Object::Destroy(go);
    throw std::logic_error("The template " + tpl->name() + " holds no hero");
  }
  hero->InitializeCharacter(static_cast<int>(index), params.CharacterLevel, maxHealth,
                            params.Health == -1 ? maxHealth : params.Health);
  return hero;
}

void CharacterFactory::Awake() {
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(
        Engine::Format("Additional CharacterFactory object is trying to be created. Destroying instance {0}...",
                       name() + " (MF.Factory.CharacterFactory)"));
    Engine::Object::Destroy(this);
    return;
  }
  s_instance = this;
}

}  // namespace MF::Factory
