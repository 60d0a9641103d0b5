/*
 * Checks that the static getters of References read the registry created last, and that they give
 * null or an empty list once a registry or the object it held is destroyed.
 */
#include <gtest/gtest.h>

#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using MF::References;

TEST(References, NewestRegistryWinsAndADestroyedOneReadsEmpty) {
  MF::Test::TestWorld tw;
  auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<MF::GameManager>();
  auto* lane = Engine::GameObject::Create("Lane0")->transform();
  auto* first = Engine::GameObject::Create("Refs1")->AddComponent<References>();
  first->SetGameManager(gm);
  first->SetLaneStartPos({lane});
  EXPECT_EQ(References::GameManager(), gm);
  EXPECT_EQ(References::LaneStartPos(), (std::vector<Engine::Transform*>{lane}));

  auto* second = Engine::GameObject::Create("Refs2")->AddComponent<References>();
  // The first registry still holds the manager, so null here shows that the getters do not fall
  // back to it.
  EXPECT_EQ(References::GameManager(), nullptr) << "a second registry silently becomes the one read";
  second->SetGameManager(gm);
  EXPECT_EQ(References::GameManager(), gm);

  Engine::Object::Destroy(lane->gameObject());
  Engine::Object::Destroy(gm->gameObject());
  // No frame has passed since Destroy, and the destroyed manager already reads as null although
  // the second registry was given it.
  EXPECT_EQ(References::GameManager(), nullptr);
  Engine::Object::Destroy(second->gameObject());
  tw.Step();
  EXPECT_EQ(References::GameManager(), nullptr);
  EXPECT_TRUE(References::LaneStartPos().empty());
  // This position was never set in either registry.
  EXPECT_EQ(References::ZombieSpawnPos(), nullptr);
}
