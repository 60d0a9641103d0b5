// The menu scene's settings panel and energy screens, driven with taps as a player would.
#include <gtest/gtest.h>

#include "Scenes/Menu/MenuScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/Menus/Settings/SettingsController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Loads the real menu scene on fake services. Taps go through the input path to the element's
// screen position, so a control that is covered or misplaced fails the test as well.
class MenuSettingsAndEnergyTest : public ::testing::Test {
 protected:
  MenuSettingsAndEnergyTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
    menu = LoadMenuPastHeroTutorials(tw, true);
    save = Save::SaveGame::Instance();
  }
  // This body runs before the members are destroyed, so the services are reset while the fakes
  // still exist.
  ~MenuSettingsAndEnergyTest() override { Platform::Services::Reset(); }

  void Tap(Engine::Transform* element) { TapAt(tw, time, Engine::Vector2(element->position()), 1); }
  Engine::Transform* Named(const std::string& name) const { return Engine::GameObject::Find(name)->transform(); }

  TestWorld tw;
  Platform::FakeServices fakes;
  MainMenuController* menu = nullptr;
  Save::SaveGame* save = nullptr;
  double time = 10;
};

TEST_F(MenuSettingsAndEnergyTest, TheHeadersSettingsButtonOpensThePanelWhoseControlsSave) {
  Tap(menu->transform()->Find("Header/SettingsButton"));
  SettingsController* settings = menu->_settingsController.get();
  ASSERT_TRUE(settings->IsOpen());
  // An open panel reports the scroll as in use, and closing it must release the scroll again, as
  // the end of this test checks.
  EXPECT_TRUE(menu->ScrollInUse());

  Tap(settings->_soundItem->transform()->Find("MuteButton"));
  EXPECT_FLOAT_EQ(save->SettingsData().SoundLevel, 0);
  Tap(settings->_musicItem->transform()->Find("MuteButton"));
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0);
  // The slider's middle.
  Tap(settings->_musicItem->_slider->transform());
  // The music was muted to 0 just before, so a value near 0.5 shows that a tap on the slider both
  // sets the level and ends the mute. The tolerance allows for the tap's rounding.
  EXPECT_NEAR(save->SettingsData().MusicLevel, 0.5f, 0.01f);
  Tap(settings->_notifItem->_toggle->transform());
  // A tap flips the toggle, so this also relies on notifications being on at the start.
  EXPECT_FALSE(save->SettingsData().IsNotificationsOn);

  Tap(settings->_menu->transform()->Find("CloseButton"));
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_FALSE(menu->ScrollInUse());
}

TEST_F(MenuSettingsAndEnergyTest, PlayWithoutEnergyOffersAFillUpThatGoesOnIntoTheLevel) {
  EnergyController* display = ReferencesMenu::EnergyController();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->RunsCountdowns());
  save->EnergyData().Energy = 0;
  save->EnergyData().EnergyFillTime = 900;
  // The save was written directly, so the display is asked to draw itself again. 900 seconds are
  // 15 full minutes, hence "15m 0s".
  display->SetUI(false);
  EXPECT_EQ(display->_timeLeftText->text, "15m 0s");

  Tap(menu->_subMenuParent->Find("HomeMenu/PlayButton"));
  EnergyPopUp* popUp = ReferencesMenu::EnergyPopUp();
  ASSERT_TRUE(popUp->IsOpen());
  // No scene may be chosen yet: Play without energy has to stop at the popup.
  EXPECT_TRUE(SceneInfo::CrossSceneInformation.empty());
  // The level's loading replaces the menu, popup and all.
  Engine::Ref<EnergyPopUp> shown = popUp;
  Tap(popUp->transform()->Find("Panel/FillUpButton"));
  EXPECT_EQ(save->EnergyData().Energy, 1);
  EXPECT_TRUE(!shown || !shown->IsOpen());
  EXPECT_EQ(SceneInfo::CrossSceneInformation, "2_Game");
}

}  // namespace
}  // namespace MF::Test
