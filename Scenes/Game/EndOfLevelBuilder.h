#pragma once
// The game scene's end of a level: the level-complete banner, the skip button, the flying star,
// the continue offer, the won and lost popups with their button layouts, the energy popup, the
// shaker of the won popup and the scene's reward animation, all on one overlay canvas above the
// HUD. The game scene calls it after the HUD is built.

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace MF {
class HudManager;
class References;
namespace UI {
class EndOfLevel;
}
}  // namespace MF

namespace MF::Scenes {

// Builds it all under the canvas (one above the HUD), hands the end of the level to the HUD and
// the reward animation to the registry. The bonus stars fly in the camera's world, from the moves
// counter's place to the blocks (without a camera they start at the origin).
UI::EndOfLevel* BuildEndOfLevel(References& registry, HudManager& hud, Engine::Transform* canvas,
                                Engine::Camera* camera);

}  // namespace MF::Scenes
