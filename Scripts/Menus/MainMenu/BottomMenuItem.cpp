/*
 * Passes the button's screen type to the main menu controller; without one, a click does nothing.
 */
#include "Scripts/Menus/MainMenu/BottomMenuItem.h"

#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"

namespace MF {

void BottomMenuItem::ButtonClicked() {
  if (auto* menu = ReferencesMenu::MainMenuController()) menu->ChangeMenu(_menuType);
}

}  // namespace MF
