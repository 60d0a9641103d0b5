/*
 * Builds small scenes in a fresh TestWorld and checks the flat list of quads that RenderList makes
 * from them. Collect gathers what is visible, sorts it and returns items with world-space corners,
 * colours and a texture name; Build adds the camera's view. Collect reads the scene as it stands,
 * so a test can change a component and collect again without stepping a frame. The sorting layer
 * table is static and lies outside the TestWorld, so the test that changes it also resets it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Compares x and y only; z takes no part, so these checks say nothing about depth.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// A 100 x 50 pixel sprite at 100 pixels per unit: 1 x 0.5 units.
std::shared_ptr<const Sprite> TestSprite(Vector2 pivot = {0.5f, 0.5f}) {
  return Sprite::Create("Test/box.png", {10, 20, 100, 50}, pivot, 100);
}

// Objects are created in the order of the calls, which the sorting test relies on for its
// tie-break.
SpriteRenderer* MakeSprite(const std::string& name, const std::string& layer, int order) {
  auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
  sr->sprite = TestSprite();
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

TEST(RenderList, SortsByLayerThenOrderThenCreation) {
  MF::Test::TestWorld tw;
  SortingLayers::Set({"Default", "Top"});
  auto* topLow = MakeSprite("topLow", "Top", -5);
  auto* def2 = MakeSprite("def2", "Default", 2);
  auto* defA = MakeSprite("defA", "Default", 0);
  auto* unknown = MakeSprite("unknown", "NoSuchLayer", 1);  // sorts as Default
  auto* defB = MakeSprite("defB", "Default", 0);
  auto items = RenderList::Collect(tw.world());
  ASSERT_EQ(items.size(), 5u);
  // The layer outweighs the order, so topLow comes last despite its -5. Within Default the orders
  // run 0, 0, 1, 2, and the tie at 0 goes to defA, which was created before defB.
  const Component* expected[] = {defA, defB, unknown, def2, topLow};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i].rendererId, expected[i]->GetInstanceID()) << i;
  SortingLayers::Reset();
}

TEST(RenderList, SkipsWhatIsNotVisible) {
  MF::Test::TestWorld tw;
  MakeSprite("shown", "Default", 0);
  MakeSprite("disabled", "Default", 0)->SetEnabled(false);
  MakeSprite("noSprite", "Default", 0)->sprite = nullptr;
  auto* parent = GameObject::Create("parent");
  auto* child = MakeSprite("child", "Default", 0);
  // The child stays active itself; only its parent is switched off, so hiding it takes the state
  // of the parent as well.
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // No frame is stepped between Destroy and Collect, so a destroyed object must drop out of the
  // list at once.
  Object::Destroy(MakeSprite("dead", "Default", 0)->gameObject());
  auto items = RenderList::Collect(tw.world());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].rendererId, GameObject::Find("shown")->GetComponent<SpriteRenderer>()->GetInstanceID());
}

TEST(RenderList, SpriteQuadFollowsPivotScaleAndFlip) {
  MF::Test::TestWorld tw;
  auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
  sr->sprite = TestSprite({0, 0});  // pivot at the lower-left corner
  sr->color = {1, 0, 0, 0.5f};
  sr->transform()->localPosition = {2, 3, 0};
  sr->transform()->localScale = {2, 2, 1};

  auto item = RenderList::Collect(tw.world()).at(0);
  EXPECT_EQ(item.kind, RenderItem::Kind::Sprite);
  EXPECT_EQ(item.texture, "Test/box.png");
  EXPECT_EQ(item.textureRect, Rect(10, 20, 100, 50));
  EXPECT_EQ(item.colors[2], sr->color);
  ExpectNear(item.corners[0], {2, 3, 0});
  // 1 x 0.5 units at scale 2 cover 2 x 1, so from the pivot at (2, 3) the opposite corner is (4,
  // 4).
  ExpectNear(item.corners[2], {4, 4, 0});

  // A flip mirrors the quad about the pivot, and a y turn of 180 degrees undoes the flip.
  sr->flipX = true;
  item = RenderList::Collect(tw.world()).at(0);
  EXPECT_TRUE(item.flipX);
  // The quad now spans x from 2 - 2 = 0 to 2. Corner 0 is still the left one: the mirroring of the
  // picture is carried by item.flipX, not by swapped corners.
  ExpectNear(item.corners[0], {0, 3, 0});
  ExpectNear(item.corners[2], {2, 4, 0});
  sr->transform()->localEulerAngles = {0, 180, 0};
  item = RenderList::Collect(tw.world()).at(0);
  EXPECT_FALSE(item.flipX);
  ExpectNear(item.corners[0], {2, 3, 0});
}

TEST(RenderList, TilesLineSegmentsAndParticlesBecomeQuads) {
  MF::Test::TestWorld tw;
  auto* mapObj = GameObject::Create("map");
  mapObj->transform()->localPosition = {10, 0, 0};
  auto* map = mapObj->AddComponent<Tilemap>();
  auto tile = Tile::FromSprite(Sprite::Create("t.png", {0, 0, 100, 100}), {0.5f, 1, 1, 1});
  map->color = {1, 0.5f, 1, 1};
  map->SetTile({1, 0}, tile);
  map->SetTile({-1, 2}, tile);
  map->sortingOrder = -10;

  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  line->startColor = Color::white();
  line->endColor = Color::black();
  line->startWidth = 1;
  line->endWidth = 0;

  auto* ps = GameObject::Create("ps")->AddComponent<ParticleSystem>();
  // With this off the two particles come from Emit alone, and as no frame is stepped they are
  // still where they started.
  ps->playOnAwake = false;
  ps->startSize = 0.2f;
  ps->startColor = Color::green();
  ps->sortingOrder = 10;
  ps->Emit(2);

  auto items = RenderList::Collect(tw.world());
  ASSERT_EQ(items.size(), 6u);
  // Tiles first (lowest order), bottom row first; each centred on its cell, tinted by map and tile.
  EXPECT_EQ(items[0].kind, RenderItem::Kind::Tile);
  // The map stands at x = 10, so cell 1 starts at 11 and cell -1 at 9.
  ExpectNear(items[0].corners[0], {11, 0, 0});
  ExpectNear(items[1].corners[0], {9, 2, 0});
  EXPECT_EQ(items[0].colors[0], Color(0.5f, 0.5f, 1, 1));
  // Two line segments: widths and colours blend along the length (half-way at the corner).
  EXPECT_EQ(items[2].kind, RenderItem::Kind::Line);
  ExpectNear(items[2].corners[0], {0, -0.5f, 0});
  // The corner lies 2 units along a line of 4, so the width there is 0.5 and the lower edge is
  // 0.25 below the centre line.
  ExpectNear(items[2].corners[1], {2, -0.25f, 0});
  EXPECT_NEAR(items[2].colors[1].r, 0.5f, 1e-5f);
  ExpectNear(items[3].corners[2], {2, 2, 0});  // width 0 at the end
  // Particles: plain squares of their size.
  EXPECT_EQ(items[4].kind, RenderItem::Kind::Particle);
  EXPECT_TRUE(items[4].texture.empty());
  ExpectNear(items[4].corners[0], {-0.1f, -0.1f, 0});
  EXPECT_EQ(items[5].colors[3], Color::green());
}

TEST(RenderList, BuildCarriesTheMainCameraView) {
  MF::Test::TestWorld tw;
  // A world without a camera still yields a frame; hasCamera is what tells the two cases apart.
  EXPECT_FALSE(RenderList::Build(tw.world()).view.hasCamera);
  auto* go = GameObject::Create("cam");
  go->tag = "MainCamera";
  go->transform()->localPosition = {0, 1, -10};
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = Color::blue();
  auto frame = RenderList::Build(tw.world());
  EXPECT_TRUE(frame.view.hasCamera);
  EXPECT_EQ(frame.view.orthographicSize, 8);
  EXPECT_EQ(frame.view.backgroundColor, Color::blue());
  EXPECT_EQ(frame.view.pixelHeight, 1920);
  EXPECT_EQ(frame.view.position, Vector3(0, 1, -10));
}

}  // namespace
