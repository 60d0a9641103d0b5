/*
 * Builds each of the game's dialogs on the common body from PopUpLayout. A builder makes the
 * dialog, adds its content, stores the parts that change later in the PopUp's fields, and ends
 * with Finish, which hides the dialog and returns its PopUp. Buttons are known to the PopUp by
 * their place in its list, so the order in which a builder adds them matters. Some get their click
 * handler here, others are only registered. The two end popups also keep their switchable button
 * layouts in a component, which EndLayoutsOf reads back.
 */
#include "Scenes/PopUps/PopUpTemplates.h"

#include <string>

#include "Scenes/Game/HudBuilder.h"
#include "Scenes/PopUps/PopUpLayout.h"
#include "Scripts/Menus/PopUps/ComboButton.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/PopUps/StarBoom.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Application.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace PopUpLayout;
using Engine::Vector2;
using Type = PopUp::PopUpType;

// Keeps the parts of an end popup that the end of a level switches between.
class EndPopUpParts : public Engine::Component {
 public:
  // Filled by EndButtons while the popup is built and read through EndLayoutsOf.
  EndPopUpLayouts layouts;
};

constexpr const char* kMain = "UI/Button_Green";
constexpr const char* kSecond = "UI/Button_Blue";
constexpr const char* kDanger = "UI/Button_Red";
// Texts on the panel's light card keep a margin inside it (the card is about 690 wide).
constexpr float CardTextWidth = PanelWidth - 280;
// Small stars of one burst behind a big star.
constexpr int BurstStars = 8;

// Without a key the label stays blank, as in the boost and out-of-moves popups, and its text has
// to be set later through _explanation. With a key it is translated right here.
Engine::Text* Body(Dialog& d, Vector2 position, Vector2 size, const std::string& key = "") {
  Engine::RectTransform* rt = Rect("Explanation", d.panel, position, size);
  Engine::Text* text = key.empty() ? Label(rt, BodySize, DarkTextColour) : Localized(rt, key, BodySize, DarkTextColour);
  d.popUp->_explanation = text;
  return text;
}

// The place in _buttons is the button's number, so adding or moving a call renumbers the ones
// after it. The button is returned so that the caller can bind a handler or hang its own label on
// it.
Engine::Button* AddButton(Dialog& d, const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                          const char* sprite, const std::string& key) {
  Engine::Button* button = MakeButton(name, parent, position, size, sprite, key);
  d.popUp->_buttons.emplace_back(button);
  return button;
}

// The close button in the panel's top right corner, which is not one of the numbered buttons.
void CloseButton(Dialog& d, float panelHeight) {
  // The handler captures the PopUp pointer and not the Dialog, which is a local of the builder and
  // gone by the time of a tap.
  PopUp* popUp = d.popUp;
  IconButtonAt("Close", d.panel, {PanelWidth / 2 - 60, panelHeight / 2 - 40}, "Icons/Close")
      ->onClick.AddListener([popUp] { popUp->Close(); });
}

// Makes one combo tile and gives its changeable parts to a ComboButton on the same object. Later
// children are drawn over earlier ones, so the icon comes first, then the veil with its lock, then
// the check mark. Clicks are bound in ComboRow, which knows which combo this is.
ComboButton* Combo(Engine::Transform* parent, const std::string& name, float x, const std::string& icon) {
  Engine::RectTransform* rt = Rect(name, parent, {x, 0}, {220, 220});
  Engine::Image* bg = Picture(rt, "UI/Card");
  bg->raycastTarget = true;
  auto* button = rt->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = bg;
  auto* combo = rt->gameObject()->AddComponent<ComboButton>();
  combo->_bgImage = bg;
  // The first entry is the picture the tile already shows; the second is the alternative.
  combo->_bgSprites = {Engine::SpriteLibrary::Get("UI/Card"), Engine::SpriteLibrary::Get("UI/Button_Yellow")};
  Picture(Rect("Icon", rt, {0, 10}, {150, 150}), icon);
  // The badge's pill and its number are one object, so that a selected combo, which hides its
  // amount, leaves no empty pill behind.
  auto* amount = Rect("Amount", rt, {-16, 16}, {110, 70}, {1, 0});
  Picture(amount, "UI/Circle", {0.16f, 0.12f, 0.2f, 1});
  combo->_comboAmount = Label(amount, 56);
  // The veil covers the tile at its full 220 x 220 size and is left active, while the check mark
  // starts hidden. Neither picture takes touches, so taps still reach the card.
  auto* disabled = Rect("Disabled", rt, {0, 0}, {220, 220});
  Picture(disabled, "UI/White", {0.1f, 0.1f, 0.12f, 0.55f});
  Picture(Rect("Lock", disabled, {0, 10}, {96, 96}), "Icons/Lock");
  combo->_disableObject = disabled->gameObject();
  auto* check = Rect("Check", rt, {20, -20}, {90, 90}, {0, 1});
  Picture(check, "Icons/Check");
  check->gameObject()->SetActive(false);
  combo->_checkMark = check->gameObject();
  // The amount stays above the lock.
  amount->SetAsLastSibling();
  return combo;
}

// The three pre-level combos in a row, bound to the popup's handlers.
void ComboRow(Dialog& d, float y) {
  PopUp* popUp = d.popUp;
  // The caption's centre is 170 above the row's, which leaves 30 units between its lower edge and
  // the 220-high tiles.
  Localized(Rect("StartWith", d.panel, {0, y + 170}, {CardTextWidth, 60}), "popUpStartWith", BodySize, DarkTextColour);
  // Tiles 220 wide at -260, 0 and 260 stand 40 units apart and span 740 of the row's 760.
  Engine::RectTransform* row = Rect("Combos", d.panel, {0, y}, {760, 220});
  popUp->_rocketComboButton = Combo(row, "RocketCombo", -260, "Blocks/Rocket_Horizontal");
  popUp->_bigRocketComboButton = Combo(row, "BigRocketCombo", 0, "Blocks/Rocket_Bilinear");
  popUp->_magnetComboButton = Combo(row, "MagnetCombo", 260, "Blocks/Magnet_Red");
  popUp->_rocketComboButton->GetComponent<Engine::Button>()->onClick.AddListener(
      [popUp] { popUp->RocketComboClicked(); });
  popUp->_bigRocketComboButton->GetComponent<Engine::Button>()->onClick.AddListener(
      [popUp] { popUp->BigRocketComboClicked(); });
  popUp->_magnetComboButton->GetComponent<Engine::Button>()->onClick.AddListener(
      [popUp] { popUp->MagnetComboClicked(); });
}

// The level, out-of-moves and end popups do not come through here and leave the builder with a
// blank title.
void TitleKey(Dialog& d, const std::string& key) { d.popUp->_title->text = Localization::Text(key); }

// The last step of each builder: the dialog is active while it is put together and hidden only
// here.
PopUp* Finish(Dialog& d) {
  d.popUp->gameObject()->SetActive(false);
  return d.popUp;
}

// The level popups of the home screen and the map.
Dialog LevelDialog(const std::string& name, Engine::Transform* canvas, Type type, float height) {
  Dialog d = MakeDialog(name, canvas, static_cast<int>(type), height);
  CloseButton(d, height);
  ComboRow(d, -20);
  PopUp* popUp = d.popUp;
  // Button 0, as the close button is not in the list. In the 760-high popup its centre is at -380
  // + 140 = -240 and its top at -150, just 20 units below the combo tiles; a lower panel would
  // make them meet.
  AddButton(d, "Play", d.panel, {0, -height / 2 + 140}, MainButton, kMain, "popUpPlay")->onClick.AddListener([popUp] {
    popUp->PlayClicked();
  });
  return d;
}

// The star in the middle stands higher, as on a podium.
constexpr float StarX[] = {-250, 0, 250};
// Added to a row's base height per star: with a base of 250 the stars stand at 250, 300 and 250.
constexpr float StarLift[] = {0, 50, 0};

// The won and lost popups' button layouts: one wide button (button 0) or two side by side, the
// second of which is button 2; the home button in the corner is button 1.
void EndButtons(Dialog& d, float height, const std::string& mainKey, EndPopUpLayouts& parts, bool withTexts) {
  // The calls below must keep their order, since it sets the numbers: main is added first, home
  // second and menu third. The dialog starts with the single wide button; the pair is built at the
  // same height and hidden until the layouts are switched.
  const float y = -height / 2 + 130;
  Engine::RectTransform* one = Rect("OneButtonLayout", d.panel, {0, y}, {PanelWidth, 200});
  Engine::Button* main = AddButton(d, "Main", one, {0, 0}, MainButton, kMain, withTexts ? "" : mainKey);
  // With texts, the main button is made without a label of its own and carries two at the same
  // spot, of which the menu one shows first. Whoever switches them has to hide one when showing
  // the other.
  if (withTexts) {
    parts.menuText = Localized(Rect("MenuText", main->transform(), {0, 6}, {560, 150}), "popUpMenu", 56)->gameObject();
    parts.continueText =
        Localized(Rect("ContinueText", main->transform(), {0, 6}, {560, 150}), mainKey, 56)->gameObject();
    parts.continueText->SetActive(false);
  }
  // IconButtonAt does not register its button, so it is put in the list by hand, between main and
  // menu.
  d.popUp->_buttons.emplace_back(IconButtonAt("Home", d.panel, {-PanelWidth / 2 + 60, height / 2 - 40}, "Icons/Home"));
  Engine::RectTransform* two = Rect("TwoButtonsLayout", d.panel, {0, y}, {PanelWidth, 200});
  // Made with MakeButton and so not in the numbered list; it is reached only through twoContinue.
  // It spans -20 to 400 and the menu button -410 to -50, which leaves a gap of 30.
  parts.twoContinue = MakeButton("Continue", two, {190, 0}, {420, 170}, kMain, mainKey);
  AddButton(d, "Menu", two, {-230, 0}, {360, 150}, kSecond, "popUpMenu");
  two->gameObject()->SetActive(false);
  parts.oneButton = one->gameObject();
  parts.twoButtons = two->gameObject();
}

}  // namespace

PopUp* BuildPlayPopUp(Engine::Transform* canvas) {
  Dialog d = LevelDialog("PlayPopUp", canvas, Type::Play, 760);
  return Finish(d);
}

PopUp* BuildMapPopUp(Engine::Transform* canvas) {
  const float height = 960;
  Dialog d = LevelDialog("MapPopUp", canvas, Type::Map, height);
  // The popup gets both star sprites so that it can swap them on the pictures below, which all
  // start empty.
  d.popUp->_fullStar = Engine::SpriteLibrary::Get("Icons/Star");
  d.popUp->_emptyStar = Engine::SpriteLibrary::Get("Icons/StarEmpty");
  for (int i = 0; i < 3; ++i)
    d.popUp->_playStars.emplace_back(Picture(
        Rect("Star" + std::to_string(i), d.panel, {StarX[i], 250 + StarLift[i]}, {150, 150}), "Icons/StarEmpty"));
  return Finish(d);
}

PopUp* BuildBoostPopUp(Engine::Transform* canvas) {
  const float height = 880;
  Dialog d = MakeDialog("BoostPopUp", canvas, static_cast<int>(Type::Boost), height);
  TitleKey(d, "popUpBoostTitle");
  d.popUp->_boostImage = Picture(Rect("BoostImage", d.panel, {0, 190}, {240, 240}), "Boosts/BigBullet");
  Body(d, {0, -40}, {CardTextWidth, 180});
  // The empty key keeps MakeButton from adding a label; the price label below takes its place.
  Engine::Button* buy = AddButton(d, "Buy", d.panel, {0, -height / 2 + 140}, MainButton, kMain, "");
  d.popUp->_boostCost = Label(Rect("Cost", buy->transform(), {0, 6}, {560, 140}), ButtonTextSize);
  d.popUp->_boostCost->spriteAsset = {Engine::SpriteLibrary::Get("Icons/Bullet")};
  // Here the corner button is number 1 and gets no handler, unlike the one made by CloseButton,
  // which is bound at once and not numbered.
  d.popUp->_buttons.emplace_back(IconButtonAt("Close", d.panel, {PanelWidth / 2 - 60, height / 2 - 40}, "Icons/Close"));
  return Finish(d);
}

PopUp* BuildOutOfMovesPopUp(Engine::Transform* canvas) {
  const float height = 960;
  Dialog d = MakeDialog("OutOfMovesPopUp", canvas, static_cast<int>(Type::OutOfMoves), height);
  Picture(Rect("Antidote", d.panel, {0, 250}, {220, 220}), "Icons/Antidote");
  Body(d, {0, 55}, {CardTextWidth, 200});
  // Spans -45 to -225; the refusal button below has its top at -480 + 150 + 75 = -255, so 30 units
  // lie between them.
  Engine::Button* playOn = AddButton(d, "PlayOn", d.panel, {0, -135}, {640, 180}, kMain, "");
  // The price makes this the longest button text: one size smaller keeps it on one line.
  d.popUp->_playOnText = Label(Rect("Label", playOn->transform(), {0, 6}, {600, 150}), 48);
  AddButton(d, "NoThanks", d.panel, {0, -height / 2 + 150}, SecondButton, "UI/Button_Grey", "popUpNoThanks");
  return Finish(d);
}

PopUp* BuildGameWonPopUp(Engine::Transform* canvas) {
  const float height = 1240;
  Dialog d = MakeDialog("GameWonPopUp", canvas, static_cast<int>(Type::GameEnd), height);
  PopUp* popUp = d.popUp;
  Localized(Rect("Complete", d.panel, {0, 380}, {CardTextWidth, 80}), "popUpLevelComplete", 60, DarkTextColour);
  for (int i = 0; i < 3; ++i) {
    const Vector2 at = {StarX[i], 190 + StarLift[i]};
    // Slot, burst and star share one centre and are created in this order, so the sparks are drawn
    // over the empty slot and behind the full star.
    Picture(Rect("StarSlot" + std::to_string(i), d.panel, at, {220, 220}), "Icons/StarEmpty");
    // A rect of no size: it is only the point on which all the sparks start.
    Engine::RectTransform* burst = Rect("StarBoom" + std::to_string(i), d.panel, at, {0, 0});
    auto* boom = burst->gameObject()->AddComponent<StarBoom>();
    for (int s = 0; s < BurstStars; ++s)
      boom->Stars.emplace_back(
          Picture(Rect("Spark" + std::to_string(s), burst, {0, 0}, {48, 48}), "Icons/Star")->transform());
    burst->gameObject()->SetActive(false);
    popUp->StarAnimations.emplace_back(boom);
    Engine::RectTransform* star = Rect("Star" + std::to_string(i), d.panel, at, {240, 240});
    Picture(star, "Icons/Star");
    // The star starts at scale zero as well as inactive, so activating it alone shows nothing; its
    // scale has to be raised too.
    star->localScale = Engine::Vector3::zero();
    star->gameObject()->SetActive(false);
    popUp->_stars.Value.emplace_back(star);
  }
  Localized(Rect("RewardTitle", d.panel, {0, 20}, {600, 60}), "popUpReward", BodySize, DarkTextColour);
  Engine::RectTransform* reward = Rect("Reward", d.panel, {0, -60}, {420, 100});
  Engine::RectTransform* bullet = Rect("Bullet", reward, {-110, 0}, {96, 96});
  Picture(bullet, "Icons/Bullet");
  popUp->_moneyAnimBegin = bullet;
  popUp->_goldRewardText = Label(Rect("Amount", reward, {60, 0}, {240, 100}), 72, DarkTextColour);
  // A starting value, so that the label is not blank before the reward is set.
  popUp->_goldRewardText->text = "0";
  Localized(Rect("GoalsTitle", d.panel, {0, -160}, {600, 60}), "popUpGoals", BodySize, DarkTextColour);
  // The row and the goal template both take their measure from GoalIconSize, so changing that
  // constant keeps them in step.
  popUp->_goalParent = Row(Rect("Goals", d.panel, {0, -290}, {760, 200}), HudLayout::GoalIconSize + 30);
  popUp->_goalTemplate = GoalIconTemplate("PopUps/EndGoal", HudLayout::GoalIconSize, DarkTextColour);

  // EndButtons writes straight into this component's layouts, so the component has to be there
  // first.
  auto* parts = popUp->gameObject()->AddComponent<EndPopUpParts>();
  EndButtons(d, height, "popUpContinue", parts->layouts, true);
  // This button is not in the numbered list, so the loop below does not reach it and it needs its
  // own line. Code that enables the buttons again has to treat it separately too.
  parts->layouts.twoContinue->interactable = false;
  // The buttons wait for the star animation, which pays the reward.
  for (const auto& button : popUp->_buttons) button->interactable = false;
  return Finish(d);
}

PopUp* BuildGameLostPopUp(Engine::Transform* canvas) {
  const float height = 1160;
  Dialog d = MakeDialog("GameLostPopUp", canvas, static_cast<int>(Type::GameEnd), height);
  PopUp* popUp = d.popUp;
  Localized(Rect("Failed", d.panel, {0, 340}, {CardTextWidth, 80}), "popUpLevelFailed", 54, DarkTextColour);
  Engine::RectTransform* character = Rect("Character", d.panel, {0, 175}, {250, 250});
  // The skeleton and the SpineController share one object, and the popup keeps the controller.
  auto* skeleton = character->gameObject()->AddComponent<Engine::SkeletonGraphic>();
  skeleton->skeletonDataName = "PopUps/GameEnd";
  popUp->_gameEndSpine = character->gameObject()->AddComponent<SpineController>();
  ComboRow(d, -140);
  auto* parts = popUp->gameObject()->AddComponent<EndPopUpParts>();
  // Without the two texts the main button simply carries the try-again label. The buttons are left
  // pressable here, as this popup has no star animation to wait for.
  EndButtons(d, height, "popUpTryAgain", parts->layouts, false);
  return Finish(d);
}

PopUp* BuildExitPopUp(Engine::Transform* canvas) {
  const float height = 700;
  Dialog d = MakeDialog("ExitPopUp", canvas, static_cast<int>(Type::Exit), height);
  TitleKey(d, "popUpExitTitle");
  Body(d, {0, 90}, {CardTextWidth, 200}, "popUpExitExplanation");
  const float y = -height / 2 + 130;
  // Leave is button 0 and stay is button 1; neither gets a handler here. The smaller red button
  // and the larger green one leave 30 units between them, from -50 to -20.
  AddButton(d, "Leave", d.panel, {-230, y}, {360, 150}, kDanger, "popUpLeave");
  AddButton(d, "Stay", d.panel, {190, y}, {420, 180}, kMain, "popUpStay");
  return Finish(d);
}

PopUp* BuildFreeGiftPopUp(Engine::Transform* canvas) {
  const float height = 860;
  Dialog d = MakeDialog("FreeGiftPopUp", canvas, static_cast<int>(Type::FreeGift), height);
  TitleKey(d, "popUpGiftTitle");
  Picture(Rect("Gift", d.panel, {0, 170}, {260, 260}), "Icons/Gift");
  Body(d, {0, -60}, {CardTextWidth, 160}, "popUpGiftExplanation");
  PopUp* popUp = d.popUp;
  // Bound here to the popup's own handler and also registered as button 0.
  AddButton(d, "Claim", d.panel, {0, -height / 2 + 140}, MainButton, kMain, "popUpClaim")->onClick.AddListener([popUp] {
    popUp->ClaimGiftClicked();
  });
  return Finish(d);
}

PopUp* BuildPrivacyPolicyPopUp(Engine::Transform* canvas) {
  const float height = 980;
  Dialog d = MakeDialog("PrivacyPolicyPopUp", canvas, static_cast<int>(Type::PrivacyPolicy), height);
  TitleKey(d, "popUpPrivacyTitle");
  Body(d, {0, 170}, {CardTextWidth, 300}, "popUpPrivacyExplanation");
  PopUp* popUp = d.popUp;
  const float y = -height / 2 + 140;
  // Accept is button 0, decline button 1 and the policy link button 2: the link is added last
  // although it stands above the other two.
  AddButton(d, "Accept", d.panel, {190, y}, {420, 180}, kMain, "popUpAccept")->onClick.AddListener([popUp] {
    popUp->PolicyAcceptClicked();
  });
  AddButton(d, "Decline", d.panel, {-240, y}, {380, 150}, "UI/Button_Grey", "popUpDecline")
      ->onClick.AddListener([popUp] { popUp->PolicyDeclineClicked(); });
  // On the light card, wide enough for "Privacy policy" on one line in every language. The page opens
  // outside the game; the address under the button shows the tap was taken.
  Engine::Text* address = Label(Rect("PolicyAddress", d.panel, {0, -175}, {PanelWidth - 160, 60}), 34, DarkTextColour);
  address->gameObject()->SetActive(false);
  // The handler holds a Ref and not a plain pointer, so that it can test whether the label is
  // still there at the time of the tap.
  Engine::Ref<Engine::Text> addressRef(address);
  AddButton(d, "Policy", d.panel, {0, -60}, {720, 144}, kSecond, "popUpPrivacyPolicy")
      ->onClick.AddListener([popUp, addressRef] {
        // Opening comes first, because the address shown is read back from the application
        // afterwards. If none was recorded, the label stays as it was.
        popUp->OpenPrivacyPolicyURL();
        if (!addressRef || Engine::Application::LastOpenedURL().empty()) return;
        addressRef->text = Engine::Application::LastOpenedURL();
        addressRef->gameObject()->SetActive(true);
      });
  return Finish(d);
}

// Returns a copy of the layouts. A null popup, or one without the parts component such as the play
// popup, gives a default-made value, so callers can ask about any popup.
EndPopUpLayouts EndLayoutsOf(PopUp* popUp) {
  const auto* parts = popUp ? popUp->GetComponent<EndPopUpParts>() : nullptr;
  return parts ? parts->layouts : EndPopUpLayouts{};
}

}  // namespace MF::Scenes
