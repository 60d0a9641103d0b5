/*
 * Assembles the menu scene from the separate screen, header and popup builders. The kScreens table
 * drives both the strip and the bottom bar, so a screen and its button share one index in the
 * menu's two lists. BuildMenuScene creates the registry and the menu controller first, since the
 * builders write into them, and then works from the back canvas to the front one. Several builders
 * find earlier parts by object name or through the controller's fields, so neither the order of
 * calls nor the names can change freely.
 */
#include "Scenes/Menu/MenuScene.h"

#include <array>
#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Menu/MenuHeader.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scenes/PopUps/PopUpTemplates.h"
#include "Scenes/Start/RunServices.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/BottomMenuItem.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/Settings/SettingsController.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using Engine::GameObject;

// The screens' kBottomInset repeats this height, and the tutorial's BarButtonY and BarButtonSize
// are worked out from it, so all of them must change together.
constexpr float kBottomBarHeight = 216;
// "Almanaque" fills the bar's fifth of the width at this size.
constexpr float kButtonLabelSize = 36;
// Used for the camera as well as the full-canvas picture, so both show the same colour.
constexpr Engine::Color kBackground = {0.12f, 0.13f, 0.19f, 1};
constexpr Engine::Color kBottomTint = {0.07f, 0.08f, 0.12f, 0.96f};

using ScreenBuilder = void (*)(Engine::RectTransform*, MainMenuController&, ReferencesMenu&);
// One row per screen. The name becomes the object's name and is part of lookup paths such as
// "SubMenus/ShopMenu" and "HomeMenu/PlayButton"; renaming it breaks those lookups without a
// compile error.
struct ScreenInfo {
  MenuTypes type;
  const char* name;
  const char* titleKey;
  const char* icon;
  ScreenBuilder build;
};
// The row order is the order from left to right and has to match the numeric values of MenuTypes,
// because the tutorial computes a button's place from the enum value. Home must stay in the middle
// row, the one the strip's anchors put in view. A missing row would leave a null build pointer
// that BuildStrip calls.
constexpr std::array<ScreenInfo, kMenuCount> kScreens = {{
    {MenuTypes::Shop, "ShopMenu", "menuShop", "Icons/Shop", BuildShopScreen},
    {MenuTypes::Hero, "HeroMenu", "menuHeroes", "Icons/Hero", BuildHeroScreen},
    {MenuTypes::Home, "HomeMenu", "menuHome", "Icons/Home", BuildHomeScreen},
    {MenuTypes::Map, "MapMenu", "menuMap", "Icons/Map", BuildMapScreen},
    {MenuTypes::Vazuvadavor, "VazuvadavorMenu", "menuAlmanac", "Icons/Almanac", BuildAlmanacScreen},
}};

using Localization::Text;

// The strip of five screens side by side, Home in view; each screen is as wide as the canvas.
void BuildStrip(Engine::Transform* canvas, MainMenuController& menu, ReferencesMenu& registry) {
  // Anchors from -2 to 3 make the strip five canvases wide. Screen i then covers -2 + i to -1 + i,
  // so Home at index 2 covers exactly 0 to 1, the visible canvas.
  auto* strip = Rect("SubMenus", canvas, {-2, 0}, {3, 1}, {0, 0}, {0, 0});
  menu._subMenuParent = strip;
  for (int i = 0; i < kMenuCount; ++i) {
    const ScreenInfo& info = kScreens[static_cast<size_t>(i)];
    const float left = static_cast<float>(i) / kMenuCount;
    auto* screen = Rect(info.name, strip, {left, 0}, {left + 1.0f / kMenuCount, 1}, {0, 0}, {0, 0});
    info.build(screen, menu, registry);
    // Switched off only after its builder has run, so the contents are created while the screen is
    // still active.
    screen->gameObject()->SetActive(info.type == MenuTypes::Home);
    menu._menuObjects.emplace_back(screen->gameObject());
  }
}

// The five buttons under the strip; the hero button shows the selected hero and its badge.
void BuildBottomMenu(Engine::Transform* canvas, MainMenuController& menu) {
  auto* bar = Rect("BottomMenu", canvas, {0, 0}, {1, 0}, {0, kBottomBarHeight / 2}, {0, kBottomBarHeight});
  Picture(Fill("Bg", bar), "UI/PanelDark", kBottomTint);
  for (int i = 0; i < kMenuCount; ++i) {
    const ScreenInfo& info = kScreens[static_cast<size_t>(i)];
    const float left = static_cast<float>(i) / kMenuCount;
    // Raising the slot by half the safe margin and shortening it by a whole one keeps its top on
    // the bar's top and leaves the entire margin below. The 8 units off the width become a gap
    // between neighbours.
    auto* slot = Rect(std::string(info.name) + "Button", bar, {left, 0}, {left + 1.0f / kMenuCount, 1},
                      {0, SafeMargin / 2}, {-8, -SafeMargin});
    auto* item = slot->gameObject()->AddComponent<BottomMenuItem>();
    item->_menuType = info.type;
    // The raw pointer is enough here: the item sits on the same object as the button that calls
    // it.
    Engine::Button* button = MakeButton(slot, "UI/Tab", [item] { item->ButtonClicked(); });
    // The open screen's button is the one that cannot be pressed: it shows as selected.
    ShowSelectedWhenUnavailable(button, "UI/TabSelected");
    Engine::Image* icon = Picture(At("Icon", slot, {0.5f, 1}, {0, -60}, {96, 96}), info.icon);
    // The label may reach into the gaps between the buttons: long translations need the room.
    Label(At("Label", slot, {0.5f, 0}, {0, 30}, {Width / kMenuCount, 48}), kButtonLabelSize, Text(info.titleKey));
    if (info.type == MenuTypes::Hero) {
      // The hero's table icon is only the starting picture; the menu keeps the image so that it
      // can be replaced.
      menu._bottomMenuProfileImage = icon;
      auto* badge = At("Badge", slot, {1, 1}, {-30, -26}, {56, 56});
      Picture(badge, "UI/Circle", {0.9f, 0.2f, 0.2f, 1});
      menu._heroMenuNotifText = Label(badge, 40);
      badge->gameObject()->SetActive(false);
      menu._heroMenuNotifIcon = badge->gameObject();
    }
    // Appended in table order, like _menuObjects, so the same index gives a screen and its button.
    menu._subMenuButtons.emplace_back(button);
  }
}

}  // namespace

// Expects to run once per scene load: it creates its objects anew and does not look for existing
// ones.
void BuildMenuScene() {
  EnsureRunServices();
  GameObject::Create("Configs")->AddComponent<Configs>();
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::Camera>()->backgroundColor = kBackground;

  auto* registry = GameObject::Create("ReferencesMenu")->AddComponent<ReferencesMenu>();
  registry->_playerController = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
  registry->_vazuvadavorQuestionIcon = Engine::SpriteLibrary::Get("Icons/Question");
  registry->_energyFullSprite = Engine::SpriteLibrary::Get("Icons/EnergyFull");
  registry->_energyEmptySprite = Engine::SpriteLibrary::Get("Icons/EnergyEmpty");

  Engine::Canvas* canvas = MakePortraitCanvas("MenuCanvas", 0);
  auto* menu = canvas->gameObject()->AddComponent<MainMenuController>();
  registry->_mainMenuController = menu;
  // Created as the canvas's first child, so the strip, header and bottom bar draw over it.
  auto* background = Fill("Background", canvas->transform());
  Picture(background, "UI/White", kBackground);
  menu->_bgImage = background;
  // The strip goes before the header, whose counters search it for the shop, and the header goes
  // before the energy display, which is parented to the "Header" object found by name.
  BuildStrip(canvas->transform(), *menu, *registry);
  BuildMenuHeader(canvas->transform(), *menu);
  BuildMenuEnergyDisplay(canvas->transform()->Find("Header"), *menu, *registry);
  BuildBottomMenu(canvas->transform(), *menu);
  auto* strip = menu->_subMenuParent.get();

  // The canvases are numbered 0, 50, 60 and 100: popups cover the menu, reward icons fly over the
  // popups, and the tutorial lies on top.
  Engine::Canvas* popUps = MakePortraitCanvas("PopUpCanvas", 50);
  BuildSettingsPanel(popUps->transform(), *menu, *registry);
  BuildEnergyPopUp(popUps->transform(), *menu, *registry);
  menu->_playPopUp = BuildPlayPopUp(popUps->transform());
  menu->_energyGiftPopUp = BuildFreeGiftPopUp(popUps->transform());
  menu->_privacyPolicyPopUp = BuildPrivacyPolicyPopUp(popUps->transform());
  BuildDailyRewardScreen(popUps->transform(), *menu, *registry);
  BuildChestScreen(popUps->transform(), *menu, *registry);

  // Needs the home screen's builder to have made "PlayButton" directly under "HomeMenu".
  Engine::Transform* playButton = strip->Find("HomeMenu/PlayButton");
  // Runs after BuildMenuHeader, because it copies the counter labels' transforms out of the menu
  // at once.
  registry->_moneyEarnAnimation = BuildMenuMoneyEarnAnimation(*menu, playButton);
  Engine::Canvas* tutorialCanvas = MakePortraitCanvas("TutorialCanvas", 100);
  menu->_tutorialCanvas = tutorialCanvas;
  BuildMenuTutorial(tutorialCanvas->transform(), *menu, *registry);
}

}  // namespace MF::Scenes
