/*
 * Builds the chest screen and hands its parts to a ChestOpener, which is registered in
 * ReferencesMenu. The reward cards start together at the chest's position, and separate empty
 * rects mark the places they are meant to reach. ChestSwell reads the chest's animator each frame
 * and turns its progress into a scale. The burst, the cards, the claim button and finally the
 * whole screen are left inactive.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Chests/ChestItem.h"
#include "Scripts/Menus/Chests/ChestOpener.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

constexpr int kCards = 3;
constexpr float kChestSize = 440;
constexpr float kChestY = 330;
constexpr float kCardsY = -260;
constexpr float kCardWidth = 300, kCardHeight = 340, kCardGap = 36;
constexpr Engine::Color kDimTint = {0, 0, 0, 0.78f};
constexpr float kPanelWidth = 1000, kPanelHeight = 1420, kPanelY = -60;
constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kCardTint = {0.12f, 0.13f, 0.19f, 1};

// While the chest's "Open" state plays, the chest swells and settles back.
class ChestSwell : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;

  void Update() override {
    if (!animator) return;
    // Any state other than "Open" leaves this at 1, so the chest returns to its normal size even
    // if the state is left halfway.
    float scale = 1;
    if (animator->IsInState("Open") && animator->currentStateLength() > 0) {
      // The length was checked above to avoid a division by zero. Time past the end is held at 1,
      // where the sine is back to about zero; an unclamped 1.5 would shrink the chest to 0.75.
      const float t = std::min(animator->stateTime() / animator->currentStateLength(), 1.0f);
      // Half a sine wave: scale 1 at the start, 1.25 at t = 0.5 and 1 again at the end.
      scale = 1 + 0.25f * std::sin(t * std::numbers::pi_v<float>);
    }
    transform()->localScale = {scale, scale, 1};
  }
};

ChestItem* BuildCard(Engine::Transform* screen, int index) {
  // Every card is placed on the chest whatever its index, which only goes into the name.
  auto* card = At("Reward" + std::to_string(index), screen, {0.5f, 0.5f}, {0, kChestY}, {kCardWidth, kCardHeight});
  Picture(card, "UI/Card", kCardTint);
  auto* item = card->gameObject()->AddComponent<ChestItem>();
  item->_icon = Picture(At("Icon", card, {0.5f, 1}, {0, -120}, {170, 170}), "");
  // Sized for the longest translated names, which may take two lines.
  item->_name = Label(At("Name", card, {0.5f, 0}, {0, 72}, {kCardWidth - 12, 110}), 38);
  card->gameObject()->SetActive(false);
  return item;
}

}  // namespace

// The chest screen: the chest over the dimmed menu, its opening burst, the three reward cards
// flying from the chest to their places, and the claim button.
void BuildChestScreen(Engine::Transform* popUps, MainMenuController&, ReferencesMenu& registry) {
  auto* screen = Fill("ChestScreen", popUps);
  Picture(screen, "UI/White", kDimTint, true);
  auto* opener = screen->gameObject()->AddComponent<ChestOpener>();
  registry._chestOpener = opener;
  opener->_rewardConf = Configuration::ConfigurationAssets::Shared().ChestReward;
  // The order matters to whoever indexes the list: 0 is the zombie chest, 1 the star chest.
  opener->_chestSprites = {Engine::SpriteLibrary::Get("Chests/Zombie"), Engine::SpriteLibrary::Get("Chests/Star")};
  // A calm panel under the chest and the cards, so the menu behind does not compete with them.
  Picture(At("Panel", screen, {0.5f, 0.5f}, {0, kPanelY}, {kPanelWidth, kPanelHeight}), "UI/Popup", kPanelTint);

  auto* chest = At("Chest", screen, {0.5f, 0.5f}, {0, kChestY}, {kChestSize, kChestSize});
  opener->_chestImage = Picture(chest, "Chests/Star");
  auto* scaleAnim = chest->gameObject()->AddComponent<Engine::Animator>();
  // ChestSwell looks for a state called "Open" in this controller. Under another name the chest
  // would never swell.
  scaleAnim->LoadController("ChestScale");
  opener->_chestScaleAnim = scaleAnim;
  chest->gameObject()->AddComponent<ChestSwell>()->animator = scaleAnim;

  auto* burst = At("OpenBurst", screen, {0.5f, 0.5f}, {0, kChestY}, {kChestSize * 1.3f, kChestSize * 1.3f});
  burst->gameObject()->AddComponent<Engine::SkeletonGraphic>()->skeletonDataName = "Chests/ChestOpen";
  opener->_chestOpenAnim = burst->gameObject()->AddComponent<SpineController>();
  burst->gameObject()->SetActive(false);

  opener->_initialItemPosition = chest;
  for (int i = 0; i < kCards; ++i) {
    // Centres the row on the screen: the step is 300 + 36 = 336, which puts the three places at
    // -336, 0 and 336. The row is 972 wide and fits the panel's 1000.
    const float x = (i - (kCards - 1) / 2.0f) * (kCardWidth + kCardGap);
    opener->_finalItemPositions.emplace_back(
        At("Place" + std::to_string(i), screen, {0.5f, 0.5f}, {x, kCardsY}, {kCardWidth, kCardHeight}));
  }
  // Made after the chest and the burst so that the cards draw over them. Each card has the place
  // with the same index.
  for (int i = 0; i < kCards; ++i) opener->_chestItems.emplace_back(BuildCard(screen, i));

  // The centre lands at -640. The button's top at -560 is 130 below the cards, and its bottom at
  // -720 is 50 above the panel's lower edge.
  auto* claim = At("ClaimButton", screen, {0.5f, 0.5f}, {0, kCardsY - 380}, {460, 160});
  MakeButton(claim, "UI/Button_Green", [opener] { opener->CloseScreen(); });
  Label(Fill("Text", claim), 64, Localization::Upper("popUpClaim"));
  opener->_claimButtonObject = claim->gameObject();
  claim->gameObject()->SetActive(false);
  // The burst, the cards and the claim button are switched off on their own as well, so activating
  // the screen alone shows just the chest on its panel.
  screen->gameObject()->SetActive(false);
}

}  // namespace MF::Scenes
