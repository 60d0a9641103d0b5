#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The hero screen (plain for now).
void BuildHeroScreen(Engine::RectTransform* screen, MainMenuController&, ReferencesMenu& registry) {
  PlainScreen(screen, "menuHeroes");
  registry._heroMenuController = screen->gameObject()->AddComponent<HeroMenuController>();
}

}  // namespace MF::Scenes
