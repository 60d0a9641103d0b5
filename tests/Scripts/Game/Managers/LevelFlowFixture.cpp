/*
 * Runs a level's whole flow in a headless test world with fake services, a board factory and the
 * real arena. The constructor builds that scene and subscribes the records that tests read, such
 * as levelEnds and match3Started. Both StartLevel forms write the level into the save and go
 * through StartManager and MakeManager, which replace the previous manager and board. From there
 * events drive the flow: ChainAccepted, BattleBegins and BattleEnds, in that order, make one move.
 * Reports and DesignEvents read back what reached the fakes.
 */
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "platform/services/Services.h"
#include "tests/Scripts/Game/Arena/ArenaFixture.h"
#include "tests/Scripts/Game/Grid/BoardText.h"

namespace MF::Test {

LevelFlowFixture::LevelFlowFixture() {
  fakes.Install();
  // The memory of failed levels outlives a fixture, so it is cleared at both ends; otherwise a
  // level that failed in one test could affect the next.
  Level::LevelGenerator::ForgetFailedLevels();
  firebase = Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
  firebase->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  analytics = Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  analytics->InitializeGameAnalytics();
  tw.StepSeconds(1.1);  // both wrappers ready: calls reach the fakes at once

  // The level's board comes from the board factory and joins the scene registry, as the game
  // scene's board does; the chain fixture's own board gives way to it.
  struct BoardParts {
    Engine::Ref<Engine::Transform> blockParent;
    Engine::Template bubble, ice, grass, chain, totem, branch;
  } parts{grid->_blockParent,   grid->_bubbleTemplate, grid->_iceTemplate,   grid->_grassTemplate,
          grid->_chainTemplate, grid->_totemTemplate,  grid->_branchTemplate};
  // The old board goes after its parent and templates have been copied into parts, because the new
  // board is built from them.
  Engine::Object::Destroy(grid->gameObject());
  grid = nullptr;
  gridFactory = Engine::GameObject::Create("GridFactory")->AddComponent<Factory::GridFactory>();
  // This runs whenever the factory makes a board, long after the constructor has returned, so
  // parts is captured by value. Each run also points grid and the references at the new board,
  // which is how the fixture learns of it.
  gridFactory->_gridTemplate = Engine::Template("Grid", [this, parts](Engine::GameObject& root) {
    auto* g = root.AddComponent<Grid>();
    g->_blockParent = parts.blockParent;
    g->_bubbleTemplate = parts.bubble;
    g->_iceTemplate = parts.ice;
    g->_grassTemplate = parts.grass;
    g->_chainTemplate = parts.chain;
    g->_totemTemplate = parts.totem;
    g->_branchTemplate = parts.branch;
    references->SetGrid(g);
    grid = g;
  });

  // The real battle with bare zombies and heroes: the level start dresses it, spawns the waves
  // and the hero.
  BareArena battle = BuildBareArena(*references);
  arena = battle.arena;
  zombieFactory = battle.factory;
  heroFactory = battle.heroes;
  blocker = Engine::GameObject::Create("GridBlocker")->AddComponent<Engine::Image>();
  references->SetGridBlocker(blocker);

  // Adds one entry for each level end, such as "won" or "lost out_of_moves", so the length of the
  // list also shows whether a level ended twice.
  _levelEnded = GameManager::LevelEnded.Subscribe([this](GameManager* gm, const GameManager::GameManagerEventArgs& a) {
    levelEnds.push_back(a.IsLevelWon ? "won" : "lost " + gm->LoseReason());
  });
  _match3Started = GameManager::Match3Started.Subscribe([this] { ++match3Started; });
  _arenaPhase =
      GameManager::ArenaPhase.Subscribe([this](GameManager*, const GameManager::ArenaPhaseArgs&) { ++arenaPhases; });
  tw.Step();
}

// The services are reset in the body because the fakes are a member and are destroyed right after
// it.
LevelFlowFixture::~LevelFlowFixture() {
  Level::LevelGenerator::ForgetFailedLevels();
  Platform::Services::Reset();
}

// Replaces any earlier manager and board, then builds a manager that has not started yet; the next
// step runs its start.
GameManager& LevelFlowFixture::MakeManager(Type initial) {
  // A new start gets a new manager and a new board, as a reloaded game scene does.
  if (manager) Engine::Object::Destroy(manager->gameObject());
  if (grid) {
    // The blocks are released while their slots still exist. Slots may be missing or empty, so
    // both are checked.
    for (const auto& column : grid->Slots())
      for (const auto& slot : column)
        if (Block* block = slot ? slot->Block() : nullptr) block->Release();
    Engine::Object::Destroy(grid->gameObject());
  }
  // Carries out the pending destruction now, so the old manager and board do not coexist with the
  // new ones.
  Engine::World::Current().FlushDestroyed();
  manager = nullptr;
  // Stays null until the factory builds a board during the level start, so a start that fails
  // leaves no stale pointer behind.
  grid = nullptr;
  auto& w = Engine::World::Current();
  // The initial state, the optional almanac and the reference are all set before EndBuild closes
  // the build, so the manager's start finds them in place.
  w.BeginBuild();
  manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->SetInitialStateType(static_cast<int>(initial));
  if (almanac) manager->SetConfiguration(almanac);
  references->SetGameManager(manager);
  w.EndBuild();
  return *manager;
}

GameManager& LevelFlowFixture::StartManager() {
  MakeManager(Type::None);
  tw.Step();  // the manager's start: the whole level start
  // The pointer picks pieces on the block layer by their colliders; pieces a level tutorial has
  // already lifted onto its own layer stay there.
  if (grid) {
    const int layer = Engine::LayerMask::NameToLayer("Block");
    const int lifted = Engine::LayerMask::NameToLayer("TutorialBlock");
    for (const auto& column : grid->Slots())
      for (const auto& slot : column) {
        Block* piece = slot ? slot->Block() : nullptr;
        if (!piece) continue;
        if (piece->gameObject()->layer != lifted) piece->gameObject()->layer = layer;
        // Just the pieces on the board at this moment get a collider here, one unit square each.
        piece->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {1, 1};
      }
  }
  return *manager;
}

GameManager& LevelFlowFixture::StartLevel(int levelID) {
  save->GameData().LevelID = levelID;
  // False makes the start load the level from its file; the overload below sets true so that the
  // start takes the level data it put into the save.
  save->GameData().HasStartedPlaying = false;
  return StartManager();
}

GameManager& LevelFlowFixture::StartLevel(std::shared_ptr<Level::LevelData> level) {
  // The ID is read before the pointer is moved into the save. The level must not be null.
  save->GameData().LevelID = level->LevelID;
  save->GameData().HasStartedPlaying = true;
  save->SetLevelData(std::move(level));
  return StartManager();
}

// Raises the hand-over without drawing a chain, so the board keeps its blocks.
void LevelFlowFixture::ChainAccepted() { PhaseSwitcher::Match3Ended.Invoke(); }

void LevelFlowFixture::BattleBegins(int realChainLength) {
  PhaseSwitcher::ArenaBegin.Invoke(nullptr, PhaseSwitcher::ArenaBeginArgs(_chain, realChainLength));
}

void LevelFlowFixture::BattleEnds() {
  ArenaController::ArenaActionsFinished.Invoke();
  // The wait outlasts the blocker's fade by a tenth of a second, so the combo check that follows
  // it has run on return.
  tw.StepSeconds(GameManager::GridBlockerFadeTime + 0.1);
}

void LevelFlowFixture::PlayMove() {
  ChainAccepted();
  BattleBegins();
  BattleEnds();
}

// Makes a zombie of its own and kills it, so the wave's zombies stay as they are and the kind
// alone can be chosen for the goal count.
void LevelFlowFixture::KillZombie(Factory::ZombieType kind) {
  auto* zombie = Engine::GameObject::Create("Zombie")->AddComponent<Zombie>();
  zombie->Initialize(1, 10, 10, 1, 1, 0, 0, 0, {}, kind, {});
  zombie->Kill();  // its death raises Zombie::Die
}

std::shared_ptr<Level::LevelData> LevelFlowFixture::Level() const { return save->LevelData(); }

std::vector<std::string> LevelFlowFixture::Reports() const {
  std::vector<std::string> messages;
  for (const auto& r : fakes.crashReports->Reports()) messages.push_back(r.message);
  return messages;
}

std::vector<std::string> LevelFlowFixture::DesignEvents() const {
  std::vector<std::string> events;
  // rfind with position 0 matches at the start of the text only, so calls that merely mention the
  // name are left out.
  for (const auto& text : fakes.history->Texts())
    if (text.rfind("NewDesignEvent", 0) == 0) events.push_back(text);
  return events;
}

// Adds one wave with a single Z1 to the given board and goals. The zombie's kind and its make
// record are added together, one for each.
std::shared_ptr<Level::LevelData> MakeLevel(int levelID, int moves, const std::vector<std::string>& rows,
                                            std::vector<std::shared_ptr<Level::LevelData::GoalData>> goals,
                                            const std::vector<std::string>& obstacleRows) {
  auto level = std::make_shared<Level::LevelData>();
  level->LevelID = levelID;
  level->RemainingMoves = moves;
  level->GridMakeParams = ParseBoard(rows, obstacleRows);
  level->Goals = std::move(goals);
  level->Waves.emplace_back();
  level->Waves.back().Zombies.push_back(Factory::ZombieType::Z1);
  level->Waves.back().ZombieMakeParams.push_back(ArenaFixture::Record(Factory::ZombieType::Z1));
  return level;
}

// A count of 0 gives a goal that is met from the start.
std::shared_ptr<Level::LevelData::GoalData> KillGoal(int count) {
  auto goal = std::make_shared<Level::LevelData::ZombieGoalData>();
  goal->Type = Level::LevelData::GoalData::GoalType::KillZombie;
  goal->Count = count;
  return goal;
}

std::shared_ptr<Level::LevelData::GoalData> PopGoal(Kinds::Simple colour, int count) {
  auto goal = std::make_shared<Level::LevelData::BlockGoalData>();
  goal->Type = Level::LevelData::GoalData::GoalType::PopBlock;
  goal->BlockType = colour;
  goal->Count = count;
  return goal;
}

}  // namespace MF::Test
