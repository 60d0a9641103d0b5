#pragma once
// The menu's header (avatar with the hero level, the two currency counters, the settings button)
// and the reward flights that land on its counters.
namespace Engine {
class Transform;
}

namespace MF {
class MainMenuController;
class MoneyEarnAnimation;
}  // namespace MF

namespace MF::Scenes {

// Builds the header under the canvas and wires its labels, avatar and buttons into the menu.
void BuildMenuHeader(Engine::Transform* canvas, MainMenuController& menu);

// Builds the reward popups and their icons on their own canvas, flying to the menu's header
// counters (the energy icons fly to the play button, where energy is spent).
MoneyEarnAnimation* BuildMenuMoneyEarnAnimation(const MainMenuController& menu, Engine::Transform* energyTarget);

}  // namespace MF::Scenes
