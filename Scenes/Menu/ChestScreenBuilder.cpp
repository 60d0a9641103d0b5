#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The chest screen (not built yet).
void BuildChestScreen(Engine::Transform*, MainMenuController&, ReferencesMenu&) {}

}  // namespace MF::Scenes
