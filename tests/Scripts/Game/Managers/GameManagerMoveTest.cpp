// One whole move of a started level through the real board, phase switcher, arena, hero and
// zombie, headless: the chain drawn with the pointer is released, its blocks fly to the hero, the
// battle phase runs the hero's attack onto the zombie and the zombie's move, the arena hands the
// turn back, the combo check finds nothing and the next puzzle turn begins one move lighter.
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/Scripts/Game/Characters/HeroSkeleton.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {
namespace {

using Type = GameManager::State::Type;

TEST(GameManagerMove, AChainRunsTheWholeBattleAndCostsOneMove) {
  LevelFlowFixture f;
  auto* switcher = Engine::GameObject::Create("PhaseSwitcher")->AddComponent<PhaseSwitcher>();
  switcher->_characterPosTransform = References::CharacterSpawnPos();
  f.references->SetPhaseSwitcher(switcher);
  // Heroes that can attack: a skeleton with every attack animation.
  for (int t = 1; t <= 5; ++t)
    f.heroFactory->SetTemplate(
        static_cast<Factory::CharacterType>(t), Engine::Template("Hero", [](Engine::GameObject& root) {
          root.AddComponent<Engine::SkeletonAnimation>()->skeletonData = HeroData();
          auto* spine = root.AddComponent<SpineController>();
          spine->SetUI(false);
          auto* hero = root.AddComponent<CharacterController>();
          hero->SetSpine(spine);
          hero->SetAnimationConfiguration(std::make_shared<Configuration::AnimationsConfiguration>(Names()));
        }));
  std::vector<Type> states;
  auto onState = GameManager::StateChanged.Subscribe([&] { states.push_back(f.State()); });
  int actionsFinished = 0;
  auto onActions = ArenaController::ArenaActionsFinished.Subscribe([&] { ++actionsFinished; });
  int attacks = 0;
  auto onAttack = CharacterController::PlayerAttack.Subscribe(
      [&](Kinds::Simple colour, int, Boost::BoostType) { attacks += colour == Kinds::Simple::Yellow; });

  // Yellow in the last column: its damage goes to the closest zombie, the only one here.
  f.StartLevel(MakeLevel(4, 5, {"b a e", "b a e", "b a e"}, {KillGoal(5)}));
  ASSERT_EQ(f.State(), Type::Match3Playing);
  std::vector<Zombie*> zombies;
  for (const Lane& lane : f.arena->Lanes())
    for (const auto& ref : lane.Enemies)
      if (ref) zombies.push_back(ref.get());
  ASSERT_EQ(zombies.size(), 1u);
  Engine::Ref<Zombie> zombie = zombies[0];
  ASSERT_TRUE(f.tw.RunUntil([&] { return zombie->State() == Zombie::ZombieState::Idle; }, 600)) << "walked in";
  const float startX = zombie->transform()->localPosition.x;
  const float damage = References::DamageCalculator()->CalculateBlockDamage(Kinds::Simple::Yellow, 3);
  ASSERT_GT(damage, 0);
  ASSERT_LT(damage, 50) << "the zombie survives the hit and takes its move";
  states.clear();

  f.Draw({{2, 0}, {2, 1}, {2, 2}});
  ASSERT_TRUE(f.tw.RunUntil([&] { return f.State() == Type::Match3Playing && !states.empty(); }, 1800));

  EXPECT_EQ(states, (std::vector<Type>{Type::Math3ToArena, Type::ArenaPlaying, Type::ComboCheck, Type::Match3Playing}));
  EXPECT_EQ(f.arenaPhases, 1);
  EXPECT_EQ(attacks, 1) << "the hero's yellow attack";
  ASSERT_TRUE(zombie);
  EXPECT_FLOAT_EQ(zombie->Health(), 50 - damage);
  EXPECT_LT(zombie->transform()->localPosition.x, startX) << "the zombie stepped towards the hero";
  EXPECT_EQ(actionsFinished, 1);
  EXPECT_EQ(f.Level()->RemainingMoves, 4);
  EXPECT_TRUE(f.levelEnds.empty());
  EXPECT_TRUE(f.Reports().empty()) << f.Reports().front();
}

}  // namespace
}  // namespace MF::Test
