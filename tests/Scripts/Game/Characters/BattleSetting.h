#pragma once
// The parts of the game scene a hero needs around it, for the hero's tests and the hero template
// tests: a save game with a level of one wave, the configuration registry, the scene registry
// with the hero's spawn anchor and a damage calculator.
#include <memory>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Game/Level/MinimalLevel.h"

namespace MF::Test {

struct BattleSetting {
  // Builds the setting with the given configurations (unset ones are the shipped assets).
  explicit BattleSetting(Configuration::ConfigurationSet set) {
    if (!set.Feature) set.Feature = std::make_shared<Configuration::FeatureConfiguration>();
    set.Feature->AnimationWait = false;
    features = set.Feature;
    Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    level = MinimalLevel();  // so the save game keeps it instead of loading one
    save->SetLevelData(level);
    spawn = Engine::GameObject::Create("CharacterSpawnPos")->transform();
    spawn->localPosition = {-3, 1, 0};
    calculator = Engine::GameObject::Create("DamageCalculator")->AddComponent<DamageCalculator>();
    references = Engine::GameObject::Create("References")->AddComponent<References>();
    references->SetCharacterSpawnPos(spawn);
    references->SetDamageCalculator(calculator);
  }

  std::shared_ptr<Configuration::FeatureConfiguration> features;
  Save::SaveGame* save = nullptr;
  std::shared_ptr<Level::LevelData> level;
  Engine::Transform* spawn = nullptr;
  DamageCalculator* calculator = nullptr;
  References* references = nullptr;
};

}  // namespace MF::Test
