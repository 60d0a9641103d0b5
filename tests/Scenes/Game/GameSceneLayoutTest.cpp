// The game scene laid out on windows of three shapes, from a tablet (3:4) through the designed
// phone (9:16) to a tall phone (9:19.5): the board is whole, the HUD bar, the boost row and the
// gear lie inside the window and over none of the board or of one another, and the arena's
// backdrop fills the window's width and reaches its top.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// A rectangle in screen pixels.
struct Box {
  float left, bottom, right, top;
};

bool Inside(const Box& inner, float width, float height) {
  constexpr float slack = 0.5f;
  return inner.left >= -slack && inner.bottom >= -slack && inner.right <= width + slack && inner.top <= height + slack;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::string Show(const Box& b) {
  return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " + std::to_string(b.right) + ", " +
         std::to_string(b.top) + "]";
}

// The on-screen rectangle of a named object of an overlay canvas.
Box ScreenRect(const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  EXPECT_NE(object, nullptr) << name;
  if (!object) return {0, 0, 0, 0};
  const auto corners = static_cast<Engine::RectTransform*>(object->transform())->GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The on-screen rectangle of the board's cells, from the outer cells' centres and their pitch.
Box BoardRect(const Grid& grid, const Engine::Camera& camera) {
  const Slot* first = grid.GetSlot(0, 0);
  const Slot* next = grid.GetSlot(1, 0);
  const Slot* last = grid.GetSlot(grid.Width() - 1, grid.Height() - 1);
  EXPECT_TRUE(first && next && last);
  if (!first || !next || !last) return {0, 0, 0, 0};
  const float half = std::abs(next->Position().x - first->Position().x) / 2;
  const Engine::Vector3 a = first->Position(), b = last->Position();
  const Engine::Vector3 low = camera.WorldToScreenPoint({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, 0});
  const Engine::Vector3 high = camera.WorldToScreenPoint({std::max(a.x, b.x) + half, std::max(a.y, b.y) + half, 0});
  return {low.x, low.y, high.x, high.y};
}

struct Shape {
  const char* name;
  int width, height;
};

class GameSceneLayoutTest : public ::testing::TestWithParam<Shape> {
 protected:
  GameSceneLayoutTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
  }
  ~GameSceneLayoutTest() override { Platform::Services::Reset(); }

  TestWorld tw;
  Platform::FakeServices fakes;
};

TEST_P(GameSceneLayoutTest, BoardHudBoostRowAndGearLieInsideTheWindowApartAndTheArenaIsFilled) {
  const Shape shape = GetParam();
  const float width = static_cast<float>(shape.width), height = static_cast<float>(shape.height);
  Engine::UISystem::Current().SetScreenSize({width, height});
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  tw.Step();
  save->GameData().LevelID = 12;
  save->GameData().HasStartedPlaying = false;
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  tw.Step(5);

  Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->pixelWidth(), shape.width);
  EXPECT_EQ(camera->pixelHeight(), shape.height);
  Grid* grid = References::Grid();
  ASSERT_NE(grid, nullptr);

  const Box board = BoardRect(*grid, *camera);
  const Box hud = ScreenRect("HudBar");
  const Box boosts = ScreenRect("BoostBar");
  const Box gear = ScreenRect("SettingsButton");
  struct Named {
    const char* name;
    Box box;
  };
  const Named parts[] = {{"board", board}, {"HUD bar", hud}, {"boost row", boosts}, {"gear", gear}};
  for (const Named& part : parts)
    EXPECT_TRUE(Inside(part.box, width, height)) << part.name << " " << Show(part.box) << " outside the window";
  for (size_t i = 0; i < std::size(parts); ++i)
    for (size_t j = i + 1; j < std::size(parts); ++j) {
      // The gear closes the boost row's right end, inside the row's strip but past its last button.
      if (parts[i].name == std::string("boost row") && parts[j].name == std::string("gear")) continue;
      EXPECT_FALSE(Overlap(parts[i].box, parts[j].box))
          << parts[i].name << " " << Show(parts[i].box) << " overlaps " << parts[j].name << " " << Show(parts[j].box);
    }
  // The gear stands beside the row's buttons: the last button ends left of it.
  Engine::GameObject* row = Engine::GameObject::Find("BoostBar");
  ASSERT_NE(row, nullptr);
  for (Engine::Transform* button : row->transform()->children()) {
    if (!button->gameObject()->activeSelf()) continue;
    const auto corners = static_cast<Engine::RectTransform*>(button)->GetWorldCorners();
    const Box box = {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    EXPECT_FALSE(Overlap(box, gear)) << button->gameObject()->name << " " << Show(box) << " under the gear";
    EXPECT_TRUE(Inside(box, width, height)) << button->gameObject()->name << " " << Show(box);
  }

  // The arena's picture spans the window's width; with the sky above it, it reaches the top.
  Engine::GameObject* backdrop = Engine::GameObject::Find("ArenaBg");
  ASSERT_NE(backdrop, nullptr);
  float left = width, right = 0, top = 0;
  for (Engine::Transform* child : backdrop->transform()->children())
    for (auto* picture : child->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>()) {
      if (!picture->isActiveAndEnabled() || !picture->sprite) continue;
      const Engine::Vector3 scale = picture->transform()->lossyScale();
      const Engine::Vector2 size = picture->sprite->worldSize();
      const Engine::Vector3 centre = picture->transform()->position();
      const Engine::Vector3 low =
          camera->WorldToScreenPoint({centre.x - size.x * scale.x / 2, centre.y - size.y * scale.y / 2, 0});
      const Engine::Vector3 high =
          camera->WorldToScreenPoint({centre.x + size.x * scale.x / 2, centre.y + size.y * scale.y / 2, 0});
      left = std::min(left, low.x);
      right = std::max(right, high.x);
      top = std::max(top, high.y);
    }
  EXPECT_LE(left, 0.5f);
  EXPECT_GE(right, width - 0.5f);
  EXPECT_GE(top, height - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameSceneLayoutTest,
                         ::testing::Values(Shape{"Tablet3x4", 720, 960}, Shape{"Phone9x16", 540, 960},
                                           Shape{"TallPhone9x19_5", 443, 960}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MF::Test
