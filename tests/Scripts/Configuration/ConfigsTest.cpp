/*
 * Checks which configuration objects the static getters of Configs answer with: those of the
 * newest living registry, or the shared assets when there is none to ask. MakeConfigs builds a
 * registry in the current world, with a set of its own or without one, and SetWithMaxLevel makes
 * sets that can be told apart. The shared assets outlive a scene, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include "Scripts/Configuration/Configs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"

namespace MF {
namespace {

using Configuration::ConfigurationAssets;
using Configuration::ConfigurationSet;

// A set whose hero asset is recognisable by its MaxHeroLevel.
ConfigurationSet SetWithMaxLevel(int maxLevel) {
  ConfigurationSet set = ConfigurationAssets::LoadAll(ConfigurationAssets::DefaultConfigDir());
  // The hero asset is copied, changed and put back, so the object LoadAll returned keeps its own
  // level.
  auto hero = std::make_shared<Configuration::HeroConfiguration>(*set.Hero);
  hero->MaxHeroLevel = maxLevel;
  set.Hero = hero;
  set.Feature = std::make_shared<Configuration::FeatureConfiguration>(*set.Feature);
  return set;
}

Configs* MakeConfigs(const ConfigurationSet* set = nullptr) {
  auto& world = Engine::World::Current();
  world.BeginBuild();
  auto* c = Engine::GameObject::Create("Configs")->AddComponent<Configs>();
  // Without a set the registry works on the shared assets, which is what the scene change test
  // relies on.
  if (set) c->SetConfigurations(*set);
  world.EndBuild();
  return c;
}

class ConfigsTest : public ::testing::Test {
 protected:
  void SetUp() override { ConfigurationAssets::ResetShared(); }
  // A value written into the shared assets, such as the 42 below, would otherwise reach the next
  // test.
  void TearDown() override { ConfigurationAssets::ResetShared(); }
  MF::Test::TestWorld _tw;
};

TEST_F(ConfigsTest, NewestRegistryAnswers) {
  const ConfigurationSet first = SetWithMaxLevel(21), second = SetWithMaxLevel(22);
  MakeConfigs(&first);
  EXPECT_EQ(Configs::HeroConfiguration()->MaxHeroLevel, 21);
  MakeConfigs(&second);
  EXPECT_EQ(Configs::HeroConfiguration()->MaxHeroLevel, 22);
}

TEST_F(ConfigsTest, DestroyedRegistryIsNeverHandedOut) {
  const ConfigurationSet older = SetWithMaxLevel(21), newer = SetWithMaxLevel(22);
  MakeConfigs(&older);
  Configs* newest = MakeConfigs(&newer);
  // The older registry is still alive, yet the answer expected from here on is the shared set's
  // and not the older one's 21.
  Engine::Object::Destroy(newest->gameObject());
  // Marked dead at once: its references are no longer answered, even before it is freed.
  EXPECT_EQ(Configs::HeroConfiguration()->MaxHeroLevel, ConfigurationAssets::Shared().Hero->MaxHeroLevel);
  _tw.Step();
  EXPECT_EQ(Configs::HeroConfiguration()->MaxHeroLevel, ConfigurationAssets::Shared().Hero->MaxHeroLevel);
  EXPECT_NE(Configs::MiscConfiguration(), nullptr);
}

TEST_F(ConfigsTest, AnswersFromSharedAssetsWhenNoSceneHoldsOne) {
  // Compares pointers: the getter hands out the shared object itself, not an equal copy.
  EXPECT_EQ(Configs::SceneConfiguration(), ConfigurationAssets::Shared().Scene);
  EXPECT_EQ(Configs::CriticalDamageConfiguration()->CriticalDamageInfo.CriticalDamageTreshold1,
            ConfigurationAssets::Shared().CriticalDamage->CriticalDamageInfo.CriticalDamageTreshold1);
}

// Remote configuration writes into the shared copy; a later scene's registry sees the change.
TEST_F(ConfigsTest, FeatureSwitchesSurviveASceneChange) {
  MakeConfigs();
  Configs::FeatureConfiguration()->HintWaitDuration = 42;
  // The registry goes with its scene, so the 42 can reach the next one only through the shared
  // copy.
  Engine::World::Current().DestroySceneObjects();
  _tw.Step();
  MakeConfigs();
  EXPECT_EQ(Configs::FeatureConfiguration()->HintWaitDuration, 42);
  EXPECT_EQ(ConfigurationAssets::Shared().Feature->HintWaitDuration, 42);
}

}  // namespace
}  // namespace MF
