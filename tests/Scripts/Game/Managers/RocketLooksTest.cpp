#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {
namespace {

Engine::GameObject* HiddenChild(Block& parent, const char* name) {
  auto* go = Engine::GameObject::Create(name, parent.transform());
  go->SetActive(false);
  return go;
}

bool Near(Engine::Vector3 a, Engine::Vector3 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// A rocket grows and shakes its sprite while it heads the chain, shows its line (both lines for a
// two-way rocket) once the chain has three pieces, and returns to rest when the chain lets it go.
TEST(RocketLooks, SelectionWorksOnTheSpriteAndTheLineWaitsForThreePieces) {
  struct Case {
    const char* token;
    bool twoWay;
  };
  for (const Case c : {Case{"f", false}, Case{"h", true}}) {
    SCOPED_TRACE(c.token);
    ChainFixture f;
    f.Build({std::string(c.token) + " b b b"});
    auto* rocket = f.BlockAt<Rocket>(0, 0);
    ASSERT_TRUE(rocket && rocket->Sprite);
    Engine::GameObject* line = HiddenChild(*rocket, "Line");
    Engine::GameObject* line2 = HiddenChild(*rocket, "Line2");
    rocket->_lineAnimObject = line;
    rocket->_lineAnimObject2 = line2;
    Engine::Transform* sprite = rocket->Sprite->transform();
    const Engine::Vector3 rest = rocket->InitialScale;

    f.Point({0, 0});
    f.tw.StepSeconds(0.3);
    EXPECT_TRUE(Near(sprite->localScale, rest * 1.7f));
    EXPECT_TRUE(Near(rocket->transform()->localScale, Engine::Vector3::one())) << "the piece itself keeps its size";
    EXPECT_EQ(rocket->SortingOrder(), 10);
    EXPECT_FALSE(line->activeSelf()) << "a chain of one";

    f.Point({1, 0});
    EXPECT_EQ(sprite->localEulerAngles, Engine::Vector3::zero()) << "the shake stops at once";
    EXPECT_EQ(rocket->SortingOrder(), 8);
    EXPECT_FALSE(line->activeSelf()) << "a chain of two";
    f.Point({2, 0});
    EXPECT_TRUE(line->activeSelf()) << "a chain of three";
    EXPECT_EQ(line2->activeSelf(), c.twoWay);
    f.tw.StepSeconds(0.3);
    EXPECT_TRUE(Near(sprite->localScale, rest));

    // Stepping back to two pieces puts the line out again.
    f.Point({1, 0});
    f.Point({1, 0});
    ASSERT_EQ(f.drawer->GetChainCount(), 2);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_FALSE(line2->activeSelf());

    f.drawer->Complete();  // too short: the rocket is let go
    EXPECT_FALSE(rocket->IsHighlighted());
    EXPECT_EQ(rocket->SortingOrder(), 0);
    EXPECT_FALSE(line->activeSelf());
  }
}

}  // namespace
}  // namespace MF::Test
