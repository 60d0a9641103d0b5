/*
 * Drives one hero through chains, boosts, damage and healing on a made-up skeleton, and checks
 * what it announces, plays and shows. The fixture builds the hero with its health bar and records
 * the hero's static events as lines of text, so order and content can be compared together. A test
 * calls Init before it moves or hurts the hero, then steps the clock wherever an animation or a
 * bar tween has to run. Attacks without an animation are reported inside the call itself, so those
 * tests read the events with no stepping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/StringFormat.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"
#include "tests/Scripts/Game/Characters/BattleSetting.h"
#include "tests/Scripts/Game/Characters/HeroSkeleton.h"

namespace MF::Test {
namespace {

using BoostType = Boost::BoostType;
using Kinds::Simple;
using Attack = CharacterController::AnimDamageInfo;

// Hero 0 at level 1 attacks with 11 (5 + 1 + 5); a red block is worth 2, so three heal 17.
Configuration::ConfigurationSet Assets() {
  Configuration::ConfigurationSet set;
  auto heroes = std::make_shared<Configuration::HeroConfiguration>();
  heroes->Heroes.resize(3);
  for (int i = 0; i < 3; ++i) heroes->Heroes[static_cast<size_t>(i)].HeroIndex = i;
  heroes->Heroes[0].BasePower = 5;
  set.Hero = heroes;
  auto items = std::make_shared<Configuration::VazuvadavorConfiguration>();
  // The heal for three red blocks is the attack plus their worth: 11 + 3 × 2 = 17.
  items->Items.push_back({.BlockType = static_cast<int>(Simple::Red), .Power = 2});
  set.Vazuvadavor = items;
  return set;
}

// The setting is a member, so the configurations, save game and scene registry exist before the
// constructor body creates the hero that needs them.
class CharacterControllerTest : public WrapperTest {
 protected:
  CharacterControllerTest() {
    auto* go = Engine::GameObject::Create("Hero");
    skeleton = go->AddComponent<Engine::SkeletonAnimation>();
    skeleton->skeletonData = HeroData();
    auto* spine = go->AddComponent<SpineController>();
    spine->SetUI(false);
    auto* barObject = Engine::GameObject::Create("HealthBar", go->transform());
    fill = Engine::GameObject::Create("Fill", barObject->transform())->AddComponent<Engine::Image>();
    auto* bar = barObject->AddComponent<HealthBar>();
    bar->SetFill(fill);
    heal = Engine::GameObject::Create("HealText", go->transform())->AddComponent<Engine::Text>();
    hero = go->AddComponent<CharacterController>();
    hero->SetSpine(spine);
    hero->SetHealthBar(bar);
    hero->SetHealthText(heal);
    hero->SetAnimationConfiguration(std::make_shared<Configuration::AnimationsConfiguration>(Names()));
    // Each hit becomes colour, block count and boost number, so "hit Yellow 3 0" is three yellow
    // blocks without a boost.
    hits = CharacterController::PlayerAttack.Subscribe([this](Simple colour, int count, BoostType boost) {
      events.push_back(Engine::Format("hit {0} {1} {2}", Kinds::NameOf(colour), count, static_cast<int>(boost)));
    });
    finished = CharacterController::AllAttacksFinished.Subscribe([this] { events.push_back("finished"); });
    died = CharacterController::Die.Subscribe([this] { events.push_back("die"); });
  }

  // The order differs from InitializeCharacter: health comes before total here, and the level is
  // last because most tests leave it at 1. Swapping the two health values would go unnoticed by
  // the compiler, as both are floats.
  void Init(int heroIndex, float health = 100, float total = 120, int level = 1) {
    hero->InitializeCharacter(heroIndex, level, total, health);
  }
  // Names the animation on track 0, or gives an empty string when nothing plays there.
  std::string Playing() const {
    auto entry = skeleton->GetAnimationState()->GetCurrent(0);
    return entry ? entry->Animation().name : "";
  }
  // Stands in for the end of a drawn chain. A popping release carries one entry under an empty
  // block key, and a release too short to pop carries none; that difference decides whether a heal
  // preview is kept.
  void Release(bool pops) {
    Dictionary::BlockDict blocks;
    if (pops) blocks.Set(Dictionary::HandleKey<Block>(), true);
    Dictionary::NeighbourPopDict neighbours;
    DrawChain::DrawCompleted.Invoke(nullptr, DrawChain::DrawCompleteAgrs(blocks, neighbours, 3, false));
  }
  // The bar moves over time, so its fill is read after 1.1 s, when the tween has ended. Anything
  // else the hero has running moves on by the same time.
  float BarAfterTween() {
    tw.StepSeconds(1.1);
    return fill->fillAmount;
  }

  BattleSetting setting{Assets()};
  Engine::SkeletonAnimation* skeleton = nullptr;
  Engine::Image* fill = nullptr;
  Engine::Text* heal = nullptr;
  CharacterController* hero = nullptr;
  std::vector<std::string> events;
  // Declared after events, so the subscriptions are destroyed before the list their handlers write
  // to.
  Engine::Subscription hits, finished, died;
};

using Counts = std::vector<std::pair<Simple, int>>;

Dictionary::ChainDict Chain(const Counts& counts) {
  Dictionary::ChainDict chain;
  for (const auto& [colour, count] : counts) chain.Set(colour, count);
  return chain;
}

TEST_F(CharacterControllerTest, AttackListByHeroColoursAndBoost) {
  struct Case {
    const char* name;
    int heroIndex;
    Counts counts;
    BoostType boost;
    std::vector<Attack> list;
  };
  // The chains are given out of order on purpose, since the attack list sorts red first and purple
  // last. For hero 0, red 2 with green 4 already counts as a combo of two colours, so green plays
  // "start" and not its own "hand". A single blue stays "eye", and a boost replaces the whole list
  // with one entry for its own colour.
  const Case cases[] = {
      {"first hero: red first, purple last, one combo between",
       0,
       {{Simple::Green, 4}, {Simple::Red, 3}, {Simple::Purple, 5}},
       BoostType::None,
       {{Simple::Red, "heart", 3}, {Simple::Green, "start", 4}, {Simple::Purple, "brain", 5}}},
      {"another hero plays each colour's own animation",
       2,
       {{Simple::Green, 4}, {Simple::Red, 3}, {Simple::Purple, 5}},
       BoostType::None,
       {{Simple::Red, "heart", 3}, {Simple::Green, "hand", 4}, {Simple::Purple, "brain", 5}}},
      {"first hero chains three colours in their order",
       0,
       {{Simple::Yellow, 3}, {Simple::Blue, 6}, {Simple::Green, 4}},
       BoostType::None,
       {{Simple::Yellow, "start", 3}, {Simple::Blue, "combo", 6}, {Simple::Green, "combo", 4}}},
      {"first hero: two colours are already a combo, red counted among them",
       0,
       {{Simple::Green, 4}, {Simple::Red, 2}},
       BoostType::None,
       {{Simple::Red, "heart", 2}, {Simple::Green, "start", 4}}},
      {"a single colour is no combo", 0, {{Simple::Blue, 3}}, BoostType::None, {{Simple::Blue, "eye", 3}}},
      {"another hero, two colours",
       1,
       {{Simple::Yellow, 3}, {Simple::Blue, 6}},
       BoostType::None,
       {{Simple::Yellow, "bullet", 3}, {Simple::Blue, "eye", 6}}},
      {"a boost reads its own colour",
       0,
       {{Simple::Blue, 6}, {Simple::Green, 2}},
       BoostType::Freeze,
       {{Simple::Blue, "freeze", 6, BoostType::Freeze}}},
      {"a boost whose colour was not popped hits with 0",
       0,
       {{Simple::Blue, 3}},
       BoostType::Bullet,
       {{Simple::Yellow, "bulletBoost", 0, BoostType::Bullet}}},
      {"a boost without an animation", 0, {{Simple::Blue, 3}}, BoostType::Red, {{Simple::None, "", 0, BoostType::Red}}},
  };
  for (const Case& c : cases) {
    // One hero serves all the cases. Init sets it up anew, and the two seconds at the end of each
    // round let its attacks run out before the next.
    Init(c.heroIndex);
    hero->PlayerMove(Chain(c.counts), c.boost);
    const auto& list = hero->GetAttackPower();
    // The sizes must agree before the entries are compared by index, or the loop could read past
    // the end of the expected list.
    ASSERT_EQ(list.size(), c.list.size()) << c.name;
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].BlockType, c.list[i].BlockType) << c.name << " #" << i;
      EXPECT_EQ(list[i].AnimationName, c.list[i].AnimationName) << c.name << " #" << i;
      EXPECT_EQ(list[i].BlockCount, c.list[i].BlockCount) << c.name << " #" << i;
      EXPECT_EQ(list[i].BoostType, c.list[i].BoostType) << c.name << " #" << i;
    }
    tw.StepSeconds(2);
  }
  // The warning comes from the last case, the red boost, whose entry has an empty animation name.
  EXPECT_TRUE(tw.logs().Contains("Animation of undefined boost type is requested: 5", Engine::LogType::Warning));
}

TEST_F(CharacterControllerTest, ComboRunsToTheEndWithItsFinish) {
  Init(0);
  hero->PlayerMove(Chain({{Simple::Yellow, 3}, {Simple::Blue, 6}, {Simple::Green, 4}}), BoostType::None);
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Attacking);
  EXPECT_EQ(Playing(), "start");
  // Each attack lasts 0.4 s with its hit at 0.1 s, so the three need many frames. The wait is
  // bounded, so a hero that never finishes fails the test instead of hanging it.
  ASSERT_TRUE(tw.RunUntil([&] { return !events.empty() && events.back() == "finished"; }, 300));
  // Green's beams find no zombie, so green lands no hit.
  EXPECT_EQ(events, (std::vector<std::string>{"hit Yellow 3 0", "hit Blue 6 0", "finished"}));
  // The hero counts as Idle while the closing "finish" still plays, so the level need not wait for
  // it. That animation lasts 0.3 s, and after the 0.5 s step "idle" has taken over without a
  // further event.
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Idle);
  EXPECT_EQ(Playing(), "finish");
  tw.StepSeconds(0.5);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(CharacterControllerTest, HealLandsWhenTheListIsBuiltAndABrainFinishHasNoComboFinish) {
  Init(0, 90, 120);
  hero->PlayerMove(Chain({{Simple::Green, 4}, {Simple::Red, 3}, {Simple::Purple, 5}}), BoostType::None);
  // Read before any frame runs: the heal belongs to building the list, not to the heart animation.
  // The total of 120 leaves room for all 17 points, so the cap plays no part.
  EXPECT_FLOAT_EQ(hero->Health(), 107);  // 90 + 17
  ASSERT_TRUE(tw.RunUntil([&] { return !events.empty() && events.back() == "finished"; }, 300));
  // The heart's event plays no effect and lands no hit.
  EXPECT_EQ(events, (std::vector<std::string>{"hit Purple 5 0", "finished"}));
  EXPECT_EQ(Playing(), "idle");
}

TEST_F(CharacterControllerTest, AnAttackWithoutAnimationHitsAtOnce) {
  auto names = Names();
  // With an empty name there is no animation, and so no hit event to wait for. The hit and the end
  // must then both come within PlayerMove, which is why the clock is not stepped.
  names.PlayerAnimations.HeartAnim.clear();
  hero->SetAnimationConfiguration(std::make_shared<Configuration::AnimationsConfiguration>(names));
  Init(1);
  hero->PlayerMove(Chain({{Simple::Red, 3}}), BoostType::None);
  EXPECT_EQ(events, (std::vector<std::string>{"hit Red 3 0", "finished"}));
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Idle);
}

// A boost the hero has no animation for (the red one) must still end the hero's part, or the
// level would wait for an attack that never plays.
TEST_F(CharacterControllerTest, ABoostWithoutAnAnimationEndsAtOnce) {
  Init(0);
  hero->PlayerMove(Chain({{Simple::Green, 4}}), BoostType::Red);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "finished");
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Idle);
}

TEST_F(CharacterControllerTest, NothingToAttackEndsTheHerosPartAtOnce) {
  Init(0);
  hero->PlayerMove(Dictionary::ChainDict(), BoostType::None);
  EXPECT_EQ(events, std::vector<std::string>{"finished"});
  events.clear();
  // Only a test level may come without waves.
  setting.features->HexlingsLevelTest = true;
  // Without waves even a chain that would normally attack with blue ends at once, with no hit.
  setting.level->Waves.clear();
  hero->PlayerMove(Chain({{Simple::Blue, 3}}), BoostType::None);
  EXPECT_EQ(events, std::vector<std::string>{"finished"});
}

TEST_F(CharacterControllerTest, WithNoZombieLeftTheHeroWaitsAndTriesTheSameAttackAgain) {
  // The setting switches this wait off for the other tests, and here it is turned back on through
  // the shared configuration.
  setting.features->AnimationWait = true;
  Init(1);
  hero->PlayerMove(Chain({{Simple::Yellow, 3}, {Simple::Blue, 2}}), BoostType::None);
  // The first "finished" releases the level while the hero keeps its attack. Nothing may follow
  // for 1.4 s; then the same list plays in full and ends with a second "finished", which makes
  // four events.
  EXPECT_EQ(events, std::vector<std::string>{"finished"});
  EXPECT_TRUE(hero->Waiting);
  tw.StepSeconds(1.4);
  EXPECT_EQ(events.size(), 1u);
  ASSERT_TRUE(tw.RunUntil([&] { return events.size() == 4; }, 120));
  EXPECT_EQ(events, (std::vector<std::string>{"finished", "hit Yellow 3 0", "hit Blue 2 0", "finished"}));
  EXPECT_FALSE(hero->Waiting);
}

TEST_F(CharacterControllerTest, DamageDeathAndResurrection) {
  Init(0, 30, 120);
  hero->Damage(10);
  EXPECT_FLOAT_EQ(hero->Health(), 20);
  EXPECT_EQ(Playing(), "damage");
  EXPECT_FLOAT_EQ(BarAfterTween(), 20.0f / 120);
  // From 20 this goes to -5. Health is not cut off at zero, and the later blow of 5 must leave it
  // at -5 and raise no second "die".
  hero->Damage(25);
  EXPECT_EQ(events, std::vector<std::string>{"die"});
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Dead);
  EXPECT_EQ(Playing(), "dead");
  hero->Damage(5);  // death is final until a replay
  EXPECT_FLOAT_EQ(hero->Health(), -5);
  EXPECT_EQ(events.size(), 1u);
  // Coming back gives the full total of 120, not the 30 the hero started with.
  hero->Resurrect();
  EXPECT_EQ(hero->State(), CharacterController::PlayerState::Idle);
  EXPECT_FLOAT_EQ(hero->Health(), 120);
  EXPECT_FLOAT_EQ(BarAfterTween(), 1);
}

TEST_F(CharacterControllerTest, HealIsCappedAtTheMaximum) {
  Init(0, 90, 120);
  // 90 + 50 would be 140, which is 20 over the total.
  hero->AddHealth(50);
  EXPECT_FLOAT_EQ(hero->Health(), 120);
}

TEST_F(CharacterControllerTest, AWithdrawnHealPreviewRestoresTheBar) {
  Init(0, 60, 120);
  // The preview moves the bar to (60 + 30) / 120 = 0.75 but leaves the health at 60, so
  // withdrawing it brings the bar back to 60 / 120 = 0.5.
  hero->HealthPreview(30);
  EXPECT_EQ(heal->text, "+30");
  EXPECT_FLOAT_EQ(BarAfterTween(), 0.75f);
  hero->HealthPreview(0);  // a step back, or a release too short to pop
  Release(false);
  EXPECT_EQ(heal->text, "");
  EXPECT_FLOAT_EQ(BarAfterTween(), 0.5f);
}

TEST_F(CharacterControllerTest, AKeptPreviewWithoutAHealGoesWhenTheBattleBegins) {
  Init(0, 60, 120);
  hero->HealthPreview(30);
  // After a popping release the preview outlives the reset to 0 that follows. The blue chain then
  // brings no heal, so PlayerMove itself has to return the bar to the real health.
  Release(true);
  hero->HealthPreview(0);
  hero->PlayerMove(Chain({{Simple::Blue, 3}}), BoostType::None);
  EXPECT_FLOAT_EQ(BarAfterTween(), 0.5f);
}

TEST_F(CharacterControllerTest, SkinByHeroAndLevel) {
  struct Case {
    int heroIndex, level;
    const char* skin;
  };
  // The skin is the level minus one, held between 0 and a top that depends on the hero: 4 for hero
  // 0 and 9 for heroes 2 and 3. Level 7 gives hero 2 skin 6, level 12 gives hero 0 skin 4, and
  // level 0 gives 0 instead of -1.
  const Case cases[] = {{0, 1, "0"}, {0, 5, "4"}, {0, 12, "4"}, {0, 0, "0"},  {2, 0, "0"},
                        {2, 1, "0"}, {2, 7, "6"}, {2, 10, "9"}, {2, 11, "9"}, {3, 15, "9"}};
  for (const Case& c : cases)
    EXPECT_EQ(CharacterController::SkinName(c.heroIndex, c.level), c.skin) << c.heroIndex << " at " << c.level;
  Init(2, 100, 100, 7);
  EXPECT_EQ(skeleton->GetSkeleton()->Skin()->name, "6");
  // The hero stands at its spawn anchor.
  EXPECT_EQ(hero->transform()->position(), setting.spawn->position());
}

TEST_F(CharacterControllerTest, AFailedAttackLeavesItsBreadcrumbAndStopsTheList) {
  auto* firebase = Create<FirebaseController>("FirebaseController");
  // The crash-report fake is read through this controller, so it has to be ready before the attack
  // fails.
  MakeReady(*firebase);
  Init(0);
  // Calling Attack directly skips PlayerMove, so index 1 points into an empty list. The failure is
  // caught and reported once, with the values that led to it, and not even "finished" is raised.
  hero->Attack(3, 1);  // no list was built
  ASSERT_EQ(fakes.crashReports->Breadcrumbs().size(), 1u);
  EXPECT_EQ(fakes.crashReports->Breadcrumbs()[0],
            "CharacterController | Attack\nanimationCount: 3 \ncurrentAttack: 1 \nWaiting: False \n"
            "AnimationWait: False \nWaitForNewPhaseCo running: False \n_animDamageInfo count: 0 \n");
  EXPECT_EQ(fakes.crashReports->Reports().size(), 1u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace MF::Test
