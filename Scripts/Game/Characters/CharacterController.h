#pragma once
// The hero at the left end of the five lanes: its health, the attacks a popped chain (or a fired
// boost) turns into, one animation per attack, and the hit each attack lands.
#include <string>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class CharacterController : public Engine::Component {
 public:
  enum class PlayerState : int { Spawned = 0, Idle = 1, Attacking = 2, TakingDamage = 3, Dead = 4 };

  // One attack of the list: its colour, the hero animation to play (empty for none), the number
  // of blocks of that colour, and the boost that fired it (None for a chain).
  struct AnimDamageInfo {
    Kinds::Simple BlockType = Kinds::Simple::None;
    std::string AnimationName;
    int BlockCount = 0;
    Boost::BoostType BoostType = Boost::BoostType::None;
  };

  // Raised once per attack when its hit lands: colour, count, boost.
  static inline Engine::Event<Kinds::Simple, int, Boost::BoostType> PlayerAttack;
  // Raised when the hero's health falls to 0 or below.
  static inline Engine::Event<> Die;
  // Raised when the attack list is done (or the hero starts waiting for a wave).
  static inline Engine::Event<> AllAttacksFinished;

  // True while the hero waits for zombies to come before attacking.
  bool Waiting = false;

  // Sets the hero up: index (0 is the first hero), level, maximum and current health.
  void InitializeCharacter(int heroIndex, int heroLevel, float maxHealth, float health);
  // Starts the hero's part of a battle phase.
  void PlayerMove(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType);
  // A zombie's hit.
  void Damage(float damage);
  // Heals, capped at the maximum.
  void AddHealth(int amount);
  // Previews a heal while a chain is drawn; 0 withdraws the preview.
  void HealthPreview(int amount);
  // Full health and idle again (a level replay).
  void Resurrect();

  PlayerState State() const { return _state; }
  // Current health.
  float Health() const { return _currentHealth; }
  // The hero's world x; zombie distances are measured from it.
  float PositionX() const;

 private:
  PlayerState _state = PlayerState::Spawned;
  float _totalHealth = 0;
  float _currentHealth = 0;
};

}  // namespace MF
