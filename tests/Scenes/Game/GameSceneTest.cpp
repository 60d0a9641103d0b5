#include "Scenes/Game/GameScene.h"

#include <gtest/gtest.h>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/Goal.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
  }
  ~GameSceneTest() override { Platform::Services::Reset(); }

  // Loads the game scene on a fresh save whose saved level is levelID and runs its first frames.
  void Load(int levelID) {
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    tw.Step();
    save->GameData().LevelID = levelID;
    save->GameData().HasStartedPlaying = false;
    Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
    tw.Step(3);
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
};

TEST_F(GameSceneTest, ShippedLevelOneStartsWithAFullBoardTheHeroTheFirstWaveAndTheGoals) {
  Load(1);
  GameManager* manager = References::GameManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentState(), GameManager::State::Type::Match3Playing);
  auto level = save->LevelData();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelID, 1);

  // Every playable cell holds a piece.
  Grid* grid = References::Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(manager->GetGrid(), grid);
  int pieces = 0;
  for (const auto& column : grid->Slots())
    for (const auto& slot : column) {
      if (!slot || !slot->IsVisible()) continue;
      EXPECT_NE(slot->Block(), nullptr);
      ++pieces;
    }
  EXPECT_EQ(pieces, 49);

  // The hero stands at its anchor; the first wave's zombies walk in their lanes.
  ArenaController* arena = References::ArenaController();
  ASSERT_NE(arena, nullptr);
  ASSERT_TRUE(arena->IsArenaInitialized());
  ASSERT_NE(arena->GetCharacterController(), nullptr);
  EXPECT_NEAR(arena->GetCharacterController()->transform()->position().x, References::CharacterSpawnPos()->position().x,
              1e-3);
  ASSERT_FALSE(level->Waves.empty());
  size_t zombies = 0;
  for (size_t lane = 0; lane < arena->Lanes().size(); ++lane)
    for (const auto& ref : arena->Lanes()[lane].Enemies) {
      Zombie* zombie = ref.get();
      ASSERT_NE(zombie, nullptr);
      EXPECT_EQ(zombie->Lane(), static_cast<int>(lane));
      EXPECT_TRUE(zombie->gameObject()->CompareTag("Zombie"));
      ++zombies;
    }
  EXPECT_EQ(zombies, level->Waves.front().Zombies.size());

  // The HUD's bar shows one icon per goal, each with its picture.
  HudManager* hud = References::HudManager();
  ASSERT_NE(hud, nullptr);
  int icons = 0;
  for (Engine::Transform* child : hud->_goalParent->children()) {
    auto* goal = child->gameObject()->GetComponent<Goal>();
    if (!goal || !child->gameObject()->activeSelf()) continue;
    ++icons;
    ASSERT_NE(goal->_icon, nullptr);
    EXPECT_NE(goal->_icon->sprite, nullptr);
  }
  EXPECT_EQ(icons, static_cast<int>(level->Goals.size()));
  for (const auto& line : tw.logs().Lines()) EXPECT_NE(line.type, Engine::LogType::Error) << line.text;
}

TEST_F(GameSceneTest, TheStartLevelOverridesTheSavedLevel) {
  Scenes::SetGameSceneStartLevel(12);
  Load(3);
  ASSERT_TRUE(save->LevelData());
  EXPECT_EQ(save->LevelData()->LevelID, 12);
  EXPECT_EQ(save->GameData().LevelID, 12);
  EXPECT_EQ(References::GameManager()->CurrentState(), GameManager::State::Type::Match3Playing);
}

}  // namespace
}  // namespace MF::Test
