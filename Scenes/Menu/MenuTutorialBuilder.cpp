#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The menu tutorial's overlay: for now only the tutorial component.
void BuildMenuTutorial(Engine::Transform* canvas, MainMenuController&, ReferencesMenu& registry) {
  registry._tutorialController = canvas->gameObject()->AddComponent<TutorialController>();
}

}  // namespace MF::Scenes
