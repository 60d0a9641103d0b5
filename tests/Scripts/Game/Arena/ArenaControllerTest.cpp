/*
 * Checks the arena's battle rules in a headless world: how waves fill the lanes, when a turn ends,
 * who takes a hit and which texts a chain shows. Tests that need zombies set the waves first,
 * since SetArena spawns from them, and then advance simulated time by hand. A turn runs from
 * BeginPhase through the zombies' moves, whose reports bring AwaitedZombieCount down to zero, to a
 * delayed return that raises ArenaActionsFinished. The fixture counts those raises in
 * actionsFinished, so a missing, early or doubled end of turn shows up as a wrong number.
 */
#include "Scripts/Game/Arena/ArenaController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/SaveGame/StatsData.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/Scripts/Game/Arena/ArenaFixture.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::ZombieType;
using State = Zombie::ZombieState;

// Collects a snapshot in lane order, leaving out empty references. Callers may kill while looping
// over the result, although each kill shrinks the lane's own Enemies list.
std::vector<Zombie*> AllInLanes(const ArenaController& arena) {
  std::vector<Zombie*> all;
  for (const Lane& lane : arena.Lanes())
    for (const auto& ref : lane.Enemies)
      if (ref) all.push_back(ref.get());
  return all;
}

// Lets every zombie of the wave walk in (one pass of moves, as a turn makes it).
void WalkAllIn(ArenaFixture& f) {
  f.arena->MoveEnemies();
  f.tw.RunUntil([&] { return f.arena->AwaitedZombieCount() == 0; });
  // This outlasts the half-second delay of a return, so one begun by this pass would be over
  // before the caller starts a phase of its own.
  f.tw.StepSeconds(0.6);
}

TEST(ArenaBackgrounds, BandsByLevel) {
  struct Case {
    int level, arena, grid;
  };
  // The pairs sit on band edges: level 5 is the last of arena 0 and 6 the first of arena 1,
  // likewise 13 and 14. The grid changes more slowly and is still 0 at level 14. Levels outside 1
  // to 250 fall back to index 0 for both.
  const Case cases[] = {{1, 0, 0},  {5, 0, 0},    {6, 1, 0},    {13, 1, 0},   {14, 2, 0},  {21, 3, 1},
                        {61, 7, 2}, {101, 10, 3}, {151, 13, 4}, {250, 15, 5}, {251, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaController::GetBgIndex(c.level), c.arena) << c.level;
    EXPECT_EQ(ArenaController::GetGridBgIndex(c.level), c.grid) << c.level;
  }
}

TEST(ArenaLanes, AWaveSpreadsOverTheLanesAndOneZombieWalksIn) {
  for (uint32_t seed : {1u, 7u, 99u}) {
    ArenaFixture f;
    f.tw.random() = Engine::ScriptedRandom(seed);
    // Seven zombies over five lanes put one in each lane and a second in two of them.
    f.SetWaves({std::vector<ZombieType>(7, ZombieType::Z1)});
    f.arena->SetArena();
    std::vector<size_t> counts;
    for (const Lane& lane : f.arena->Lanes()) counts.push_back(lane.Enemies.size());
    // Which lanes get the second zombie depends on the seed, so only the sorted sizes can be
    // compared.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 2, 2})) << "seed " << seed;
    int walking = 0;
    for (Zombie* z : AllInLanes(*f.arena)) {
      walking += z->State() != State::Spawned;
      const float x = z->StartPos().x;
      EXPECT_TRUE(x >= 750 && x <= 810) << x;
      EXPECT_FLOAT_EQ(z->StartPos().y, -100.0f * z->Lane());
    }
    // The walk-in does not need a turn: it starts by itself shortly after SetArena.
    f.tw.StepSeconds(0.1);
    walking = 0;
    for (Zombie* z : AllInLanes(*f.arena)) walking += z->State() != State::Spawned;
    EXPECT_EQ(walking, 1) << "seed " << seed;
    EXPECT_EQ(f.arena->AwaitedZombieCount(), 0) << "the level's first walk-in is not part of a turn";
  }
}

// Fifteen zombies give three per lane, and the kills leave lanes 1 and 2 tied at one each.
TEST(ArenaLanes, TheLaneWithFewestZombiesIsPickedAtRandomAmongTheEquals) {
  ArenaFixture f;
  f.SetWaves({std::vector<ZombieType>(15, ZombieType::Z1)});
  f.arena->SetArena();
  const int kills[] = {1, 2, 2, 0, 1};  // leaves (2, 1, 1, 3, 2)
  // Taking front() again for each kill works only because Kill removes the zombie from its lane at
  // once; otherwise the same one would be killed twice.
  for (int lane = 0; lane < 5; ++lane)
    for (int k = 0; k < kills[lane]; ++k) f.arena->Lanes()[static_cast<size_t>(lane)].Enemies.front()->Kill();
  std::vector<size_t> counts;
  for (const Lane& lane : f.arena->Lanes()) counts.push_back(lane.Enemies.size());
  ASSERT_EQ(counts, (std::vector<size_t>{2, 1, 1, 3, 2}));
  // The scripted numbers are positions among the tied lanes, not lane numbers: 0 picks lane 1 and
  // 1 picks lane 2. They are pushed after SetArena so that spawning cannot use them up.
  f.tw.random().PushInt(0);
  f.tw.random().PushInt(1);
  EXPECT_EQ(f.arena->GetLaneWithLeastZombies(), 1);
  EXPECT_EQ(f.arena->GetLaneWithLeastZombies(), 2);
}

TEST(ArenaLanes, TheRandomPickTakesOnlyZombiesWaitingToWalkIn) {
  ArenaFixture f;
  f.SetWaves({{ZombieType::Z1, ZombieType::Z2}});
  f.arena->SetArena();
  f.tw.StepSeconds(0.1);
  Zombie* waiting = nullptr;
  for (Zombie* z : AllInLanes(*f.arena))
    if (z->State() == State::Spawned) waiting = z;
  ASSERT_NE(waiting, nullptr);
  // Ten draws make a lucky pass unlikely: if the walking zombie were a candidate too, an even draw
  // would miss it every time in about one run of a thousand.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.arena->GetRandomZombie(), waiting);
  WalkAllIn(f);
  // With nobody left in Spawned the pick is null, so callers have to check it.
  EXPECT_EQ(f.arena->GetRandomZombie(), nullptr);
}

TEST(ArenaWaves, AWipedOutWaveBringsTheNextAndTheLastOneRepeats) {
  ArenaFixture f;
  // The waves differ in size, so the alive count tells them apart: turn 1 moves from index 0 to 1,
  // and turns 2 and 3 spawn index 1 again.
  f.SetWaves({{ZombieType::Z1}, {ZombieType::Z2, ZombieType::Z3}});
  f.arena->SetArena();
  EXPECT_EQ(f.arena->MaxWaveCount(), 2);
  f.tw.StepSeconds(2);
  for (int turn = 1; turn <= 3; ++turn) {
    // The lanes must be empty before the phase begins, as that is what makes it bring in a wave.
    for (Zombie* z : AllInLanes(*f.arena)) z->Kill();
    f.BeginPhase();
    f.tw.StepSeconds(0.2);
    EXPECT_EQ(f.arena->CurrentWave(), 1) << "turn " << turn;
    EXPECT_EQ(f.arena->GetAliveZombies(), 2) << "turn " << turn;
    EXPECT_EQ(f.arena->AwaitedZombieCount(), 1) << "the turn waits for the one walk-in";
    int walking = 0;
    for (Zombie* z : AllInLanes(*f.arena)) walking += z->State() != State::Spawned;
    EXPECT_EQ(walking, 1) << "turn " << turn;
    // Now 1.4 seconds into the phase: the walk takes one second and the return's delay another
    // half, so the raise is still due. The next second takes it to 2.4, past both.
    f.tw.StepSeconds(1.2);
    EXPECT_EQ(f.actionsFinished, turn - 1) << "not before the walk-in has ended";
    f.tw.StepSeconds(1);
    EXPECT_EQ(f.actionsFinished, turn);
    f.tw.StepSeconds(2);
    EXPECT_EQ(f.actionsFinished, turn) << "one return per battle phase";
  }
}

TEST(ArenaWaves, NoWavesOrAnEmptyWaveEndsTheTurnWithoutABadIndex) {
  for (bool emptyWave : {false, true}) {
    ArenaFixture f;
    Engine::GameObject::Create("Firebase")->AddComponent<FirebaseController>();
    if (emptyWave) f.SetWaves({{}});
    if (!emptyWave) {
      SetLevelTest(true);  // a level without waves is valid only in test-level mode
      f.level->Waves.clear();
    }
    f.arena->SetArena();
    EXPECT_TRUE(f.arena->IsArenaInitialized());
    f.BeginPhase();
    f.tw.StepSeconds(1.5);
    EXPECT_EQ(f.actionsFinished, 1) << (emptyWave ? "empty wave" : "no waves");
    // An empty wave still counts as entered, giving index 0, while a level without waves never
    // leaves -1.
    EXPECT_EQ(f.arena->CurrentWave(), emptyWave ? 0 : -1);
  }
}

// A frozen zombie reports from inside its own move call. If the arena counted zombies only as it
// moved them, the count would go from 0 to 1 and back to 0 before the second one was asked, and
// the turn would end with that one still walking.
TEST(ArenaTurn, AMoveThatReportsAtOnceDoesNotEndThePassEarly) {
  ArenaFixture f;
  f.SetWaves({{ZombieType::Z1, ZombieType::Z1}});
  f.arena->SetArena();
  WalkAllIn(f);
  const auto zombies = AllInLanes(*f.arena);
  ASSERT_EQ(zombies.size(), 2u);
  zombies[0]->Damage(1, Kinds::Simple::Blue, Boost::BoostType::Freeze);  // its next move reports at once
  f.tw.StepSeconds(1.2);
  ASSERT_EQ(zombies[0]->State(), State::Frozen);
  const int before = f.actionsFinished;
  f.BeginPhase();
  // Dead is a starting value that cannot pass for the expected Idle if the handler never runs.
  State secondAtTheEnd = State::Dead;
  // The state is sampled at the moment of the raise, because checking after RunUntil could see a
  // later one.
  auto sub = ArenaController::ArenaActionsFinished.Subscribe([&] { secondAtTheEnd = zombies[1]->State(); });
  f.tw.RunUntil([&] { return f.actionsFinished > before; });
  EXPECT_EQ(secondAtTheEnd, State::Idle) << "the walking zombie was waited for";
  EXPECT_EQ(f.arena->AwaitedZombieCount(), 0);
}

TEST(ArenaTurn, ALateReturnNeverEndsANewlyBegunPhase) {
  ArenaFixture f;
  f.SetWaves({{ZombieType::Z1}});
  f.arena->SetArena();
  WalkAllIn(f);
  f.BeginPhase();
  ASSERT_TRUE(f.tw.RunUntil([&] { return f.arena->IsReturning(); }));
  // Two phases have begun but only one raise may follow, so beginning a phase has to drop the
  // return still pending from the one before.
  f.BeginPhase();  // the next phase begins before the first return has raised
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(f.actionsFinished, 0);
  f.tw.RunUntil([&] { return f.actionsFinished > 0; });
  // RunUntil stops at the first raise; the extra time gives a leftover second one the chance to
  // show.
  f.tw.StepSeconds(3);
  EXPECT_EQ(f.actionsFinished, 1);
}

TEST(ArenaTurn, TheReturnWaitsWhileTheHeroIsStillBusy) {
  ArenaFixture f;
  f.SetWaves({{ZombieType::Z1}});
  f.arena->SetArena();
  WalkAllIn(f);
  CharacterController* hero = f.arena->GetCharacterController();
  ASSERT_NE(hero, nullptr);
  hero->Waiting = true;  // an effect of the hero's still plays
  f.BeginPhase();
  ASSERT_TRUE(f.tw.RunUntil([&] { return f.arena->IsReturning(); }));
  f.tw.StepSeconds(3);
  EXPECT_EQ(f.actionsFinished, 0) << "the zombies are done, the hero is not";
  hero->Waiting = false;
  // The delay counts from the moment Waiting clears, not from the last zombie's report, which is
  // over three seconds old: nothing has been raised at 0.45 seconds, and the raise has come by
  // 0.6.
  f.tw.StepSeconds(0.45);
  EXPECT_EQ(f.actionsFinished, 0) << "half a second after the hero is done";
  f.tw.StepSeconds(0.15);
  EXPECT_EQ(f.actionsFinished, 1);
}

TEST(ArenaTurn, AReportWithNothingAwaitedStartsOneReturn) {
  ArenaFixture f;
  f.arena->SetArena();
  f.BeginPhase();
  f.tw.StepSeconds(1.5);
  const int before = f.actionsFinished;
  f.BeginPhase();
  // Surplus reports must neither push the count below zero nor each start a return of their own.
  f.arena->ZombieFinishedMoving();
  f.arena->ZombieFinishedMoving();
  EXPECT_EQ(f.arena->AwaitedZombieCount(), 0);
  f.tw.StepSeconds(3);
  EXPECT_EQ(f.actionsFinished, before + 1);
}

TEST(ArenaTurn, WhileTheLevelHasEndedNobodyMovesAndTheTurnStillEnds) {
  ArenaFixture f;
  f.SetWaves({{ZombieType::Z1, ZombieType::Z1}});
  f.arena->SetArena();
  WalkAllIn(f);
  // The level ends only after the walk-in, because MoveEnemies would move nobody afterwards.
  f.MakeEndedManager();
  std::map<Zombie*, float> before;
  for (Zombie* z : AllInLanes(*f.arena)) before[z] = z->transform()->localPosition.x;
  f.BeginPhase();
  f.tw.StepSeconds(2);
  EXPECT_EQ(f.actionsFinished, 1);
  for (auto [z, x] : before) EXPECT_FLOAT_EQ(z->transform()->localPosition.x, x);
}

TEST(ArenaKill, KillAllZombiesKillsEveryZombieOfEveryLane) {
  ArenaFixture f;
  f.arena->KillAllZombies();  // before the arena is set: nothing
  // Ten zombies stand two to a lane, so killing just the fronts, or skipping one as the list
  // shrinks, would leave survivors.
  f.SetWaves({std::vector<ZombieType>(10, ZombieType::Z5)});
  f.arena->SetArena();
  f.arena->KillAllZombies();
  EXPECT_EQ(f.arena->GetAliveZombies(), 0);
  EXPECT_TRUE(AllInLanes(*f.arena).empty());
  // Kills of Z5 are counted in slot 4, and ten kills worth 5 points each make the score of 50.
  EXPECT_EQ(f.save->StatsData().ZombieKillCount[4], 10);
  EXPECT_EQ(f.level->Score, 50);
}

// The damage is the calculator's; the routing decides who takes it and how it is split.
TEST(ArenaRouting, HitsByColour) {
  struct Case {
    Kinds::Simple colour;
    Boost::BoostType boost;
    const char* who;  // "all", "fronts", "closest", "none"
    State status;     // the state of a zombie that was hit
  };
  const Case cases[] = {
      {Kinds::Simple::Red, Boost::BoostType::None, "all", State::Stunned},
      {Kinds::Simple::Green, Boost::BoostType::GreenBullet, "fronts", State::Shocked},
      {Kinds::Simple::Yellow, Boost::BoostType::Bullet, "closest", State::Idle},
      {Kinds::Simple::Blue, Boost::BoostType::Bullet, "all", State::Idle},
      {Kinds::Simple::Purple, Boost::BoostType::Bomb, "all", State::OnFire},
      {Kinds::Simple::None, Boost::BoostType::Bullet, "none", State::Idle},
  };
  for (const Case& c : cases) {
    ArenaFixture f;
    // Six zombies in five lanes give one lane a pair, so "all" means six targets, "fronts" five
    // and "closest" one, and no two routings look alike.
    f.SetWaves({std::vector<ZombieType>(6, ZombieType::Z1)});
    // The life is raised before SetArena spawns from these records, and is high enough for every
    // target to survive its hit and show a status.
    for (auto& p : f.level->Waves[0].ZombieMakeParams) p.Life = p.Health = 1000;
    f.arena->SetArena();
    WalkAllIn(f);
    const auto all = f.arena->GetAllZombies();
    ASSERT_EQ(all.size(), 6u);
    const auto fronts = f.arena->GetFirstZombiesInEachLane();
    ASSERT_EQ(fronts.size(), 5u);
    Zombie* closest = f.arena->GetClosestZombie();
    // Zombies walk towards smaller x, so the closest one has the lowest position.
    for (Zombie* z : all) EXPECT_LE(closest->PositionX(), z->PositionX());

    std::map<Zombie*, bool> hit;
    const std::string who = c.who;
    for (Zombie* z : all)
      hit[z] = who == "all" || (who == "closest" && z == closest) ||
               (who == "fronts" && std::find(fronts.begin(), fronts.end(), z) != fronts.end());
    const int hitCount = static_cast<int>(std::count_if(hit.begin(), hit.end(), [](auto& h) { return h.second; }));
    const DamageCalculator& calc = *References::DamageCalculator();
    float d = calc.CalculateBlockDamage(c.colour, 12);
    if (c.boost != Boost::BoostType::None) d += calc.CalculateBoostDamage(c.boost);
    // Without real damage, untouched health would prove nothing, least of all in the "none" case.
    ASSERT_GT(d, 0);
    const bool red = c.colour == Kinds::Simple::Red;  // a red hit stuns and deals nothing
    // The total is shared, not dealt in full to each: a blue hit costs each of six zombies d / 6,
    // a green one d / 5 for each front, a yellow one all of d. The hitCount test also avoids
    // dividing by zero.
    const float each = red || hitCount == 0 ? 0 : d / hitCount;
    f.arena->PlayerAttack(c.colour, 12, c.boost);
    // No time passes after the attack, so both damage and status must take effect within the call
    // itself.
    for (Zombie* z : all) {
      EXPECT_FLOAT_EQ(z->Health(), hit[z] ? 1000 - each : 1000) << c.who << " colour " << static_cast<int>(c.colour);
      if (hit[z]) {
        EXPECT_EQ(z->State(), c.status) << c.who;
      }
    }
  }
}

TEST(ArenaRouting, ComboTextByBand) {
  ArenaFixture f;
  auto* label = Engine::GameObject::Create("Combo")->AddComponent<Engine::Text>();
  auto* effect = Engine::GameObject::Create("ComboEffect")->AddComponent<Engine::Animator>();
  f.arena->SetComboText(label);
  f.arena->SetComboAnimator(effect);
  struct Case {
    int length;
    Engine::Color colour;
    float speed;  // 0: no effect
  };
  // Each length opens a band: 4 is too short and clears text and effect, while 5, 8 and 11 each
  // bring a new colour and a faster animation.
  const Case cases[] = {{4, Engine::Color(), 0},
                        {5, Engine::Color(238 / 255.0f, 216 / 255.0f, 72 / 255.0f), 1},
                        {8, Engine::Color(1, 54 / 255.0f, 0), 1.1f},
                        {11, Engine::Color(1, 54 / 255.0f, 125 / 255.0f), 1.2f}};
  for (const Case& c : cases) {
    f.arena->CheckComboText(c.length);
    EXPECT_EQ(label->text.empty(), c.speed == 0) << c.length;
    EXPECT_EQ(effect->gameObject()->activeSelf(), c.speed != 0) << c.length;
    if (c.speed == 0) continue;
    EXPECT_FLOAT_EQ(label->color.g, c.colour.g) << c.length;
    EXPECT_FLOAT_EQ(label->color.b, c.colour.b) << c.length;
    EXPECT_FLOAT_EQ(effect->speed, c.speed) << c.length;
  }
  Dictionary::BlockDict none;
  Dictionary::NeighbourPopDict effected;
  // The last case left the text and the effect showing, so completing an empty chain has something
  // to clear.
  f.arena->DrawCompleted(nullptr, DrawChain::DrawCompleteAgrs(none, effected, 0, false));
  EXPECT_TRUE(label->text.empty());
  EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

// Thresholds 6 and 9 with the keys "praiseGood" and "praiseGreat".
TEST(ArenaPraise, ThePraiseTextOfALongChain) {
  ArenaFixture f;
  auto* label = Engine::GameObject::Create("Praise")->AddComponent<Engine::Text>();
  f.arena->SetPraiseText(label);
  f.arena->CheckPraiseText(5);
  EXPECT_TRUE(label->text.empty());
  EXPECT_FLOAT_EQ(label->transform()->localScale.x, 1) << "a short chain leaves the label alone";
  const std::string great = Localization::LocalizationManager::GetLocalizedText(
      "praiseGreat", Localization::LocalizationManager::TextType::UPPER);
  // A length of 7 lies between the thresholds and already gets the key of 9, while 10 lies past
  // both and changes no text.
  f.arena->CheckPraiseText(7);
  EXPECT_EQ(label->text, great);
  EXPECT_FLOAT_EQ(label->transform()->localPosition.y, -335);
  // Read before any frame has run: the label starts from nothing and grows by tween.
  EXPECT_FLOAT_EQ(label->transform()->localScale.x, 0);
  f.arena->CheckPraiseText(10);
  EXPECT_EQ(label->text, great) << "no threshold that high: the text stays";
  f.tw.StepSeconds(1.8);
  EXPECT_FLOAT_EQ(label->color.a, 0);
  EXPECT_FALSE(Engine::Tweens::IsTweening(label->transform())) << "the faded label stops moving";
}

}  // namespace
}  // namespace MF::Test
