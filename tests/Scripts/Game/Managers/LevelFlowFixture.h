#pragma once
// A headless level for the level flow's tests: the chain test world (board pieces, registry,
// chain drawer, pointer input, tutorial driver) plus a board factory whose board joins the
// registry, the real arena with bare zombies and heroes, the overlay, the analytics and crash-report wrappers over
// the platform fakes, and a level manager started on a shipped level or on a level model of the
// test's own. The battle is driven through its events, as the phase switcher and the arena raise
// them.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Game/Factory/GridFactory.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "engine/ui/Image.h"
#include "platform/services/FakeServices.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {

class LevelFlowFixture : public ChainFixture {
 public:
  using Type = GameManager::State::Type;

  LevelFlowFixture();
  ~LevelFlowFixture();

  Platform::FakeServices fakes;
  FirebaseController* firebase = nullptr;
  AnalyticsController* analytics = nullptr;
  Factory::GridFactory* gridFactory = nullptr;
  ArenaController* arena = nullptr;
  Factory::ZombieFactory* zombieFactory = nullptr;
  Factory::CharacterFactory* heroFactory = nullptr;
  Engine::Image* blocker = nullptr;
  GameManager* manager = nullptr;
  // The zombies' star values the next manager reads (the shipped almanac when unset).
  std::shared_ptr<const Configuration::VazuvadavorConfiguration> almanac;
  // "won", "lost out_of_moves" or "lost hero_death" per LevelEnded, with the reason read then.
  std::vector<std::string> levelEnds;
  int match3Started = 0;
  int arenaPhases = 0;

  // A new manager in the given state, without its first frame (the level start has not run);
  // the earlier manager and its board go first, as when the game scene is loaded again.
  GameManager& MakeManager(Type initial);
  // Starts a shipped level: a new manager, then the first frame runs its level start.
  GameManager& StartLevel(int levelID);
  // Starts a level model of the test's own (the save game keeps it while the level is played).
  GameManager& StartLevel(std::shared_ptr<Level::LevelData> level);

  // The battle's side of a move, through its events: the chain is accepted, the blocks reach the
  // hero, the battle ends, then the overlay fades and the combo check runs.
  void ChainAccepted();
  void BattleBegins(int realChainLength = 3);
  void BattleEnds();
  // All three.
  void PlayMove();
  // A zombie of that kind, outside the arena's lanes, dies.
  void KillZombie(Factory::ZombieType kind);

  // The level being played.
  std::shared_ptr<Level::LevelData> Level() const;
  Type State() const { return manager->CurrentState(); }
  // The messages of the non-fatal reports so far.
  std::vector<std::string> Reports() const;
  // The design events sent so far.
  std::vector<std::string> DesignEvents() const;

 private:
  GameManager& StartManager();
  Engine::Subscription _levelEnded, _match3Started, _arenaPhase;
  Dictionary::ChainDict _chain;
};

// A small level model: a board of the given rows (BoardText, obstacles too), the given goals, a
// wave of one Z1 (life 50).
std::shared_ptr<Level::LevelData> MakeLevel(int levelID, int moves, const std::vector<std::string>& rows,
                                            std::vector<std::shared_ptr<Level::LevelData::GoalData>> goals,
                                            const std::vector<std::string>& obstacleRows = {});
// A goal of the given kind and count.
std::shared_ptr<Level::LevelData::GoalData> KillGoal(int count);
std::shared_ptr<Level::LevelData::GoalData> PopGoal(Kinds::Simple colour, int count);

}  // namespace MF::Test
