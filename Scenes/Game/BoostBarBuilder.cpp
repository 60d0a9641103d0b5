#include "Scenes/Game/GameSceneParts.h"

namespace MF::Scenes {

// Not built yet.
void BuildBoostBar(References&, HudManager&, Engine::Camera*) {}

}  // namespace MF::Scenes
