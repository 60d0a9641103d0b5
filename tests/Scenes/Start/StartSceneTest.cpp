/*
 * Follows one run of the game from the start scene into the first level and on through the loading
 * screen to the menu. At each stop it compares the sound controller and the music clip with those
 * seen at the start, so a scene that makes its own second set or leaves the wrong music playing is
 * noticed. The services are faked and the menu is a bare scene, while the start, game and
 * transition scenes are the registered ones.
 */
#include "Scenes/Start/StartScene.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

class StartSceneTest : public ::testing::Test {
 protected:
  StartSceneTest() {
    ProjectLayers::Apply();
    fakes.Install();
    // These values are static and survive from test to test, so they are set again to those of a
    // first launch.
    SceneInfo::CrossSceneInformation = "1_Menu";
    SceneInfo::FirstOne = true;
    SceneInfo::ForceSceneLoad = false;
    Scenes::RegisterAll();
    // The menu is another scene's work; a bare stand-in lets the loader reach it.
    Engine::SceneManager::RegisterScene(Scenes::kMenuSceneIndex, "1_Menu", [] { Engine::GameObject::Create("Menu"); });
  }
  ~StartSceneTest() override { Platform::Services::Reset(); }

  bool RunTo(const std::string& scene) {
    return tw.RunUntil([&] { return SceneLoader::GetActiveSceneName() == scene; }, 60 * 10);
  }
  // Needs the sound controller, so it can be called only after the start scene has been loaded.
  static std::shared_ptr<Engine::AudioClip> Music() { return SoundController::Instance()->BGMusicPlayer->clip; }

  TestWorld tw;
  Platform::FakeServices fakes;
};

TEST_F(StartSceneTest, ARunKeepsOneSetOfServicesAndTheMusicFollowsTheScene) {
  Engine::SceneManager::LoadScene(Scenes::kStartSceneIndex);
  tw.Step();
  SoundController* sound = SoundController::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(Save::SaveGame::Instance(), nullptr);
  const SoundRefsCommon* common = SoundRefsCommon::Instance();
  ASSERT_TRUE(common && SoundRefsInGame::Instance() && SoundRefsMenu::Instance());
  ASSERT_TRUE(SoundRefsCommon::MainMusic() && SoundRefsCommon::GameMusic()) << "the shipped music";
  // If both names led to one clip, the later comparisons would pass even if the music never
  // changed.
  ASSERT_NE(SoundRefsCommon::MainMusic(), SoundRefsCommon::GameMusic());
  EXPECT_EQ(Music(), SoundRefsCommon::MainMusic());
  EXPECT_TRUE(sound->BGMusicPlayer->isPlaying());

  ASSERT_TRUE(RunTo(Scenes::kGameSceneName)) << "a new player starts in the first level";
  EXPECT_EQ(SoundController::Instance(), sound);
  EXPECT_EQ(SoundRefsCommon::Instance(), common) << "the game scene made no second set of clips";
  EXPECT_EQ(Music(), SoundRefsCommon::GameMusic());

  SceneLoader::LoadMenu();
  // The transition is waited for on its own, since running straight to the menu would skip the
  // moment when the game's music must still be playing.
  ASSERT_TRUE(RunTo("Transition"));
  EXPECT_EQ(Music(), SoundRefsCommon::GameMusic()) << "the loading screen leaves the music alone";
  ASSERT_TRUE(RunTo("1_Menu"));
  EXPECT_EQ(Music(), SoundRefsCommon::MainMusic());
  EXPECT_TRUE(SoundRefsMenu::Instance()) << "the menu's clips are there for the menu";
}

}  // namespace
}  // namespace MF::Test
