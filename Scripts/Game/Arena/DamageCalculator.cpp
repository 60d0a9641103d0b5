#include "Scripts/Game/Arena/DamageCalculator.h"

namespace MF {

float DamageCalculator::GetHeroAttackPower() const { return 0; }
float DamageCalculator::GetItemAttackPower(Kinds::Simple blockType) const {
  (void)blockType;
  return 1;
}
float DamageCalculator::GetBoostAttackPower(Boost::BoostType boostType) const {
  (void)boostType;
  return 100;
}
float DamageCalculator::CalculateBlockDamage(Kinds::Simple blockType, int count) const {
  (void)blockType;
  (void)count;
  return 0;
}
float DamageCalculator::CalculateBoostDamage(Boost::BoostType boostType) const {
  return GetHeroAttackPower() * 10 + GetBoostAttackPower(boostType);
}

}  // namespace MF
