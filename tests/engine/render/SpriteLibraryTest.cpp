/*
 * Checks the path from a sprite manifest on disk to drawn quads. The fixture writes a manifest
 * into a temporary content folder, and SpriteLibrary then answers lookups by name from it. Two
 * further tests play a skeleton animation, step the world and look at the result, once through
 * RenderList for a world object and once through UIDrawList for a UI element.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Points the content folder at a temporary one holding a small manifest.
struct ManifestFixture {
  // Declared first because the constructor body needs its data folder; it also outlives the
  // destructor body, which restores the settings before the world goes.
  MF::Test::TestWorld tw;
  ManifestFixture() {
    ApplicationSettings s = Application::Settings();
    s.contentPath = tw.dataDir() + "/content";
    Application::Configure(s);
    std::filesystem::create_directories(s.contentPath + "/Sprites");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any lookup can read it.
    std::ofstream(s.contentPath + "/Sprites/manifest.json") << R"({"sprites": [
      {"name": "hero_idle_0", "file": "Heroes/a.png", "width": 256, "height": 128, "pivot": [0.5, 0.0], "pixelsPerUnit": 128},
      {"name": "hero_idle_1", "file": "Heroes/a.png", "width": 256, "height": 128},
      {"name": "escape", "file": "../../etc/passwd", "width": 1, "height": 1},
      {"name": "broken", "file": "x.png"}
    ]})";
    // Entries cached from another content folder must not answer the lookups that follow, hence a
    // reset here and again on the way out.
    SpriteLibrary::Reset();
  }
  ~ManifestFixture() {
    Application::Configure(Application::DefaultSettings());
    SpriteLibrary::Reset();
  }
};

TEST(SpriteLibrary, LooksUpSpritesByManifestNameAndSkipsBadEntries) {
  ManifestFixture f;
  auto idle = SpriteLibrary::Get("hero_idle_0");
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->texture, "Heroes/a.png");
  // 256 pixels at 128 per unit make 2 units.
  EXPECT_FLOAT_EQ(idle->worldSize().x, 2.0f);
  EXPECT_FLOAT_EQ(idle->pivot.y, 0.0f);
  // This entry gives no pixelsPerUnit and gets 100.
  EXPECT_FLOAT_EQ(SpriteLibrary::Get("hero_idle_1")->pixelsPerUnit, 100.0f);
  EXPECT_FALSE(SpriteLibrary::Get("escape")) << "a file outside the sprite folder is refused";
  // The entry has no width or height; it is skipped without spoiling the good ones beside it.
  EXPECT_FALSE(SpriteLibrary::Get("broken"));
  EXPECT_FALSE(SpriteLibrary::Get("missing"));
}

TEST(SpriteLibrary, AWorldSkeletonDrawsItsCurrentFrame) {
  ManifestFixture f;
  auto* go = GameObject::Create("hero");
  go->transform()->localPosition = {3, 1, 0};
  auto* sk = go->AddComponent<SkeletonAnimation>();
  sk->skeletonData = SkeletonData::LoadFile(MF_SOURCE_DIR "/tests/engine/skeletal/data/hero.json");
  sk->sortingLayerName = "Top";
  // The animation state is fetched only after Initialize, and the animation is set before the
  // world is stepped.
  sk->Initialize(false);
  sk->GetAnimationState()->SetAnimation(0, "idle", true);
  f.tw.Step(2);
  auto items = RenderList::Collect(World::Current());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].texture, "Heroes/a.png");
  EXPECT_EQ(items[0].sortingLayerName, "Top");
  // 3 - 2 / 2 = 2. The other idle picture would be 2.56 units wide at 100 pixels per unit, so the
  // value also shows which frame is drawn.
  EXPECT_NEAR(items[0].corners[0].x, 2.0f, 1e-4f);  // pivot at the bottom centre of a 2-unit-wide picture
  EXPECT_NEAR(items[0].corners[0].y, 1.0f, 1e-4f);
}

TEST(SpriteLibrary, AUiSkeletonDrawsItsCurrentFrameOverItsRectangle) {
  ManifestFixture f;
  MF::Test::UiTestScene ui;
  auto* canvas = MF::Test::UiTestScene::MakeCanvas("Canvas");
  auto* rect = MF::Test::UiTestScene::MakeRect("hero", canvas, {0, 0}, {200, 100});
  auto* sk = rect->gameObject()->AddComponent<SkeletonGraphic>();
  sk->skeletonData = SkeletonData::LoadFile(MF_SOURCE_DIR "/tests/engine/skeletal/data/hero.json");
  sk->Initialize(false);
  sk->GetAnimationState()->SetAnimation(0, "idle", true);
  f.tw.Step(2);
  auto items = UIDrawList::Collect(World::Current());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Image);
  EXPECT_EQ(items[0].texture, "Heroes/a.png");
  // Two triangles of three vertices each, filling the 200 x 100 rectangle whatever the sprite's
  // own size is.
  ASSERT_EQ(items[0].triangles.size(), 6u);
  EXPECT_NEAR(items[0].triangles[0].position.x, 400.0f, 1e-3f);  // lower-left of a 200-wide centred rectangle
  EXPECT_NEAR(items[0].triangles[2].position.y, 1050.0f, 1e-3f);
}

}  // namespace
