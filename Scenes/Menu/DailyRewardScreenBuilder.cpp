/*
 * Builds the daily reward screen and connects it to a DailyRewardController, which is registered
 * in ReferencesMenu. Each card has a back and a face inside one body, and CardFlip squeezes that
 * body while the card's animator plays its opening state. A press on a card goes to its item's
 * SelectItem, and the claim button goes to the controller. The controller receives the screen, the
 * cards, the countdown text and the claim button as they are built.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/DailyRewardItem.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

constexpr int kCards = 3;
constexpr float kCardWidth = 270, kCardHeight = 380, kCardGap = 36;
constexpr float kPanelWidth = 980, kPanelHeight = 1180;
constexpr Engine::Color kDimTint = {0, 0, 0, 0.7f};
constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kBackTint = {0.33f, 0.4f, 0.75f, 1};
constexpr Engine::Color kFaceTint = {0.93f, 0.9f, 0.82f, 1};
constexpr Engine::Color kSelectedTint = {1, 0.8f, 0.2f, 1};
constexpr Engine::Color kUnselectedTint = {0.12f, 0.13f, 0.19f, 1};
constexpr Engine::Color kAmountColour = {0.16f, 0.12f, 0.2f, 1};

using Localization::Text;

// While the card's animator turns it over, the card narrows to an edge and widens again.
class CardFlip : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Transform> body;

  // This only changes the width. Showing the face in place of the back is not done here.
  void Update() override {
    if (!animator || !body) return;
    float width = 1;
    if (animator->IsInState("OpenItem") && animator->currentStateLength() > 0) {
      // Holds the progress at 1 once the state has run its length, so the card stays fully open
      // instead of starting to narrow again.
      const float t = std::min(animator->stateTime() / animator->currentStateLength(), 1.0f);
      // The cosine runs from 1 through 0 to -1, and the absolute value keeps the second half from
      // being mirrored. At t = 0.5 the card is edge-on with width 0; at t = 0.75 it is back to
      // about 0.71.
      width = std::abs(std::cos(t * std::numbers::pi_v<float>));
    }
    // The body is scaled and not the card, so the button on the card keeps its full press area
    // during the turn.
    body->localScale = {width, 1, 1};
  }
};

DailyRewardItem* BuildCard(Engine::Transform* row, int index) {
  // The step is 270 + 36 = 306, so the three cards stand at -306, 0 and 306 around the row's
  // centre.
  const float x = (index - (kCards - 1) / 2.0f) * (kCardWidth + kCardGap);
  auto* card = At("Card" + std::to_string(index), row, {0.5f, 0.5f}, {x, 0}, {kCardWidth, kCardHeight});
  auto* item = card->gameObject()->AddComponent<DailyRewardItem>();
  item->_button = MakeButton(card, "", [item] { item->SelectItem(); });
  // The button's graphic is there to be pressed, not seen, so it is made fully transparent.
  item->_button->targetGraphic->color = {0, 0, 0, 0};
  auto* body = Fill("Body", card);
  // Negative margins reach beyond the body, so the backgrounds show as a rim around the back or
  // the face: 10 on each side here and 14 for the selected one.
  auto* unselected = Fill("UnselectedBg", body, -10);
  Picture(unselected, "UI/Card", kUnselectedTint);
  auto* selected = Fill("SelectedBg", body, -14);
  Picture(selected, "UI/Card", kSelectedTint);
  item->_unSelectedBgs.emplace_back(unselected->gameObject());
  item->_selectedBgs.emplace_back(selected->gameObject());

  auto* back = Fill("Back", body);
  Picture(back, "UI/Card", kBackTint);
  Picture(At("Gift", back, {0.5f, 0.5f}, {0, 0}, {160, 160}), "Icons/Gift");
  // The back and the face go into separate lists so that the item can switch between them. The
  // back is left active and the face is hidden below, so the card starts face down.
  item->_closeObjects.emplace_back(back->gameObject());

  auto* face = Fill("Face", body);
  Picture(face, "UI/Card", kFaceTint);
  item->_itemImage = Picture(At("Image", face, {0.5f, 0.5f}, {0, 40}, {170, 170}), "");
  item->_amountText = Label(At("Amount", face, {0.5f, 0}, {0, 70}, {kCardWidth - 20, 90}), 64);
  item->_amountText->color = kAmountColour;
  item->_openObjects.emplace_back(face->gameObject());
  face->gameObject()->SetActive(false);
  // Matches an unselected start: the plain rim shows and the highlight is hidden.
  selected->gameObject()->SetActive(false);

  auto* animator = card->gameObject()->AddComponent<Engine::Animator>();
  // CardFlip depends on this controller having a state called "OpenItem". Without it the card
  // would keep its full width.
  animator->LoadController("DailyRewardItem");
  item->_animator = animator;
  auto* flip = card->gameObject()->AddComponent<CardFlip>();
  // Both references must be set, as CardFlip does nothing while either is missing.
  flip->animator = animator;
  flip->body = body;
  return item;
}

}  // namespace

// The daily reward screen: a row of face-down cards over the dimmed menu, the countdown to the
// next reward, and the claim button that appears once a card is picked. The controller sits on
// an object that stays active, so its countdown keeps running while the screen is hidden.
void BuildDailyRewardScreen(Engine::Transform* popUps, MainMenuController&, ReferencesMenu& registry) {
  auto* holder = Fill("DailyReward", popUps);
  auto* daily = holder->gameObject()->AddComponent<DailyRewardController>();
  registry._dailyRewardController = daily;

  auto* screen = Fill("DailyRewardScreen", holder);
  Picture(screen, "UI/White", kDimTint, true);
  daily->_dailyRewardScreen = screen->gameObject();
  auto* panel = At("Panel", screen, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
  Picture(panel, "UI/Popup", kPanelTint);
  // The title keeps to one line in the longest translation ("ЕЖЕДНЕВНАЯ НАГРАДА").
  Label(At("Title", panel, {0.5f, 1}, {0, -110}, {kPanelWidth - 40, 120}), 64,
        Text("dailyRewardTitle", Localization::LocalizationManager::TextType::UPPER));
  Label(At("Pick", panel, {0.5f, 1}, {0, -240}, {kPanelWidth - 120, 80}), 48, Text("dailyRewardPick"));

  // The row's centre is 20 above the panel's middle, so a selected card's rim ends at 20 - 190 -
  // 14 = -184. The countdown's caption starts at -190, just below it.
  auto* row = At("Cards", panel, {0.5f, 0.5f}, {0, 20}, {kPanelWidth, kCardHeight});
  for (int i = 0; i < kCards; ++i) daily->_rewardItems.emplace_back(BuildCard(row, i));

  // The countdown's format is the plain timer the energy display shares, so its caption is apart.
  Label(At("NextReward", panel, {0.5f, 0}, {0, 370}, {kPanelWidth - 80, 60}), 40, Text("dailyRewardNext"));
  // Created without text: the controller holds the label. It spans 250 to 330 above the panel's
  // bottom, between the claim button, which ends at 220, and the caption, which starts at 340.
  daily->_timeLeftText = Label(At("TimeLeft", panel, {0.5f, 0}, {0, 290}, {kPanelWidth - 80, 80}), 48);
  auto* claim = At("ClaimButton", panel, {0.5f, 0}, {0, 140}, {460, 160});
  MakeButton(claim, "UI/Button_Green", [daily] { daily->ClaimRewardClicked(); });
  Label(Fill("Text", claim), 64, Text("popUpClaim", Localization::LocalizationManager::TextType::UPPER));
  daily->_claimRewardButton = claim->gameObject();
  // Hidden separately from the screen, so opening the screen does not bring the button up with it.
  claim->gameObject()->SetActive(false);
  // Switches off the child only. The holder above it, with the controller, is left active.
  screen->gameObject()->SetActive(false);
}

}  // namespace MF::Scenes
