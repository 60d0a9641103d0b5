/*
 * Checks layer names and masks, then 2D point overlaps, raycasts and picks through a camera. The
 * fixture names the layers, builds a fresh world and offers helpers that place a collider and turn
 * a query into the name of the object found. Layer names are static state, so GameLayers sets them
 * before each test and clears them after it. The tests query straight after creating, moving or
 * destroying objects, with no frame in between, so the queries have to see such changes at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Names the layers these tests pick on, as a game does at start-up, and forgets them afterwards.
struct GameLayers {
  // The collider helpers default to layer 8 and some tests pass 9 as a plain number, so these
  // names must keep their indices.
  GameLayers() {
    LayerMask::SetLayerName(8, "Block");
    LayerMask::SetLayerName(9, "TutorialBlock");
    LayerMask::SetLayerName(10, "Idle");
  }
  // Runs even when a fatal assertion ends the test early, so the names cannot leak into another
  // test.
  ~GameLayers() { LayerMask::ResetLayers(); }
};

struct LayerMaskTest : ::testing::Test {
  GameLayers layers;
};

TEST_F(LayerMaskTest, NamesAndMasksOfTheGameLayers) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Block"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("TutorialBlock"), 9);
  // An unknown name and an empty one both give -1, which is not a valid layer and must not be used
  // as a shift count.
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  // A valid layer without a name and an index out of range both read as an empty string.
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask("Block"), 1 << 8);
  // The unknown name adds no bit, so the mask is 1 + 512 = 513.
  EXPECT_EQ(LayerMask::GetMask("Default", "TutorialBlock", "Nope"), (1 << 0) | (1 << 9));

  EXPECT_TRUE(LayerMask::SetLayerName(31, "Top"));
  // Bit 31 is the sign bit of an int, so the shift is done unsigned and then cast; the mask comes
  // out negative but still has just that bit set.
  EXPECT_EQ(LayerMask::GetMask("Top"), static_cast<int>(1u << 31));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "X"));
  // A reset leaves the engine's own names only: the game's are gone with the one set here.
  LayerMask::ResetLayers();
  for (int i = 0; i < LayerMask::Count; ++i)
    EXPECT_EQ(LayerMask::LayerToName(i), i == 0 ? "Default" : i == 5 ? "UI" : "") << i;
}

// Members are destroyed in reverse order, so the world and its colliders go before the layer names
// are reset.
struct PhysicsFixture : ::testing::Test {
  GameLayers layers;
  MF::Test::TestWorld tw;
  // Initialised after layers because members follow declaration order; placed above it, the lookup
  // would find no "Block" and give -1.
  int block = LayerMask::NameToLayer("Block");

  // The size is the full width and height: a box of 2 by 1 reaches 1 to each side and 0.5 up and
  // down from its centre.
  BoxCollider2D* Box(const std::string& name, Vector3 pos, Vector2 size = {1, 1}, int layer = 8) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->localPosition = pos;
    auto* c = go->AddComponent<BoxCollider2D>();
    c->size = size;
    return c;
  }
  CircleCollider2D* Circle(const std::string& name, Vector3 pos, float radius, int layer = 8) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->localPosition = pos;
    auto* c = go->AddComponent<CircleCollider2D>();
    c->radius = radius;
    return c;
  }
  // A miss becomes "-" so that hits and misses compare as plain strings and a failed check prints
  // what was found.
  std::string NameAt(Vector2 p, int mask = LayerMask::Everything) {
    auto* c = Physics2D::OverlapPoint(p, mask);
    return c ? c->gameObject()->name : "-";
  }
};

TEST_F(PhysicsFixture, ShapesFollowPositionScaleOffsetAndRotation) {
  auto* box = Box("box", {0, 0, 0}, {2, 1});
  auto* circle = Circle("circle", {10, 0, 0}, 0.5f);
  struct Case {
    Vector2 p;
    std::string expected;
  };
  // The last point is about 0.57 from the circle's centre: inside its bounding square but outside
  // the radius of 0.5, so a box test would wrongly accept it.
  const Case before[] = {{{0.99f, 0.49f}, "box"}, {{1.01f, 0}, "-"}, {{10, 0.49f}, "circle"}, {{10.4f, 0.4f}, "-"}};
  for (auto& c : before) EXPECT_EQ(NameAt(c.p), c.expected) << c.p.x << "," << c.p.y;

  auto* parent = GameObject::Create("parent");
  parent->transform()->localScale = {2, 3, 1};
  // Passing false leaves the circle's local scale alone, so the parent's scale reaches it and the
  // radius grows to 1.5.
  circle->transform()->SetParent(parent->transform(), false);
  circle->transform()->localPosition = {5, 0, 0};   // world (10, 0), radius 0.5 * max(2, 3)
  box->transform()->localEulerAngles = {0, 0, 90};  // now 1 wide, 2 high
  box->offset = {0, 0};
  // The turned box reaches only 0.5 sideways, so x = 0.9 misses. The circle covers 1.45 above its
  // centre but not 1.6 to the side.
  const Case after[] = {{{0, 0.99f}, "box"}, {{0.9f, 0}, "-"}, {{10, 1.45f}, "circle"}, {{11.6f, 0}, "-"}};
  for (auto& c : after) EXPECT_EQ(NameAt(c.p), c.expected) << c.p.x << "," << c.p.y;

  box->offset = {5, 0};  // local offset, turned with the box: world centre (0, 5)
  // The turned box is 2 high around y = 5 and so spans 4 to 6; without the turn it would end at
  // 5.5 and miss this point.
  EXPECT_EQ(NameAt({0, 5.9f}), "box");
  EXPECT_EQ(NameAt({0, 0}), "-");
}

// The colliders stand 3 apart, so each miss has a single cause.
TEST_F(PhysicsFixture, OnlyEnabledCollidersOnActiveObjectsInTheMaskCount) {
  Box("block", {0, 0, 0});
  Box("tutorial", {3, 0, 0}, {1, 1}, 9);
  Box("disabled", {6, 0, 0})->SetEnabled(false);
  Box("inactive", {9, 0, 0})->gameObject()->SetActive(false);
  // Destroy is followed by no Step, so the object has to drop out of queries at once.
  Object::Destroy(Box("dead", {12, 0, 0})->gameObject());
  int blocks = LayerMask::GetMask("Block");
  EXPECT_EQ(NameAt({0, 0}, blocks), "block");
  EXPECT_EQ(NameAt({3, 0}, blocks), "-");
  EXPECT_EQ(NameAt({3, 0}, LayerMask::GetMask("TutorialBlock")), "tutorial");
  EXPECT_EQ(NameAt({0, 0}, LayerMask::GetMask("Idle")), "-");
  // These queries use the default mask of every layer, so a miss comes from the collider's own
  // state.
  for (float x : {6.0f, 9.0f, 12.0f}) EXPECT_EQ(NameAt({x, 0}), "-") << x;
}

TEST_F(PhysicsFixture, OverlapsGoToTheNearestCentreThenTheFirstCreated) {
  Box("left", {0, 0, 0}, {2, 2});
  Box("right", {1, 0, 0}, {2, 2});
  Circle("twin", {0, 0, 0}, 1);  // same centre as "left", created later
  // The centres of "left" and "twin" are 0.7 away and that of "right" is 0.3 away. In the next
  // query "left" and "twin" tie at 0.3, and the earlier created one wins.
  EXPECT_EQ(NameAt({0.7f, 0}), "right");
  EXPECT_EQ(NameAt({0.3f, 0}), "left");
  std::vector<std::string> all;
  for (auto* c : Physics2D::OverlapPointAll({0.3f, 0})) all.push_back(c->gameObject()->name);
  EXPECT_EQ(all, (std::vector<std::string>{"left", "twin", "right"}));
}

TEST_F(PhysicsFixture, RaycastFindsTheFirstColliderAlongTheRay) {
  // The farther box is created first, so creation order cannot produce the right answer by
  // accident.
  Box("far", {6, 0, 0});
  Box("near", {3, 0, 0});
  Circle("round", {0, 4, 0}, 1);

  auto hit = Physics2D::Raycast({0, 0}, {2, 0});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name, "near");
  EXPECT_EQ(hit.transform(), hit.collider->transform());
  // The box's near face is at 3 - 0.5 = 2.5. The distance is in world units: measured in lengths
  // of the given direction it would be 1.25.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));                              // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));                                   // wrong way
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).distance, 3.0f);                        // circle edge
  EXPECT_EQ(Physics2D::Raycast({6, 0}, {-1, 0}).collider->gameObject()->name, "far");  // starts inside
  EXPECT_EQ(Physics2D::Raycast({6, 0}, {-1, 0}).distance, 0.0f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, LayerMask::GetMask("UI")));

  // A zero direction looks at the origin only.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 1));
  EXPECT_EQ(Physics2D::Raycast({3.2f, 0.1f}, {0, 0}, 1).collider->gameObject()->name, "near");
}

// The pointer's pick: the main camera's ray through the pointer, cast in 2D from its x and y
// along its direction's x and y (zero for an orthographic camera) with the direction's length.
TEST_F(PhysicsFixture, APointerPickThroughTheCameraFindsTheBlockUnderIt) {
  auto* camObj = GameObject::Create("cam");
  // Camera::main() finds the camera by this tag; without it the pick below would call through a
  // null pointer.
  camObj->tag = "MainCamera";
  camObj->transform()->localPosition = {0, 0, -10};
  auto* cam = camObj->AddComponent<Camera>();
  Box("a", {-1, 0, 0});
  Box("b", {1, 0, 0});
  Box("lifted", {1, 2, 0}, {1, 1}, 9);

  // Converts the world point to pixels and back to a ray, so both conversions have to agree before
  // the right block is found.
  auto pick = [&](Vector2 world, const std::string& layer) -> std::string {
    Vector3 screen = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    auto hit = Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), ray.direction.magnitude(),
                                  LayerMask::GetMask(layer));
    return hit ? hit.collider->gameObject()->name : "-";
  };
  EXPECT_EQ(pick({1.2f, 0.3f}, "Block"), "b");
  EXPECT_EQ(pick({-1.2f, 0}, "Block"), "a");
  EXPECT_EQ(pick({0, 1}, "Block"), "-");
  // "lifted" does cover this point, but it is on layer 9, so the "Block" mask skips it.
  EXPECT_EQ(pick({1, 2}, "Block"), "-");
  EXPECT_EQ(pick({1, 2}, "TutorialBlock"), "lifted");

  // The same pick as a 3D ray meeting each collider's plane.
  auto hit = Physics2D::GetRayIntersection(cam->ScreenPointToRay(cam->WorldToScreenPoint({-1, 0.2f, 0})));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name, "a");
  // The ray starts on the near plane and not at the camera, so the way to z = 0 is 10 less the
  // near distance.
  EXPECT_NEAR(hit.distance, 10 - cam->nearClipPlane, 1e-4f);
  EXPECT_FALSE(Physics2D::GetRayIntersection(cam->ScreenPointToRay(cam->WorldToScreenPoint({-1, 0.2f, 0})), 5));
}

}  // namespace
