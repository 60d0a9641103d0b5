#pragma once
// One enemy in a lane of the arena: it walks in, then takes one move per move pass (a step
// towards the hero, an attack at the line, or a move spent in a status effect), takes the hero's
// hits, and pays bullets and score when it dies.
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace MF {

class Zombie : public Engine::Component {
 public:
  enum class ZombieState : int {
    Spawned = 0,
    Idle = 1,
    AttackMode = 2,
    Walking = 3,
    Attacking = 4,
    Stunned = 5,
    Frozen = 6,
    OnFire = 7,
    Shocked = 8,
    Dead = 9,
  };

  // Raised once when a zombie dies.
  static inline Engine::Event<Zombie*> Die;
  // Raised when one of a zombie's moves ends.
  static inline Engine::Event<> AllMovesFinished;

  // Sets the zombie up (from the factory).
  void Initialize(float power, float maxLife, float life, float speed, float stepSize, int goldValue, int starValue,
                  int lane, Engine::Vector3 startPos, Factory::ZombieType type, Engine::Vector3 spawnPos);
  // Takes one move (from the arena).
  void EnemyMove();
  // A hit from the hero.
  void Damage(float damage, Kinds::Simple blockType, Boost::BoostType boostType);
  // Dies at once, with its rewards (the end of a won level).
  void Kill();
  // Shows the damage a chain being drawn would deal.
  void DamagePreview(float damage);

  Factory::ZombieType Type() const { return _type; }
  ZombieState State() const { return _state; }
  float Power() const { return _power; }
  // Current health.
  float Health() const { return _currentHealth; }
  // World position.
  Engine::Vector3 Position() const;
  // World x.
  float PositionX() const { return Position().x; }
  int Lane() const { return _lane; }
  // Neither spawned nor dead.
  bool IsReady() const { return _state != ZombieState::Spawned && _state != ZombieState::Dead; }
  bool IsDead() const { return _state == ZombieState::Dead; }

 private:
  ZombieState _state = ZombieState::Idle;
  Factory::ZombieType _type = Factory::ZombieType::None;
  float _power = 0;
  float _totalHealth = 0;
  float _currentHealth = 0;
  int _lane = 0;
};

}  // namespace MF
