/*
 * Lays out the almanac screen and fills in the fields that its controller, tabs and cards work
 * with. BuildAlmanacScreen adds the controller first, because the tab buttons point back to it,
 * then builds the tabs and after them the cards in the same order. CardBase makes the frame, name,
 * picture and slider that the cards share, and the three card functions add their own stats and
 * texts on top. The slider's entries are not created here: each card holds a template that
 * describes one.
 */
#include <array>
#include <string>

#include "Scenes/Menu/MenuScreenBody.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacBoost.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacItem.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacZombie.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorMenuController.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSliderItem.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSubMenuButton.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;
using Localization::LocalizationManager;

namespace {

// The sub-menu buttons sit just above the screen's body, the cards fill the body's height.
// Three named tabs and the locked one, which shows only its lock, within the safe margins.
constexpr float kTabWidth = 256;
constexpr float kLockTabWidth = 144;
constexpr float kTabHeight = 144;
constexpr float kTabGap = 24;
constexpr float kTabTextSize = 40;
constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 1140;
constexpr float kNameSize = 72;
constexpr float kBodySize = 44;
constexpr float kNumberSize = 56;
constexpr float kEntrySize = 200;
constexpr float kSliderPadding = 24;
// An entry is 200 high, so the slider's 240 leaves 20 above and below it.
constexpr float kSliderHeight = kEntrySize + 40;
// Takes 150 off each side of the card for the arrows: 1000 - 300 = 700.
constexpr float kSliderWidth = kCardWidth - 2 * 150;
constexpr Engine::Color kCardTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kSelectedTint = {1, 0.8f, 0.25f, 1};
constexpr Engine::Color kDim = {0, 0, 0, 0.55f};

// The order is the tab order, and the array's size decides which tabs are named: index 3 lies past
// the end and becomes the locked one. The row's width formula and loop count in SubMenuButtons are
// written separately and must change together with this list.
const std::array<const char*, 3> kTabKeys = {"almanacZombies", "almanacItems", "almanacBoosts"};

using Localization::Upper;

// One slider entry: a card behind the picture, a highlight when chosen.
Engine::Template SliderEntry() {
  return Engine::Template("Menu/AlmanacEntry", [](Engine::GameObject& root) {
    auto* rect = Rect("Entry", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kEntrySize, kEntrySize});
    auto* entry = root.AddComponent<VazuvadavorSliderItem>();
    entry->_rectTransform = rect;
    // The backgrounds come before the image so that the picture lies over them. An entry starts
    // unselected, with only the normal background active.
    auto* normal = Fill("NormalBg", rect);
    Picture(normal, "UI/Card", kCardTint);
    entry->_normalBg = normal->gameObject();
    auto* selected = Fill("SelectedBg", rect);
    Picture(selected, "UI/Card", kSelectedTint);
    selected->gameObject()->SetActive(false);
    entry->_selectedBg = selected->gameObject();
    entry->_image = Picture(Fill("Image", rect, 20), "");
    // The whole entry is the press area. Its own graphic is made fully transparent so that only
    // the backgrounds and the picture show, and no click action is set here.
    entry->_button = MakeButton(rect, "UI/White", {});
    entry->_button->targetGraphic->color = {1, 1, 1, 0};
  });
}

// A number beside its icon (power, life).
Engine::Text* Stat(Engine::RectTransform* card, const std::string& name, Engine::Vector2 at, const std::string& icon) {
  auto* rect = At(name, card, {0.5f, 1}, at, {300, 100});
  Picture(At("Icon", rect, {0, 0.5f}, {50, 0}, {88, 88}), icon);
  auto* text = Label(At("Value", rect, {0, 0.5f}, {200, 0}, {200, 100}), kNumberSize);
  text->alignment = Engine::TextAnchor::MiddleLeft;
  return text;
}

// The parts every card has: the detail's name and picture, and the slider with its arrows.
template <typename Card>
Card* CardBase(Engine::RectTransform* cards, int index) {
  // Cards stand side by side, one CardSpacing apart: index 0 at x 0, index 2 at twice the spacing.
  // Shifting the strip left by index times that spacing therefore centres the card.
  auto* card = At(std::string("Card") + std::to_string(index), cards, {0.5f, 0.5f},
                  {static_cast<float>(index) * VazuvadavorMenuController::CardSpacing, 0}, {kCardWidth, kCardHeight});
  Picture(card, "UI/Panel", kCardTint);
  auto* item = card->gameObject()->AddComponent<Card>();
  item->SelectedNameText = Label(At("Name", card, {0.5f, 1}, {0, -80}, {900, 110}), kNameSize);
  item->SelectedImage = Picture(At("Picture", card, {0.5f, 1}, {-220, -360}, {400, 400}), "");
  // The centre is 240 / 2 + 40 = 160 above the card's bottom, so the slider's lower edge keeps 40
  // clear of it.
  auto* slider = At("Slider", card, {0.5f, 0}, {0, kSliderHeight / 2 + 40}, {kSliderWidth, kSliderHeight});
  Picture(slider, "UI/PanelDark", kDim, true);
  slider->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = At("Content", slider, {0, 0.5f}, {0, 0}, {0, kSliderHeight});
  // With anchor and pivot both on the left, the content can grow to the right from zero width
  // while its left end stays put. The position is set again after the pivot changes, so that this
  // end sits on the slider's left edge.
  content->pivot = {0, 0.5f};
  content->SetAnchoredPosition({0, 0});
  ClampedScroll(slider, content, true);
  item->SliderScrollContent = content;
  item->SliderItem = SliderEntry();
  item->SliderPadding = kSliderPadding;
  // The helper itself captures by reference because it is used only within this function. The
  // click handler outlives the function, so it must hold item and isLeft by value.
  auto arrow = [&](const char* name, float x, const char* icon, bool isLeft) {
    MakeButton(At(name, card, {0.5f, 0}, {x, kSliderHeight / 2 + 40}, {144, 144}), icon,
               [item, isLeft] { item->ArrowClicked(isLeft); });
  };
  // The centre is at -350 - 76 = -426, so the 144 wide arrow runs from -498 to -354: just inside
  // the card's edge at -500 and just clear of the slider at -350.
  arrow("LeftArrow", -kSliderWidth / 2 - 76, "Icons/ArrowLeft", true);
  arrow("RightArrow", kSliderWidth / 2 + 76, "Icons/ArrowRight", false);
  return item;
}

// y is the text's centre, measured from the card's top edge. At -720 the 240 high box runs from
// 600 to 840 below the top, which ends 20 above the slider, whose top is 860 down.
Engine::Text* Explanation(Engine::RectTransform* card, float y) {
  auto* text = Label(At("Explanation", card, {0.5f, 1}, {0, y}, {880, 240}), kBodySize);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  return text;
}

// The 0 passed to CardBase sets the card's place on the strip and must match its position in the
// controller's _items. The same holds for the 1 and 2 of the next two cards.
VazuvadavorItem* ZombieCard(Engine::RectTransform* cards) {
  auto* card = CardBase<AlmanacZombie>(cards, 0);
  auto* rect = card->GetComponent<Engine::RectTransform>();
  card->_powerText = Stat(rect, "Power", {230, -260}, "Icons/Sword");
  card->_lifeText = Stat(rect, "Life", {230, -380}, "Icons/Heart");
  card->_killText = Label(At("Kills", rect, {0.5f, 1}, {230, -500}, {420, 100}), kNumberSize);
  return card;
}

// The explanation picture takes the space from 380 to 580 below the card's top, between the power
// stat, which ends at 350, and the text, which starts at 600.
VazuvadavorItem* ItemCard(Engine::RectTransform* cards) {
  auto* card = CardBase<AlmanacItem>(cards, 1);
  auto* rect = card->GetComponent<Engine::RectTransform>();
  card->_powerText = Stat(rect, "Power", {230, -300}, "Icons/Sword");
  card->_explanationImage = Picture(At("ExplanationImage", rect, {0.5f, 1}, {230, -480}, {300, 200}), "");
  card->_explanationText = Explanation(rect, -720);
  return card;
}

VazuvadavorItem* BoostCard(Engine::RectTransform* cards) {
  auto* card = CardBase<AlmanacBoost>(cards, 2);
  auto* rect = card->GetComponent<Engine::RectTransform>();
  card->_powerText = Stat(rect, "Power", {230, -260}, "Icons/Sword");
  // The hero showing the boost, beside its picture.
  auto* hero = At("Hero", rect, {0.5f, 1}, {230, -470}, {300, 300});
  // The skeleton graphic and its controller share one object. The card keeps only the controller.
  hero->gameObject()->AddComponent<Engine::SkeletonGraphic>()->skeletonDataName = "Hero_0";
  card->_spineController = hero->gameObject()->AddComponent<SpineController>();
  card->_explanationText = Explanation(rect, -720);
  return card;
}

void SubMenuButtons(Engine::RectTransform* screen, VazuvadavorMenuController& controller) {
  // Three tabs, the lock tab and the three gaps between them: 768 + 144 + 72 = 984, a little less
  // than the card's 1000.
  const float width = 3 * kTabWidth + kLockTabWidth + 3 * kTabGap;
  auto* row =
      At("SubMenuButtons", screen, {0.5f, 1}, {0, -(ScreenBodyTop() + 40 + kTabHeight / 2)}, {width, kTabHeight});
  // Tabs differ in width, so a running left edge places them instead of a fixed step. It starts at
  // -492, which centres the first tab at -364. The next edge is -492 + 256 + 24 = -212, and the
  // lock tab ends exactly at 492.
  float left = -width / 2;
  for (int i = 0; i < 4; ++i) {
    const float w = i < static_cast<int>(kTabKeys.size()) ? kTabWidth : kLockTabWidth;
    auto* rect = At("SubMenuButton" + std::to_string(i), row, {0.5f, 0.5f}, {left + w / 2, 0}, {w, kTabHeight});
    left += w + kTabGap;
    auto* button = rect->gameObject()->AddComponent<VazuvadavorSubMenuButton>();
    button->_menuController = &controller;
    // The loop index doubles as the enum value, so the order of the tabs has to follow the numeric
    // order of ZombieSubMenu.
    button->_subMenu = static_cast<ZombieSubMenu>(i);
    button->_button = MakeButton(rect, "UI/Tab", [button] { button->ButtonClicked(); });
    if (i < static_cast<int>(kTabKeys.size())) {
      ShowSelectedWhenUnavailable(button->_button.get(), "UI/TabSelected");
      Label(Fill("Label", rect, 8), kTabTextSize, Upper(kTabKeys[static_cast<size_t>(i)]));
    } else {
      // The locked tab does nothing when pressed: greyed under its lock, never selected.
      GreyWhenUnavailable(button->_button.get());
      // The fourth card is still to come: its button only shows a lock.
      auto* lock = At("Lock", rect, {0.5f, 0.5f}, {0, 0}, {96, 96});
      Picture(lock, "Icons/Lock");
      // The lock starts hidden and is reached later through _lockObjects.
      lock->gameObject()->SetActive(false);
      button->_lockObjects.emplace_back(lock->gameObject());
    }
    controller._subMenuButtons.emplace_back(button);
  }
}

}  // namespace

// The almanac: the sub-menu buttons over a strip of three cards, one in view at a time.
void BuildAlmanacScreen(Engine::RectTransform* screen, MainMenuController&, ReferencesMenu&) {
  auto* controller = screen->gameObject()->AddComponent<VazuvadavorMenuController>();
  controller->_configuration = Configs::VazuvadavorConfiguration();
  SubMenuButtons(screen, *controller);
  // The body begins below the tabs: 40 above them, their height of 144 and 30 of space, 214 in
  // all. The 40 is the same one SubMenuButtons uses to place the row.
  auto* view = ScreenBody(screen, 40 + kTabHeight + 30);
  // The strip has no size of its own. It is a centre point that the cards are placed around, so
  // moving it moves them all.
  auto* strip = At("Strip", view, {0.5f, 0.5f}, {0, 0}, {0, 0});
  controller->_cardsParent = strip;
  // The order here must agree with the index each card gives to CardBase, or an entry of _items
  // would stand at another card's place.
  controller->_items.emplace_back(ZombieCard(strip));
  controller->_items.emplace_back(ItemCard(strip));
  controller->_items.emplace_back(BoostCard(strip));
  // Starts at 1, so the zombie card alone is active at first.
  for (size_t i = 1; i < controller->_items.size(); ++i) controller->_items[i]->gameObject()->SetActive(false);
}

}  // namespace MF::Scenes
