#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Settings/SettingsController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The settings panel (plain for now).
void BuildSettingsPanel(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu&) {
  auto* settings = popUps->gameObject()->AddComponent<SettingsController>();
  MainMenuController* owner = &menu;
  settings->_menu = PlainPanel("SettingsPanel", popUps, "settings", [owner] { owner->CloseSettings(); })->gameObject();
  menu._settingsController = settings;
}

}  // namespace MF::Scenes
