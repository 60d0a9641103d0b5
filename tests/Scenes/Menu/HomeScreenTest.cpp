// The home screen's chests, the daily reward cards and the chest screen as the menu scene builds
// them, driven with taps.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/Menu/MenuScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Chests/Chest.h"
#include "Scripts/Menus/Chests/ChestItem.h"
#include "Scripts/Menus/Chests/ChestOpener.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/DailyRewardItem.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/SavedOnDisk.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Each test starts on a freshly loaded menu and shares one clock for its taps. The controller
// pointers are fetched after the load, because the registry can only give out objects that the
// scene has already built.
class HomeScreenTest : public ::testing::Test {
 protected:
  HomeScreenTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    // Set before the menu loads, so that element positions, which the taps use as screen points,
    // belong to this size.
    Engine::UISystem::Current().SetScreenSize({540, 960});
    menu = LoadMenuPastHeroTutorials(tw, false);
    daily = ReferencesMenu::DailyRewardController();
    opener = ReferencesMenu::ChestOpener();
  }
  ~HomeScreenTest() override { Platform::Services::Reset(); }

  void Tap(Engine::Transform* element) {
    // A fatal check inside a helper leaves the helper and not the test, so after a missing element
    // the test carries on without the tap.
    ASSERT_NE(element, nullptr);
    TapAt(tw, time, Engine::Vector2(element->position()));
  }
  static Save::SaveGame& Saved() { return *Save::SaveGame::Instance(); }

  TestWorld tw;
  Platform::FakeServices fakes;
  MainMenuController* menu = nullptr;
  DailyRewardController* daily = nullptr;
  ChestOpener* opener = nullptr;
  double time = 10;
};

TEST_F(HomeScreenTest, ANewPlayerPicksADailyCardAndClaimsIt) {
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(daily->IsActive());
  tw.StepSeconds(0.5);
  DailyRewardItem& card = *daily->_rewardItems.at(1);
  EXPECT_NE(card._itemImage->sprite, nullptr);
  Tap(card.transform());
  // The reward counts as collected as soon as a card is picked. The claim button further down only
  // has to close the screen, so quitting before the claim loses nothing.
  EXPECT_TRUE(Saved().DailyData().RewardCollected);
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk) << "the day's reward is written at once";
  EXPECT_TRUE(disk->_dailyData->RewardCollected);
  tw.StepSeconds(1);
  // All cards are expected to turn over, not just the picked one, and a second is allowed for
  // that.
  for (const auto& item : daily->_rewardItems) EXPECT_TRUE(item->_openObjects[0]->activeSelf());
  Tap(daily->_claimRewardButton->transform());
  EXPECT_FALSE(daily->IsActive());
}

TEST_F(HomeScreenTest, AReadyStarChestOpensTheChestScreenAndItsClaimClosesIt) {
  // A new player gets the daily rewards and the privacy pop-up on top of the home screen. Both are
  // hidden so that the tap reaches the chest beneath them.
  daily->_dailyRewardScreen->SetActive(false);
  menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
  // A chest costs 20 stars, so 23 shows two things: the label stops at 20/20 instead of reading
  // 23/20, and opening leaves 23 - 20 = 3.
  Saved().PlayerData().TotalStars = 23;
  // The stars were written straight into the save, so the chests must be asked to look at them
  // again.
  ReferencesMenu::HomeMenuController()->CheckChests();
  Chest& star = *ReferencesMenu::HomeMenuController()->_starChest;
  EXPECT_EQ(star._starCountText->text, "20/20");

  Tap(star._button->transform());
  ASSERT_TRUE(opener->gameObject()->activeInHierarchy());
  // The stars are paid when the chest is tapped, before any reward is shown or claimed.
  EXPECT_EQ(Saved().PlayerData().TotalStars, 3);
  EXPECT_TRUE(menu->ScrollInUse());
  // The opening burst, then the three cards a second apart and the claim button.
  ASSERT_TRUE(tw.RunUntil([this] { return opener->_claimButtonObject->activeSelf(); }, 400));
  // The chest paid and all its rewards are on disk together.
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->_playerData->TotalStars, 3);
  for (const auto& item : opener->_chestItems) {
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_NE(item->_icon->sprite, nullptr);
  }
  tw.StepSeconds(0.5);
  Tap(opener->_claimButtonObject->transform());
  EXPECT_FALSE(opener->gameObject()->activeInHierarchy());
  EXPECT_FALSE(menu->ScrollInUse());
  // The test does not call CheckChests again, so closing the chest screen has to refresh the label
  // and the button by itself. With 3 of 20 stars the chest can no longer be opened.
  EXPECT_EQ(star._starCountText->text, "3/20");
  EXPECT_FALSE(star._button->interactable);
}

}  // namespace
}  // namespace MF::Test
