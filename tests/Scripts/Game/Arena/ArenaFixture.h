#pragma once
// A headless arena for tests: the scene's anchors (lane starts at x 800, one lane every 100 down;
// the attack line at x 100; the spawn point at x 900), a zombie factory with a bare template for
// every kind and one parent per lane at the origin (so local and world positions agree), the
// hero's factory, the damage formulas, and a save game holding a valid level (one empty wave
// until a test sets its waves).
// Zombie records: life 50, power 10, speed 1.5 (one second per walk), step size 7 (a step of -100).
#include <memory>
#include <vector>

#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/support/TestWorld.h"

namespace MF {
class GameManager;
}

namespace MF::Test {

// The battle's side of a game scene, bare: the anchors and lanes above, a zombie factory with a
// bare template per kind, bare hero templates, the damage formulas and the arena, all joined to
// the registry. The arena keeps the shipped configurations unless a test sets its own.
struct BareArena {
  Factory::ZombieFactory* factory = nullptr;
  Factory::CharacterFactory* heroes = nullptr;
  ArenaController* arena = nullptr;
  std::vector<Engine::Transform*> laneStarts;
};
BareArena BuildBareArena(References& refs);

class ArenaFixture {
 public:
  ArenaFixture();

  TestWorld tw;
  References* refs = nullptr;
  Save::SaveGame* save = nullptr;
  std::shared_ptr<Level::LevelData> level;
  Factory::ZombieFactory* factory = nullptr;
  ArenaController* arena = nullptr;
  std::vector<Engine::Transform*> laneStarts;

  // The almanac record every kind has here.
  static Factory::ZombieMakeParams Record(Factory::ZombieType kind);
  // Sets the level's waves: one list of kinds per wave.
  void SetWaves(const std::vector<std::vector<Factory::ZombieType>>& waves);
  // A zombie made straight through the factory at the spawn point, walking in to (startX, lane y).
  Zombie* Make(Factory::ZombieType kind, int lane, float startX, float life = 50);
  // A zombie that has walked in to (x, lane y) and stands Idle.
  Zombie* Ready(Factory::ZombieType kind, int lane, float x, float life = 50);
  // One counted move, as the arena makes it.
  static void Move(Zombie* z);
  // Runs frames until the zombie is in that state; false when it never gets there.
  bool WaitFor(Zombie* z, Zombie::ZombieState state, int maxFrames = 600);
  // The number of AllMovesFinished raises since the fixture was made.
  int reports = 0;
  // The number of ArenaActionsFinished raises since the fixture was made.
  int actionsFinished = 0;
  // A level manager whose level has just been won in the middle of a battle: it is made in the
  // battle's state (its start, which asks for a level start there, is refused) and then takes the
  // win's way into LevelEnded.
  GameManager* MakeEndedManager();
  // Starts a battle phase with an empty chain.
  void BeginPhase(int chainLength = 3);

 private:
  Engine::Subscription _onReport;
  Engine::Subscription _onActions;
};

}  // namespace MF::Test
