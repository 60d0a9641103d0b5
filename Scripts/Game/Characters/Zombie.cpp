#include "Scripts/Game/Characters/Zombie.h"

#include "engine/core/Transform.h"

namespace MF {

void Zombie::Initialize(float power, float maxLife, float life, float speed, float stepSize, int goldValue,
                        int starValue, int lane, Engine::Vector3 startPos, Factory::ZombieType type,
                        Engine::Vector3 spawnPos) {
  (void)speed;
  (void)stepSize;
  (void)goldValue;
  (void)starValue;
  (void)startPos;
  (void)spawnPos;
  _power = power;
  _totalHealth = maxLife;
  _currentHealth = life;
  _lane = lane;
  _type = type;
  _state = ZombieState::Spawned;
}
void Zombie::EnemyMove() {}
void Zombie::Damage(float damage, Kinds::Simple blockType, Boost::BoostType boostType) {
  (void)blockType;
  (void)boostType;
  _currentHealth -= damage;
}
void Zombie::Kill() { _state = ZombieState::Dead; }
void Zombie::DamagePreview(float damage) { (void)damage; }
Engine::Vector3 Zombie::Position() const { return transform()->position(); }

}  // namespace MF
