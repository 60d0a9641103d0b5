#pragma once
// The five hero templates: the hero's world skeleton (one skin per hero level picture), its
// effects (bullet, push, bomb, shield, boost bullet, the laser's sources and beams), its heal
// text and its health bar.
#include <string>
#include <vector>

#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Game/Factory/CharacterMakeParams.h"

namespace Engine {
class Transform;
}
namespace MF::Factory {
class CharacterFactory;
}

namespace MF::Scenes {

// The registered name of a hero type's template ("Hero/Billy"); empty for a type without one.
std::string HeroTemplateName(Factory::CharacterType type);
// Registers the five hero templates by name.
void RegisterHeroTemplates();
// Gives a character factory the template of every hero type and the parent of the hero. Hero
// records of the configuration that no template stands for are logged as warnings.
void WireCharacterFactory(Factory::CharacterFactory& factory, Engine::Transform* parent);
// The hero records of a configuration that no template stands for, one line each (the factory
// refuses to make those heroes).
std::vector<std::string> MissingHeroTemplates(const Configuration::HeroConfiguration& conf);

}  // namespace MF::Scenes
