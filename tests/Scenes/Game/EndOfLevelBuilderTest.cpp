// The game scene's end of a level as built: every reference the end of a level reaches, the
// reward animation in the registry, and a bonus star that removes itself after its pop.
#include "Scenes/Game/EndOfLevelBuilder.h"

#include <gtest/gtest.h>

#include "Scenes/Game/HudBuilder.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Game/UI/StarEffect.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Shaker.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// The HUD is built first because BuildEndOfLevel takes it by reference. The checks then cover the
// wiring after one step and, last, the life of a single star.
TEST(EndOfLevelBuilder, WiresTheEndOfTheLevelIntoTheHudAndTheRewardAnimationIntoTheRegistry) {
  TestWorld tw;
  Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  auto* registry = Engine::GameObject::Create("References")->AddComponent<References>();
  HudManager* hud = Scenes::BuildHud(registry, nullptr);
  auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
  UI::EndOfLevel* end = Scenes::BuildEndOfLevel(*registry, *hud, canvas->transform(), nullptr);
  tw.Step();

  // The HUD existed before the end of the level did, so this link can only have been set after
  // BuildHud returned.
  EXPECT_EQ(hud->_endOfLevel.get(), end);
  EXPECT_TRUE(References::MoneyEarnAnimation());
  EXPECT_TRUE(References::MoneyEarnAnimation()->_bulletTargetTransform);
  // Each popup must exist yet start inactive. The assert stops the test at a missing one, because
  // the next line dereferences it.
  for (const auto* popUp : {&end->_outOfMovesPopUp, &end->_gameWonPopUp, &end->_gameLostPopUp}) {
    ASSERT_TRUE(*popUp);
    EXPECT_FALSE((*popUp)->gameObject()->activeSelf());
  }
  EXPECT_NE(References::Shaker(), nullptr) << "the won popup shakes with the scene's shaker";
  // Only presence is checked here; whether these objects start active is left open.
  for (const auto* object : {&end->_levelCompleteObject, &end->_levelCompleteBgObject, &end->_skipObject,
                             &end->_winOneButtonLayout, &end->_winTwoButtonsLayout, &end->_lostOneButtonLayout,
                             &end->_lostTwoButtonsLayout, &end->_menuButtonText, &end->_ContinueButtonText})
    EXPECT_TRUE(*object);
  EXPECT_TRUE(end->_winTwoContinueButton && end->_lostTwoContinueButton && end->_energyPopUp);
  EXPECT_TRUE(end->_remainingMovesTransform);

  // The star is a copy made from the template, so its removal leaves the template in place for
  // further stars.
  Engine::GameObject* star = Engine::Object::Instantiate(end->_starEffectTemplate, end->_starEffectParent.get());
  tw.Step();
  star->GetComponent<UI::StarEffect>()->PlayPopAnim();
  // The Ref is taken while the star is alive and turns false once the star is destroyed; the raw
  // pointer would dangle after the step below. The pop has to finish within that half second.
  Engine::Ref<Engine::GameObject> starRef = star;
  tw.StepSeconds(0.5);
  EXPECT_FALSE(starRef) << "the pop's end removes the star";
}

}  // namespace
}  // namespace MF::Test
