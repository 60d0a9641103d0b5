#include "Scenes/Menu/MenuScreens.h"

#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MF::Scenes {

// For now only the component, on the header.
void BuildMenuEnergyDisplay(Engine::Transform* header, MainMenuController&, ReferencesMenu& registry) {
  registry._energyController = header->gameObject()->AddComponent<EnergyController>();
}

}  // namespace MF::Scenes
