/*
 * Drives zombies through creation, walking, pushes, status effects, throws and death, and checks
 * where they end up and how often their moves report as finished. A typical test takes a zombie
 * from ArenaFixture::Ready, queues random values, starts a move with ArenaFixture::Move, then
 * steps the simulated clock until a state or a time is reached. Queued values are used up in
 * order, so they must be pushed before the step that draws them. The Z11 test builds its own scene
 * on BoardFixture, because its chains need a grid of blocks to land on.
 */
#include "Scripts/Game/Characters/Zombie.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/SaveGame/PlayerData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Arena/ArenaFixture.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::ZombieType;
using State = Zombie::ZombieState;

// A Health of -1 means "not given", so the zombie starts with its full Life of 100. A Health of 40
// is taken as it is, while TotalHealth still comes from Life.
TEST(ZombieFactory, HealthStartsAtLifeOrTheGivenHealth) {
  ArenaFixture f;
  Factory::ZombieMakeParams p = ArenaFixture::Record(ZombieType::Z2);
  p.Lane = 3;
  p.Life = 100;
  p.Health = -1;
  Zombie* full = f.factory->MakeZombie(p);
  EXPECT_FLOAT_EQ(full->Health(), 100);
  EXPECT_EQ(full->transform()->parent(), f.factory->ZombieParent(3));
  EXPECT_EQ(full->State(), State::Spawned);
  // The encountered flags are indexed by kind minus one, so a Z2 sets entry 1.
  EXPECT_TRUE(f.save->StatsData().IsZombieEncountered[1]);
  p.Health = 40;
  Zombie* hurt = f.factory->MakeZombie(p);
  EXPECT_FLOAT_EQ(hurt->Health(), 40);
  EXPECT_FLOAT_EQ(hurt->TotalHealth(), 100);
}

// Both bad kinds and a bad lane must fail before a zombie object is left in the scene. The tag
// search at the end covers the three failed calls together.
TEST(ZombieFactory, AKindWithoutTemplateThrowsAndMakesNothing) {
  ArenaFixture f;
  for (int kind : {0, 17}) {
    Factory::ZombieMakeParams p = ArenaFixture::Record(static_cast<ZombieType>(kind));
    // Kind 0 has a name and is reported by it; 17 has none, so the message falls back to the
    // number.
    const std::string expected =
        kind == 0 ? "No zombie is defined with type None" : "No zombie is defined with type 17";
    try {
      f.factory->MakeZombie(p);
      // Reached only when MakeZombie returns normally. It records the failure without leaving the
      // loop, so the other kind is still tried.
      ADD_FAILURE() << "kind " << kind << " made a zombie";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
  Factory::ZombieMakeParams badLane = ArenaFixture::Record(ZombieType::Z1);
  badLane.Lane = 5;
  EXPECT_THROW(f.factory->MakeZombie(badLane), std::out_of_range);
  EXPECT_TRUE(Engine::GameObject::FindGameObjectsWithTag("Zombie").empty());
}

// The first factory stays the instance. The second is already marked destroyed when AddComponent
// returns, with no frame stepped in between.
TEST(ZombieFactory, ASecondFactoryRemovesItself) {
  ArenaFixture f;
  auto* second = Engine::GameObject::Create("Again")->AddComponent<Factory::ZombieFactory>();
  EXPECT_EQ(Factory::ZombieFactory::Instance(), f.factory);
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_TRUE(f.tw.logs().Contains("Additional ZombieFactory object is trying to be created. Destroying instance"));
}

// Lane start 800, attack line 100, step size 7: one step is -100.
TEST(ZombieMoves, BossesAnnounceThemselvesOnlyOnTheLevelsWhereTheyAreNew) {
  struct Case {
    ZombieType kind;
    int lastLevel;  // the last level of its warning; 0 for a kind that never warns
  };
  const Case cases[] = {{ZombieType::Z3, 20},   {ZombieType::Z6, 60}, {ZombieType::Z10, 100},
                        {ZombieType::Z11, 150}, {ZombieType::Z1, 0},  {ZombieType::Z7, 0}};
  // The three checks pin both ends of the range: a Z3 is announced on levels 1 and 20 but not on
  // 21. A kind with 0 is asked about levels 1, 0 and 1 and must say no each time.
  for (const Case& c : cases) {
    EXPECT_EQ(Zombie::IsBossIntro(c.kind, 1), c.lastLevel > 0) << static_cast<int>(c.kind);
    EXPECT_EQ(Zombie::IsBossIntro(c.kind, c.lastLevel), c.lastLevel > 0) << static_cast<int>(c.kind);
    EXPECT_FALSE(Zombie::IsBossIntro(c.kind, c.lastLevel + 1)) << static_cast<int>(c.kind);
  }
}

// The spread lengthens the step to the left: from 500 with spread 10 the zombie walks 110 and
// stops at 390. A step that would end at or past the line at 100 is replaced by the line plus the
// spot's spread: 180 - 100 = 80 becomes 100 - 15 = 85. The line itself counts as reached, since
// 210 - 110 = 100 attacks, while 211 - 90 = 121 stays Idle.
TEST(ZombieMoves, StepAndAttackGeometry) {
  struct Case {
    float from;
    float r;         // the step's random spread
    float s;         // the attack spot's random spread (only at the line)
    float expected;  // local x after the move
    State after;
  };
  const Case cases[] = {
      {500, 0, 0, 400, State::Idle},        {500, 10, 0, 390, State::Idle},      {500, -10, 0, 410, State::Idle},
      {180, 0, -15, 85, State::AttackMode}, {180, 0, 0, 100, State::AttackMode}, {210, 10, -5, 95, State::AttackMode},
      {211, -10, 0, 121, State::Idle},
  };
  for (const Case& c : cases) {
    ArenaFixture f;
    f.arena->SetArena();
    Zombie* z = f.Ready(ZombieType::Z1, 0, c.from);
    EXPECT_FLOAT_EQ(z->StepSize(), -100);
    // The step's spread is drawn first and the spot's second. The second value is queued only for
    // moves that reach the line, since the others do not draw it.
    f.tw.random().PushFloat(c.r);
    if (c.after == State::AttackMode) f.tw.random().PushFloat(c.s);
    const float heroBefore = f.arena->GetCharacterController()->Health();
    const int reportsBefore = f.reports;
    ArenaFixture::Move(z);
    ASSERT_TRUE(f.WaitFor(z, State::Walking)) << "from " << c.from;
    ASSERT_TRUE(f.WaitFor(z, c.after)) << "from " << c.from;
    EXPECT_NEAR(z->transform()->localPosition.x, c.expected, 1e-3) << "from " << c.from;
    EXPECT_EQ(f.reports, reportsBefore + 1) << "from " << c.from;
    // Reaching the line costs the hero 10 health within the same move, and that move still reports
    // once, like a plain step.
    const float damage = c.after == State::AttackMode ? 10 : 0;
    EXPECT_FLOAT_EQ(f.arena->GetCharacterController()->Health(), heroBefore - damage) << "from " << c.from;
  }
}

// The push would carry the zombie to 500 + 3300 = 3800. It is held to the lane start at 800
// instead, and the queued spread of -15 then moves it to 785.
TEST(ZombieMoves, APushStopsAtTheLaneStart) {
  ArenaFixture f;
  Zombie* z = f.Ready(ZombieType::Z1, 0, 500, 100);
  f.tw.random().PushFloat(-15);
  z->Damage(30, Kinds::Simple::Blue, Boost::BoostType::None);  // 3300 to the right
  f.tw.StepSeconds(1.2);
  EXPECT_NEAR(z->transform()->localPosition.x, 785, 1e-3);
  EXPECT_EQ(z->State(), State::Idle);
}

// One point of damage pushes by 110, and the boost multiplies the resulting x, not just the push:
// 310 x 1.5 = 465. The y of -200 belongs to lane 2. The z is set to 5 beforehand because scaling a
// zero would not show.
TEST(ZombieMoves, ABoostPushScalesOnlyXAndFreezesForTwoMoves) {
  ArenaFixture f;
  Zombie* z = f.Ready(ZombieType::Z1, 2, 200, 100);
  z->transform()->localPosition.z = 5;
  z->Damage(1, Kinds::Simple::Blue, Boost::BoostType::Freeze);  // (200 + 110) x 1.5
  ASSERT_TRUE(f.WaitFor(z, State::Frozen));
  const Engine::Vector3 at = z->transform()->localPosition;
  EXPECT_NEAR(at.x, 465, 1e-3);
  EXPECT_FLOAT_EQ(at.y, -200);
  EXPECT_FLOAT_EQ(at.z, 5);
  EXPECT_EQ(z->FrozenTimer(), 2);
}

// Each status lasts a number of moves; every move of it reports exactly once.
TEST(ZombieMoves, StatusTimers) {
  struct Case {
    Kinds::Simple colour;
    Boost::BoostType boost;
    State status;
    int moves;  // the move that ends it
  };
  const Case cases[] = {
      {Kinds::Simple::Red, Boost::BoostType::None, State::Stunned, 1},
      {Kinds::Simple::Blue, Boost::BoostType::Freeze, State::Frozen, 2},
      {Kinds::Simple::Purple, Boost::BoostType::Bomb, State::OnFire, 2},
      {Kinds::Simple::Green, Boost::BoostType::GreenBullet, State::Shocked, 2},
  };
  for (const Case& c : cases) {
    ArenaFixture f;
    Zombie* z = f.Ready(ZombieType::Z1, 0, 300, 100);
    z->Damage(1, c.colour, c.boost);
    ASSERT_TRUE(f.WaitFor(z, c.status)) << static_cast<int>(c.status);
    // A status must hold through the moves before its last one. A frozen zombie is still Frozen
    // after move 1 and Idle after move 2, whereas a stunned one is Idle after move 1. A move spent
    // on waiting still has to report, or a turn that counts reports would never end.
    for (int move = 1; move <= c.moves; ++move) {
      const int before = f.reports;
      ArenaFixture::Move(z);
      f.tw.StepSeconds(0.5);
      EXPECT_EQ(f.reports, before + 1) << static_cast<int>(c.status) << " move " << move;
      EXPECT_EQ(z->State(), move == c.moves ? State::Idle : c.status) << static_cast<int>(c.status) << " move " << move;
    }
  }
}

// The throw replaces the walk when a full Z6 step of 400 would still end short of the line. The
// move counts as finished only when the throw is over: no report after 0.3 s, one after 0.7 s.
TEST(ZombieThrows, AZ6FarFromTheLineThrowsThreeZ7sAndReportsOnceAfterTheThrow) {
  ArenaFixture f;
  f.arena->SetArena();
  Zombie* thrower = f.Ready(ZombieType::Z6, 0, 700);  // 700 - 400 = 300 is beyond the line at 100
  ArenaFixture::Move(thrower);
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(f.reports, 0) << "the throw is still under way";
  for (int i = 0; i < 9; ++i) f.tw.random().PushFloat(0);  // no spread or wait: each lands at 700 - 100
  f.tw.StepSeconds(0.4);
  EXPECT_EQ(f.reports, 1);
  EXPECT_FALSE(thrower->IsAwaited());
  std::vector<Zombie*> thrown;
  // The thrown zombies are found through the lanes' enemy lists, so this also shows that they were
  // registered there. An entry can be empty, which is why the reference is tested before its type.
  for (const Lane& lane : f.arena->Lanes())
    for (const auto& ref : lane.Enemies)
      if (ref && ref->Type() == ZombieType::Z7) thrown.push_back(ref.get());
  ASSERT_EQ(thrown.size(), 3u);
  f.tw.StepSeconds(1.5);
  // The thrown zombies settle after the thrower has reported. They are not awaited themselves, so
  // their landing must not raise the count to 4.
  for (Zombie* z : thrown) {
    EXPECT_EQ(z->State(), State::Idle);
    EXPECT_NEAR(z->transform()->localPosition.x, 600, 1e-3);
    EXPECT_FALSE(z->IsAwaited());
  }
  EXPECT_EQ(f.reports, 1) << "the landings of thrown zombies are not waited for";
}

// With the line within one full step the Z6 does not throw. It walks the usual 100, from 450 to
// 350, and the tag search still finds a single zombie.
TEST(ZombieThrows, AZ6NearTheLineOnlyWalks) {
  ArenaFixture f;
  f.arena->SetArena();
  Zombie* z = f.Ready(ZombieType::Z6, 0, 450);  // 450 - 400 = 50 is past the line
  f.tw.random().PushFloat(0);
  ArenaFixture::Move(z);
  ASSERT_TRUE(f.WaitFor(z, State::Walking));
  ASSERT_TRUE(f.WaitFor(z, State::Idle));
  EXPECT_NEAR(z->transform()->localPosition.x, 350, 1e-3);
  EXPECT_EQ(Engine::GameObject::FindGameObjectsWithTag("Zombie").size(), 1u) << "nothing was thrown";
}

// A Z11 never walks: every move throws a chain onto a cell holding a plain block, and the move
// ends at once, not when the chain lands.
TEST(ZombieThrows, AZ11ThrowsAChainOnEveryMove) {
  // The second round has no block to hit. The moves must still report, and no chain may appear.
  for (bool blockOnBoard : {true, false}) {
    BoardFixture board;
    board.Build({blockOnBoard ? "a ." : ". ."});
    auto* refs = Engine::GameObject::Create("References")->AddComponent<References>();
    refs->SetGrid(board.grid);
    auto* line = Engine::GameObject::Create("AttackLine")->transform();
    line->localPosition = Engine::Vector3(100, 0, 0);
    refs->SetZombieAttackPos(line);
    auto* go = Engine::GameObject::Create("Z11");
    auto* zombie = go->AddComponent<Zombie>();
    auto* trail = Engine::GameObject::Create("Trail", go->transform())->AddComponent<Engine::TrailRenderer>();
    zombie->SetTrailRenderer(trail);
    const Engine::Vector3 at(500, 0, 0);
    zombie->Initialize(10, 50, 50, 1.5f, 7, 0, 0, 0, at, ZombieType::Z11, at);
    // This first move is not marked as awaited and just brings the new zombie to Idle. The
    // subscription comes afterwards, so the count covers the two measured moves alone.
    zombie->EnemyMove();
    ASSERT_TRUE(board.tw.RunUntil([&] { return zombie->State() == State::Idle; }));
    int reports = 0;
    auto sub = Zombie::AllMovesFinished.Subscribe([&] { ++reports; });
    for (int move = 1; move <= 2; ++move) {
      zombie->MarkAwaited();
      zombie->EnemyMove();
      // Checked before any time is stepped: the report comes from inside EnemyMove, while the
      // chain is still in the air. The 0.6 s that follow let it land.
      EXPECT_EQ(reports, move);
      board.tw.StepSeconds(0.6);
      EXPECT_FLOAT_EQ(zombie->transform()->localPosition.x, 500);
    }
    EXPECT_EQ(board.At(0, 0)->HasChain(), blockOnBoard);
    EXPECT_FALSE(board.At(1, 0)->HasChain());
  }
}

// Both routes to death must pay the same: one kill, 5 points and 3 bullets. The later Kill and
// Damage calls hit a zombie that is already dead and must not pay or raise Die again.
TEST(ZombieDeath, KillPaysLikeADeathByDamageAndDiesOnce) {
  for (bool byDamage : {false, true}) {
    ArenaFixture f;
    Zombie* z = f.Ready(ZombieType::Z4, 0, 500);
    int dies = 0;
    auto sub = Zombie::Die.Subscribe([&](Zombie* dead) {
      EXPECT_EQ(dead, z);
      ++dies;
    });
    const auto bullets = f.save->PlayerData().Bullets;
    if (byDamage) z->Damage(60, Kinds::Simple::Yellow, Boost::BoostType::None);
    else z->Kill();
    z->Kill();
    z->Damage(5, Kinds::Simple::Blue, Boost::BoostType::None);
    EXPECT_EQ(dies, 1);
    EXPECT_TRUE(z->IsDead());
    // Kill counts are indexed by kind minus one, so a Z4 is counted in entry 3.
    EXPECT_EQ(f.save->StatsData().ZombieKillCount[3], 1);
    EXPECT_EQ(f.level->Score, 5);
    EXPECT_EQ(f.save->PlayerData().Bullets.ToString(), (bullets + 3).ToString());
    // An engine reference turns false once its object is destroyed. The raw pointer z would dangle
    // after the step and must not be used there.
    Engine::Ref<Zombie> ref = z;
    f.tw.StepSeconds(0.5);
    EXPECT_FALSE(ref) << "the zombie's object goes after its death";
  }
}

TEST(ZombieDeath, PendingMovesOfADeadZombieAreCancelled) {
  ArenaFixture f;
  Zombie* z = f.Ready(ZombieType::Z1, 0, 500, 100);
  z->Damage(1, Kinds::Simple::Red, Boost::BoostType::None);   // stunned
  ArenaFixture::Move(z);                                      // its recovery is pending
  z->Damage(5, Kinds::Simple::Blue, Boost::BoostType::None);  // and a push
  const float x = z->transform()->localPosition.x;
  z->Kill();
  // The state and position are read after 0.05 s, while the dead zombie's object still exists.
  // After the longer step only the report count is looked at, because the object may be gone.
  f.tw.StepSeconds(0.05);
  EXPECT_EQ(z->State(), State::Dead);
  EXPECT_FLOAT_EQ(z->transform()->localPosition.x, x);
  f.tw.StepSeconds(0.5);
  EXPECT_EQ(f.reports, 1) << "the awaited move reports once, from the death";
}

// The level ends while the zombie is on its way, so the walk finishes in AttackMode but the blow
// is withheld. Further moves do nothing and WillReportMove is false, which tells a caller not to
// wait for this zombie. After the continue one move lands one blow of 10.
TEST(ZombieLevelEnded, NoZombieMovesOrHurtsTheHeroUntilTheLevelIsLiveAgain) {
  ArenaFixture f;
  f.arena->SetArena();
  CharacterController* hero = f.arena->GetCharacterController();
  const float full = hero->Health();
  Zombie* z = f.Ready(ZombieType::Z1, 0, 180);
  f.tw.random().PushFloat(0);
  f.tw.random().PushFloat(0);
  ArenaFixture::Move(z);  // walks to the line and attacks
  auto* manager = f.MakeEndedManager();
  ASSERT_TRUE(f.WaitFor(z, State::AttackMode));
  EXPECT_FLOAT_EQ(hero->Health(), full);
  EXPECT_FALSE(z->WillReportMove());
  z->EnemyMove();
  f.tw.StepSeconds(1);
  EXPECT_EQ(z->State(), State::AttackMode);
  EXPECT_FLOAT_EQ(hero->Health(), full);

  ASSERT_TRUE(manager->GetState()->TransitionTo(GameManager::State::Type::TryAgain));  // a continue
  ArenaFixture::Move(z);
  f.tw.StepSeconds(1);
  EXPECT_FLOAT_EQ(hero->Health(), full - 10);
}

}  // namespace
}  // namespace MF::Test
