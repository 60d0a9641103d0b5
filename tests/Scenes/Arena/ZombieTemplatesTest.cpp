/*
 * Builds each zombie kind through a wired ZombieFactory and follows it through a short life. The
 * lane, the attack line and the References registry are set up first and shared by all kinds. For
 * each kind the loop checks type, tag, skeleton data and animation lengths, then sends the zombie
 * in, waits for Idle, kills it and waits until it is gone.
 */
#include "Scenes/Arena/ZombieTemplates.h"

#include <gtest/gtest.h>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonData.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Factory::ZombieType;

// Every kind comes out of the factory with a skeleton that has every animation the zombie
// configuration names, and it walks in and dies on its own animations' timing.
TEST(ZombieTemplates, EveryKindThroughTheFactory) {
  TestWorld tw;
  auto* refs = Engine::GameObject::Create("References")->AddComponent<References>();
  auto* start = Engine::GameObject::Create("LaneStart")->transform();
  start->localPosition = {8, 0, 0};
  refs->SetLaneStartPos({start});
  auto* line = Engine::GameObject::Create("AttackLine")->transform();
  line->localPosition = {1, 0, 0};
  refs->SetZombieAttackPos(line);
  auto* factory = Engine::GameObject::Create("ZombieFactory")->AddComponent<Factory::ZombieFactory>();
  factory->SetZombieParents({Engine::GameObject::Create("Lane")->transform()});
  Scenes::WireZombieFactory(*factory);
  const auto names = Configuration::ConfigurationAssets::Shared().Animations->ZombieAnimations;

  // Kinds count from 1 to MaxZombieType inclusive, so a kind added at the end is covered once that
  // constant grows.
  for (int k = 1; k <= Factory::MaxZombieType; ++k) {
    const auto type = static_cast<ZombieType>(k);
    Factory::ZombieMakeParams p;
    p.ZombieType = type;
    p.Life = 10;
    p.Speed = 1.5f;
    p.StepSize = 7;
    p.StartPos = {7, 0, 0};
    p.SpawnPos = {9, 0, 0};
    Zombie* z = factory->MakeZombie(p);
    ASSERT_NE(z, nullptr) << k;
    EXPECT_EQ(z->Type(), type);
    EXPECT_TRUE(z->CompareTag("Zombie"));
    auto* skeleton = z->GetComponentInChildren<Engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr) << k;
    auto data = Engine::SkeletonData::Load(skeleton->skeletonDataName);
    ASSERT_NE(data, nullptr) << skeleton->skeletonDataName;
    // The length must be above zero, so an animation that is present but empty fails as well.
    for (const std::string& anim :
         {names.IdleAnim, names.WalkingAnim, names.DamageAnim, names.AttackAnim, names.DeadAnim, names.FrozenAnim,
          names.MeltAnim, names.OnFireAnim, names.ShockAnim, names.ThrowZombieAnim})
      EXPECT_GT(data->GetAnimationDuration(anim), 0) << skeleton->skeletonDataName << " " << anim;
    // Comparing two truth values tests both directions: Z11 must have a trail, and a kind other
    // than Z11 must have none.
    EXPECT_EQ(z->GetComponentInChildren<Engine::TrailRenderer>(true) != nullptr, type == ZombieType::Z11) << k;

    if (type == ZombieType::Z7) continue;  // a thrown zombie lands by itself
    z->EnemyMove();
    // This reference turns false once the zombie is destroyed, which the raw pointer could not
    // show.
    Engine::Ref<Zombie> ref = z;
    ASSERT_TRUE(tw.RunUntil([&] { return ref->State() == Zombie::ZombieState::Idle; })) << k;
    z->Kill();
    EXPECT_TRUE(tw.RunUntil([&] { return !ref; })) << k;
  }
  // Counted after the loop, so one warning from any kind fails the test.
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 0u);
}

}  // namespace
}  // namespace MF::Test
