#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The out-of-energy popup (plain for now).
void BuildEnergyPopUp(Engine::Transform* popUps, MainMenuController&, ReferencesMenu& registry) {
  auto* panel = PlainPanel("EnergyPopUp", popUps, "outOfEnergy", [] {
    if (auto* energy = ReferencesMenu::EnergyPopUp()) energy->Close();
  });
  registry._energyPopUp = panel->gameObject()->AddComponent<EnergyPopUp>();
}

}  // namespace MF::Scenes
