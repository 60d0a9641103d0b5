#pragma once
// The game scene's end of a level: the level-complete banner, the skip button, the flying star,
// the continue offer, the won and lost popups with their button layouts, the energy popup, the
// shaker of the won popup and the scene's reward animation, all on one overlay canvas above the
// HUD. The game scene calls it after the HUD is built.

namespace Engine {
class Transform;
}

namespace MF {
class HudManager;
class References;
namespace UI {
class EndOfLevel;
}
}  // namespace MF

namespace MF::Scenes {

// Builds it all under the canvas (one above the HUD), hands the end of the level to the HUD and
// the reward animation to the registry.
UI::EndOfLevel* BuildEndOfLevel(References& registry, HudManager& hud, Engine::Transform* canvas);

}  // namespace MF::Scenes
