/*
 * Runs the hero templates, the character factory and the health bar in a test world and checks
 * what a battle would show. The fixture wires a factory to the templates; tests make heroes
 * through it, hand them attack chains and run the world until the static finished event arrives.
 * The world's log is a second witness, searched for expected warnings and for unwanted ones. A
 * derived fixture swaps in a configuration with a sixth hero, and the health bar test needs no
 * factory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scenes/Arena/HealthBarTemplate.h"
#include "Scenes/Arena/HeroTemplates.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/Scripts/Game/Characters/BattleSetting.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Factory::CharacterMakeParams;
using Factory::CharacterType;

// The shipped configuration, the hero templates and a factory wired to them.
class HeroTemplatesTest : public ::testing::Test {
 protected:
  // The set reaches the setting in the initialiser list, so it is in place before the body
  // registers the templates and wires the factory.
  explicit HeroTemplatesTest(Configuration::ConfigurationSet set = {}) : setting(std::move(set)) {
    Scenes::RegisterHeroTemplates();
    parent = Engine::GameObject::Create("Characters")->transform();
    factory = Engine::GameObject::Create("CharacterFactory")->AddComponent<Factory::CharacterFactory>();
    Scenes::WireCharacterFactory(*factory, parent);
  }
  ~HeroTemplatesTest() override {
    // The next test's factory must not meet this one as a live duplicate.
    Engine::Object::Destroy(factory->gameObject());
    // Members are torn down only after this body, so the world can still take a step here.
    tw.Step();
  }

  // Declared first, so it exists before the setting is built and outlives it.
  TestWorld tw;
  BattleSetting setting;
  Engine::Transform* parent = nullptr;
  Factory::CharacterFactory* factory = nullptr;
};

// Takes five heroes from creation to the end of a five-colour chain. Types start at 1 and hero
// indices at 0, so type 3 is expected to have index 2.
TEST_F(HeroTemplatesTest, EveryHeroComesFromTheFactoryAndPlaysAnAttackListToTheEnd) {
  const auto heroes = Configuration::ConfigurationAssets::Shared().Hero;
  for (int type = 1; type <= 5; ++type) {
    const int index = type - 1;
    // The saved level counts as well as the requested one: a hero not owned gets the maximum
    // health of level 0.
    setting.save->HeroData().HeroLevels[static_cast<size_t>(index)] = 3;
    // The last argument is the starting health; -1 stands for full health, as the checks below
    // expect.
    CharacterController* hero = factory->MakeCharacter({static_cast<CharacterType>(type), 3, -1});
    ASSERT_NE(hero, nullptr) << type;
    EXPECT_EQ(hero->transform()->parent(), parent);
    EXPECT_EQ(hero->HeroIndex(), index);
    const float full = heroes->Heroes[static_cast<size_t>(index)].GetHeroHealth(3);
    EXPECT_FLOAT_EQ(hero->TotalHealth(), full);
    EXPECT_FLOAT_EQ(hero->Health(), full);
    auto* skeleton = hero->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->IsValid()) << type;
    // Level 3 is expected to wear skin "2", so the hero with index 0 draws from
    // "Heroes/Hero0_Skin2".
    EXPECT_EQ(skeleton->GetSkeleton()->Skin()->name, "2");
    EXPECT_EQ(skeleton->GetSkeleton()->SpriteName(), "Heroes/Hero" + std::to_string(index) + "_Skin2");

    std::vector<std::string> events;
    // The lambdas refer to this pass's events, so neither subscription may outlive the loop body.
    auto hits = CharacterController::PlayerAttack.Subscribe(
        [&](Kinds::Simple colour, int, Boost::BoostType) { events.push_back(Kinds::NameOf(colour)); });
    auto finished = CharacterController::AllAttacksFinished.Subscribe([&] { events.push_back("finished"); });
    Dictionary::ChainDict chain;
    chain.Set(Kinds::Simple::Yellow, 3);
    chain.Set(Kinds::Simple::Red, 2);
    chain.Set(Kinds::Simple::Green, 2);
    chain.Set(Kinds::Simple::Blue, 4);
    chain.Set(Kinds::Simple::Purple, 2);
    hero->PlayerMove(chain, Boost::BoostType::None);
    // The limit of 600 keeps a stuck attack from hanging the test, and ASSERT ends it there
    // because the checks below need a finished chain.
    ASSERT_TRUE(tw.RunUntil([&] { return !events.empty() && events.back() == "finished"; }, 600)) << type;
    // Red heals and green's beams find no zombie: neither lands a hit.
    EXPECT_EQ(events, (std::vector<std::string>{"Yellow", "Blue", "Purple", "finished"})) << type;
    EXPECT_EQ(hero->State(), CharacterController::PlayerState::Idle);
    // The heal raised the shield, which stays up until the next battle phase.
    EXPECT_TRUE(hero->transform()->Find("Effects/Shield/Picture")->GetComponent<Engine::SpriteRenderer>()->enabled());
    // Lets the world run on after the attack, so a warning logged late is still caught by the scan
    // after the loop.
    tw.StepSeconds(1);
  }
  // Every animation, effect state and skin the hero asked for exists.
  for (const auto& line : tw.logs().Lines())
    if (line.type != Engine::LogType::Log) ADD_FAILURE() << line.text;
}

// Plays one colour at a time and inspects the effect it leaves on the hero. A boost either picks
// another effect object, as Bullet becomes BoostBullet, or changes the same one, as Push goes from
// scale 100 at x 80 to scale 150 at x 160.
TEST_F(HeroTemplatesTest, EachAttackPlaysItsEffect) {
  struct Case {
    Kinds::Simple colour;
    Boost::BoostType boost;
    const char* effect;
    float scale;
    float x;  // the effect's local x, when it moves
  };
  using B = Boost::BoostType;
  using S = Kinds::Simple;
  const Case cases[] = {
      {S::Yellow, B::None, "Bullet", 100, 60},        {S::Blue, B::None, "Push", 100, 80},
      {S::Purple, B::None, "Bomb", 100, 120},         {S::Green, B::None, "LaserSource0", 100, 40},
      {S::Yellow, B::Bullet, "BoostBullet", 100, 60}, {S::Purple, B::Bomb, "Bomb", 150, 120},
      {S::Blue, B::Freeze, "Push", 150, 160},         {S::Green, B::GreenBullet, "LaserSource1", 100, 60},
  };
  CharacterController* hero = factory->MakeCharacter({CharacterType::Katy, 1, -1});
  bool finished = false;
  auto done = CharacterController::AllAttacksFinished.Subscribe([&] { finished = true; });
  for (const Case& c : cases) {
    Dictionary::ChainDict chain;
    chain.Set(c.colour, 4);
    // Still true from the previous case; without clearing it RunUntil could return before this
    // attack has played.
    finished = false;
    hero->PlayerMove(chain, c.boost);
    ASSERT_TRUE(tw.RunUntil([&] { return finished; }, 300)) << c.effect;
    // Looked up before the world moves on, since the effect is expected to be still in its "Play"
    // state at the moment the attack finishes.
    Engine::Transform* effect = hero->transform()->Find(std::string("Effects/") + c.effect);
    EXPECT_TRUE(effect->GetComponent<Engine::Animator>()->IsInState("Play")) << c.effect;
    EXPECT_TRUE(effect->Find("Picture")->GetComponent<Engine::SpriteRenderer>()->enabled()) << c.effect;
    EXPECT_FLOAT_EQ(effect->localScale.x, c.scale) << c.effect;
    EXPECT_FLOAT_EQ(effect->localPosition.x, c.x) << c.effect;
    tw.StepSeconds(1);
  }
}

// Checks that a given starting health lowers the current health but not the maximum, and that
// types outside 1 to 5 are refused.
TEST_F(HeroTemplatesTest, HealthAtCreationAndHeroTypesWithoutATemplate) {
  CharacterController* hero = factory->MakeCharacter({CharacterType::Katy, 1, 40});
  EXPECT_FLOAT_EQ(hero->Health(), 40);
  EXPECT_GT(hero->TotalHealth(), 40);
  // Katy is not owned in a new save: her maximum is that of level 0, whatever level is asked for.
  EXPECT_FLOAT_EQ(hero->TotalHealth(), Configuration::ConfigurationAssets::Shared().Hero->Heroes[1].GetHeroHealth(0));
  // Counted before the refused calls, so the last check shows that they leave no half-made
  // character under the parent.
  const size_t children = parent->childCount();
  // Type 0 has a name to put in the message; 6 and -1 have none, so their number appears instead.
  for (const auto& [type, text] : std::vector<std::pair<int, std::string>>{{0, "None"}, {6, "6"}, {-1, "-1"}}) {
    try {
      factory->MakeCharacter({static_cast<CharacterType>(type), 1, -1});
      // Reached only when nothing was thrown; it records the failure and lets the remaining types
      // run.
      ADD_FAILURE() << type;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "No character is defined with type " + text);
    }
  }
  EXPECT_EQ(parent->childCount(), children);
}

// The refusal happens within AddComponent: with no step of the world, the warning is logged, the
// second factory counts as destroyed and Instance still gives the first.
TEST_F(HeroTemplatesTest, ASecondFactoryGoesAwayWithAWarning) {
  auto* second = Engine::GameObject::Create("Second")->AddComponent<Factory::CharacterFactory>();
  EXPECT_TRUE(
      tw.logs().Contains("Additional CharacterFactory object is trying to be created. Destroying instance Second "
                         "(MF.Factory.CharacterFactory)...",
                         Engine::LogType::Warning));
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(Factory::CharacterFactory::Instance(), factory);
}

// Loads the default directory itself instead of using the fixture's set, so a hero added there
// without a template fails here.
TEST_F(HeroTemplatesTest, TheShippedHeroesAllHaveTemplates) {
  const auto conf = Configuration::ConfigurationAssets::LoadAll(Configuration::ConfigurationAssets::DefaultConfigDir());
  EXPECT_EQ(Scenes::MissingHeroTemplates(*conf.Hero), std::vector<std::string>{});
}

// A sixth hero record in the configuration, which no template stands for.
Configuration::ConfigurationSet SixHeroes() {
  // Works on a copy: adding to the shared configuration would carry the sixth hero into other
  // tests.
  auto heroes = std::make_shared<Configuration::HeroConfiguration>(*Configuration::ConfigurationAssets::Shared().Hero);
  heroes->Heroes.push_back({.HeroName = "Rookie", .HeroIndex = 5, .BaseHealth = 90});
  Configuration::ConfigurationSet set;
  set.Hero = heroes;
  return set;
}

class SixHeroesTest : public HeroTemplatesTest {
 protected:
  SixHeroesTest() : HeroTemplatesTest(SixHeroes()) {}
};

// The warning is logged while the fixture is being built, so it is already there when the body
// starts.
TEST_F(SixHeroesTest, AHeroWithoutATemplateIsReportedAtLoadAndRefusedByTheFactory) {
  EXPECT_TRUE(tw.logs().Contains("Hero 5 (Rookie) has no template; choosing it fails to start a level",
                                 Engine::LogType::Warning));
  // Owning the hero rules out a missing level as the cause of the refusal. Index 5 belongs to type
  // 6, as types start at 1.
  setting.save->HeroData().HeroLevels[5] = 1;
  EXPECT_THROW(factory->MakeCharacter({static_cast<CharacterType>(6), 1, -1}), std::invalid_argument);
}

TEST(HealthBarTemplate, TheFillSpriteShowsTheFillAmount) {
  TestWorld tw;
  auto* owner = Engine::GameObject::Create("Owner");
  HealthBar* bar = Scenes::AddHealthBar(owner, 0, 1, 1.2f);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->Fill(), nullptr);
  ASSERT_NE(bar->PreviewFill(), nullptr);
  ASSERT_NE(bar->HealthText(), nullptr);
  bar->Initialize();
  tw.Step();
  // Measured after Initialize and one step, while the bar is still full, as the base for the
  // widths below.
  const float full = bar->Fill()->transform()->localScale.x;
  // The argument is the share of health left, not the share lost: the fill is expected to end at a
  // quarter of its full width.
  bar->Damage(0.25f);
  // Both fills need time to reach the new amount, so the widths are compared only after 1.1
  // seconds.
  tw.StepSeconds(1.1);
  EXPECT_NEAR(bar->Fill()->transform()->localScale.x, full * 0.25f, 1e-4f);
  EXPECT_NEAR(bar->PreviewFill()->transform()->localScale.x, full * 0.25f, 1e-4f);
  // Its left end stays where it was.
  EXPECT_FLOAT_EQ(bar->Fill()->transform()->localPosition.x, -0.6f);
}

}  // namespace
}  // namespace MF::Test
