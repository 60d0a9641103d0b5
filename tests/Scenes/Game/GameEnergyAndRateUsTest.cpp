// The game scene's energy display, out-of-energy popup and rate-us parts are built and registered.
#include <gtest/gtest.h>

#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/3rdParty/GoogleReviewManager.h"
#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Energy values are put into the save before the scene loads, so the display has to show them from
// its first frames. The rest checks that the registry and the HUD lead to the same parts.
TEST(GameEnergyAndRateUsTest, TheHudShowsTheMeterAndTheRegistryHoldsThePopUpAndTheRateLogic) {
  TestWorld tw;
  ProjectLayers::Apply();
  Platform::FakeServices fakes;
  // The fake services are installed before any scene is registered or loaded, so code that runs
  // during loading already meets them.
  fakes.Install();
  Scenes::RegisterAll();
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  tw.Step();
  save->EnergyData().Energy = 3;
  // 70 seconds is one minute and ten seconds, which the meter has to print as "1m 10s".
  save->EnergyData().EnergyFillTime = 70;
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  tw.Step(3);

  ASSERT_TRUE(References::EnergyFullSprite() && References::EnergyEmptySprite());
  auto* meter = References::HudManager()->transform()->Find("EnergyDisplay");
  ASSERT_NE(meter, nullptr);
  EnergyController* display = meter->gameObject()->GetComponent<EnergyController>();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->_isInGame);
  EXPECT_EQ(display->_timeLeftText->text, "1m 10s");

  EnergyPopUp* popUp = References::EnergyPopUp();
  ASSERT_NE(popUp, nullptr);
  // The registry and the end of the level must share one popup; two separate copies could be open
  // at the same time.
  EXPECT_EQ(popUp, References::HudManager()->_endOfLevel->_energyPopUp.get());
  EXPECT_FALSE(popUp->IsOpen());
  EXPECT_TRUE(popUp->_buyButton && popUp->_canvasGroup);

  ::RateController* rate = References::RateController();
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->_reviewManager && rate->_rateUsPop && rate->_moneyAnimBeginPos);
  // The rate-us popup is built with the scene but must stay hidden until it is asked for.
  EXPECT_FALSE(rate->_rateUsPop->activeSelf());
  Platform::Services::Reset();
}

}  // namespace
}  // namespace MF::Test
