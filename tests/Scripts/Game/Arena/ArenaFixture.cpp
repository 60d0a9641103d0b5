/*
 * Builds a small battle scene in code and gives tests the means to drive it. The constructor makes
 * the registry and the save game, lets BuildBareArena fill the registry and create the factories
 * and the arena, then installs configurations and starts counting events. A test then sets waves
 * or makes single zombies, and steps the world until the state it wants is reached. Waves and
 * hand-made zombies take their stats from Record, and the constructor's almanac repeats the same
 * numbers, so the two must be changed together.
 */
#include "tests/Scripts/Game/Arena/ArenaFixture.h"

#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/Scripts/Game/Level/MinimalLevel.h"

namespace MF::Test {

using Factory::ZombieType;

namespace {

// The object gets no parent, so the local position set here also serves as its world position.
Engine::Transform* Anchor(const char* name, Engine::Vector3 at) {
  auto* t = Engine::GameObject::Create(name)->transform();
  t->localPosition = at;
  return t;
}

}  // namespace

Factory::ZombieMakeParams ArenaFixture::Record(ZombieType kind) {
  Factory::ZombieMakeParams p;
  p.ZombieType = kind;
  // Life and Health start equal, and Make overrides both together to keep them so.
  p.Life = p.Health = 50;
  p.Power = 10;
  p.Speed = 1.5f;
  p.StepSize = 7;
  p.GoldValue = 3;
  p.StarValue = 5;
  return p;
}

BareArena BuildBareArena(References& refs) {
  BareArena bare;
  // Lane i starts at y = -100 * i, so the five lanes lie at 0, -100, -200, -300 and -400. Make
  // repeats this formula for its targets and has to change with it.
  for (int i = 0; i < 5; ++i) bare.laneStarts.push_back(Anchor("LaneStart", Engine::Vector3(800, -100.0f * i, 0)));
  refs.SetLaneStartPos(bare.laneStarts);
  refs.SetZombieAttackPos(Anchor("AttackLine", Engine::Vector3(100, 0, 0)));
  refs.SetZombieSpawnPos(Anchor("Spawn", Engine::Vector3(900, 0, 0)));
  refs.SetCharacterSpawnPos(Anchor("HeroSpawn", Engine::Vector3(0, 0, 0)));

  bare.factory = Engine::GameObject::Create("ZombieFactory")->AddComponent<Factory::ZombieFactory>();
  std::vector<Engine::Transform*> parents;
  for (int i = 0; i < 5; ++i) parents.push_back(Engine::GameObject::Create("Lane")->transform());
  bare.factory->SetZombieParents(parents);
  // The loop runs from 1 to MaxZombieType inclusive, so type value 0 gets no template.
  for (int k = 1; k <= Factory::MaxZombieType; ++k)
    bare.factory->SetTemplate(static_cast<ZombieType>(k), Engine::Template("Zombie", [](Engine::GameObject& root) {
                                root.tag = "Zombie";
                                root.AddComponent<Zombie>();
                              }));

  auto* heroes = bare.heroes =
      Engine::GameObject::Create("CharacterFactory")->AddComponent<Factory::CharacterFactory>();
  heroes->SetCharacterParent(Engine::GameObject::Create("HeroParent")->transform());
  for (int t = 1; t <= 5; ++t)
    heroes->SetTemplate(static_cast<Factory::CharacterType>(t), Engine::Template("Hero", [](Engine::GameObject& root) {
                          root.AddComponent<CharacterController>();
                        }));
  refs.SetDamageCalculator(Engine::GameObject::Create("Damage")->AddComponent<DamageCalculator>());

  bare.arena = Engine::GameObject::Create("Arena")->AddComponent<ArenaController>();
  // The arena receives the same transforms that went into the registry, so moving one lane start
  // moves it for both.
  bare.arena->SetLaneStartPositions(bare.laneStarts);
  refs.SetArenaController(bare.arena);
  return bare;
}

ArenaFixture::ArenaFixture() {
  // Comes first because BuildBareArena needs the registry to exist and fills it through the
  // reference.
  refs = Engine::GameObject::Create("References")->AddComponent<References>();

  save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  level = MinimalLevel();  // so the save game keeps it instead of loading one
  save->SetLevelData(level);

  // The heroes are bare: the arena's tests look at the zombies and at what reaches the hero.
  BareArena bare = BuildBareArena(*refs);
  factory = bare.factory;
  arena = bare.arena;
  laneStarts = bare.laneStarts;
  auto praise = std::make_shared<Configuration::ArenaConfiguration>();
  praise->PraiseTextKeys = {"praiseGood", "praiseGreat"};
  praise->PraiseTextTresholds = {6, 9};
  auto critical = std::make_shared<Configuration::CriticalDamageConfiguration>();
  critical->CriticalDamageInfo = {5, 8, 11, 1.5f, 2, 3};
  auto almanac = std::make_shared<Configuration::VazuvadavorConfiguration>();
  for (int k = 1; k <= Factory::MaxZombieType; ++k) {
    Configuration::Zombies z;
    // Ids count from 0 while type values count from 1: type 1 has id 0, type 2 has id 1.
    z.ZombieId = k - 1;
    z.Life = 50;
    z.Power = 10;
    z.Speed = 1.5f;
    z.StepSize = 7;
    z.GoldValue = 3;
    z.StarValue = 5;
    almanac->Zombies.push_back(z);
  }
  arena->SetConfigurations(praise, critical, almanac);

  // Subscribing last keeps anything raised during setup out of the counts. The callbacks capture
  // this, so the fixture must stay at one address while subscribed; a copy or a moved-to object
  // would not be the one counted into.
  _onReport = Zombie::AllMovesFinished.Subscribe([this] { ++reports; });
  _onActions = ArenaController::ArenaActionsFinished.Subscribe([this] { ++actionsFinished; });
}

// Edits the level object in place, the one already handed to the save game, so no new SetLevelData
// call is made. Old waves are dropped first: an empty argument leaves no waves, and an empty inner
// list gives a wave without zombies.
void ArenaFixture::SetWaves(const std::vector<std::vector<ZombieType>>& waves) {
  level->Waves.clear();
  for (const auto& kinds : waves) {
    Level::LevelData::WaveData wave;
    // Both lists grow in the same pass, so entry i of one describes the same zombie as entry i of
    // the other.
    for (ZombieType k : kinds) {
      wave.Zombies.push_back(k);
      wave.ZombieMakeParams.push_back(Record(k));
    }
    level->Waves.push_back(wave);
  }
}

// StartPos is where the walk in ends, SpawnPos where the zombie appears. With lane 2 and startX
// 400 it appears at (900, 0) and heads for (400, -200).
Zombie* ArenaFixture::Make(ZombieType kind, int lane, float startX, float life) {
  Factory::ZombieMakeParams p = Record(kind);
  p.Lane = lane;
  p.Life = p.Health = life;
  p.StartPos = Engine::Vector3(startX, -100.0f * lane, 0);
  p.SpawnPos = Engine::Vector3(900, 0, 0);
  return factory->MakeZombie(p);
}

// The walk in is made without MarkAwaited, unlike the moves made through Move.
Zombie* ArenaFixture::Ready(ZombieType kind, int lane, float x, float life) {
  Zombie* z = Make(kind, lane, x, life);
  z->EnemyMove();
  WaitFor(z, Zombie::ZombieState::Idle);
  return z;
}

void ArenaFixture::Move(Zombie* z) {
  // Marked before the move begins, so the zombie is already awaited whenever the move ends.
  z->MarkAwaited();
  z->EnemyMove();
}

bool ArenaFixture::WaitFor(Zombie* z, Zombie::ZombieState state, int maxFrames) {
  // The zombie may be destroyed while frames run. The Ref then tests false, so the condition fails
  // without touching the dead object and the wait ends at maxFrames.
  Engine::Ref<Zombie> ref = z;
  return tw.RunUntil([&] { return ref && ref->State() == state; }, maxFrames);
}

GameManager* ArenaFixture::MakeEndedManager() {
  using Type = GameManager::State::Type;
  auto& w = Engine::World::Current();
  w.BeginBuild();
  auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Set between BeginBuild and EndBuild, ahead of the first Step, so the manager already has its
  // initial state when that frame runs.
  gm->SetInitialStateType(static_cast<int>(Type::ArenaPlaying));
  w.EndBuild();
  tw.Step();
  gm->GetState()->TransitionTo(Type::LevelEnded, GameManager::LevelEndParams(true, false));
  return gm;
}

void ArenaFixture::BeginPhase(int chainLength) {
  // The length is passed separately from the empty chain, so a test can choose any length without
  // supplying cells.
  GameManager::ArenaPhase.Invoke(nullptr, GameManager::ArenaPhaseArgs({}, chainLength, Boost::BoostType::None));
}

}  // namespace MF::Test
