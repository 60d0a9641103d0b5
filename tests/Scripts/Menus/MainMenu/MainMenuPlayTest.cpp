/*
 * Opens the main menu through its fixture and checks when play starts a game, which popups greet
 * the player, and how the labels follow the save. The tests set up the save or the configuration
 * before OpenMenu, because opening picks the level, gives the energy gift and asks the privacy
 * question. Clicks and save changes come afterwards, and slides advance only when a test steps tw.
 */
#include <gtest/gtest.h>

#include "tests/Scripts/Menus/MainMenu/MainMenuFixture.h"
#include "tests/support/SavedOnDisk.h"

namespace MF::Test {
namespace {

// Play leaves the name of the wanted scene in shared static state, so a test that expects false
// relies on "2_Game" not being there beforehand.
bool GameRequested() { return SceneInfo::CrossSceneInformation == "2_Game"; }

TEST_F(MainMenuTest, PlayDoesNothingWhileTheStripSlidesAndWorksOnceHomeIsAtRest) {
  OpenMenu();
  GoTo(MenuTypes::Hero);
  menu->ChangeMenu(MenuTypes::Home);
  // One step leaves the slide from Hero under way: Home is already the target but not yet at rest.
  tw.Step();
  menu->PlayClicked();
  EXPECT_FALSE(GameRequested());
  tw.StepSeconds(1);
  menu->PlayClicked();
  EXPECT_TRUE(GameRequested());
}

TEST_F(MainMenuTest, PlayDoesNothingAMomentAfterADragOnHomeBegan) {
  OpenMenu();
  PlayerController::TouchStart.Invoke({500, 500}, 1);
  // No move follows the touch start, so the touch alone is enough to hold play back.
  tw.Step(6);
  menu->PlayClicked();
  EXPECT_FALSE(GameRequested());
}

TEST_F(MainMenuTest, WithoutEnergyPlayOpensTheEnergyPopUpEvenOnTheFirstLevels) {
  // Units and free time are both cleared, since enough free time alone would let play through with
  // an empty meter.
  save->EnergyData().Energy = 0;
  save->EnergyData().FreeEnergyRemainingTime = 0;
  // The one-time gift would refill it.
  save->EnergyData().UnlimitedGiftGiven = true;
  OpenMenu();
  // Level 1 lies below the play popup's threshold, so the popup that opens here comes from the
  // energy check.
  ASSERT_EQ(save->GameData().LevelID, 1);
  menu->PlayClicked();
  EXPECT_TRUE(ReferencesMenu::EnergyPopUp()->IsOpen());
  EXPECT_FALSE(GameRequested());
}

// The level test moves the threshold: without it level 4 starts at once and level 5 asks first,
// with it the same step lies between 19 and 20.
struct PlayCase {
  bool levelTest;
  int level;
  bool popUp;
};

class MainMenuPlayLevelTest : public MainMenuTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainMenuPlayLevelTest, EarlyLevelsStartAtOnceLaterOnesOpenThePlayPopUp) {
  const PlayCase& c = GetParam();
  Configs::FeatureConfiguration()->HexlingsLevelTest = c.levelTest;
  // Both ids are set alike, because opening the menu moves LevelID to CurrentLevelID.
  save->GameData().LevelID = save->GameData().CurrentLevelID = c.level;
  OpenMenu();
  menu->PlayClicked();
  EXPECT_EQ(GameRequested(), !c.popUp);
  EXPECT_EQ(Active(menu->_playPopUp), c.popUp);
  EXPECT_EQ(SentDesignEvent("LevelPopUp:Level_" + std::to_string(c.level)), c.popUp);
}

INSTANTIATE_TEST_SUITE_P(Levels, MainMenuPlayLevelTest,
                         ::testing::Values(PlayCase{false, 4, false}, PlayCase{false, 5, true},
                                           PlayCase{true, 19, false}, PlayCase{true, 20, true}));

TEST_F(MainMenuTest, TheLevelToPlayReturnsToTheHighestReachedAndLabelsThePlayButton) {
  save->GameData().LevelID = 3;
  save->GameData().CurrentLevelID = 7;
  OpenMenu();
  EXPECT_EQ(save->GameData().LevelID, 7);
  EXPECT_EQ(menu->_playButtonText->text, "LEVEL 7");
}

TEST_F(MainMenuTest, TheFreeEnergyGiftIsGivenOncePerPlayer) {
  save->EnergyData().Energy = 1;
  OpenMenu();
  EXPECT_TRUE(Active(menu->_energyGiftPopUp));
  EXPECT_TRUE(save->EnergyData().UnlimitedGiftGiven);
  // The bound of 82800 seconds leaves room for free time that runs off while the menu opens.
  EXPECT_GT(save->EnergyData().FreeEnergyRemainingTime, 23 * 3600.0);
  EXPECT_TRUE(SentDesignEvent("FreeEnergyGiven"));
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk) << "the gift is written at once";
  EXPECT_TRUE(disk->_energyData->UnlimitedGiftGiven);

  // The player is in need again, so only UnlimitedGiftGiven can hold back a second gift.
  save->EnergyData().Energy = 0;
  save->EnergyData().FreeEnergyRemainingTime = 0;
  OpenMenu();
  EXPECT_FALSE(Active(menu->_energyGiftPopUp));
  EXPECT_EQ(save->EnergyData().FreeEnergyRemainingTime, 0);
}

TEST_F(MainMenuTest, NoGiftWithEnergyToSpare) {
  // One unit still earned the gift in the test above; with two it is withheld.
  save->EnergyData().Energy = 2;
  OpenMenu();
  EXPECT_FALSE(Active(menu->_energyGiftPopUp));
  EXPECT_FALSE(save->EnergyData().UnlimitedGiftGiven);
}

TEST_F(MainMenuTest, ThePrivacyQuestionReturnsAtEveryStartUntilAnswered) {
  OpenMenu();
  EXPECT_TRUE(Active(menu->_privacyPolicyPopUp));
  OpenMenu();
  EXPECT_TRUE(Active(menu->_privacyPolicyPopUp));
  save->PlayerData().PrivacyPolicyDecided = true;
  OpenMenu();
  EXPECT_FALSE(Active(menu->_privacyPolicyPopUp));
}

TEST_F(MainMenuTest, ABulletChangeRefreshesTheCounterAndTheHeroBadge) {
  OpenMenu();
  EXPECT_EQ(menu->_bulletText->text, save->PlayerData().Bullets.ToString());
  // Switched on by hand, so that its hiding below proves the bullet change reached the badge.
  menu->_heroMenuNotifIcon->SetActive(true);
  save->PlayerData().ChangeBullets(250.0f);
  EXPECT_EQ(menu->_bulletText->text, save->PlayerData().Bullets.ToString());
  EXPECT_NE(menu->_bulletText->text, "500");
  // No hero can be upgraded yet, so the refreshed badge hides.
  EXPECT_FALSE(menu->_heroMenuNotifIcon->activeSelf());
}

TEST_F(MainMenuTest, SettingsBlockSwipingWhileOpen) {
  OpenMenu();
  menu->SettingsClicked();
  EXPECT_TRUE(menu->ScrollInUse());
  menu->CloseSettings();
  EXPECT_FALSE(menu->ScrollInUse());
}

}  // namespace
}  // namespace MF::Test
