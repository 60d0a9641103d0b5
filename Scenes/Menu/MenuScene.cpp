#include "Scenes/Menu/MenuScene.h"

#include <array>
#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Menu/MenuHeader.h"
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

constexpr float kBottomBarHeight = 216;
constexpr float kTitleSize = 72;
constexpr float kButtonLabelSize = 40;
constexpr Engine::Color kBackground = {0.12f, 0.13f, 0.19f, 1};
constexpr Engine::Color kScreenTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kBottomTint = {0.07f, 0.08f, 0.12f, 0.96f};
constexpr Engine::Color kDimTint = {0, 0, 0, 0.6f};

struct ScreenInfo {
  MenuTypes type;
  const char* name;
  const char* titleKey;
  const char* icon;
};
constexpr std::array<ScreenInfo, kMenuCount> kScreens = {{
    {MenuTypes::Shop, "ShopMenu", "menuShop", "Icons/Shop"},
    {MenuTypes::Hero, "HeroMenu", "menuHeroes", "Icons/Hero"},
    {MenuTypes::Home, "HomeMenu", "menuHome", "Icons/Home"},
    {MenuTypes::Map, "MapMenu", "menuMap", "Icons/Map"},
    {MenuTypes::Vazuvadavor, "VazuvadavorMenu", "menuAlmanac", "Icons/Almanac"},
}};

std::string Text(const std::string& key, Localization::LocalizationManager::TextType type =
                                             Localization::LocalizationManager::TextType::NORMAL) {
  return Localization::LocalizationManager::GetLocalizedText(key, type);
}

// A screen whose own contents come later: its title on a calm panel.
void PlainScreen(Engine::RectTransform* screen, const ScreenInfo& info) {
  auto* panel = Rect("Panel", screen, {0, 0}, {1, 1}, {0, 0}, {-2 * SafeMargin, -2 * (SafeMargin + 240)});
  Picture(panel, "UI/Panel", kScreenTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -130}, {900, 120}), kTitleSize,
        Text(info.titleKey, Localization::LocalizationManager::TextType::UPPER));
}

// The home screen: the play button with the level to play.
Engine::Text* HomeScreen(Engine::RectTransform* screen, MainMenuController& menu) {
  auto* play = At("PlayButton", screen, {0.5f, 0}, {0, kBottomBarHeight + 260}, {640, 200});
  MakeButton(play, "UI/Button_Green", [&menu] { menu.PlayClicked(); });
  return Label(Fill("Text", play), 80);
}

// The strip of five screens side by side, Home in view; each screen is as wide as the canvas.
void BuildStrip(Engine::Transform* canvas, MainMenuController& menu) {
  auto* strip = Rect("SubMenus", canvas, {-2, 0}, {3, 1}, {0, 0}, {0, 0});
  menu._subMenuParent = strip;
  for (int i = 0; i < kMenuCount; ++i) {
    const ScreenInfo& info = kScreens[static_cast<size_t>(i)];
    const float left = static_cast<float>(i) / kMenuCount;
    auto* screen = Rect(info.name, strip, {left, 0}, {left + 1.0f / kMenuCount, 1}, {0, 0}, {0, 0});
    if (info.type == MenuTypes::Home) menu._playButtonText = HomeScreen(screen, menu);
    else PlainScreen(screen, info);
    screen->gameObject()->SetActive(info.type == MenuTypes::Home);
    menu._menuObjects.emplace_back(screen->gameObject());
  }
  if (auto* shop = strip->Find("ShopMenu"))
    menu._shopMenuController = shop->gameObject()->AddComponent<ShopMenuController>();
}

// The five buttons under the strip; the hero button shows the selected hero and its badge.
void BuildBottomMenu(Engine::Transform* canvas, MainMenuController& menu) {
  auto* bar = Rect("BottomMenu", canvas, {0, 0}, {1, 0}, {0, kBottomBarHeight / 2}, {0, kBottomBarHeight});
  Picture(Fill("Bg", bar), "UI/PanelDark", kBottomTint);
  for (int i = 0; i < kMenuCount; ++i) {
    const ScreenInfo& info = kScreens[static_cast<size_t>(i)];
    const float left = static_cast<float>(i) / kMenuCount;
    auto* slot = Rect(std::string(info.name) + "Button", bar, {left, 0}, {left + 1.0f / kMenuCount, 1},
                      {0, SafeMargin / 2}, {-8, -SafeMargin});
    auto* item = slot->gameObject()->AddComponent<BottomMenuItem>();
    item->_menuType = info.type;
    Engine::Button* button = MakeButton(slot, "UI/Tab", [item] { item->ButtonClicked(); });
    Engine::Image* icon = Picture(At("Icon", slot, {0.5f, 1}, {0, -60}, {96, 96}), info.icon);
    // The label may reach into the gaps between the buttons: long translations need the room.
    Label(At("Label", slot, {0.5f, 0}, {0, 30}, {Width / kMenuCount, 48}), kButtonLabelSize, Text(info.titleKey));
    if (info.type == MenuTypes::Hero) {
      menu._bottomMenuProfileImage = icon;
      auto* badge = At("Badge", slot, {1, 1}, {-30, -26}, {56, 56});
      Picture(badge, "UI/Circle", {0.9f, 0.2f, 0.2f, 1});
      menu._heroMenuNotifText = Label(badge, 40);
      badge->gameObject()->SetActive(false);
      menu._heroMenuNotifIcon = badge->gameObject();
    }
    menu._subMenuButtons.emplace_back(button);
  }
}

// A plain panel over a dimmed screen, with its title and a close button.
Engine::RectTransform* PlainPanel(const std::string& name, Engine::Transform* canvas, const std::string& titleKey,
                                  std::function<void()> onClose) {
  auto* root = Fill(name, canvas);
  Picture(root, "UI/White", kDimTint, true);
  auto* panel = At("Panel", root, {0.5f, 0.5f}, {0, 0}, {900, 700});
  Picture(panel, "UI/Panel", kScreenTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -100}, {800, 120}), kTitleSize,
        Text(titleKey, Localization::LocalizationManager::TextType::UPPER));
  auto* close = At("CloseButton", panel, {0.5f, 0}, {0, 130}, {400, 144});
  MakeButton(close, "UI/Button_Blue", std::move(onClose));
  Label(Fill("Text", close), 56, Text("close"));
  root->gameObject()->SetActive(false);
  return root;
}

}  // namespace

void BuildMenuScene() {
  EnsureRunServices();
  GameObject::Create("Configs")->AddComponent<Configs>();
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::Camera>()->backgroundColor = kBackground;

  auto* registry = GameObject::Create("ReferencesMenu")->AddComponent<ReferencesMenu>();
  registry->_playerController = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
  registry->_tutorialController = GameObject::Create("TutorialController")->AddComponent<TutorialController>();
  registry->_vazuvadavorQuestionIcon = Engine::SpriteLibrary::Get("Icons/Question");
  registry->_energyFullSprite = Engine::SpriteLibrary::Get("Icons/EnergyFull");
  registry->_energyEmptySprite = Engine::SpriteLibrary::Get("Icons/EnergyEmpty");

  Engine::Canvas* canvas = MakePortraitCanvas("MenuCanvas", 0);
  auto* menu = canvas->gameObject()->AddComponent<MainMenuController>();
  registry->_mainMenuController = menu;
  auto* background = Fill("Background", canvas->transform());
  Picture(background, "UI/White", kBackground);
  menu->_bgImage = background;
  BuildStrip(canvas->transform(), *menu);
  BuildMenuHeader(canvas->transform(), *menu);
  BuildBottomMenu(canvas->transform(), *menu);
  auto* strip = menu->_subMenuParent.get();
  registry->_homeMenuController = strip->Find("HomeMenu")->gameObject()->AddComponent<HomeMenuController>();
  registry->_heroMenuController = strip->Find("HeroMenu")->gameObject()->AddComponent<HeroMenuController>();
  registry->_dailyRewardController = strip->Find("HomeMenu")->gameObject()->AddComponent<DailyRewardController>();
  registry->_energyController = strip->Find("HomeMenu")->gameObject()->AddComponent<EnergyController>();

  Engine::Canvas* popUps = MakePortraitCanvas("PopUpCanvas", 50);
  auto* settings = popUps->gameObject()->AddComponent<SettingsController>();
  settings->_menu =
      PlainPanel("SettingsPanel", popUps->transform(), "settings", [menu] { menu->CloseSettings(); })->gameObject();
  menu->_settingsController = settings;
  auto* energyPanel = PlainPanel("EnergyPopUp", popUps->transform(), "outOfEnergy", [] {
    if (auto* energy = ReferencesMenu::EnergyPopUp()) energy->Close();
  });
  registry->_energyPopUp = energyPanel->gameObject()->AddComponent<EnergyPopUp>();
  menu->_playPopUp = BuildPlayPopUp(popUps->transform());
  menu->_energyGiftPopUp = BuildFreeGiftPopUp(popUps->transform());
  menu->_privacyPolicyPopUp = BuildPrivacyPolicyPopUp(popUps->transform());

  Engine::Transform* playButton = strip->Find("HomeMenu/PlayButton");
  registry->_moneyEarnAnimation = BuildMenuMoneyEarnAnimation(*menu, playButton);
}

}  // namespace MF::Scenes
