#include <string>

#include "Scenes/Menu/MenuScreenBody.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Shop/ShopElement.h"
#include "Scripts/Menus/Shop/ShopItemBasic.h"
#include "Scripts/Menus/Shop/ShopItemBundle.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;
using Localization::LocalizationManager;

namespace {

constexpr float kCardWidth = 960;
constexpr float kPackHeight = 260;
constexpr float kBundleHeight = 560;
constexpr float kTitleHeight = 110;
constexpr float kTitleTop = 40;
constexpr float kTitleSize = 72;
constexpr float kAmountSize = 64;
constexpr float kSmallAmountSize = 48;
// The card picture's rounded face stands this far inside its rect on each side.
constexpr float kFaceInset = 60;
constexpr float kNameWidth = 520;
constexpr float kBundleNameSize = 56;
constexpr float kBadgeWidth = 280;
constexpr float kBadgeTextSize = 40;
constexpr Engine::Color kCardTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kBadgeTint = {0.9f, 0.25f, 0.25f, 1};

using Localization::Upper;

// A picture with its amount to its right; the whole element is iconSize + textWidth wide, centred
// at `at`, so that it stays inside the card's face.
ShopElement* Element(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 at, float iconSize,
                     float textWidth, float textSize, const std::string& icon) {
  auto* rect = At(name, parent, {0.5f, 0.5f}, at, {iconSize + textWidth, iconSize});
  auto* element = rect->gameObject()->AddComponent<ShopElement>();
  element->Icon = Picture(At("Icon", rect, {0, 0.5f}, {iconSize / 2, 0}, {iconSize, iconSize}), icon);
  auto* text =
      Label(At("Amount", rect, {0, 0.5f}, {iconSize + 8 + textWidth / 2, 0}, {textWidth - 8, iconSize}), textSize);
  text->alignment = Engine::TextAnchor::MiddleLeft;
  element->AmountText = text;
  return element;
}

// A pack card: the pack's picture and amount on the left, the buy button with its price on the right.
Engine::Template PackCard() {
  return Engine::Template("Menu/ShopPack", [](Engine::GameObject& root) {
    auto* card = Rect("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kPackHeight});
    Picture(card, "UI/Card", kCardTint);
    auto* item = root.AddComponent<ShopItemBasic>();
    item->_rectTransform = card;
    item->_shopElement = Element("Element", card, {-170, 0}, 200, 220, kAmountSize, "");
    auto* buy = At("BuyButton", card, {1, 0.5f}, {-kFaceInset - 150, 0}, {280, 150});
    item->_buyButton = MakeButton(buy, "UI/Button_Green", [item] { item->BuyButtonClicked(); });
    item->_costText = Label(Fill("Cost", buy), kAmountSize);
    item->_costText->spriteAsset = {Engine::SpriteLibrary::Get("Icons/Antidote")};
  });
}

// A bundle card: its name and badge, the two currencies, then the boosts and the free energy.
Engine::Template BundleCard() {
  return Engine::Template("Menu/ShopBundle", [](Engine::GameObject& root) {
    auto* card = Rect("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kBundleHeight});
    Picture(card, "UI/Card", kCardTint);
    auto* item = root.AddComponent<ShopItemBundle>();
    item->_rectTransform = card;
    // The name on the left of the top row, the badge on its right, each inside the face.
    item->_nameText =
        Label(At("Name", card, {0, 1}, {kFaceInset + kNameWidth / 2, -140}, {kNameWidth, 136}), kBundleNameSize);
    auto* badge = At("Badge", card, {1, 1}, {-kFaceInset - kBadgeWidth / 2 - 10, -140}, {kBadgeWidth, 120});
    Picture(badge, "UI/Button_Red", kBadgeTint);
    item->_valueText = Label(Fill("Text", badge, 8), kBadgeTextSize);
    item->_valueObject = badge->gameObject();
    item->_bulletElement = Element("Bullets", card, {-200, 20}, 150, 220, kAmountSize, "");
    item->_antidoteElement = Element("Antidotes", card, {200, 20}, 150, 220, kAmountSize, "");
    // Four small rewards in a row, a touch-target gap apart, within the face.
    item->_rocketElement =
        Element("Rockets", card, {-300, -170}, 90, 100, kSmallAmountSize, "Blocks/Rocket_Horizontal");
    item->_magnetElement = Element("Magnets", card, {-100, -170}, 90, 100, kSmallAmountSize, "Blocks/Magnet_Red");
    item->_bigRocketElement =
        Element("BigRockets", card, {100, -170}, 90, 100, kSmallAmountSize, "Blocks/Rocket_Bilinear");
    item->_energyElement = Element("Energy", card, {300, -170}, 90, 100, kSmallAmountSize, "Icons/EnergyFull");
  });
}

Engine::RectTransform* Title(const std::string& name, Engine::RectTransform* content, const std::string& key, float y) {
  auto* title = At(name, content, {0.5f, 1}, {0, y}, {kCardWidth, kTitleHeight});
  Label(title, kTitleSize, Upper(key));
  return title;
}

}  // namespace

// The shop: a vertical scroll of pack and bundle cards under their section titles.
void BuildShopScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu&) {
  auto* viewport = ScreenBody(screen);
  Picture(viewport, "UI/White", {0, 0, 0, 0}, true);
  auto* content = At("Content", viewport, {0.5f, 1}, {0, 0}, {Width, 0});
  // With the pivot on the top edge, the content grows downward when its height, 0 here, is raised.
  // The position is set again because it is measured from the pivot, which has just moved.
  content->pivot = {0.5f, 1};
  content->SetAnchoredPosition({0, 0});
  ClampedScroll(viewport, content, false);

  auto* shop = screen->gameObject()->AddComponent<ShopMenuController>();
  shop->_configuration = Configuration::ConfigurationAssets::Shared().Shop;
  shop->_scrollContent = content;
  // Measured down from the content's top: -40 - 110 / 2 = -95, half the title's height below the
  // margin of 40. The other two titles are created at 0 and get no place of their own here.
  shop->_antidotesTitle = Title("AntidotesTitle", content, "shopAntidotes", -kTitleTop - kTitleHeight / 2);
  shop->_bundlesTitle = Title("BundlesTitle", content, "shopBundles", 0);
  shop->_bulletsTitle = Title("BulletsTitle", content, "shopBullets", 0);
  shop->_basicItem = PackCard();
  shop->_bundleItem = BundleCard();
  menu._shopMenuController = shop;
}

}  // namespace MF::Scenes
