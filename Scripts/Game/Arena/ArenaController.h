#pragma once
// The battle beside the puzzle board: dresses the arena for the level, creates the hero and the
// five lanes, spawns the waves, runs each battle phase (the hero's attacks, then one move of every
// zombie) and hands the turn back to the puzzle. It also routes the hero's hits to zombies by
// colour and previews the damage of the chain being drawn.
//
// A battle phase returns to the puzzle once: the return waits until the hero is done, every
// counted zombie move has reported (see Zombie) and no wave check or move pass is pending, and a
// return begun in one phase never raises once a newer phase has begun.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configuration/ArenaConfiguration.h"
#include "Scripts/Configuration/CriticalDamageConfiguration.h"
#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Game/Arena/Lane.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

  // The battle turn.
  // Starts a battle phase: the praise text, then the hero's attacks (handler of GameManager::ArenaPhase).
  void BeginArenaPhase(GameManager* sender, const GameManager::ArenaPhaseArgs& args);
  // The hero is done: the wave check follows after WaveProgressInvokeTime (handler of
  // CharacterController::AllAttacksFinished).
  void CheckWaveProgress();
  // Moves the zombies, or spawns the next wave when this one is wiped out.
  void CheckWaveProgressHelper();
  // One move of every zombie; the pass waits for each move that will report.
  void MoveEnemies();
  // One counted zombie move has ended (handler of Zombie::AllMovesFinished).
  void ZombieFinishedMoving();
  // Removes a dead zombie from its lane (handler of Zombie::Die).
  void ZombieDie(Zombie* zombie);
  // Spawns the zombies of a wave; one of them walks in at once. awaitWalkIn counts that walk-in
  // in the current move pass.
  void SpawnEnemies(int wave, bool awaitWalkIn = false);
  // Shows the praise text of a long chain.
  void CheckPraiseText(int count);
  // Passes a zombie's damage to the hero.
  void ZombieAttack(float damage);
  // The battle keeps no state of its own between sessions: the level is rebuilt from its file, so
  // these have nothing to write or read.
  void Save() {}
  void Load() {}
  void LoadZombies() {}

  // The arena background index of a level id.
  static int GetBgIndex(int levelId);
  // The board background index of a level id.
  static int GetGridBgIndex(int levelId);

  // Damage routing and read-outs (ArenaControllerDamage.cpp).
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
  // True once the current battle phase has started its return to the puzzle.
  bool IsReturning() const { return _returnStarted; }

  // Scene content, set by the game scene's builder (configurations default to the shared ones).
  void SetConfigurations(std::shared_ptr<const Configuration::ArenaConfiguration> arena,
                         std::shared_ptr<const Configuration::CriticalDamageConfiguration> critical,
                         std::shared_ptr<const Configuration::VazuvadavorConfiguration> zombies);
  void SetArenaBackgrounds(std::vector<Engine::Template> value) { _arenaBgs = std::move(value); }
  void SetArenaBgParent(Engine::Transform* value) { _arenaBgParent = value; }
  void SetGridBg(Engine::Image* value) { _gridBg = value; }
  void SetGridBgSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _gridBgSprites = std::move(value); }
  void SetLaneStartPositions(const std::vector<Engine::Transform*>& value);
  void SetComboText(Engine::Text* value) { _comboText = value; }
  void SetPraiseText(Engine::Text* value) { _praiseText = value; }
  void SetComboAnimator(Engine::Animator* value) { _comboAnimator = value; }
  Engine::Text* ComboText() const { return _comboText.get(); }
  Engine::Text* PraiseText() const { return _praiseText.get(); }
  Engine::Animator* ComboAnimator() const { return _comboAnimator.get(); }

  ArenaController();
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Starts the return to the puzzle, once per battle phase.
  void StartReturn();
  Engine::Coroutine GoToMatch3Phase(int phase);
  // The breadcrumb text of a failed wave check.
  std::string WaveProgressDiagnostics() const;
  // The diagnostic text of a failed GetAllZombies.
  std::string AllZombiesDiagnostics(const std::exception& e) const;
  std::vector<Zombie*> CollectAllZombies() const;
  // Every zombie of every lane, lane by lane, held weakly.
  std::vector<Engine::Ref<Zombie>> SnapshotZombies() const;
  // The alive zombie nearest the hero in lanes [firstLane, endLane), the first found on a tie.
  Zombie* ClosestIn(size_t firstLane, size_t endLane) const;
  // Distance of a zombie from the hero (smaller is closer).
  float DistanceToHero(const Zombie& zombie) const;
  void SetRemainingZombieKey() const;
  // Resets the combo label and animator.
  void ResetComboText();

  std::shared_ptr<const Configuration::ArenaConfiguration> _arenaConf;
  std::shared_ptr<const Configuration::CriticalDamageConfiguration> _configuration;
  std::shared_ptr<const Configuration::VazuvadavorConfiguration> _zombieConf;
  std::vector<Engine::Template> _arenaBgs;
  Engine::Ref<Engine::Transform> _arenaBgParent;
  Engine::Ref<Engine::Image> _gridBg;
  std::vector<std::shared_ptr<const Engine::Sprite>> _gridBgSprites;
  std::vector<Engine::Ref<Engine::Transform>> _laneStartPositions;
  Engine::Ref<Engine::Text> _comboText;
  Engine::Ref<Engine::Text> _praiseText;
  Engine::Ref<Engine::Animator> _comboAnimator;
  Engine::Vector3 _comboTextOriginalPos;
  static constexpr int _laneCount = 5;
  // Counts battle phases, so a return started in one phase never ends a later one.
  int _battlePhase = 0;
  bool _returnStarted = false;
  Engine::CoroutineHandle _returnRoutine;

  Engine::Ref<CharacterController> _characterController;
  std::vector<Lane> _lanes;
  int _awaitedZombieCount = 0;
  int _currentWave = 0;
  int _maxWaveCount = 0;
  bool _isHeroActionFinished = false;
  bool _isArenaInitialized = false;
  float _waveProgressInvokeTime = 0.1f;
  // The pause, in seconds, between the end of the battle and the return to the puzzle; made on enable.
  double _wait05 = 0;
};

}  // namespace MF
