#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The shop screen (plain for now).
void BuildShopScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu&) {
  PlainScreen(screen, "menuShop");
  menu._shopMenuController = screen->gameObject()->AddComponent<ShopMenuController>();
}

}  // namespace MF::Scenes
