// The out-of-energy popup over the main menu: the fill-up for an antidote, its refusal once the
// popup closes, and the way back to play without ever being trapped in it.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Menus/MainMenu/MainMenuFixture.h"
#include "tests/support/SavedOnDisk.h"

namespace MF::Test {
namespace {

// Opens the main menu with no energy left, so that a click on play leads to the popup and not into
// the level.
class EnergyPopUpTest : public MainMenuTest {
 protected:
  // The energy values are written before OpenMenu, so the menu already starts with them. The popup
  // is taken from the menu registry afterwards and then given the parts the tests look at.
  EnergyPopUpTest() {
    save->EnergyData().Energy = 0;
    save->EnergyData().EnergyFillTime = 900;
    save->EnergyData().UnlimitedGiftGiven = true;
    OpenMenu();
    popUp = ReferencesMenu::EnergyPopUp();
    popUp->_canvasGroup = popUp->gameObject()->AddComponent<Engine::CanvasGroup>();
    popUp->_buyButton = popUp->gameObject()->AddComponent<Engine::Button>();
    popUp->_waitForText = popUp->gameObject()->AddComponent<Engine::Text>();
  }

  void SetAntidotes(int n) { save->PlayerData().Antidotes = InfNumber(static_cast<double>(n)); }
  bool AntidotesAre(int n) const { return save->PlayerData().Antidotes.CompareTo(n) == 0; }
  // The request for the game scene is read from the scene name left in shared state; no scene has
  // to load for it.
  static bool GameRequested() { return SceneInfo::CrossSceneInformation == "2_Game"; }
  // Lets a fade run to its end.
  void Fade() { tw.StepSeconds(EnergyPopUp::FadeTime + 0.1); }

  EnergyPopUp* popUp = nullptr;
};

TEST_F(EnergyPopUpTest, AFillUpTakesAnAntidoteGivesAUnitAndGoesOnIntoTheLevel) {
  SetAntidotes(1);
  menu->PlayClicked();
  ASSERT_TRUE(popUp->IsOpen());
  EXPECT_TRUE(popUp->_buyButton->interactable);
  Fade();
  EXPECT_FLOAT_EQ(popUp->_canvasGroup->alpha, 1);

  popUp->FillUpNowClicked();
  EXPECT_TRUE(AntidotesAre(0));
  EXPECT_EQ(save->EnergyData().Energy, 1);
  // Read before any further step, so the save must have been written within the click itself and
  // not at the end of the fade.
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk) << "a fill-up is written at once";
  EXPECT_EQ(disk->_energyData->Energy, 1);
  EXPECT_EQ(disk->_playerData->Antidotes.CompareTo(0), 0);
  EXPECT_TRUE(popUp->IsClosing());
  // The way into the level waits for the popup to be gone: not requested now, but requested after
  // the fade.
  EXPECT_FALSE(GameRequested());
  Fade();
  EXPECT_FALSE(popUp->IsOpen());
  EXPECT_TRUE(GameRequested());
}

TEST_F(EnergyPopUpTest, AFillUpIsReportedAsOneAntidoteSpentOnEnergy) {
  FirebaseController::Instance()->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  AnalyticsController::Instance()->InitializeGameAnalytics();
  tw.StepSeconds(1.1);
  SetAntidotes(2);
  menu->PlayClicked();
  Fade();
  popUp->FillUpNowClicked();
  // Each matching entry adds 1, so the checks below also catch a purchase that is reported twice.
  int spends = 0, sinks = 0;
  for (const std::string& text : fakes.history->Texts()) {
    spends += text.find(R"(LogEvent "spend_virtual_currency" item_name="energy_fill" virtual_currency_name="antidote" )"
                        R"(value=1.0)") != std::string::npos;
    sinks += text.find(R"(NewResourceEvent flow=Sink currency="Antidote" amount=1.0 itemType="EnergyFill" )"
                       R"(itemId="EnergyFill")") != std::string::npos;
  }
  EXPECT_EQ(spends, 1);
  EXPECT_EQ(sinks, 1);
  EXPECT_TRUE(AntidotesAre(1));
}

TEST_F(EnergyPopUpTest, WithoutAntidotesTheFillUpIsOffAndDoesNothing) {
  SetAntidotes(0);
  menu->PlayClicked();
  EXPECT_FALSE(popUp->_buyButton->interactable);
  // Calls the handler although the button is off, so the handler has to check the antidotes
  // itself.
  popUp->FillUpNowClicked();
  EXPECT_EQ(save->EnergyData().Energy, 0);
  EXPECT_TRUE(popUp->IsOpen());
  EXPECT_FALSE(popUp->IsClosing());
}

TEST_F(EnergyPopUpTest, NothingCanBeBoughtDuringTheClosingFade) {
  // Two antidotes are more than the price, so a refusal can only come from the popup being on its
  // way out.
  SetAntidotes(2);
  menu->PlayClicked();
  Fade();
  popUp->Close();
  EXPECT_FALSE(popUp->_buyButton->interactable);
  popUp->FillUpNowClicked();
  EXPECT_TRUE(AntidotesAre(2));
  EXPECT_EQ(save->EnergyData().Energy, 0);
  Fade();
  EXPECT_FALSE(popUp->IsOpen());
}

TEST_F(EnergyPopUpTest, ADismissNeverReopensThePopUpAndStartsTheLevelOnlyWithEnergy) {
  SetAntidotes(3);
  menu->PlayClicked();
  popUp->Close();
  Fade();
  EXPECT_FALSE(popUp->IsOpen());
  EXPECT_FALSE(GameRequested());
  // Another second after the fade, to catch a popup that comes back late.
  tw.StepSeconds(1);
  EXPECT_FALSE(popUp->IsOpen());

  // A unit refilled while the popup was open: the dismissal goes on into the level.
  menu->PlayClicked();
  ASSERT_TRUE(popUp->IsOpen());
  save->EnergyData().Energy = 1;
  // The energy is looked at when the popup is dismissed: the same call that led nowhere above now
  // starts the level, and no antidote is taken.
  popUp->Close();
  Fade();
  EXPECT_TRUE(GameRequested());
  EXPECT_TRUE(AntidotesAre(3));
}

// The step puts the reopening in the middle of the fade. Unless Open stops that fade, its end
// would still hide the popup.
TEST_F(EnergyPopUpTest, AnOpeningDuringTheClosingFadeStaysOpen) {
  menu->PlayClicked();
  popUp->Close();
  tw.Step();
  popUp->Open(true);
  Fade();
  EXPECT_TRUE(popUp->IsOpen());
  EXPECT_FLOAT_EQ(popUp->_canvasGroup->alpha, 1);
}

TEST_F(EnergyPopUpTest, TheFreeEnergyTickWritesTheTimeLeft) {
  menu->PlayClicked();
  save->EnergyData().FreeEnergyRemainingTime = 30;
  // The text is rewritten by this event; changing the saved time alone is not what the test relies
  // on.
  EnergyController::FreeEnergyTimeChanged.Invoke();
  EXPECT_EQ(popUp->_waitForText->text, "Free energy ends in <color=#FFFFFF>30<#FFFFFF>");
}

}  // namespace
}  // namespace MF::Test
