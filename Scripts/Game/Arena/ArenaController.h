#pragma once
// The battle beside the puzzle board: dresses the arena for the level, creates the hero and the
// five lanes, spawns the waves, runs each battle phase (the hero's attacks, then one move of every
// zombie) and hands the turn back to the puzzle. It also routes the hero's hits to zombies by
// colour and previews the damage of the chain being drawn.
#include <vector>

#include "Scripts/Game/Arena/Lane.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace MF {

class Zombie;

class ArenaController : public Engine::Component {
 public:
  // Raised when the hero and the zombies are done with a battle phase.
  static inline Engine::Event<> ArenaActionsFinished;

  // Dresses the arena for the current level, creates the hero and the lanes, spawns wave 0.
  void SetArena();
  // Brings the hero back (a level replay).
  void Replay();
  // Kills every zombie on the field (the end of a won level).
  void KillAllZombies();
  // A zombie of this kind thrown by another one, landing at localSpawnPosX of its lane.
  void SpawnZombie(Factory::ZombieType kind, Engine::Vector3 spawnPos, float localSpawnPosX);

  // The index of a lane with the fewest zombies, chosen at random among the equals.
  int GetLaneWithLeastZombies() const;
  // A zombie chosen at random among the spawned ones.
  Zombie* GetRandomZombie() const;
  // The number of zombies that are not dead.
  int GetAliveZombies() const;
  // The alive zombie nearest the hero, or nullptr.
  Zombie* GetClosestZombie() const;
  // The alive zombie nearest the hero in each lane that has one.
  std::vector<Zombie*> GetFirstZombiesInEachLane() const;
  // Every alive zombie, lane by lane.
  std::vector<Zombie*> GetAllZombies() const;
  // The world positions of the zombies GetFirstZombiesInEachLane returns.
  std::vector<Engine::Vector3> GetZombiePositionsOnLanes() const;

  // Damage routing and read-outs (ArenaDamageRouting.cpp).
  // Routes one hero hit to zombies by colour (handler of CharacterController::PlayerAttack).
  void PlayerAttack(Kinds::Simple blockType, int count, Boost::BoostType boostType);
  // Previews the damage and healing of the chain being drawn (handler of DrawChain::ChainChanged).
  void ChainChanged(const Dictionary::BlockDict& blockDict, int realChainLength);
  // Clears the read-outs at a release (handler of DrawChain::DrawCompleted).
  void DrawCompleted(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args);
  // Shows the combo text for a chain length.
  void CheckComboText(int totalBlockCount);

  CharacterController* GetCharacterController() const { return _characterController.get(); }
  bool IsArenaInitialized() const { return _isArenaInitialized; }
  bool IsHeroActionFinished() const { return _isHeroActionFinished; }
  int AwaitedZombieCount() const { return _awaitedZombieCount; }
  int CurrentWave() const { return _currentWave; }
  int MaxWaveCount() const { return _maxWaveCount; }
  const std::vector<Lane>& Lanes() const { return _lanes; }
  float WaveProgressInvokeTime() const { return _waveProgressInvokeTime; }
  void SetWaveProgressInvokeTime(float value) { _waveProgressInvokeTime = value; }

 private:
  Engine::Ref<CharacterController> _characterController;
  std::vector<Lane> _lanes;
  int _awaitedZombieCount = 0;
  int _currentWave = 0;
  int _maxWaveCount = 0;
  bool _isHeroActionFinished = false;
  bool _isArenaInitialized = false;
  float _waveProgressInvokeTime = 0.1f;
};

}  // namespace MF
