// A zombie's death as the player meets it in a level: its bullets fly to the counter, it is paid
// and counted once even when its death ends the level, and both analytics services hear of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/SaveGame/PlayerData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {
namespace {

using Factory::ZombieType;

int Count(const std::vector<std::string>& texts, const std::string& part) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                        [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

TEST(ZombieDeathReward, TheLastKillFliesItsBulletsPaysOnceAndReportsTheKill) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(12, 5, {"b b b"}, {KillGoal(1)}));
  // The game scene's coin flight: a bullet popup with three icons, flying to the counter.
  auto* coins = Engine::GameObject::Create("Coins")->AddComponent<MoneyEarnAnimation>();
  coins->_isInGame = true;
  auto* popUp = Engine::GameObject::Create("BulletPopUp")->transform();
  popUp->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i)
    coins->_bulletTransforms.emplace_back(Engine::GameObject::Create("Icon", popUp)->transform());
  coins->_bulletPopUp = popUp;
  coins->_bulletTargetTransform = Engine::GameObject::Create("BulletCounter")->transform();
  coins->_bulletTargetTransform->SetPosition({-8, 9, 0});
  f.references->SetMoneyEarnAnimation(coins);

  auto* zombie = Engine::GameObject::Create("Zombie")->AddComponent<Zombie>();
  zombie->Initialize(1, 10, 10, 1, 1, 7, 4, 0, {}, ZombieType::Z4, {3, 2, 0});
  const auto bullets = f.save->PlayerData().Bullets;
  const int kills = f.save->StatsData().ZombieKillCount[3];
  std::vector<Zombie::ZombieState> seen;
  auto sub = Zombie::Die.Subscribe([&](Zombie* dead) {
    seen.push_back(dead->State());
    dead->Kill();  // a kill reaching the dying zombie from inside its own death
  });
  zombie->Damage(20, Kinds::Simple::Yellow, Boost::BoostType::None);

  EXPECT_EQ(f.levelEnds, std::vector<std::string>{"won"}) << "the kill completes the goal";
  ASSERT_EQ(seen.size(), 1u) << "one death, whatever its listeners do";
  EXPECT_NE(seen[0], Zombie::ZombieState::Dead) << "the death is told before the zombie turns Dead";
  EXPECT_TRUE(zombie->IsDead());
  EXPECT_EQ(f.save->StatsData().ZombieKillCount[3], kills + 1);
  EXPECT_EQ(f.save->PlayerData().Bullets.ToString(), (bullets + 7).ToString());
  EXPECT_TRUE(popUp->gameObject()->activeSelf());
  EXPECT_EQ(popUp->position().x, 3);
  EXPECT_EQ(popUp->position().y, 2);
  EXPECT_FLOAT_EQ(popUp->localScale.x, 0.5f) << "a zombie's reward is the half-size popup";

  const auto texts = f.fakes.history->Texts();
  EXPECT_EQ(Count(texts, R"(LogEvent "earn_virtual_currency" virtual_currency_name="bullet" value=7.0)"), 1);
  EXPECT_EQ(
      Count(texts, R"(NewResourceEvent flow=Source currency="Bullet" amount=7.0 itemType="ZombieKill" itemId="Z4")"),
      1);

  f.tw.StepSeconds(1.3);
  EXPECT_FALSE(popUp->gameObject()->activeSelf()) << "the popup goes when the last icon lands";
}

}  // namespace
}  // namespace MF::Test
