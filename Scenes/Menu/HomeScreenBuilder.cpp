#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

// The home screen: the play button with the level to play.
void BuildHomeScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry) {
  constexpr float kBottomBarHeight = 216;
  auto* play = At("PlayButton", screen, {0.5f, 0}, {0, kBottomBarHeight + 260}, {640, 200});
  MakeButton(play, "UI/Button_Green", [&menu] { menu.PlayClicked(); });
  menu._playButtonText = Label(Fill("Text", play), 80);
  registry._homeMenuController = screen->gameObject()->AddComponent<HomeMenuController>();
}

}  // namespace MF::Scenes
