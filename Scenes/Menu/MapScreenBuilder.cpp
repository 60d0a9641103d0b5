#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The level map (plain for now).
void BuildMapScreen(Engine::RectTransform* screen, MainMenuController&, ReferencesMenu&) {
  PlainScreen(screen, "menuMap");
}

}  // namespace MF::Scenes
