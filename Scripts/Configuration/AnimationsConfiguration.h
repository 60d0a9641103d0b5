#pragma once
#include <string>

namespace MF::Configuration {

// Skeletal animation names of the hero.
struct PlayerAnimations {
  std::string IdleAnim;
  std::string DamageAnim;
  std::string BulletAnim;
  std::string EyeAnim;
  std::string BrainAnim;
  std::string HandAnim;
  std::string HeartAnim;
  std::string DeadAnim;
  std::string ComboStartAnim;
  std::string ComboAnim;
  std::string ComboFinishAnim;
  std::string BulletBoost;
  std::string BombBoost;
  std::string FreezeBoost;
  std::string GreenBoost;
};

// Skeletal animation names of a zombie.
struct ZombieAnimations {
  std::string IdleAnim;
  std::string WalkingAnim;
  std::string DamageAnim;
  std::string AttackAnim;
  std::string DeadAnim;
  std::string FrozenAnim;
  std::string MeltAnim;
  std::string OnFireAnim;
  std::string ShockAnim;
  std::string ThrowZombieAnim;
};

// The animation names the hero and the zombies play.
struct AnimationsConfiguration {
  Configuration::PlayerAnimations PlayerAnimations;
  Configuration::ZombieAnimations ZombieAnimations;
};

}  // namespace MF::Configuration
