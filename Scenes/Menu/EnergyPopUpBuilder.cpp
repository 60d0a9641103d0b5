#include "Scenes/Menu/EnergyParts.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

// The out-of-energy popup of a play request without energy.
void BuildEnergyPopUp(Engine::Transform* popUps, MainMenuController&, ReferencesMenu& registry) {
  registry._energyPopUp = BuildEnergyPopUpPanel(MenuWidgets::Fill("EnergyPopUp", popUps));
}

}  // namespace MF::Scenes
