#pragma once
// The builders of the menu's screens and panels, one file each. The menu scene calls them in a
// fixed order; each fills its own part and registers what it made with the menu or the registry.
#include <functional>
#include <string>

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace MF {
class MainMenuController;
class ReferencesMenu;
}  // namespace MF

namespace MF::Scenes {

// The five screens of the strip; each gets its screen's rect (as wide as the canvas).
void BuildShopScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry);
void BuildHeroScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry);
// The home screen sets the menu's play button text; the play button is "PlayButton" under it.
void BuildHomeScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry);
void BuildMapScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry);
void BuildAlmanacScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry);

// The header's energy display (icons and refill timer), under the header's rect.
void BuildMenuEnergyDisplay(Engine::Transform* header, MainMenuController& menu, ReferencesMenu& registry);

// The panels over the menu, on the popup canvas, in this order (later ones draw above).
void BuildSettingsPanel(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu& registry);
void BuildEnergyPopUp(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu& registry);
void BuildDailyRewardScreen(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu& registry);
void BuildChestScreen(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu& registry);
// The menu tutorial's dim, arrows, highlighters and button copies, above everything else.
void BuildMenuTutorial(Engine::Transform* canvas, MainMenuController& menu, ReferencesMenu& registry);

// A screen whose own contents are still plain: its title on a calm panel.
void PlainScreen(Engine::RectTransform* screen, const std::string& titleKey);
// A plain panel over a dimmed screen, with its title and a close button; starts hidden.
Engine::RectTransform* PlainPanel(const std::string& name, Engine::Transform* canvas, const std::string& titleKey,
                                  std::function<void()> onClose);

}  // namespace MF::Scenes
