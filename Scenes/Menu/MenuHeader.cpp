/*
 * Builds the bar at the top of the menu and, in a separate call, the reward icons that fly to it.
 * BuildMenuHeader stores the counter labels in the menu controller, and
 * BuildMenuMoneyEarnAnimation reads them back as flight targets, so the header has to come first.
 * The header in turn expects the strip of screens to stand under the same canvas already, because
 * each counter looks up the shop there while it is built.
 */
#include "Scenes/Menu/MenuHeader.h"

#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;

// Other layouts repeat this height: the screens' kTopInset covers the safe margin, these 176 units
// and the energy meter with its gaps, and the tutorial's HeaderAvatarCentre uses half of it (88)
// and half the avatar's size (72). Change them together.
constexpr float kHeaderHeight = 176;
constexpr float kAvatarSize = 144;
// The header fits a tall phone, whose canvas is under 1000 units wide.
constexpr float kCounterWidth = 260;
constexpr float kCounterHeight = 144;
// Four-figure balances print as "1.53K": at this size they fit between the icon and the "+".
constexpr float kCounterTextSize = 46;
// The counters sit right of the avatar, a touch-target gap apart.
constexpr float kCounterGap = 20;
constexpr float kCounterLeft = SafeMargin + kAvatarSize + kCounterGap;
constexpr float kIconSize = 72;
constexpr float kPlusSize = 30;
// The amount's box, from the icon's right edge to the "+".
constexpr float kAmountLeft = 8 + kIconSize + 2;
// 260 - 82 - 30 - 10 = 138, so the box spans 82 to 220 from the pill's left edge, and the "+"
// follows from 222 to 252.
constexpr float kAmountWidth = kCounterWidth - kAmountLeft - kPlusSize - 10;
constexpr Engine::Color kHeaderTint = {0.07f, 0.08f, 0.12f, 0.92f};
constexpr Engine::Color kCounterTint = {0.16f, 0.18f, 0.26f, 1};
// Icons in each reward popup, flown one after the other.
constexpr int kRewardIcons = 8;
constexpr float kRewardIconSize = 88;

// A currency counter: the whole pill is the button that opens the shop, at the packs of its
// currency.
Engine::Text* Counter(const std::string& name, Engine::Transform* bar, float x, const std::string& icon,
                      MainMenuController& menu, int moneyType, ShopMenuController::ShopStartingSubMenu section) {
  auto* pill = At(name, bar, {0, 0.5f}, {x, 0}, {kCounterWidth, kCounterHeight});
  // The path depends on the names given by BuildStrip. The shop screen is already inactive by now,
  // hence the search that includes inactive objects. Without a shop the counter still works, but
  // no section is chosen.
  Engine::Transform* shopScreen = bar->parent() ? bar->parent()->Find("SubMenus/ShopMenu") : nullptr;
  Engine::Ref<ShopMenuController> shop(
      shopScreen ? shopScreen->gameObject()->GetComponentInChildren<ShopMenuController>(true) : nullptr);
  // The section is set before MoneyClicked, so it is in place when the menu reacts. The menu is
  // captured by reference and must outlive the button; the shop is a Ref, tested at each click.
  MakeButton(pill, "UI/PanelDark", [&menu, moneyType, shop, section] {
    if (shop) shop->SetStartingSubMenu(section);
    menu.MoneyClicked(moneyType);
  })->targetGraphic->color = kCounterTint;
  Picture(At("Icon", pill, {0, 0.5f}, {8 + kIconSize / 2, 0}, {kIconSize, kIconSize}), icon);
  auto* text = Label(At("Amount", pill, {0, 0.5f}, {kAmountLeft + kAmountWidth / 2, 0}, {kAmountWidth, kCounterHeight}),
                     kCounterTextSize);
  Picture(At("Plus", pill, {1, 0.5f}, {-8 - kPlusSize / 2, 0}, {kPlusSize, kPlusSize}), "Icons/Plus");
  return text;
}

}  // namespace

void BuildMenuHeader(Engine::Transform* canvas, MainMenuController& menu) {
  // Anchored along the canvas's top edge: the width follows the canvas, and the centre lies half a
  // header below the safe margin.
  auto* bar = Rect("Header", canvas, {0, 1}, {1, 1}, {0, -SafeMargin - kHeaderHeight / 2}, {0, kHeaderHeight});
  Picture(Fill("HeaderBg", bar, -8), "UI/PanelDark", kHeaderTint);

  // The selected hero, with its level on a small badge.
  auto* avatar = At("Avatar", bar, {0, 0.5f}, {SafeMargin + kAvatarSize / 2, 0}, {kAvatarSize, kAvatarSize});
  Picture(avatar, "UI/Circle", {0.28f, 0.3f, 0.42f, 1});
  // The inset of 8 leaves a 128-unit picture, so the circle behind shows as a rim.
  menu._profileImage = Picture(Fill("AvatarImage", avatar, 8), "");
  auto* levelBadge = At("HeroLevel", avatar, {1, 0}, {-20, 20}, {72, 72});
  Picture(levelBadge, "UI/Circle", {0.95f, 0.7f, 0.15f, 1});
  menu._heroLevelText = Label(levelBadge, 44);
  menu._heroLevelText->color = {0.15f, 0.1f, 0.05f, 1};

  menu._bulletText = Counter("BulletCounter", bar, kCounterLeft + kCounterWidth / 2, "Icons/Bullet", menu, 0,
                             ShopMenuController::ShopStartingSubMenu::Bullets);
  // Positions are centres: one and a half widths plus the gap is 410 past kCounterLeft, so this
  // pill starts at 280, 20 after the first one ends at 260.
  menu._antidoteText = Counter("AntidoteCounter", bar, kCounterLeft + kCounterWidth * 1.5f + kCounterGap,
                               "Icons/Antidote", menu, 1, ShopMenuController::ShopStartingSubMenu::Antidotes);

  MakeButton(At("SettingsButton", bar, {1, 0.5f}, {-SafeMargin - 72, 0}, {144, 144}), "UI/Button_Blue",
             [&menu] { menu.SettingsClicked(); });
  Picture(At("Icon", bar->Find("SettingsButton"), {0.5f, 0.5f}, {0, 0}, {88, 88}), "Icons/Settings");
}

MoneyEarnAnimation* BuildMenuMoneyEarnAnimation(const MainMenuController& menu, Engine::Transform* energyTarget) {
  Engine::Canvas* canvas = MakePortraitCanvas("MoneyEarnCanvas", 60);
  auto* animation = canvas->gameObject()->AddComponent<MoneyEarnAnimation>();
  animation->_isInGame = false;
  // Stacks the icons at the canvas's centre and appends them to the caller's list in order of
  // creation.
  auto popUp = [canvas](const std::string& name, const std::string& icon,
                        std::vector<Engine::Ref<Engine::Transform>>& icons) {
    auto* root = At(name, canvas->transform(), {0.5f, 0.5f}, {0, 0}, {kRewardIconSize, kRewardIconSize});
    for (int i = 0; i < kRewardIcons; ++i) {
      auto* rect = At(icon + std::to_string(i), root, {0.5f, 0.5f}, {0, 0}, {kRewardIconSize, kRewardIconSize});
      Picture(rect, icon);
      icons.emplace_back(rect);
    }
    // Hiding the root hides its icons too, though each stays active itself, so activating the root
    // is enough to show them all.
    root->gameObject()->SetActive(false);
    return root;
  };
  animation->_bulletPopUp = popUp("BulletPopUp", "Icons/Bullet", animation->_bulletTransforms);
  animation->_antidotePopUp = popUp("AntidotePopUp", "Icons/Antidote", animation->_antidoteTransforms);
  animation->_energyPopUp = popUp("EnergyPopUp", "Icons/EnergyFull", animation->_energyTransforms);
  // A label that is not set yet gives a null target, and it is not looked up again later.
  animation->_bulletTargetTransform = menu._bulletText ? menu._bulletText->transform() : nullptr;
  animation->_antidoteTargetTransform = menu._antidoteText ? menu._antidoteText->transform() : nullptr;
  animation->_enegryTargetTransform = energyTarget;
  return animation;
}

}  // namespace MF::Scenes
