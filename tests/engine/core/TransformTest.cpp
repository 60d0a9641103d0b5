/*
 * Builds small hierarchies and checks how world values follow from parents, what reparenting
 * preserves, how children are ordered and found, and that activity is inherited. Most results are
 * read straight after the change, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldPositionComposesParentTranslationRotationAndScale) {
  MF::Test::TestWorld tw;
  auto* parent = GameObject::Create("p")->transform();
  parent->localPosition = {10, 0, 0};
  parent->localEulerAngles = {0, 0, 90};
  parent->localScale = {2, 2, 1};
  auto* child = GameObject::Create("c", parent)->transform();
  child->localPosition = {1, 0, 0};
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
  // moved by the parent's (10, 0, 0).
  ExpectNear(child->position(), {10, 2, 0});
  EXPECT_NEAR(child->eulerAngles().z, 90, 1e-4);
  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValues) {
  MF::Test::TestWorld tw;
  auto* a = GameObject::Create("a")->transform();
  a->localPosition = {5, 5, 0};
  auto* b = GameObject::Create("b")->transform();
  b->localPosition = {1, 1, 0};
  b->SetParent(a, true);
  ExpectNear(b->position(), {1, 1, 0});
  // Keeping the world position means the local one is recomputed: (1, 1) - (5, 5) = (-4, -4).
  ExpectNear(b->localPosition, {-4, -4, 0});
  b->SetParent(nullptr, false);
  // With false the local values stay, so at the root they become the world position.
  ExpectNear(b->position(), {-4, -4, 0});
  a->SetParent(b);
  b->SetParent(a);  // would be a cycle: refused
  EXPECT_EQ(b->parent(), nullptr);
}

TEST(Transform, SiblingOrderAndPathLookup) {
  MF::Test::TestWorld tw;
  auto* root = GameObject::Create("root")->transform();
  auto* x = GameObject::Create("x", root)->transform();
  auto* y = GameObject::Create("y", root)->transform();
  auto* z = GameObject::Create("z", y)->transform();
  EXPECT_EQ(root->Find("y/z"), z);
  EXPECT_EQ(root->Find("y/q"), nullptr);
  y->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), y);
  // Moving y to the front pushes x from index 0 to 1.
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetChild(5), nullptr);
  EXPECT_EQ(z->root(), root);
}

TEST(Transform, MovingUnderAnInactiveParentDisablesComponents) {
  struct Probe : Component {
    int disabled = 0;
    void OnDisable() override { ++disabled; }
  };
  MF::Test::TestWorld tw;
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* p = GameObject::Create("p")->AddComponent<Probe>();
  // The probe's own object stays active; the inactive parent alone switches it off, and OnDisable
  // arrives within this call.
  p->transform()->SetParent(hidden->transform());
  EXPECT_EQ(p->disabled, 1);
  EXPECT_FALSE(p->isActiveAndEnabled());
}

}  // namespace
