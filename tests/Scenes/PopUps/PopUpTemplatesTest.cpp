// The dialogs as built: hidden until opened, their numbered buttons in the promised order and
// big enough to touch, and hidden again once the exit animation has played.
#include "Scenes/PopUps/PopUpTemplates.h"

#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Builder = std::function<PopUp*(Engine::Transform*)>;

// One row of the table: the name shown when a check fails, the function that builds the dialog
// under a canvas, and the number of buttons it must have.
struct Dialog {
  const char* name;
  Builder build;
  size_t buttons;
};

// A new dialog gets the checks for hiding, button size and animation by adding a row here.
const Dialog kDialogs[] = {
    {"play", Scenes::BuildPlayPopUp, 1},
    {"map", Scenes::BuildMapPopUp, 1},
    {"boost", Scenes::BuildBoostPopUp, 2},
    {"continue", Scenes::BuildOutOfMovesPopUp, 2},
    {"won", Scenes::BuildGameWonPopUp, 3},
    {"lost", Scenes::BuildGameLostPopUp, 3},
    {"exit", Scenes::BuildExitPopUp, 2},
    {"gift", Scenes::BuildFreeGiftPopUp, 1},
    {"privacy", Scenes::BuildPrivacyPolicyPopUp, 3},
};

// The object is created with a RectTransform from the start, as the dialogs built under it are
// laid out as rects.
Engine::Transform* Canvas() {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
  go->AddComponent<Engine::Canvas>();
  return go->transform();
}

TEST(PopUpTemplates, EveryDialogStartsHiddenWithItsButtonsAndHidesAgainAfterItsExit) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    // A new world for each dialog, so no object or running animation of one carries over to the
    // next.
    TestWorld tw;
    Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    PopUp* popUp = d.build(Canvas());
    tw.Step();
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    // The count is fatal when wrong, and each button is tested before use, because the size check
    // below dereferences them.
    ASSERT_EQ(popUp->Buttons().size(), d.buttons);
    for (const auto& button : popUp->Buttons()) {
      ASSERT_TRUE(button);
      const auto* rt = static_cast<const Engine::RectTransform*>(button->transform());
      // The smaller side counts, so a wide but flat button of 300 by 100 fails.
      EXPECT_GE(std::min(rt->sizeDelta.x, rt->sizeDelta.y), 144) << button->gameObject()->name;
    }
    ASSERT_TRUE(popUp->_title && popUp->_animator && popUp->_panel);
    popUp->Open();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(popUp->_animator->IsInState("Shown"));
    popUp->Close();
    // Close must not hide the object at once, or the exit would never be seen. It is still active
    // after 0.2 seconds and gone by 0.35, so the exit has to end between the two.
    tw.StepSeconds(0.2);
    EXPECT_TRUE(popUp->gameObject()->activeSelf());
    tw.StepSeconds(0.15);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
  }
}

TEST(PopUpTemplates, TheEndPopUpsHaveTheirLayoutsAndTheWonButtonsWaitForTheStars) {
  TestWorld tw;
  Engine::Transform* canvas = Canvas();
  PopUp* won = Scenes::BuildGameWonPopUp(canvas);
  PopUp* lost = Scenes::BuildGameLostPopUp(canvas);
  EXPECT_EQ(won->_stars.Value.size(), 3u);
  EXPECT_EQ(won->StarAnimations.size(), 3u);
  // The won dialog is not opened here, so its buttons must be built disabled rather than be
  // switched off on opening.
  for (const auto& button : won->Buttons()) EXPECT_FALSE(button->interactable);
  for (PopUp* popUp : {won, lost}) {
    const Scenes::EndPopUpLayouts parts = Scenes::EndLayoutsOf(popUp);
    ASSERT_TRUE(parts.oneButton && parts.twoButtons && parts.twoContinue);
    // Only the layout with one button may be active at first; two layouts showing together would
    // overlap.
    EXPECT_TRUE(parts.oneButton->activeSelf());
    EXPECT_FALSE(parts.twoButtons->activeSelf());
  }
  EXPECT_TRUE(Scenes::EndLayoutsOf(won).menuText);
  EXPECT_TRUE(lost->_gameEndSpine);
  // The exit dialog has no end layouts, and the lookup must answer with an empty handle instead of
  // failing.
  EXPECT_FALSE(Scenes::EndLayoutsOf(Scenes::BuildExitPopUp(canvas)).oneButton);
}

}  // namespace
}  // namespace MF::Test
