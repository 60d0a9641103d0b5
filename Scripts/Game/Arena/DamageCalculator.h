#pragma once
// The battle's damage formulas: the hero's attack, item and boost powers, and the damage of a
// number of blocks of one colour with its critical bands.
#include <memory>

#include "Scripts/Configuration/CriticalDamageConfiguration.h"
#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "engine/core/Component.h"

namespace MF {

class DamageCalculator : public Engine::Component {
 public:
  // The selected hero's attack at its saved level.
  float GetHeroAttackPower() const;
  // The power of the first item of that colour; 1 when there is none.
  float GetItemAttackPower(Kinds::Simple blockType) const;
  // The power of the first boost of that kind; 100 when there is none.
  float GetBoostAttackPower(Boost::BoostType boostType) const;
  // The damage of count blocks of one colour.
  float CalculateBlockDamage(Kinds::Simple blockType, int count) const;
  // Hero attack x 10 + the boost's power.
  float CalculateBoostDamage(Boost::BoostType boostType) const;

  // Scene content; an asset left unset is read from the registry (Configs) when used.
  void SetConfigurations(std::shared_ptr<const Configuration::VazuvadavorConfiguration> conf,
                         std::shared_ptr<const Configuration::CriticalDamageConfiguration> critical,
                         std::shared_ptr<const Configuration::HeroConfiguration> heroes);

 private:
  std::shared_ptr<const Configuration::VazuvadavorConfiguration> Conf() const;
  std::shared_ptr<const Configuration::CriticalDamageConfiguration> CritConf() const;
  std::shared_ptr<const Configuration::HeroConfiguration> HeroConf() const;

  std::shared_ptr<const Configuration::VazuvadavorConfiguration> _conf;
  std::shared_ptr<const Configuration::CriticalDamageConfiguration> _cirtDamageConf;
  std::shared_ptr<const Configuration::HeroConfiguration> _confHero;
};

}  // namespace MF
