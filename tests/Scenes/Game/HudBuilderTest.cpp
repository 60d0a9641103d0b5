/*
 * Builds the HUD without the rest of the game scene and compares it with the level that it should
 * show. The fixture supplies what the HUD reads: a save, a References registry and the sprites
 * wired onto it. One test walks the shipped levels to see that every goal has a picture, and the
 * other builds the HUD, initializes it and plays its timed animations. The level must be generated
 * before the HUD is initialized, because it is never passed in.
 */
#include "Scenes/Game/HudBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/BoardReports.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

class HudBuilderTest : public ::testing::Test {
 protected:
  HudBuilderTest() {
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    registry = Engine::GameObject::Create("References")->AddComponent<References>();
    // Done here and not in a test, because the icon test builds no HUD and still expects the goals
    // to come with sprites.
    Scenes::WireHudSprites(*registry);
    // A static call, so what it clears is shared by the whole process. Clearing it keeps failures
    // from earlier tests out of the levels generated here.
    Level::LevelGenerator::ForgetFailedLevels();
  }

  TestWorld tw;
  // Takes the world in its initializer, so it has to be declared after tw.
  BoardReports reports{tw};
  Save::SaveGame* save = nullptr;
  References* registry = nullptr;
};

TEST_F(HudBuilderTest, EveryGoalOfEveryShippedLevelHasAnIcon) {
  for (int id = 1; id <= 60; ++id) {
    auto level = Level::LevelGenerator::GenerateLevel(id);
    // Fatal because the level is dereferenced below. The icon check is not, so one run lists every
    // goal that lacks a picture.
    ASSERT_TRUE(level) << "level " << id;
    for (size_t g = 0; g < level->Goals.size(); ++g)
      EXPECT_NE(level->Goals[g]->Sprite, nullptr) << "level " << id << " goal " << g << "\n"
                                                  << level->Goals[g]->ToString();
  }
}

TEST_F(HudBuilderTest, TheBuiltHudShowsShippedLevelOneAndPlaysItsGoalIntro) {
  auto level = Level::LevelGenerator::GenerateLevel(1);
  ASSERT_TRUE(level);
  HudManager* hud = Scenes::BuildHud(registry, nullptr);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(References::HudManager(), hud);
  tw.Step();
  hud->InitializeHud();

  // Searching with rfind from position 0 is a starts-with test: it gives 0 on a match and npos
  // otherwise. With 20 moves the text must begin with "<size=80>20</size>" and a line break, and
  // whatever follows is left open.
  EXPECT_EQ(hud->_remainingMovesText->text.rfind("<size=80>" + std::to_string(level->RemainingMoves) + "</size>\n", 0),
            0u);
  // Fatal, since the loop below indexes both lists with the same i and expects the icons in the
  // order of the level's goals.
  ASSERT_EQ(hud->Goals().size(), level->Goals.size());
  for (size_t i = 0; i < level->Goals.size(); ++i) {
    const Goal& icon = *hud->Goals()[i].get();
    EXPECT_EQ(icon._icon->sprite, level->Goals[i]->Sprite);
    EXPECT_EQ(icon._text->text, std::to_string(level->Goals[i]->Count));
    EXPECT_GE(icon._text->fontSize, 56) << "counter numbers stay readable";
    EXPECT_GE(static_cast<Engine::RectTransform*>(icon._icon->transform())->sizeDelta.x, 144)
        << "an icon is a touch target";
  }
  EXPECT_EQ(hud->_gridBg->sprite, Engine::SpriteLibrary::Get("Board/GridBg_0"));
  EXPECT_EQ(hud->_bulletText->text, save->PlayerData().Bullets.ToString());
  EXPECT_EQ(hud->_scoreBarFill->fillAmount, 0);
  for (const auto& star : hud->_stars) EXPECT_FALSE(star->activeSelf());
  EXPECT_TRUE(reports.fakes.crashReports->Reports().empty());

  int done = 0;
  // The callback counts its calls, so the check for 1 after 2.5 seconds catches an intro that
  // never finishes as well as one that reports its end twice.
  hud->SetInitialGoalAnim([&] { ++done; });
  EXPECT_TRUE(hud->_initialGoals->activeInHierarchy());
  tw.StepSeconds(2.5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(hud->_initialGoals->activeInHierarchy());

  // The last-moves warning shows while it plays and is gone at rest.
  level->RemainingMoves = 5;
  // The move count was changed directly on the level, so the HUD has to be told to read it again.
  // The warning is sampled at 0.6 seconds, while it is visible, and at 1.6 seconds, when its alpha
  // must be exactly 0.
  hud->SetRemainingMoves(false);
  tw.StepSeconds(0.6);
  auto* warning = hud->_last5MovesAnim->GetComponent<Engine::Image>();
  EXPECT_GT(warning->color.a, 0.5f);
  tw.StepSeconds(1);
  EXPECT_EQ(warning->color.a, 0);
}

}  // namespace
}  // namespace MF::Test
