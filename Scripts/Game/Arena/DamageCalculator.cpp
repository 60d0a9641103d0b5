/*
 * Computes damage from the selected hero's saved level, the item and boost powers and the critical
 * bands. Nothing is cached: each call reads the save and the configurations again, so a changed
 * hero or level counts from the next hit. A missing item, boost or critical configuration falls
 * back to a default, while a missing save or hero configuration throws.
 */
#include "Scripts/Game/Arena/DamageCalculator.h"

#include <cmath>
#include <stdexcept>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/SaveGame.h"

namespace MF {

void DamageCalculator::SetConfigurations(std::shared_ptr<const Configuration::VazuvadavorConfiguration> conf,
                                         std::shared_ptr<const Configuration::CriticalDamageConfiguration> critical,
                                         std::shared_ptr<const Configuration::HeroConfiguration> heroes) {
  _conf = std::move(conf);
  _cirtDamageConf = std::move(critical);
  _confHero = std::move(heroes);
}

// The registry is asked on each call while the asset is unset, and callers still test the result
// for null.
std::shared_ptr<const Configuration::VazuvadavorConfiguration> DamageCalculator::Conf() const {
  return _conf ? _conf : Configs::VazuvadavorConfiguration();
}
std::shared_ptr<const Configuration::CriticalDamageConfiguration> DamageCalculator::CritConf() const {
  return _cirtDamageConf ? _cirtDamageConf : Configs::CriticalDamageConfiguration();
}
std::shared_ptr<const Configuration::HeroConfiguration> DamageCalculator::HeroConf() const {
  return _confHero ? _confHero : Configs::HeroConfiguration();
}

float DamageCalculator::GetHeroAttackPower() const {
  auto* save = Save::SaveGame::Instance();
  auto heroes = HeroConf();
  if (!save || !heroes) throw std::logic_error("DamageCalculator needs the save game and the hero configuration");
  const Save::HeroData& data = save->HeroData();
  // A negative index becomes a huge unsigned value here, so the range check of at() rejects it
  // too.
  const auto index = static_cast<size_t>(data.SelectedHeroIndex);
  // A selected hero outside the configuration or the saved levels is a broken save: say so
  // instead of reading past either list.
  return heroes->Heroes.at(index).GetHeroAttack(data.HeroLevels.at(index));
}

float DamageCalculator::GetItemAttackPower(Kinds::Simple blockType) const {
  if (auto conf = Conf())
    for (const auto& item : conf->Items)
      if (item.BlockType == static_cast<int>(blockType)) return item.Power;
  return 1;
}

float DamageCalculator::GetBoostAttackPower(Boost::BoostType boostType) const {
  if (auto conf = Conf())
    for (const auto& boost : conf->Boosts)
      if (boost.BoostType == static_cast<int>(boostType)) return boost.Power;
  return 100;
}

// The hero's attack counts once, the item's power once per block. With attack 20, power 5 and 6
// blocks the base is 50; in a band with multiplier 1.25 that gives 62.5, cut to 62.
float DamageCalculator::CalculateBlockDamage(Kinds::Simple blockType, int count) const {
  const float base = GetHeroAttackPower() + GetItemAttackPower(blockType) * static_cast<float>(count);
  auto critical = CritConf();
  if (!critical) return base;
  const Configuration::CriticalDamage& c = critical->CriticalDamageInfo;
  // A critical result is a whole number; below the first band the base stays as it is.
  if (count >= c.CriticalDamageTreshold3) return std::trunc(base * c.CriticalDamage3);
  // Reached only below the third threshold, so the order of these tests picks the highest band the
  // count reaches.
  if (count >= c.CriticalDamageTreshold2) return std::trunc(base * c.CriticalDamage2);
  if (count >= c.CriticalDamageTreshold1) return std::trunc(base * c.CriticalDamage1);
  return base;
}

// The same sum that ArenaController::PlayerAttack adds for a boost, so a change to one formula has
// to be made in both.
float DamageCalculator::CalculateBoostDamage(Boost::BoostType boostType) const {
  return GetHeroAttackPower() * 10 + GetBoostAttackPower(boostType);
}

}  // namespace MF
