// The read-outs of a chain being drawn with the pointer in a started level: each zombie's health
// bar previews its share of the chain's damage by colour, the hero's bar and text preview a red
// chain's heal, and stepping back or a release too short to pop takes the preview back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Game/Arena/ArenaFixture.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {
namespace {

using Factory::ZombieType;

HealthBar* AddBar(Engine::GameObject& root) {
  auto* bar = Engine::GameObject::Create("HealthBar", root.transform())->AddComponent<HealthBar>();
  bar->SetFill(Engine::GameObject::Create("Fill", bar->transform())->AddComponent<Engine::Image>());
  bar->SetPreviewFill(Engine::GameObject::Create("Preview", bar->transform())->AddComponent<Engine::Image>());
  return bar;
}

// A level with one colour per column (red, green, blue, yellow) and six Z1s of life 50: one lane
// holds two of them, so the lanes' front zombies are not all of them.
struct PreviewLevel : LevelFlowFixture {
  PreviewLevel() {
    zombieFactory->SetTemplate(ZombieType::Z1, Engine::Template("Zombie", [](Engine::GameObject& root) {
                                 root.tag = "Zombie";
                                 root.AddComponent<Zombie>()->SetHealthBar(AddBar(root));
                               }));
    for (int t = 1; t <= 5; ++t)
      heroFactory->SetTemplate(
          static_cast<Factory::CharacterType>(t), Engine::Template("Hero", [](Engine::GameObject& root) {
            auto* hero = root.AddComponent<CharacterController>();
            hero->SetHealthBar(AddBar(root));
            hero->SetHealthText(Engine::GameObject::Create("HealText", root.transform())->AddComponent<Engine::Text>());
          }));
    auto level = MakeLevel(4, 5, {"b a c e", "b a c e", "b a c e"}, {KillGoal(10)});
    level->Waves.back().Zombies.assign(6, ZombieType::Z1);
    level->Waves.back().ZombieMakeParams.assign(6, ArenaFixture::Record(ZombieType::Z1));
    StartLevel(level);
    // One pass of moves brings every zombie of the wave in, as a turn does.
    arena->MoveEnemies();
    tw.RunUntil([&] { return arena->AwaitedZombieCount() == 0; });
    tw.StepSeconds(0.6);
    hero = arena->GetCharacterController();
    zombies = arena->GetAllZombies();
  }

  float ZombiePreview(Zombie* z) const { return z->GetHealthBar()->PreviewFill()->fillAmount; }
  float HeroPreview() const { return hero->GetHealthBar()->PreviewFill()->fillAmount; }
  std::string HealText() const { return hero->HealthText()->text; }
  // The pointer goes back onto the piece before the head: its first report only settles the
  // chain after the addition, the next one steps back.
  void StepBack(Cell cell) {
    MoveTo(cell);
    Point(cell);
  }
  float Damage(Kinds::Simple colour, int count) const {
    return References::DamageCalculator()->CalculateBlockDamage(colour, count);
  }
  // Takes 40 from the hero and lets its bar settle; the health left.
  float HurtHero() {
    hero->Damage(40);
    tw.StepSeconds(1.1);
    return hero->Health();
  }
  // Draws the first column's three reds (still held); the heal they preview.
  int DrawThreeReds() {
    Press({0, 0});
    MoveTo({0, 1});
    MoveTo({0, 2});
    return static_cast<int>(Damage(Kinds::Simple::Red, 3));
  }

  CharacterController* hero = nullptr;
  std::vector<Zombie*> zombies;
};

TEST(DamagePreview, EachColourPreviewsItsShareOnTheZombiesItWillHit) {
  PreviewLevel f;
  ASSERT_EQ(f.zombies.size(), 6u);
  const std::vector<Zombie*> fronts = f.arena->GetFirstZombiesInEachLane();
  ASSERT_EQ(fronts.size(), 5u);
  Zombie* closest = f.arena->GetClosestZombie();
  const auto isFront = [&](Zombie* z) { return std::find(fronts.begin(), fronts.end(), z) != fronts.end(); };

  struct Case {
    const char* name;
    int column;
    Kinds::Simple colour;
  };
  for (const Case c : {Case{"green", 1, Kinds::Simple::Green}, Case{"blue", 2, Kinds::Simple::Blue},
                       Case{"yellow", 3, Kinds::Simple::Yellow}}) {
    SCOPED_TRACE(c.name);
    f.Press({c.column, 0});
    f.MoveTo({c.column, 1});
    f.MoveTo({c.column, 2});
    // Each zombie's preview fill: its life less its share of the chain's damage, truncated.
    const auto expectPreviews = [&](int length) {
      const float d = f.Damage(c.colour, length);
      ASSERT_GT(d, 0);
      for (Zombie* z : f.zombies) {
        float share = 0;
        if (c.colour == Kinds::Simple::Green) share = isFront(z) ? d / 5 : 0;
        if (c.colour == Kinds::Simple::Blue) share = d / 6;
        if (c.colour == Kinds::Simple::Yellow) share = z == closest ? d : 0;
        EXPECT_FLOAT_EQ(f.ZombiePreview(z), static_cast<float>(static_cast<int>(50 - share)) / 50);
      }
    };
    expectPreviews(3);
    // A step back previews the shorter chain.
    f.StepBack({c.column, 1});
    ASSERT_EQ(f.ChainCells().size(), 2u);
    expectPreviews(2);
    f.Release({c.column, 1});  // too short to pop
  }
  // A red chain hurts nobody.
  f.Press({0, 0});
  f.MoveTo({0, 1});
  f.MoveTo({0, 2});
  for (Zombie* z : f.zombies) EXPECT_FLOAT_EQ(f.ZombiePreview(z), 1);
}

TEST(DamagePreview, ARedChainPreviewsTheHealUntilAStepBackOrAShortReleaseWithdrawsIt) {
  PreviewLevel f;
  const float health = f.HurtHero();
  const float total = health + 40;
  ASSERT_FLOAT_EQ(f.HeroPreview(), health / total);
  const int heal = f.DrawThreeReds();
  ASSERT_GT(heal, 0);
  EXPECT_EQ(f.HealText(), "+" + std::to_string(heal));
  EXPECT_FLOAT_EQ(f.HeroPreview(), (health + heal) / total);
  f.StepBack({0, 1});
  ASSERT_EQ(f.ChainCells().size(), 2u);
  const int shorter = static_cast<int>(f.Damage(Kinds::Simple::Red, 2));
  EXPECT_EQ(f.HealText(), shorter > 0 ? "+" + std::to_string(shorter) : "");
  f.Release({0, 1});  // too short to pop: the preview is withdrawn
  EXPECT_EQ(f.HealText(), "");
  EXPECT_FLOAT_EQ(f.HeroPreview(), health / total);
  EXPECT_FLOAT_EQ(f.hero->Health(), health);
}

TEST(DamagePreview, ARedChainThatPopsClearsTheHealTextAtOnceAndKeepsTheBarUntilTheHealLands) {
  PreviewLevel f;
  const float health = f.HurtHero();
  const float total = health + 40;
  const int heal = f.DrawThreeReds();
  ASSERT_EQ(f.HealText(), "+" + std::to_string(heal));
  f.Release({0, 2});  // three reds: the chain pops
  EXPECT_EQ(f.HealText(), "") << "the text goes with the release";
  f.tw.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(f.HeroPreview(), (health + heal) / total) << "the bar waits for the heal";
  f.hero->AddHealth(heal);
  f.tw.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(f.HeroPreview(), (health + heal) / total);
  EXPECT_EQ(f.HealText(), "");
}

}  // namespace
}  // namespace MF::Test
