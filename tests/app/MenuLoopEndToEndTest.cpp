// The game as a new player meets it, driven only by pointer events: the start scene sends the new
// player through the loading screen into level 1, the test player wins it, a tap on the won
// popup's button returns to the menu, the privacy question is answered before the hero tutorial
// shows, the tutorial is followed, a finger's tap on play opens level 2. The save file holds the
// level's stars and reward as soon as the won popup has paid them, and the progress afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Type = GameManager::State::Type;

class MenuLoopEndToEnd : public ::testing::Test {
 protected:
  MenuLoopEndToEnd() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
  }
  ~MenuLoopEndToEnd() override { Platform::Services::Reset(); }

  // Runs frames until the condition holds (at most a simulated minute or so).
  bool RunUntil(const std::function<bool()>& done, int frames = 6000) { return tw.RunUntil(done, frames); }
  static int Scene() { return Engine::SceneManager::GetActiveScene().buildIndex; }
  static bool InPlay(int levelID) {
    GameManager* manager = References::GameManager();
    auto* save = Save::SaveGame::Instance();
    return Scene() == Scenes::kGameSceneIndex && manager && manager->CurrentState() == Type::Match3Playing && save &&
           save->GameData().LevelID == levelID;
  }
  // A finger's tap at a UI element's centre (an overlay canvas's world is the screen).
  void Tap(Engine::Transform* element) {
    ASSERT_NE(element, nullptr);
    TapAt(tw, time, Engine::Vector2(element->position()));
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  double time = 100;
};

TEST_F(MenuLoopEndToEnd, ANewPlayerWinsLevelOneReturnsToTheMenuAndPlaysLevelTwo) {
  Engine::SceneManager::LoadScene(Scenes::kStartSceneIndex);
  tw.Step();
  ASSERT_TRUE(RunUntil([] { return InPlay(1); })) << "a new player goes straight to level 1";

  Engine::GameObject* playerObject = Engine::GameObject::Create("AutoPlayer");
  auto* player = playerObject->AddComponent<App::AutoPlayer>();
  player->SetSeed(7);
  ASSERT_TRUE(RunUntil([player] { return player->Ended(); }, 20000));
  ASSERT_TRUE(player->Won());
  Engine::Object::Destroy(playerObject);

  // The bonus, then the won popup pays its stars and lets its buttons be pressed.
  PopUp* won = nullptr;
  ASSERT_TRUE(RunUntil([&won] {
    HudManager* hud = References::HudManager();
    won = hud && hud->_endOfLevel ? hud->_endOfLevel->_gameWonPopUp.get() : nullptr;
    return won && won->gameObject()->activeInHierarchy() && !won->_buttons.empty() && won->_buttons[0] &&
           won->_buttons[0]->IsInteractable();
  }));
  const int bulletsAfterLevel = InfNumber::ToInt(Save::SaveGame::Instance()->PlayerData().Bullets);
  {
    auto saved = Save::SaveFileCodec::Read(Save::SaveFile::ReadAll());
    ASSERT_TRUE(saved);
    ASSERT_GE(saved->_starData->Star.size(), 1u);
    EXPECT_EQ(saved->_starData->Star[0], 3);
    EXPECT_EQ(saved->_playerData->TotalStars, 3);
    EXPECT_EQ(InfNumber::ToInt(saved->_playerData->Bullets), bulletsAfterLevel) << "the won popup's reward";
  }
  Tap(won->_buttons[0]->transform());
  ASSERT_TRUE(RunUntil([] { return Scene() == Scenes::kMenuSceneIndex && ReferencesMenu::MainMenuController(); }))
      << "the won popup's button leads to the menu through the loading screen";
  tw.StepSeconds(1);

  MainMenuController* menu = ReferencesMenu::MainMenuController();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->_playButtonText->text, "LEVEL 2");
  // Past level 1 the hero tutorial waits for this visit; the day's reward stays away meanwhile.
  ASSERT_NE(ReferencesMenu::DailyRewardController(), nullptr);
  EXPECT_FALSE(ReferencesMenu::DailyRewardController()->IsActive());
  TutorialController* tutorial = ReferencesMenu::TutorialController();
  ASSERT_TRUE(tutorial && tutorial->IsTutorialActive());
  // A new player is asked about privacy first, alone: the tutorial neither covers the question
  // nor takes its presses until it is answered.
  PopUp* privacy = menu->_privacyPolicyPopUp.get();
  ASSERT_TRUE(privacy->gameObject()->activeInHierarchy());
  EXPECT_FALSE(menu->_tutorialCanvas->enabled());
  Tap(privacy->_buttons[0]->transform());
  EXPECT_TRUE(Save::SaveGame::Instance()->PlayerData().PrivacyPolicyDecided) << "Accept answers the question";
  tw.StepSeconds(1);
  EXPECT_FALSE(privacy->gameObject()->activeInHierarchy());
  // Then the tutorial: hero screen, upgrade, home.
  ASSERT_TRUE(menu->_tutorialCanvas->enabled());
  for (const auto* copy :
       {&tutorial->_highlighterButtonObj1, &tutorial->_highlighterButtonObj2, &tutorial->_highlighterButtonObj4}) {
    ASSERT_TRUE(*copy && (*copy)->activeInHierarchy());
    Tap((*copy)->transform());
    tw.StepSeconds(0.5);
  }
  EXPECT_FALSE(tutorial->IsTutorialActive());
  tw.StepSeconds(1);
  Tap(menu->transform()->Find("SubMenus/HomeMenu/PlayButton"));
  ASSERT_TRUE(RunUntil([] { return InPlay(2); })) << "play opens level 2 through the loading screen";

  // Leaving the game writes the save file.
  Engine::Object::Destroy(Save::SaveGame::Instance()->gameObject());
  tw.Step();
  auto saved = Save::SaveFileCodec::Read(Save::SaveFile::ReadAll());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->_gameData->LevelID, 2);
  EXPECT_EQ(saved->_gameData->CurrentLevelID, 2);
  ASSERT_GE(saved->_starData->Star.size(), 1u);
  EXPECT_EQ(saved->_starData->Star[0], 3) << "levels 1 to 4 always end with three stars";
  EXPECT_EQ(saved->_playerData->TotalStars, 3);
  EXPECT_TRUE(saved->_playerData->PrivacyPolicyDecided);
  EXPECT_TRUE(saved->_playerData->PrivacyPolicyAccepted);
  EXPECT_TRUE(saved->_tutorialData->IsHeroTutorialCompleted);
  EXPECT_FALSE(saved->_tutorialData->IsTutorialCompleted) << "the level tutorials end with level 5";
  EXPECT_GE(InfNumber::ToInt(saved->_playerData->Bullets), bulletsAfterLevel);
}

}  // namespace
}  // namespace MF::Test
