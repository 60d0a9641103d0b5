#pragma once
// The builders of the game scene's parts that sit beside the board, the arena and the HUD, one
// file each. The game scene calls them once the HUD and the arena exist.

namespace Engine {
class Camera;
}  // namespace Engine

namespace MF {
class HudManager;
class References;
}  // namespace MF

namespace MF::Scenes {

// The boost bar under the board and its purchase popup.
void BuildBoostBar(References& references, HudManager& hud, Engine::Camera* camera);
// The in-level settings button and panel, with the leave confirmation.
void BuildInGameSettings(References& references, HudManager& hud);
// The HUD's energy display and the game scene's out-of-energy popup.
void BuildGameEnergy(References& references, HudManager& hud);
// The rate-us logic, the store review driver and the rate-us popup.
void BuildRateUs(References& references);
// The level tutorial: the tutorial component with its dim, hand, explanation and new-item panel.
void BuildLevelTutorial(References& references, HudManager& hud);

}  // namespace MF::Scenes
