#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The daily reward screen (not built yet: the component alone).
void BuildDailyRewardScreen(Engine::Transform* popUps, MainMenuController&, ReferencesMenu& registry) {
  registry._dailyRewardController = popUps->gameObject()->AddComponent<DailyRewardController>();
}

}  // namespace MF::Scenes
